/*
 * Stores form settings in the record and passes those that affect the window on to Win32, either
 * directly or through the window record's own setters. The setters skip their direct window calls
 * while the form has no handle. Border style selects a pair of style words and then reworks the
 * system menu; translucency combines an extended style bit with an opacity that is applied
 * separately.
 */
#include "window/form_properties.h"

#include <iterator>

#include "window/window_properties.h"
#include "window/window_record.h"

namespace quenkar {
namespace {

struct BorderStyles {
  DWORD exStyle;
  DWORD style;
};

// Indexed by border style code, kBorderNone to kBorderFixedTool; every entry is a pop-up window.
constexpr BorderStyles kBorderStyles[] = {
    {0x00010000, 0x86000000},  // none
    {0x00010000, 0x86C00000},  // caption, fixed
    {0x00010101, 0x86C80080},  // dialog frame
    {0x00010000, 0x86CF0000},  // sizeable
    {0x00010080, 0x86CC0000},  // sizeable tool window
    {0x00010080, 0x86C80000},  // fixed tool window
};

void SendBigIcon(TForm& form, HICON icon) {
  ::SendMessageA(form.Handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

}  // namespace

std::string ClassName(const TForm&) {
  return kFormClassName;
}
void SetHandle(TForm&, HWND) {}
void SetClientWidth(TForm&, std::int32_t) {}
void SetClientHeight(TForm&, std::int32_t) {}

// Reading also refreshes FormCaption from the window record, so the copy matches what the caller
// receives.
std::string Caption(TForm& form) {
  form.FormCaption = Caption(static_cast<TWindow&>(form));
  return form.FormCaption;
}
void SetCaption(TForm& form, const std::string& caption) {
  form.FormCaption = caption;
  SetCaption(static_cast<TWindow&>(form), form.FormCaption);
}

TIcon& Icon(TForm& form) {
  return form.Icon;
}
void SetIcon(TForm& form, const TIcon& icon) {
  Assign(form.Icon, icon);
  if (form.Handle) SendBigIcon(form, form.Icon.Handle);
}

TCursor& Cursor(TForm& form) {
  return form.Cursor;
}
void SetCursor(TForm& form, const TCursor& cursor) {
  Assign(form.Cursor, cursor);
}

std::int32_t Tag(const TForm& form) {
  return form.Tag;
}
void SetTag(TForm& form, std::int32_t tag) {
  form.Tag = tag;
}

TWindow* ActiveControl(const TForm& form) {
  return form.ActiveControl;
}
// A null control clears the field and leaves the keyboard focus where it is.
void SetActiveControl(TForm& form, TWindow* control) {
  form.ActiveControl = control;
  if (control) SetFocus(*control);
}

std::int32_t Position(const TForm& form) {
  return form.Position;
}
void SetPosition(TForm& form, std::int32_t position) {
  form.Position = position;
  if (position == 0) return;
  RECT workArea{};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  // With a work area of 1920 by 1040 and a form of 300 by 250, Left becomes 810 and Top 395.
  SetLeft(form, (workArea.right - form.Width) / 2);
  SetTop(form, (workArea.bottom - form.Height) / 2);
}

std::int32_t BorderStyle(const TForm& form) {
  return form.BorderStyle;
}
void SetBorderStyle(TForm& form, std::int32_t borderStyle) {
  // Stored first because AdjustSystemMenu reads the field to choose between trimming the menu and
  // sending the icon.
  form.BorderStyle = borderStyle;
  if (borderStyle >= 0 && borderStyle < std::ssize(kBorderStyles)) {
    SetExStyle(form, kBorderStyles[borderStyle].exStyle);
    SetStyle(form, kBorderStyles[borderStyle].style);
  }
  AdjustSystemMenu(form);
}

std::int32_t WindowState(const TForm& form) {
  return form.WindowState;
}
void SetWindowState(TForm& form, std::int32_t state) {
  form.WindowState = state;
  // A hidden form just records the state, because a code such as SW_RESTORE would make it appear.
  if (form.Handle && ::IsWindowVisible(form.Handle)) ::ShowWindow(form.Handle, form.WindowState);
}

BOOL AlphaBlend(const TForm& form) {
  return form.AlphaBlend;
}
void SetAlphaBlend(TForm& form, BOOL alphaBlend) {
  form.AlphaBlend = alphaBlend;
  const DWORD exStyle = ExStyle(form);
  // The other bits stay as they are: 0x00010000 becomes 0x00090000 when blending is switched on
  // and returns to 0x00010000 when it is switched off.
  SetExStyle(form, alphaBlend ? (exStyle | WS_EX_LAYERED) : (exStyle & ~DWORD{WS_EX_LAYERED}));
  // A layered window is not drawn until it has its attributes: a shown form gets them now
  // instead of vanishing until it is next shown.
  if (alphaBlend && form.Handle && ::IsWindowVisible(form.Handle)) ApplyAlphaBlendValue(form);
}

std::int32_t AlphaBlendValue(const TForm& form) {
  return form.AlphaBlendValue;
}
void SetAlphaBlendValue(TForm& form, std::int32_t value) {
  form.AlphaBlendValue = value;
  if (form.Handle) ::RedrawWindow(form.Handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

// The mask wraps larger values: 254 is almost opaque, while 256 becomes 0, which is fully
// transparent.
void ApplyAlphaBlendValue(TForm& form) {
  ::SetLayeredWindowAttributes(form.Handle, 0, static_cast<BYTE>(form.AlphaBlendValue & 0xFF),
                               LWA_ALPHA);
}

void AdjustSystemMenu(TForm& form) {
  if (!form.Handle) return;
  // FALSE gives this window its own copy of the menu to edit. Position 7 is deleted before 5 so
  // that the first removal does not shift the second.
  HMENU systemMenu = ::GetSystemMenu(form.Handle, FALSE);
  if (form.BorderStyle != kBorderDialog) {
    SendBigIcon(form, form.Icon.Handle);
    return;
  }
  ::DeleteMenu(systemMenu, SC_TASKLIST, MF_BYCOMMAND);
  ::DeleteMenu(systemMenu, 7, MF_BYPOSITION);
  ::DeleteMenu(systemMenu, 5, MF_BYPOSITION);
  ::DeleteMenu(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND);
  ::DeleteMenu(systemMenu, SC_MINIMIZE, MF_BYCOMMAND);
  ::DeleteMenu(systemMenu, SC_SIZE, MF_BYCOMMAND);
  ::DeleteMenu(systemMenu, SC_RESTORE, MF_BYCOMMAND);
  // This changes the class, so every form has these class styles from now on.
  ::SetClassLongA(form.Handle, GCL_STYLE,
                  static_cast<LONG>(::GetClassLongA(form.Handle, GCL_STYLE) | CS_BYTEALIGNWINDOW |
                                    CS_SAVEBITS));
  SendBigIcon(form, nullptr);
}

// Handling WM_CANCELMODE may change the child list, so the loop keeps to the count taken at entry
// and also checks the current one: if three children shrink to two during the first message, it
// stops after index 1 instead of reading past the end.
void CancelChildModes(TForm& form, TWindow& window) {
  const std::int32_t count = window.ChildCount;
  for (std::int32_t i = 0; i < count && i < window.ChildCount; ++i) {
    TWindow& child = *window.Children[static_cast<std::size_t>(i)];
    ::SendMessageA(child.Handle, WM_CANCELMODE, 0, 0);
    CancelChildModes(form, child);
  }
}

}  // namespace quenkar
