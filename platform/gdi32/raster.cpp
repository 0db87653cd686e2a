/*
 * Fills a rectangle with one pixel value, piece by piece, and reports a single damage rectangle
 * around all pieces.
 */
#include "platform/gdi32/raster.h"

namespace quenkar::layer {

void FillSolid(Canvas& c, const RECT& rect, std::uint32_t pixel) {
  RECT damage{0, 0, 0, 0};
  ForEachPiece(c, rect, [&](const RECT& piece) {
    const int width = piece.right - piece.left;
    // A piece as wide as the surface has no gaps between its rows, so one fill covers them all.
    if (width == c.surface->width) {  // whole rows: one block
      std::fill_n(c.surface->Row(piece.top), std::size_t(width) * (piece.bottom - piece.top),
                  pixel);
    } else {
      for (int y = piece.top; y < piece.bottom; ++y)
        std::fill_n(c.surface->Row(y) + piece.left, width, pixel);
    }
    Grow(damage, piece);
  });
  if (!IsEmpty(damage)) AddDamage(c, damage);
}

}  // namespace quenkar::layer
