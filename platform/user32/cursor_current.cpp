// SetCursor and GetCursor. The display is told about every change so a real pointer follows.
#include "platform/user32/cursor_current.h"

#include <vector>

#include "platform/core/process.h"
#include "platform/user32/icon_object.h"

namespace quenkar::layer {
namespace {

// Converts a cursor into a colour surface and a separate list of opaque pixels for the display. A
// handle with no icon behind it, null included, hides the pointer.
void ShowOnDisplay(HCURSOR h) {
  const IconObject* cursor = FindIcon(h);
  if (!cursor) {
    GetDisplay().SetCursorImage(Surface(), {}, POINT{0, 0});  // hidden
    return;
  }
  Surface image(cursor->width, cursor->height);
  std::vector<bool> opaque(image.pixels.size());
  for (int y = 0; y < cursor->height; ++y) {
    for (int x = 0; x < cursor->width; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(cursor->width) + std::size_t(x);
      if (cursor->Monochrome()) {
        image.pixels[i] = cursor->XorBit(x, y) ? 0x00FFFFFF : 0;
        // A clear AND bit paints black or white by the XOR bit. With both bits set the pixel would
        // invert the screen; it is shown as solid white instead.
        opaque[i] = !cursor->AndBit(x, y) || cursor->XorBit(x, y);
      } else {
        const std::uint32_t pixel = cursor->color.Row(y)[x];
        image.pixels[i] = pixel & 0x00FFFFFF;
        // Each pixel is either shown or not, so alpha is cut at half: 0x80 is opaque, 0x7F is not.
        // Without alpha, a masked pixel still shows if its colour is not black.
        opaque[i] = cursor->alpha ? pixel >> 24 >= 0x80 : !cursor->AndBit(x, y) || image.pixels[i];
      }
    }
  }
  GetDisplay().SetCursorImage(image, opaque, cursor->hotSpot);
}

}  // namespace

HCURSOR CurrentCursor() {
  ImageState& images = GetProcess().images;
  // The flag tells a cursor never chosen, which becomes the arrow, from a null one set on purpose
  // to hide the pointer.
  if (!images.cursorChosen) {
    images.cursorChosen = true;
    images.cursor = LoadCursorA(nullptr, IDC_ARROW);
  }
  return images.cursor;
}

void ForgetCursor(HCURSOR h) {
  ImageState& images = GetProcess().images;
  // Reads the state directly, so that forgetting a handle does not load the arrow as CurrentCursor
  // would.
  if (!images.cursorChosen || images.cursor != h) return;
  images.cursor = nullptr;
  ShowOnDisplay(nullptr);
}

}  // namespace quenkar::layer

extern "C" {

HCURSOR WINAPI SetCursor(HCURSOR hCursor) {
  using namespace quenkar::layer;
  // This call also sets cursorChosen. Without it the next CurrentCursor would replace the new
  // cursor with the arrow.
  const HCURSOR previous = CurrentCursor();
  if (hCursor && !FindIcon(hCursor)) return Fail(ERROR_INVALID_CURSOR_HANDLE, HCURSOR{});
  if (hCursor == previous) return previous;
  GetProcess().images.cursor = hCursor;
  ShowOnDisplay(hCursor);
  return previous;
}

HCURSOR WINAPI GetCursor() {
  return quenkar::layer::CurrentCursor();
}
}
