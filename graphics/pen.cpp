/*
 * Keeps a GDI pen in step with its attributes: a new colour, style or width is stored, then
 * Rebuild deletes the old pen and creates another. Assignment reads the attributes out of the
 * source's GDI pen and builds a separate one, so the two objects share no handle.
 */
#include "graphics/pen.h"

namespace quenkar {

TPen::TPen(std::int32_t style, COLORREF color, std::int32_t width)
    : Mode(R2_COPYPEN), Color(color), Style(style), Width(width) {
  Rebuild(*this);
}

TPen::~TPen() {
  if (Handle) ::DeleteObject(Handle);
}

TPen& TPen::operator=(const TPen& source) {
  Assign(*this, source);
  return *this;
}

std::int32_t Mode(const TPen& pen) {
  return pen.Mode;
}
// No rebuild: the mix mode is not part of a GDI pen.
void SetMode(TPen& pen, std::int32_t mode) {
  pen.Mode = mode;
}

COLORREF Color(const TPen& pen) {
  return pen.Color;
}
void SetColor(TPen& pen, COLORREF color) {
  pen.Color = color;
  Rebuild(pen);
}

std::int32_t Style(const TPen& pen) {
  return pen.Style;
}
void SetStyle(TPen& pen, std::int32_t style) {
  pen.Style = style;
  Rebuild(pen);
}

std::int32_t Width(const TPen& pen) {
  return pen.Width;
}
void SetWidth(TPen& pen, std::int32_t width) {
  pen.Width = width;
  Rebuild(pen);
}

// The old handle dies here, so a copy kept elsewhere goes stale.
HPEN Rebuild(TPen& pen) {
  if (pen.Handle) ::DeleteObject(pen.Handle);
  LOGPEN description{};
  description.lopnStyle = static_cast<UINT>(pen.Style);
  description.lopnWidth.x = pen.Width;
  description.lopnWidth.y = 0;
  description.lopnColor = pen.Color;
  pen.Handle = ::CreatePenIndirect(&description);
  return pen.Handle;
}

void AssignHandle(TPen& pen, HPEN source) {
  // A null source leaves the pen as it was.
  if (!source) return;
  LOGPEN description{};
  ::GetObjectA(source, sizeof(LOGPEN), &description);
  pen.Color = description.lopnColor;
  pen.Style = static_cast<std::int32_t>(description.lopnStyle);
  pen.Width = description.lopnWidth.x;
  Rebuild(pen);
}

void Assign(TPen& pen, const TPen& source) {
  if (&pen == &source) return;
  AssignHandle(pen, source.Handle);
}

}  // namespace quenkar
