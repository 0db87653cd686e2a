// The window record, which holds everything needed to create, place and find a Win32 window, and
// the form record built on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/cursor.h"
#include "graphics/font.h"
#include "graphics/icon.h"
#include "menus/main_menu.h"
#include "menus/popup_menu.h"
#include "platform/win32.h"

namespace quenkar {

// Records have identity: the window finds its record by address, so they are never copied.
struct TWindow {
  TWindow(const std::string& className, const std::string& baseClassName,
          const std::string& caption, std::int32_t left, std::int32_t top, std::int32_t width,
          std::int32_t height, DWORD style, DWORD exStyle, TWindow* parent);
  ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  std::string ClassName;      // empty: the record never gets a window
  std::string BaseClassName;  // the standard control class wrapped, if any
  DWORD ExStyle = 0;
  DWORD Style = 0;
  std::string Caption;
  std::int32_t Align = 0;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t ClientWidth = 0;
  std::int32_t ClientHeight = 0;
  BOOL Enabled = 0;
  BOOL Visible = 0;
  HWND Handle = nullptr;
  HWND ParentHandle = nullptr;
  TWindow* Parent = nullptr;
  std::int32_t ChildCount = 0;
  std::vector<TWindow*> Children;  // the array is owned, the children are not
  BOOL MouseBlocked = 0;
  HBRUSH BackgroundBrush = nullptr;  // owned
  std::int32_t SiblingIndex = 0;
  TOOLINFOA ToolInfo{};
  HWND TooltipHandle = nullptr;
  std::string Hint;
  BOOL ShowHint = 0;
  TWindow* MouseTarget = nullptr;
  std::int32_t ID = 0;
  // The tip text registered with the tooltip control; ToolInfo.lpszText addresses it, and the
  // control writes the registered text back through that pointer when asked for the tool.
  std::string ToolText;
};

// What OnClose leaves in its action: what becomes of the form. Any other value acts as kCloseFree.
inline constexpr std::int32_t kCloseNone = 0;      // keep the form as it is
inline constexpr std::int32_t kCloseFree = 1;      // hide it and destroy its window (the preset)
inline constexpr std::int32_t kCloseMinimize = 2;  // minimise the window
inline constexpr std::int32_t kCloseHide = 3;      // hide the window without destroying it

// The button OnMouseDown and OnMouseUp name.
inline constexpr std::int32_t kMouseLeft = 0;
inline constexpr std::int32_t kMouseRight = 1;
inline constexpr std::int32_t kMouseMiddle = 2;

struct TForm : TWindow {
  TForm();
  ~TForm();

  std::int32_t WindowState = 0;  // SW_ code last requested or observed
  TIcon Icon;
  TCursor Cursor;
  TFont Font;
  std::int32_t Position = 0;
  std::int32_t BorderStyle = 0;
  std::string FormCaption;
  BOOL ModalActive = 0;
  BOOL AlphaBlend = 0;
  std::int32_t AlphaBlendValue = 0;
  std::int32_t Tag = 0;
  TWindow* ActiveControl = nullptr;
  TCanvas Canvas;
  TPopupMenu PopupMenu;
  TMainMenu Menu;
  std::int32_t ModalResult = 0;

  std::function<void(TForm&)> OnCreate;
  std::function<void(TForm&, HDC)> OnPaint;
  std::function<void(TForm&, std::int32_t& action)> OnClose;
  std::function<void(TForm&)> OnActivate;
  std::function<void(TForm&)> OnDeactivate;
  std::function<void(TForm&)> OnResize;
  std::function<void(TForm&)> OnShow;
  std::function<void(TForm&)> OnHide;
  std::function<void(TForm&, UINT timerId, LPARAM timerProc)> OnTimer;
  std::function<void(TForm&, UINT request, std::int32_t& position)> OnScroll;
  std::function<void(TForm&, std::int32_t button, std::int32_t x, std::int32_t y, UINT keys)>
      OnMouseDown;
  std::function<void(TForm&, std::int32_t button, std::int32_t x, std::int32_t y, UINT keys)>
      OnMouseUp;
  std::function<void(TForm&, std::int32_t x, std::int32_t y, UINT keys)> OnMouseMove;
  std::function<void(TForm&, std::int32_t direction, std::int32_t x, std::int32_t y, UINT keys)>
      OnMouseWheel;
  std::function<void(TForm&, std::uint8_t character)> OnKeyPress;
  std::function<void(TForm&, std::uint16_t key, UINT code)> OnKeyDown;
  std::function<void(TForm&, std::uint16_t key, UINT code)> OnKeyUp;
};

// The window view of a form.
inline TWindow& WindowOf(TForm& form) {
  return form;
}

}  // namespace quenkar
