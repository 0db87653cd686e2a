// ImageList_Add, AddMasked, ReplaceIcon and Remove: images go into the strips as copies.
#include <algorithm>
#include <memory>

#include "platform/comctl32/image_list.h"
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/draw/colors.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/user32/images/icon_object.h"

namespace quenkar::layer {

namespace {

// How many whole images a bitmap of this width holds.
int ImagesIn(const ImageList& list, const Surface& pixels) {
  return list.cx > 0 && list.cy > 0 ? pixels.width / list.cx : 0;
}

// Appends the images cut from `image` (and `mask`); the index of the first, or -1.
int AppendImages(ImageList& list, const BitmapObject& image, const BitmapObject* mask) {
  const int k = ImagesIn(list, image.pixels);
  if (k == 0 || !MakeRoom(list, k)) return -1;
  const int first = list.count;
  for (int j = 0; j < k; ++j) {
    StoreCell(list, first + j, &image.pixels, j * list.cx, mask ? &mask->pixels : nullptr,
              mask && mask->Monochrome());
  }
  list.count += k;
  return first;
}

// Marks every pixel of the cells from `first` on that has colour `key` transparent and black.
void MaskColor(ImageList& list, int first, std::uint32_t key) {
  Surface& pixels = list.Pixels();
  Surface& mask = list.MaskPixels();
  for (int y = 0; y < list.cy; ++y) {
    for (int x = first * list.cx; x < list.count * list.cx; ++x) {
      if ((pixels.Row(y)[x] & 0x00FFFFFF) != key) continue;
      pixels.Row(y)[x] = 0;
      mask.Row(y)[x] = 0x00FFFFFF;
    }
  }
}

// The caller's bitmap loses the masked colour too, as Windows documents for AddMasked.
void BlackenColor(Surface& pixels, std::uint32_t key) {
  for (std::uint32_t& pixel : pixels.pixels) {
    if ((pixel & 0x00FFFFFF) == key) pixel = 0;
  }
}

// The colour image and the AND mask of an icon at the list's size: the XOR half of a monochrome
// icon is its image, and an alpha icon without an AND mask is transparent where alpha is 0.
struct IconPlanes {
  Surface image;
  Surface mask;
};

IconPlanes PlanesOf(const IconObject& icon) {
  const int h = icon.height;
  IconPlanes planes{Surface(icon.width, h), Surface(icon.width, h)};
  std::copy_n(icon.mask.pixels.begin(), planes.mask.pixels.size(), planes.mask.pixels.begin());
  if (icon.Monochrome()) {
    std::copy_n(icon.mask.Row(h), planes.image.pixels.size(), planes.image.pixels.begin());
    return planes;
  }
  planes.image = icon.color;
  const bool noAndMask = std::ranges::all_of(planes.mask.pixels, [](auto m) { return m == 0; });
  if (icon.alpha && noAndMask) {
    for (std::size_t i = 0; i < planes.mask.pixels.size(); ++i)
      planes.mask.pixels[i] = (icon.color.pixels[i] >> 24) == 0 ? 0x00FFFFFF : 0;
  }
  return planes;
}

void ClearCell(ImageList& list, int index) {
  StoreCell(list, index, nullptr, 0, nullptr, true);
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask) try {
  const EntryCall entryCall("ImageList_Add", himl, hbmImage, hbmMask);
  ImageList* list = FindImageList(himl);
  const BitmapObject* image = FindLiveObject<BitmapObject>(hbmImage);
  if (!list || !image) return -1;
  return AppendImages(*list, *image, FindLiveObject<BitmapObject>(hbmMask));
} catch (...) {
  return FailForLackOfMemory(-1);
}

int WINAPI ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask) try {
  const EntryCall entryCall("ImageList_AddMasked", himl, hbmImage, crMask);
  ImageList* list = FindImageList(himl);
  BitmapObject* image = FindLiveObject<BitmapObject>(hbmImage);
  if (!list || !image) return -1;
  const int first = AppendImages(*list, *image, nullptr);
  if (first < 0 || !list->HasMask() || crMask == CLR_NONE) return first;
  const std::uint32_t key = crMask == CLR_DEFAULT ? image->pixels.pixels[0] & 0x00FFFFFF
                                                  : RgbToPixel(ResolveColor(crMask));
  MaskColor(*list, first, key);
  BlackenColor(image->pixels, key);
  return first;
} catch (...) {
  return FailForLackOfMemory(-1);
}

int WINAPI ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON hicon) try {
  const EntryCall entryCall("ImageList_ReplaceIcon", himl, i, hicon);
  ImageList* list = FindImageList(himl);
  const IconObject* icon = FindIcon(hicon);
  if (!list || !icon || i < -1 || i >= list->count || list->cx == 0 || list->cy == 0) return -1;
  std::unique_ptr<IconObject> scaled;
  if (icon->width != list->cx || icon->height != list->cy) {
    scaled = ScaledIconCopy(*icon, list->cx, list->cy);
    icon = scaled.get();
  }
  if (i == -1 && !MakeRoom(*list, 1)) return -1;
  const int index = i == -1 ? list->count : i;
  const IconPlanes planes = PlanesOf(*icon);
  StoreCell(*list, index, &planes.image, 0, &planes.mask, true);
  if (i == -1) ++list->count;
  return index;
} catch (...) {
  return FailForLackOfMemory(-1);
}

BOOL WINAPI ImageList_Remove(HIMAGELIST himl, int i) {
  const EntryCall entryCall("ImageList_Remove", himl, i);
  ImageList* list = FindImageList(himl);
  if (!list) return FALSE;
  if (i == -1) {
    EmptyList(*list);
    return TRUE;
  }
  if (!list->Holds(i)) return FALSE;
  const int cx = list->cx;
  for (Surface* strip : {&list->Pixels(), list->HasMask() ? &list->MaskPixels() : nullptr}) {
    if (!strip) continue;
    for (int y = 0; y < list->cy; ++y) {
      std::uint32_t* row = strip->Row(y);
      std::copy(row + (i + 1) * cx, row + list->count * cx, row + i * cx);
    }
  }
  ClearCell(*list, --list->count);
  return TRUE;
}
}
