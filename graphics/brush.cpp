/*
 * Keeps one GDI brush in step with three stored attributes. The setters store a value and call
 * Rebuild, which swaps in a new GDI brush, while assignment reads the attributes back from the
 * source's GDI brush and then rebuilds. An HBRUSH taken from the object is therefore dead after
 * the next change.
 */
#include "graphics/brush.h"

namespace quenkar {

TBrush::TBrush(std::uint32_t style, COLORREF color, std::int32_t hatch)
    : Color(color), Style(style), Hatch(hatch) {
  Rebuild(*this);
}

TBrush::~TBrush() {
  if (Handle) ::DeleteObject(Handle);
}

TBrush& TBrush::operator=(const TBrush& source) {
  Assign(*this, source);
  return *this;
}

COLORREF Color(const TBrush& brush) {
  return brush.Color;
}
void SetColor(TBrush& brush, COLORREF color) {
  brush.Color = color;
  Rebuild(brush);
}

std::uint32_t Style(const TBrush& brush) {
  return brush.Style;
}
void SetStyle(TBrush& brush, std::uint32_t style) {
  brush.Style = style;
  Rebuild(brush);
}

std::int32_t Hatch(const TBrush& brush) {
  return brush.Hatch;
}
void SetHatch(TBrush& brush, std::int32_t hatch) {
  brush.Hatch = hatch;
  Rebuild(brush);
}

HBRUSH Rebuild(TBrush& brush) {
  if (brush.Handle) ::DeleteObject(brush.Handle);
  LOGBRUSH description{};
  description.lbStyle = brush.Style;
  description.lbColor = brush.Color;
  // With BS_SOLID, GDI ignores the hatch.
  description.lbHatch = static_cast<ULONG_PTR>(brush.Hatch);
  brush.Handle = ::CreateBrushIndirect(&description);
  return brush.Handle;
}

void AssignHandle(TBrush& brush, HBRUSH source) {
  // A null source leaves the brush as it was.
  if (!source) return;
  LOGBRUSH description{};
  ::GetObjectA(source, sizeof(LOGBRUSH), &description);
  brush.Color = description.lbColor;
  brush.Style = description.lbStyle;
  brush.Hatch = static_cast<std::int32_t>(description.lbHatch);
  Rebuild(brush);
}

void Assign(TBrush& brush, const TBrush& source) {
  // Self-assignment would only rebuild an identical brush.
  if (&brush == &source) return;
  AssignHandle(brush, source.Handle);
}

}  // namespace quenkar
