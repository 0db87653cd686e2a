#include "platform/gdi32/draw/raster.h"

#include "platform/gdi32/draw/fill_pixels.h"

namespace quenkar::layer {

void FillSolid(Canvas& c, const RECT& rect, std::uint32_t pixel) {
  RECT damage{0, 0, 0, 0};
  bool streamed = false;
  ForEachPiece(c, rect, [&](const RECT& piece) {
    const auto width = std::size_t(piece.right - piece.left);
    const auto rows = std::size_t(piece.bottom - piece.top);
    const bool stream = FillStreams(width * rows, c.surface->pixels.size());
    streamed = streamed || stream;
    if (width == std::size_t(c.surface->width)) {  // whole rows: one block
      FillPixels(c.surface->Row(piece.top), width * rows, pixel, stream);
    } else {
      for (int y = piece.top; y < piece.bottom; ++y)
        FillPixels(c.surface->Row(y) + piece.left, width, pixel, stream);
    }
    Grow(damage, piece);
  });
  if (streamed) FinishStreamedFill();
  if (!IsEmpty(damage)) AddDamage(c, damage);
}

}  // namespace quenkar::layer
