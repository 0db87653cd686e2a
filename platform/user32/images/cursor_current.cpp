// SetCursor and GetCursor. The display is told about every change so a real pointer follows.
#include "platform/user32/images/cursor_current.h"
#include "platform/core/call_trace.h"

#include <new>
#include <vector>

#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/user32/images/icon_object.h"
#include "platform/user32/user32_state.h"

namespace quenkar::layer {
namespace {

// The pointer's picture follows the cursor state. When memory for the picture cannot be had the
// display keeps the one it shows: the state is what the program asked for, the picture catches
// up at the next change.
void ShowOnDisplay(HCURSOR h) {
  const IconObject* cursor = User32().images.cursorShowCount >= 0 ? FindIcon(h) : nullptr;
  if (!cursor) {
    GetDisplay().SetCursorImage(Surface(), {}, POINT{0, 0});  // hidden
    return;
  }
  try {
    Surface image;
    std::vector<bool> opaque;
    IconDisplayImage(*cursor, image, opaque);
    GetDisplay().SetCursorImage(image, opaque, cursor->hotSpot);
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace

HCURSOR CurrentCursor() {
  ImageState& images = User32().images;
  if (!images.cursorChosen) {
    images.cursorChosen = true;
    images.cursor = LoadCursorA(nullptr, IDC_ARROW);
    ShowOnDisplay(images.cursor);
  }
  return images.cursor;
}

bool IsCurrentCursor(HCURSOR h) {
  const ImageState& images = User32().images;
  return images.cursorChosen && h && images.cursor == h;
}

}  // namespace quenkar::layer

extern "C" {

HCURSOR WINAPI SetCursor(HCURSOR hCursor) {
  const quenkar::layer::EntryCall entryCall("SetCursor", hCursor);
  using namespace quenkar::layer;
  const HCURSOR previous = CurrentCursor();
  if (hCursor && !FindIcon(hCursor)) return Fail(ERROR_INVALID_CURSOR_HANDLE, HCURSOR{});
  if (hCursor == previous) return previous;
  User32().images.cursor = hCursor;
  ShowOnDisplay(hCursor);
  return previous;
}

HCURSOR WINAPI GetCursor() {
  const quenkar::layer::EntryCall entryCall("GetCursor");
  return quenkar::layer::CurrentCursor();
}

// Windows keeps the counter per thread; the layer's single thread of windows makes it one.
int WINAPI ShowCursor(BOOL bShow) {
  const quenkar::layer::EntryCall entryCall("ShowCursor", bShow);
  using namespace quenkar::layer;
  const HCURSOR cursor = CurrentCursor();
  int& count = User32().images.cursorShowCount;
  const bool wasShown = count >= 0;
  count += bShow ? 1 : -1;
  if (wasShown != (count >= 0)) ShowOnDisplay(cursor);
  return count;
}
}
