/*
 * Builds the stock pens, brushes, fonts and palette and a 1x1 default bitmap, and hands out their
 * handles. StockObject and DefaultBitmap first call EnsureStockObjects, which fills the array in
 * Gdi() on the first call and returns at once afterwards. GetSysColorBrush keeps its own cache in
 * the same state and fills it one brush at a time, on demand.
 */
#include "platform/gdi32/objects/stock_objects.h"
#include "platform/core/call_trace.h"

#include <cstring>
#include <memory>

#include "platform/core/out_of_memory.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/brush_object.h"
#include "platform/gdi32/objects/font_object.h"
#include "platform/gdi32/objects/gdi_state.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/gdi32/objects/palette_object.h"
#include "platform/gdi32/objects/pen_object.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

template <class T>
HGDIOBJ AddStock(std::unique_ptr<T> object) {
  // Must be set before the move empties the pointer. SelectObject does not count selections of
  // stock objects, nor tie a stock bitmap to one DC, so the default bitmap can be in many memory
  // DCs at once.
  object->stock = true;
  return AddGdiObject(std::move(object));
}

HGDIOBJ StockBrush(UINT style, COLORREF color, bool dcBrush = false) {
  auto brush = std::make_unique<BrushObject>();
  brush->logBrush = {style, color, 0};
  brush->dcBrush = dcBrush;
  return AddStock(std::move(brush));
}

HGDIOBJ StockPen(UINT style, COLORREF color, bool dcPen = false) {
  auto pen = std::make_unique<PenObject>();
  pen->logPen = {style, {0, 0}, color};
  pen->dcPen = dcPen;
  return AddStock(std::move(pen));
}

HGDIOBJ StockFont(LONG height, LONG weight, BYTE charSet, BYTE pitchAndFamily, const char* face) {
  auto font = std::make_unique<FontObject>();
  font->logFont.lfHeight = height;
  font->logFont.lfWeight = weight;
  font->logFont.lfCharSet = charSet;
  font->logFont.lfPitchAndFamily = pitchAndFamily;
  // The copy never writes the last element, which must already be zero to end a name of
  // LF_FACESIZE - 1 characters.
  std::strncpy(font->logFont.lfFaceName, face, LF_FACESIZE - 1);
  return AddStock(std::move(font));
}

}  // namespace

void EnsureStockObjects() {
  GdiState& gdi = Gdi();
  if (gdi.stockReady) return;
  // Raised before the creation, so a call arriving here in the middle of it would return instead
  // of building a second set.
  gdi.stockReady = true;
  auto& stock = gdi.stock;
  // The public constants are the array's indices, which lets StockObject look a handle up
  // directly.
  stock[WHITE_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
  stock[LTGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(192, 192, 192));
  stock[GRAY_BRUSH] = StockBrush(BS_SOLID, RGB(128, 128, 128));
  stock[DKGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(64, 64, 64));
  stock[BLACK_BRUSH] = StockBrush(BS_SOLID, RGB(0, 0, 0));
  stock[NULL_BRUSH] = StockBrush(BS_NULL, 0);
  stock[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255));
  stock[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
  stock[NULL_PEN] = StockPen(PS_NULL, 0);
  stock[OEM_FIXED_FONT] =
      StockFont(12, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, "Terminal");
  stock[ANSI_FIXED_FONT] =
      StockFont(12, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier");
  stock[ANSI_VAR_FONT] =
      StockFont(12, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
  stock[SYSTEM_FONT] = StockFont(16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System");
  stock[DEVICE_DEFAULT_FONT] =
      StockFont(16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System");
  stock[DEFAULT_PALETTE] = AddStock(std::make_unique<PaletteObject>());
  stock[SYSTEM_FIXED_FONT] =
      StockFont(16, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Fixedsys");
  // A negative height asks for the character height, a positive one for the whole cell. 11 pixels
  // is 8 points at 96 dpi: 8 * 96 / 72 = 10.67.
  stock[DEFAULT_GUI_FONT] =
      StockFont(-11, FW_NORMAL, DEFAULT_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg");
  // The last argument marks the brush and pen that take their colour from the DC when drawing.
  stock[DC_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255), true);
  stock[DC_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0), true);

  auto bitmap = std::make_unique<BitmapObject>();
  bitmap->pixels = Surface(1, 1, 0);
  bitmap->bitsPixel = 1;
  gdi.defaultBitmap = static_cast<HBITMAP>(AddStock(std::move(bitmap)));
}

HGDIOBJ StockObject(int index) {
  EnsureStockObjects();
  const auto& stock = Gdi().stock;
  // The lower bound is checked before the cast, which would turn a negative index into a huge one.
  // Out of range gives null with no error set here.
  return index >= 0 && index < int(stock.size()) ? stock[std::size_t(index)] : nullptr;
}

HBITMAP DefaultBitmap() {
  EnsureStockObjects();
  return Gdi().defaultBitmap;
}

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

HGDIOBJ WINAPI GetStockObject(int i) {
  const quenkar::layer::EntryCall entryCall("GetStockObject", i);
  return quenkar::layer::StockObject(i);
}

HBRUSH WINAPI GetSysColorBrush(int nIndex) try {
  const quenkar::layer::EntryCall entryCall("GetSysColorBrush", nIndex);
  using namespace quenkar::layer;
  auto& brushes = Gdi().sysColorBrushes;
  if (nIndex < 0 || nIndex >= int(brushes.size())) return nullptr;
  HBRUSH& brush = brushes[std::size_t(nIndex)];
  // A creation that fails leaves the slot null, so the next call tries again.
  if (!brush) {
    auto object = std::make_unique<BrushObject>();
    // The colour is read once, when the brush is made; later calls return the cached handle
    // without asking again.
    object->logBrush = {BS_SOLID, GetSysColor(nIndex), 0};
    // Set by hand because this brush does not pass through AddStock.
    object->stock = true;
    brush = static_cast<HBRUSH>(AddGdiObject(std::move(object)));
  }
  return brush;
} catch (...) {
  return FailForLackOfMemory(HBRUSH{});
}
}
