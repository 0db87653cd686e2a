// Text output through one DC: its realised font, colours, background mode and clip, and the
// damage it leaves on the window for the display.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/text/glyph_run.h"
#include "platform/gdi32/text/realized_font.h"

namespace quenkar::layer {

// GDI keeps coordinates to 28 bits; clamping to them keeps every sum of positions and widths
// clear of overflow.
inline LONG ClampCoordinate(long long v) {
  constexpr long long kLimit = 1 << 27;
  return static_cast<LONG>(std::clamp(v, -kLimit, kLimit - 1));
}

// The font selected into `dc`, realised at the display's DPI on first use and kept on the font
// object; null when the DC holds no usable font.
RealizedFont* SelectedFont(DeviceContext& dc);

class TextPainter {
 public:
  TextPainter() = default;
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;
  ~TextPainter();  // reports what changed to the window's damage

  // False for an invalid DC, a DC without a usable font, or one that draws nowhere.
  bool Open(HDC hdc);

  DeviceContext& DC() { return *dc_; }
  RealizedFont& Font() { return *font_; }

  // The painter works in logical units when the DC's mapping keeps sizes, else in device units
  // without the device origin. These take the caller's logical values there and back.
  POINT Place(LONG x, LONG y) const;
  RECT Place(const RECT& logical) const;  // corners in order
  RECT Unplace(const RECT& placed) const;
  LONG PlaceLength(LONG length) const;    // along x, sign kept
  LONG LogicalWidth(LONG length) const;   // along x, sign kept
  LONG LogicalHeight(LONG length) const;  // along y, a magnitude

  // Restricts everything drawn from now on to `rect` (the painter's coordinates).
  void ClipTo(const RECT& rect);
  // Fills `rect` (the painter's coordinates) with the DC's background colour.
  void FillBackground(const RECT& rect);
  // Draws `run` with its cell's top-left corner at `x`, `top` (the painter's), in the text colour,
  // after filling the cell with the background colour when the background mode is OPAQUE.
  void DrawRun(const GlyphRun& run, LONG x, LONG top);
  // A one-line mark under [x, x + width) of a line whose cell starts at `top`: the mnemonic
  // underline of DrawTextA.
  void Underline(LONG x, LONG top, LONG width);

 private:
  RECT ToSurface(const RECT& logical) const;
  void Damage(const RECT& surfaceRect);

  DeviceContext* dc_ = nullptr;
  RealizedFont* font_ = nullptr;
  const Mapping* mapping_ = nullptr;  // the DC's, when it scales
  Canvas canvas_;
  PixelTarget target_;
  std::vector<RECT> clip_;  // surface coordinates
  RECT damage_{0, 0, 0, 0};
};

}  // namespace quenkar::layer
