// Properties of a form beyond those of its window record: border style, window state, centring,
// translucency, icon, cursor, caption copy, active control and tag.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/cursor.h"
#include "graphics/icon.h"
#include "window/window.h"

namespace quenkar {

std::string ClassName(const TForm& form);                // always "TForm"
void SetHandle(TForm& form, HWND handle);                // stores nothing
void SetClientWidth(TForm& form, std::int32_t width);    // stores nothing
void SetClientHeight(TForm& form, std::int32_t height);  // stores nothing
std::string Caption(TForm& form);
void SetCaption(TForm& form, const std::string& caption);
TIcon& Icon(TForm& form);
void SetIcon(TForm& form, const TIcon& icon);
TCursor& Cursor(TForm& form);
void SetCursor(TForm& form, const TCursor& cursor);
std::int32_t Tag(const TForm& form);
void SetTag(TForm& form, std::int32_t tag);
TWindow* ActiveControl(const TForm& form);
void SetActiveControl(TForm& form, TWindow* control);
// Position: where the form goes. Any value but kPositionDefault centres it on the work area.
inline constexpr std::int32_t kPositionDefault = 0;
inline constexpr std::int32_t kPositionCenter = 1;

std::int32_t Position(const TForm& form);
void SetPosition(TForm& form, std::int32_t position);

// BorderStyle: the frame. Other codes are stored and change no style.
inline constexpr std::int32_t kBorderNone = 0;          // no border, no caption
inline constexpr std::int32_t kBorderSingle = 1;        // caption, fixed size, no system menu
inline constexpr std::int32_t kBorderDialog = 2;        // dialog frame, trimmed system menu
inline constexpr std::int32_t kBorderSizeable = 3;      // sizeable, minimize and maximize boxes
inline constexpr std::int32_t kBorderSizeableTool = 4;  // sizeable tool window
inline constexpr std::int32_t kBorderFixedTool = 5;     // fixed tool window

std::int32_t BorderStyle(const TForm& form);
void SetBorderStyle(TForm& form, std::int32_t borderStyle);

// WindowState: the ShowWindow code last requested or observed.
inline constexpr std::int32_t kWindowStateHidden = SW_HIDE;
inline constexpr std::int32_t kWindowStateMaximized = SW_SHOWMAXIMIZED;
inline constexpr std::int32_t kWindowStateShown = SW_SHOW;
inline constexpr std::int32_t kWindowStateMinimized = SW_MINIMIZE;
inline constexpr std::int32_t kWindowStateRestored = SW_RESTORE;

std::int32_t WindowState(const TForm& form);
void SetWindowState(TForm& form, std::int32_t state);
BOOL AlphaBlend(const TForm& form);
void SetAlphaBlend(TForm& form, BOOL alphaBlend);
std::int32_t AlphaBlendValue(const TForm& form);
void SetAlphaBlendValue(TForm& form, std::int32_t value);

// Hands the low byte of AlphaBlendValue to the form's layered window as its opacity.
void ApplyAlphaBlendValue(TForm& form);
// Trims the system menu of a dialog-frame form and sends the form's big icon.
void AdjustSystemMenu(TForm& form);
// WM_CANCELMODE to every descendant of the window, each before its own descendants.
void CancelChildModes(TForm& form, TWindow& window);

}  // namespace quenkar
