/*
 * Paints text runs, cell backgrounds and underlines for one DC straight into its surface's pixels.
 * Open comes first and fills in the font, canvas, target and clip that the drawing methods read.
 * Callers bring logical values through Place or PlaceLength; the drawing methods then clamp them,
 * add the canvas origin in ToSurface, paint through clip_ and add the area to damage_. The
 * destructor passes that damage on once, when painting is over.
 */
#include "platform/gdi32/text/text_painter.h"

#include <algorithm>
#include <cstring>

#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/gdi32/draw/colors.h"
#include "platform/gdi32/objects/font_object.h"
#include "platform/gdi32/objects/gdi_state.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/text/font_engine.h"

namespace quenkar::layer {

namespace {

FontDescription Describe(const LOGFONTA& lf) {
  FontDescription d;
  // The length is bounded, so a face name that fills lfFaceName without a terminator is cut
  // instead of read past its end.
  d.face.assign(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE - 1));
  // Windows realises an em height beyond any font's at one pixel.
  d.height = lf.lfHeight < -kMaxFontHeight ? -1 : lf.lfHeight;
  d.weight = lf.lfWeight;
  d.italic = lf.lfItalic != 0;
  d.underline = lf.lfUnderline != 0;
  d.strikeOut = lf.lfStrikeOut != 0;
  d.charSet = lf.lfCharSet;
  d.quality = lf.lfQuality;
  d.pitchAndFamily = lf.lfPitchAndFamily;
  return d;
}

FontEngine& Fonts() {
  auto& engine = Gdi().fonts;
  if (!engine) engine = std::make_shared<FontEngine>();
  return *engine;
}

RECT Union(const RECT& a, const RECT& b) {
  // An empty rectangle adds nothing. Otherwise damage_, which starts as {0, 0, 0, 0}, would
  // stretch the first update to the origin.
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace

RealizedFont* SelectedFont(DeviceContext& dc) {
  FontObject* object = SelectedObject<FontObject>(dc.state.font);
  if (!object) return nullptr;
  const int dpi = GetDisplay().Dpi();
  const Mapping& m = dc.state.mapping;
  if (m.Scales() && object->logFont.lfHeight != 0) {
    // The height is logical: realised at its device size, kept by the engine's cache.
    LOGFONTA scaled = object->logFont;
    // The floor of 1 keeps a shrunken height from becoming 0, which asks for the default height.
    // The cap is one above kMaxFontHeight so that Describe still sees an oversized em height as
    // too large and turns it into -1.
    const long long device = std::max<long long>(DeviceLengthY(m, scaled.lfHeight), 1);
    scaled.lfHeight = LONG(std::min<long long>(device, kMaxFontHeight + 1)) *
                      (object->logFont.lfHeight < 0 ? -1 : 1);
    return Fonts().Realize(Describe(scaled), dpi).get();
  }
  // Only the unscaled font is kept on the object; a change of DPI makes it stale.
  if (!object->realized || object->realizedDpi != dpi) {
    object->realized = Fonts().Realize(Describe(object->logFont), dpi);
    object->realizedDpi = dpi;
  }
  return object->realized.get();
}

bool TextPainter::Open(HDC hdc) {
  // dc_ may stay set after a failure; damage_ is still empty then, so the destructor reports
  // nothing.
  dc_ = FindDC(hdc);
  if (!dc_) return false;
  font_ = SelectedFont(*dc_);
  if (!font_ || !ResolveCanvas(*dc_, canvas_)) return false;
  // Text is laid out in device pixels: positions come through the mapping, the font is
  // realised at its device height.
  if (canvas_.mapping) {
    // The painter takes over the mapping, so a position is scaled once, in Place, and ToSurface
    // adds only the device origin.
    mapping_ = canvas_.mapping;
    canvas_.mapping = nullptr;
    canvas_.origin = canvas_.deviceOrigin;
  }
  Surface& surface = *canvas_.surface;
  target_ = {surface.pixels.data(), surface.width, surface.height, surface.width};
  // A copy: ClipTo narrows it for this painter and leaves the canvas's own clip alone.
  clip_ = *canvas_.clip;
  return true;
}

TextPainter::~TextPainter() {
  // Damage is collected without regard to clip_, so it is cut to the canvas's clip bounds here.
  if (dc_ && !IsEmpty(damage_)) AddDamage(canvas_, Intersection(damage_, canvas_.clipBounds));
}

POINT TextPainter::Place(LONG x, LONG y) const {
  return mapping_ ? LogicalToDevice(*mapping_, x, y) : POINT{x, y};
}

RECT TextPainter::Place(const RECT& r) const {
  if (!mapping_) return r;
  const POINT a = Place(r.left, r.top), b = Place(r.right, r.bottom);
  // A mapping that mirrors an axis swaps the corners, so they are put back in order.
  return Normalized(RECT{a.x, a.y, b.x, b.y});
}

RECT TextPainter::Unplace(const RECT& r) const {
  if (!mapping_) return r;
  const POINT a = DeviceToLogical(*mapping_, r.left, r.top);
  const POINT b = DeviceToLogical(*mapping_, r.right, r.bottom);
  return {a.x, a.y, b.x, b.y};
}

LONG TextPainter::PlaceLength(LONG length) const {
  // Only the ratio of the extents counts, not the origins: with viewportExt.cx 2 and windowExt.cx
  // 1, a length of 10 becomes 20.
  return mapping_ ? LONG(ScaleRounded(length, mapping_->viewportExt.cx, mapping_->windowExt.cx))
                  : length;
}

LONG TextPainter::LogicalWidth(LONG length) const {
  return mapping_ ? LONG(ScaleRounded(length, mapping_->windowExt.cx, mapping_->viewportExt.cx))
                  : length;
}

LONG TextPainter::LogicalHeight(LONG length) const {
  return mapping_ ? LONG(LogicalLengthY(*mapping_, length)) : length;
}

RECT TextPainter::ToSurface(const RECT& r) const {
  // Clamping comes before the addition, so that an extreme coordinate cannot overflow when the
  // origin is added.
  const auto x = [&](LONG v) { return ClampCoordinate(v) + canvas_.origin.x; };
  const auto y = [&](LONG v) { return ClampCoordinate(v) + canvas_.origin.y; };
  return {x(r.left), y(r.top), x(r.right), y(r.bottom)};
}

void TextPainter::Damage(const RECT& surfaceRect) {
  damage_ = Union(damage_, surfaceRect);
}

void TextPainter::ClipTo(const RECT& rect) {
  const RECT limit = ToSurface(rect);
  // Each call cuts the current clip further, and nothing widens it again. With no rectangle left,
  // later drawing has nowhere to paint.
  std::vector<RECT> kept;
  for (const RECT& r : clip_) {
    const RECT part = Intersection(r, limit);
    if (!IsEmpty(part)) kept.push_back(part);
  }
  clip_ = std::move(kept);
}

void TextPainter::FillBackground(const RECT& rect) {
  const RECT r = ToSurface(rect);
  FillClipped(target_, r, ColorToPixel(dc_->state.bkColor, canvas_.monochrome), clip_);
  Damage(r);
}

void TextPainter::DrawRun(const GlyphRun& run, LONG x, LONG top) {
  const TEXTMETRICA& m = font_->CellMetrics();
  const LONG width = RunWidth(*font_, run);
  // A leftward run has a negative width: x 100 and width -30 give a cell from 70 to 100, while the
  // pen still starts at 100.
  const RECT cell{std::min(x, x + width), top, std::max(x, x + width), top + m.tmHeight};
  if (dc_->state.bkMode == OPAQUE) FillBackground(cell);
  const RECT surfaceCell = ToSurface(cell);
  const LONG pen = ClampCoordinate(x) + canvas_.origin.x;  // explicit advances may run leftwards
  DrawGlyphRun(*font_, run, {pen, surfaceCell.top + m.tmAscent},
               ColorToPixel(dc_->state.textColor, canvas_.monochrome), clip_, target_,
               canvas_.monochrome);
  // Glyphs may reach past their cell (slants, accents, overhangs).
  const LONG margin = m.tmHeight;
  Damage({surfaceCell.left - margin, surfaceCell.top - margin, surfaceCell.right + margin,
          surfaceCell.bottom + margin});
}

void TextPainter::Underline(LONG x, LONG top, LONG width) {
  const TextLine line = font_->Underline();
  // The offset counts down from the baseline: top 10, ascent 12 and offset 1 put the line at y 23.
  const LONG y = top + font_->CellMetrics().tmAscent + line.offset;
  const RECT r = ToSurface({x, y, x + width, y + line.thickness});
  FillClipped(target_, r, ColorToPixel(dc_->state.textColor, canvas_.monochrome), clip_);
  Damage(r);
}

}  // namespace quenkar::layer
