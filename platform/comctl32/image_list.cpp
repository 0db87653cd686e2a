// ImageList_Create, Destroy, GetImageCount, the icon size and the background colour, and the
// strips behind them.
#include "platform/comctl32/image_list.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/gdi32/objects/object_lookup.h"

namespace quenkar::layer {

namespace {

// The lookup is dereferenced unchecked, so the handle must name a live strip.
BitmapObject& Strip(HBITMAP strip) {
  return *GetProcess().handles.Get<BitmapObject>(HandleValue(strip));
}

// Either strip costs 4 bytes a pixel here, the monochrome mask too: 10 cells of 32 x 32 come to
// 40960 bytes.
bool StripsFit(int cells, int cx, int cy) {
  return (long long)cells * cx * cy * 4 <= kMaxBitmapBytes;
}

// The ownership mark is set before the bitmap gets its handle, so DeleteObject never sees the
// strip without it. ImageList_Create treats a null result as lack of memory.
HBITMAP NewStrip(int bitsPixel, int width, int height) {
  auto strip = std::make_unique<BitmapObject>();
  strip->bitsPixel = bitsPixel;
  strip->pixels = Surface(width, height, 0);
  strip->ownedByImageList = true;
  return static_cast<HBITMAP>(AddGdiObject(std::move(strip)));
}

// A strip still selected into someone's DC goes when that DC lets go of it.
void ReleaseStrip(HBITMAP handle) {
  // A list without a mask passes null here.
  if (!handle) return;
  BitmapObject& strip = Strip(handle);
  // Removing the strip now would leave the DC with a dead bitmap; instead it becomes an ordinary
  // bitmap with its deletion pending.
  if (strip.selections > 0) {
    strip.ownedByImageList = false;
    strip.deletePending = true;
    return;
  }
  GetProcess().handles.Remove(HandleValue(handle));
}

void ReleaseStrips(ImageList& list) {
  ReleaseStrip(list.image);
  ReleaseStrip(list.mask);
  list.image = list.mask = nullptr;
}

// The capacity never counts more cells than both strips hold, even when memory runs out between
// the two: it shrinks before them and grows after them.
void ResizeStrips(ImageList& list, int cells) {
  // Growing from 4 cells to 8, the capacity stays 4 until both strips are wider; shrinking from 8
  // to 4, it is 4 before either is cut.
  list.capacity = std::min(list.capacity, cells);
  list.Pixels().Resize(cells * list.cx, list.cy);
  if (list.HasMask()) list.MaskPixels().Resize(cells * list.cx, list.cy);
  list.capacity = cells;
}

}  // namespace

// The pixels belong to the bitmap object, so even a const list gives out a writable surface.
Surface& ImageList::Pixels() const {
  return Strip(image).pixels;
}

Surface& ImageList::MaskPixels() const {
  return Strip(mask).pixels;
}

ImageList* FindImageList(HIMAGELIST h) {
  return GetProcess().handles.Get<ImageList>(HandleValue(h));
}

// Going through width 0 drops the old pixels, which a direct resize could keep. The strips take
// the list's present cx and cy, so a new size must be set before the call.
void EmptyList(ImageList& list) {
  list.count = 0;
  ResizeStrips(list, 0);
  ResizeStrips(list, list.initial);
}

// Makes room only: count stays as it is, and callers raise it once the new cells are stored.
bool MakeRoom(ImageList& list, int more) {
  if (more > INT_MAX - list.count) return false;
  const int needed = list.count + more;
  if (needed <= list.capacity) return true;
  // Rounds up to whole grow steps: with capacity 4, grow 2 and 7 cells needed, (7 - 4 + 1) / 2
  // gives 2 steps and 8 cells.
  const long long steps = (needed - list.capacity + list.grow - 1) / list.grow;
  const long long cells = list.capacity + steps * list.grow;
  // The range test comes first, so the casts to int keep the value.
  if (cells > INT_MAX || !StripsFit(int(cells), list.cx, list.cy)) return false;
  ResizeStrips(list, int(cells));
  return true;
}

void StoreCell(ImageList& list, int index, const Surface* image, int left, const Surface* mask,
               bool maskMonochrome) {
  Surface& to = list.Pixels();
  const int x0 = index * list.cx;
  for (int y = 0; y < list.cy; ++y) {
    for (int x = 0; x < list.cx; ++x) {
      // `left` picks the image within a wider source: with cx 16, index 2 and left 16, source
      // columns 16 to 31 land in strip columns 32 to 47.
      const int sx = left + x;
      const bool inImage = image && y < image->height && sx < image->width;
      to.Row(y)[x0 + x] = inImage ? image->Row(y)[sx] : 0;
      if (!list.HasMask()) continue;
      // Without a mask source the cell becomes opaque, which also overwrites whatever mask an
      // earlier image left there.
      bool transparent = false;
      if (mask && y < mask->height && sx < mask->width) {
        const std::uint32_t m = mask->Row(y)[sx] & 0x00FFFFFF;
        transparent = maskMonochrome ? m != 0 : m == 0x00FFFFFF;
      }
      list.MaskPixels().Row(y)[x0 + x] = transparent ? 0x00FFFFFF : 0;
    }
  }
}

// The index is not checked against count; the drawing and icon calls test Holds first.
CellPixel CellAt(const ImageList& list, int index, int x, int y) {
  const int column = index * list.cx + x;
  const bool transparent = list.HasMask() && list.MaskPixels().Row(y)[column] != 0;
  return {list.Pixels().Row(y)[column], transparent};
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow) try {
  const JournalledEntryCall entryCall(nullptr, "ImageList_Create", cx, cy, flags, cInitial, cGrow);
  // At least one cell and, below, a grow step of at least one, which MakeRoom divides by.
  const int initial = std::max(cInitial, 1);
  if (cx < 0 || cy < 0 || !StripsFit(initial, cx, cy))
    return Fail(ERROR_INVALID_PARAMETER, HIMAGELIST{});
  auto list = std::make_unique<ImageList>();
  list->cx = cx;
  list->cy = cy;
  list->flags = flags;
  list->capacity = list->initial = initial;
  list->grow = std::max(cGrow, 1);
  list->image = NewStrip(32, initial * cx, cy);
  if (flags & ILC_MASK) list->mask = NewStrip(1, initial * cx, cy);
  // The handles are copied out because the list is moved away below, and a failed Add would leave
  // no other way to reach the strips.
  const HBITMAP image = list->image, mask = list->mask;
  const bool made = image && (mask || !(flags & ILC_MASK));
  const HIMAGELIST handle =
      made ? MakeHandle<HIMAGELIST>(GetProcess().handles.Add(std::move(list))) : nullptr;
  if (!handle) {
    ReleaseStrip(image);
    ReleaseStrip(mask);
    return Fail(ERROR_NOT_ENOUGH_MEMORY, HIMAGELIST{});
  }
  return handle;
} catch (...) {
  return FailForLackOfMemory(HIMAGELIST{});
}

// The list holds its strips only by handle, so removing it alone would leave them in the handle
// table; they go first, while the list can still name them.
BOOL WINAPI ImageList_Destroy(HIMAGELIST himl) {
  const EntryCall entryCall("ImageList_Destroy", himl);
  ImageList* list = FindImageList(himl);
  if (!list) return FALSE;
  ReleaseStrips(*list);
  GetProcess().handles.Remove(HandleValue(himl));
  return TRUE;
}

int WINAPI ImageList_GetImageCount(HIMAGELIST himl) {
  const EntryCall entryCall("ImageList_GetImageCount", himl);
  const ImageList* list = FindImageList(himl);
  return list ? list->count : 0;
}

BOOL WINAPI ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy) try {
  const EntryCall entryCall("ImageList_SetIconSize", himl, cx, cy);
  ImageList* list = FindImageList(himl);
  // Tested against the initial capacity, since that is the size EmptyList returns to. A refused
  // size leaves the list untouched, while an accepted one drops every image, even if it equals the
  // old size.
  if (!list || cx < 0 || cy < 0 || !StripsFit(list->initial, cx, cy)) return FALSE;
  list->cx = cx;
  list->cy = cy;
  EmptyList(*list);
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

BOOL WINAPI ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
  const EntryCall entryCall("ImageList_GetIconSize", himl, cx, cy);
  const ImageList* list = FindImageList(himl);
  if (!list || !cx || !cy) return FALSE;
  *cx = list->cx;
  *cy = list->cy;
  return TRUE;
}

// The colour is stored unresolved and takes effect at the next draw that asks for CLR_DEFAULT.
COLORREF WINAPI ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk) {
  const EntryCall entryCall("ImageList_SetBkColor", himl, clrBk);
  ImageList* list = FindImageList(himl);
  if (!list) return CLR_NONE;
  const COLORREF previous = list->bkColor;
  list->bkColor = clrBk;
  return previous;
}

COLORREF WINAPI ImageList_GetBkColor(HIMAGELIST himl) {
  const EntryCall entryCall("ImageList_GetBkColor", himl);
  const ImageList* list = FindImageList(himl);
  return list ? list->bkColor : CLR_NONE;
}
}
