/*
 * Fills the clipped pieces of a rectangle with one value, joining full-width rows into a single
 * run, and reports their union as damage once at the end.
 */
#include "platform/gdi32/draw/raster.h"

#include "platform/gdi32/draw/fill_pixels.h"

namespace quenkar::layer {

void FillSolid(Canvas& c, const RECT& rect, std::uint32_t pixel) {
  Surface& surface = *c.surface;
  const std::uint32_t* streamFrom = StreamedFrom(surface.pixels.data(), surface.pixels.size());
  RECT damage{0, 0, 0, 0};
  bool streamed = false;
  ForEachPiece(c, rect, [&](const RECT& piece) {
    const auto width = std::size_t(piece.right - piece.left);
    if (width == std::size_t(surface.width)) {  // whole rows: one run
      const auto rows = std::size_t(piece.bottom - piece.top);
      streamed |= FillPixels(surface.Row(piece.top), width * rows, pixel, streamFrom);
    } else {
      for (int y = piece.top; y < piece.bottom; ++y)
        streamed |= FillPixels(surface.Row(y) + piece.left, width, pixel, streamFrom);
    }
    Grow(damage, piece);
  });
  // The fence comes before the damage report, so streamed pixels are ordered ahead of whatever
  // reads them in response.
  if (streamed) FinishStreamedFill();
  if (!IsEmpty(damage)) AddDamage(c, damage);
}

}  // namespace quenkar::layer
