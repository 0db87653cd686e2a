/*
 * Keeps one GDI font in step with the fields that describe it. The attribute setters store a value
 * and call Rebuild, which makes a new font from the fields; assignment usually goes the other way
 * through ReadFont, which fills the fields from a GDI font and copies it. Both paths end in
 * NotifyChange, which passes the new handle to the window and then fires OnChange. Window and
 * OnChange belong to each object and are not copied.
 */
#include "graphics/font.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quenkar {
namespace {

constexpr std::size_t kFaceNameChars = LF_FACESIZE - 1;

// The screen's vertical resolution at this moment; sizes convert between points and pixels by it.
int ScreenPixelsPerInch() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi;
}

// The one height without a positive counterpart stays as it is rather than overflowing.
LONG NegatedHeight(int height) {
  return static_cast<LONG>(-static_cast<std::int64_t>(height));
}

void NotifyChange(TFont& font) {
  // The last argument, 1, asks the control to redraw at once.
  if (font.Window) {
    ::SendMessageA(font.Window, WM_SETFONT, reinterpret_cast<WPARAM>(font.Handle), 1);
  }
  if (font.OnChange) font.OnChange(font);
}

// Reads the GDI font into the fields and replaces Handle with a faithful copy of it.
void ReadFont(TFont& font, HFONT source) {
  LOGFONTA description{};
  ::GetObjectA(source, sizeof(LOGFONTA), &description);
  // At 96 dpi a height of -11 gives 792 / 96 = 8.25, so 8 points.
  const std::int32_t dpi = ScreenPixelsPerInch();
  // Taken as a 32-bit integer: a huge foreign height wraps instead of overflowing.
  const auto product =
      static_cast<std::int32_t>(static_cast<std::int64_t>(description.lfHeight) * -72);
  // Halves go to the even neighbour, as the default rounding mode does.
  font.Size = dpi ? static_cast<std::int32_t>(std::lrint(static_cast<double>(product) / dpi)) : 0;
  // Bold has two states, so a semibold 600 reads as bold: the copy made below keeps 600, but the
  // next Rebuild turns it into FW_BOLD, 700.
  font.Bold = description.lfWeight == FW_NORMAL ? 0 : 1;
  font.Italic = description.lfItalic;
  font.Underline = description.lfUnderline;
  font.StrikeOut = description.lfStrikeOut;
  font.CharSet = description.lfCharSet;
  font.Name.assign(description.lfFaceName,
                   ::strnlen(description.lfFaceName, sizeof(description.lfFaceName)));
  if (font.Handle) ::DeleteObject(font.Handle);
  // Made from the whole description, so width and escapement survive here although no field holds
  // them; the next Rebuild sets them to 0.
  font.Handle = ::CreateFontIndirectA(&description);
}

}  // namespace

TFont::TFont() : Size(8), CharSet(DEFAULT_CHARSET), Name("Tahoma") {
  Rebuild(*this);
}

TFont::~TFont() {
  if (Handle) ::DeleteObject(Handle);
}

TFont& TFont::operator=(const TFont& source) {
  Assign(*this, source);
  return *this;
}

COLORREF Color(const TFont& font) {
  return font.Color;
}
void SetColor(TFont& font, COLORREF color) {
  // The GDI font carries no colour, but Rebuild still runs so that the window and OnChange hear of
  // the change.
  font.Color = color;
  Rebuild(font);
}
BOOL Bold(const TFont& font) {
  return font.Bold;
}
void SetBold(TFont& font, BOOL bold) {
  font.Bold = bold;
  Rebuild(font);
}
BOOL Italic(const TFont& font) {
  return font.Italic;
}
void SetItalic(TFont& font, BOOL italic) {
  font.Italic = italic;
  Rebuild(font);
}
BOOL Underline(const TFont& font) {
  return font.Underline;
}
void SetUnderline(TFont& font, BOOL underline) {
  font.Underline = underline;
  Rebuild(font);
}
BOOL StrikeOut(const TFont& font) {
  return font.StrikeOut;
}
void SetStrikeOut(TFont& font, BOOL strikeOut) {
  font.StrikeOut = strikeOut;
  Rebuild(font);
}
std::int32_t Size(const TFont& font) {
  return font.Size;
}
void SetSize(TFont& font, std::int32_t size) {
  font.Size = size;
  Rebuild(font);
}
std::int32_t CharSet(const TFont& font) {
  return font.CharSet;
}
void SetCharSet(TFont& font, std::int32_t charSet) {
  font.CharSet = charSet;
  Rebuild(font);
}
std::string Name(const TFont& font) {
  return font.Name;
}
void SetName(TFont& font, const std::string& name) {
  font.Name = name;
  Rebuild(font);
}
HWND Window(const TFont& font) {
  return font.Window;
}
void SetWindow(TFont& font, HWND window) {
  font.Window = window;
  if (window) ::SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font.Handle), 1);
}

void Rebuild(TFont& font) {
  if (font.Handle) ::DeleteObject(font.Handle);
  LOGFONTA description{};
  // A negative height asks GDI for the character height without internal leading: 8 points at 96
  // dpi is 10.67 pixels, rounded to 11 and stored as -11.
  description.lfHeight = NegatedHeight(::MulDiv(font.Size, ScreenPixelsPerInch(), 72));
  description.lfWidth = 0;
  description.lfEscapement = 0;
  description.lfOrientation = 0;
  description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = static_cast<BYTE>(font.Italic);
  description.lfUnderline = static_cast<BYTE>(font.Underline);
  description.lfStrikeOut = static_cast<BYTE>(font.StrikeOut);
  description.lfCharSet = static_cast<BYTE>(font.CharSet);
  // A longer name is cut to 31 characters for GDI, while the Name field keeps it whole.
  const std::size_t length = std::min(font.Name.size(), kFaceNameChars);
  std::memcpy(description.lfFaceName, font.Name.data(), length);
  description.lfFaceName[length] = '\0';
  font.Handle = ::CreateFontIndirectA(&description);
  // Until this sends the new handle, the window still holds the one deleted above.
  NotifyChange(font);
}

// Color keeps its value, since a GDI font carries none.
void AssignHandle(TFont& font, HFONT source) {
  if (!source) return;
  ReadFont(font, source);
  NotifyChange(font);
}

void Assign(TFont& font, const TFont& source) {
  if (&font == &source) return;
  if (source.Handle) {
    ReadFont(font, source.Handle);
    // Set before NotifyChange so that OnChange sees the matching colour.
    font.Color = source.Color;
    NotifyChange(font);
    return;
  }
  // With no GDI font to copy, the fields are taken over and Rebuild makes one from them.
  font.Size = source.Size;
  font.Bold = source.Bold;
  font.Italic = source.Italic;
  font.Underline = source.Underline;
  font.StrikeOut = source.StrikeOut;
  font.CharSet = source.CharSet;
  font.Name = source.Name;
  font.Color = source.Color;
  Rebuild(font);
}

}  // namespace quenkar
