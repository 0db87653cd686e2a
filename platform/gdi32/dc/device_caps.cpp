// GetDeviceCaps: every DC of the layer describes the one true-colour display.
#include <cmath>

#include "platform/core/call_trace.h"
#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/gdi32/dc/device_context.h"
#include "platform/gdi32/objects/bitmap_object.h"

extern "C" int WINAPI GetDeviceCaps(HDC hdc, int index) {
  const quenkar::layer::EntryCall entryCall("GetDeviceCaps", hdc, index);
  using namespace quenkar::layer;
  // The handle only has to name a live DC; its type and state play no part in the answers. An
  // index not listed below also gives 0.
  if (!FindDC(hdc)) return 0;
  const Display& display = GetDisplay();
  const SIZE screen = display.ScreenSize();
  const int dpi = display.Dpi();
  const auto millimetres = [dpi](LONG pixels) {
    // An inch is 25.4 mm, so 1920 pixels at 96 dpi come to 508 mm. The test keeps a zero dpi from
    // dividing.
    return dpi > 0 ? int(std::lround(pixels * 25.4 / dpi)) : 0;
  };
  switch (index) {
    case TECHNOLOGY:
      return DT_RASDISPLAY;
    case HORZSIZE:
      return millimetres(screen.cx);
    case VERTSIZE:
      return millimetres(screen.cy);
    case HORZRES:
      return screen.cx;
    case VERTRES:
      return screen.cy;
    case BITSPIXEL:
      return kScreenBitsPixel;
    case PLANES:
      return 1;
    case NUMCOLORS:
      // GDI reports -1 for devices with more than 8 bits per pixel, where a count of colours has
      // no use.
      return -1;
    case RASTERCAPS:
      return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    // One dpi value serves both axes, which makes pixels square.
    case LOGPIXELSX:
    case LOGPIXELSY:
      return dpi;
    case SIZEPALETTE:
      return 0;
    // Counts 8 bits each for red, green and blue.
    case COLORRES:
      return 24;
    default:
      return 0;
  }
}
