#include "platform/gdi32/raster.h"

namespace quenkar::layer {

void FillSolid(Canvas& c, const RECT& rect, std::uint32_t pixel) {
  RECT damage{0, 0, 0, 0};
  ForEachPiece(c, rect, [&](const RECT& piece) {
    const int width = piece.right - piece.left;
    for (int y = piece.top; y < piece.bottom; ++y)
      std::fill_n(c.surface->Row(y) + piece.left, width, pixel);
    Grow(damage, piece);
  });
  if (!IsEmpty(damage)) AddDamage(c, damage);
}

}  // namespace quenkar::layer
