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
std::int32_t Position(const TForm& form);
// Any value but 0 centres the form on the work area.
void SetPosition(TForm& form, std::int32_t position);
std::int32_t BorderStyle(const TForm& form);
void SetBorderStyle(TForm& form, std::int32_t borderStyle);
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
