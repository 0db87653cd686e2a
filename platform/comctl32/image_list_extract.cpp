// What an image list hands out: its strips (ImageList_GetImageInfo) and one image as a new icon
// (ImageList_GetIcon).
#include <memory>

#include "platform/comctl32/image_list.h"
#include "platform/comctl32/image_list_pixels.h"
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/images/icon_object.h"

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI ImageList_GetImageInfo(HIMAGELIST himl, int i, IMAGEINFO* pImageInfo) {
  const EntryCall entryCall("ImageList_GetImageInfo", himl, i, pImageInfo);
  const ImageList* list = FindImageList(himl);
  if (!list || !pImageInfo || !list->Holds(i)) return FALSE;
  *pImageInfo =
      IMAGEINFO{list->image, list->mask, 0, 0, RECT{i * list->cx, 0, (i + 1) * list->cx, list->cy}};
  return TRUE;
}

// The icon's image has its masked pixels black, so that drawing it with its mask shows the
// background there.
HICON WINAPI ImageList_GetIcon(HIMAGELIST himl, int i, UINT flags) try {
  const EntryCall entryCall("ImageList_GetIcon", himl, i, flags);
  const ImageList* list = FindImageList(himl);
  if (!list || !list->Holds(i) || list->cx == 0 || list->cy == 0) return nullptr;
  auto icon = std::make_unique<IconObject>();
  icon->width = list->cx;
  icon->height = list->cy;
  icon->hotSpot = {list->cx / 2, list->cy / 2};
  icon->color = Surface(list->cx, list->cy);
  icon->mask = Surface(list->cx, list->cy);
  const int quarters = list->HasMask() ? BlendQuarters(flags) : 0;
  const std::uint32_t toward = BlendColor(CLR_DEFAULT);
  for (int y = 0; y < list->cy; ++y) {
    for (int x = 0; x < list->cx; ++x) {
      const CellPixel cell = CellAt(*list, i, x, y);
      icon->color.Row(y)[x] = cell.transparent ? 0 : Blended(cell.color, toward, quarters);
      icon->mask.Row(y)[x] = cell.transparent ? 0x00FFFFFF : 0;
    }
  }
  return AddIcon(std::move(icon));
} catch (...) {
  return FailForLackOfMemory(HICON{});
}
}
