// A font value object: owns one GDI font made from a face name, a size in points and style flags.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/win32.h"

namespace quenkar {

struct TFont {
  TFont();
  ~TFont();
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont& source);  // Assign

  COLORREF Color = 0;  // text colour; not part of the GDI font
  BOOL Bold = 0;
  BOOL Italic = 0;
  BOOL Underline = 0;
  BOOL StrikeOut = 0;
  std::int32_t Size = 0;  // points
  std::int32_t CharSet = 0;
  std::string Name;
  HWND Window = nullptr;  // told with WM_SETFONT whenever the font changes
  HFONT Handle = nullptr;
  std::function<void(TFont&)> OnChange;
};

COLORREF Color(const TFont& font);
void SetColor(TFont& font, COLORREF color);
BOOL Bold(const TFont& font);
void SetBold(TFont& font, BOOL bold);
BOOL Italic(const TFont& font);
void SetItalic(TFont& font, BOOL italic);
BOOL Underline(const TFont& font);
void SetUnderline(TFont& font, BOOL underline);
BOOL StrikeOut(const TFont& font);
void SetStrikeOut(TFont& font, BOOL strikeOut);
std::int32_t Size(const TFont& font);
void SetSize(TFont& font, std::int32_t size);
std::int32_t CharSet(const TFont& font);
void SetCharSet(TFont& font, std::int32_t charSet);
std::string Name(const TFont& font);
void SetName(TFont& font, const std::string& name);
HWND Window(const TFont& font);
void SetWindow(TFont& font, HWND window);

void Rebuild(TFont& font);
// Becomes a copy of a GDI font it does not own; that font stays untouched.
void AssignHandle(TFont& font, HFONT source);
void Assign(TFont& font, const TFont& source);

}  // namespace quenkar
