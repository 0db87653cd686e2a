/*
 * Wraps a common-controls image list: the handle holds the images, the struct the settings.
 * Changes of size and background are stored, pushed to the handle and followed by a repaint
 * request, while the getters of count and background colour read the handle back into the fields.
 * Images leave the list as new objects, bitmaps through CopyEntry, icons and cursors through
 * ExtractIcon.
 */
#include "graphics/image_list.h"

namespace quenkar {
namespace {

UINT Style(const TImageList& list) {
  return list.DrawStyle | list.DrawMode;
}

// SetWidth and SetHeight each empty the list through here, so both belong before the first image
// is added.
void Resize(TImageList& list) {
  ::ImageList_SetIconSize(list.Handle, list.Width, list.Height);
  Redraw(list);
}

// The entry's own rectangle of the list's whole strip (or its mask).
std::unique_ptr<TBitmap> CopyEntry(const TImageList& list, std::int32_t index, bool mask) {
  auto bitmap = std::make_unique<TBitmap>();
  // Zeroed, so an index the list lacks passes on a null bitmap and an empty rectangle.
  IMAGEINFO info{};
  ::ImageList_GetImageInfo(list.Handle, index, &info);
  AssignHandle(*bitmap, mask ? info.hbmMask : info.hbmImage, info.rcImage);
  return bitmap;
}

template <typename Image>
std::unique_ptr<Image> ExtractIcon(const TImageList& list, std::int32_t index) {
  auto image = std::make_unique<Image>();
  HICON icon = ::ImageList_GetIcon(list.Handle, index, Style(list));
  // ImageList_GetIcon creates an icon its caller must destroy; OwnLoadedIcon gives the new object
  // that duty, for cursors too.
  ReplaceHandle(*image, icon, OwnLoadedIcon(icon));
  return image;
}

}  // namespace

// Literals, since AllocBy is declared after Handle and has no value yet here; they match the
// fields' starting values.
TImageList::TImageList() : Handle(::ImageList_Create(16, 16, ILC_COLORDDB | ILC_MASK, 4, 4)) {}

TImageList::~TImageList() {
  if (Handle) ::ImageList_Destroy(Handle);
}

HWND Window(const TImageList& list) {
  return list.Window;
}
void SetWindow(TImageList& list, HWND window) {
  list.Window = window;
  Redraw(list);
}
std::int32_t Width(const TImageList& list) {
  return list.Width;
}
void SetWidth(TImageList& list, std::int32_t width) {
  list.Width = width;
  Resize(list);
}
std::int32_t Height(const TImageList& list) {
  return list.Height;
}
void SetHeight(TImageList& list, std::int32_t height) {
  list.Height = height;
  Resize(list);
}
COLORREF BkColor(TImageList& list) {
  list.BkColor = ::ImageList_GetBkColor(list.Handle);
  return list.BkColor;
}
void SetBkColor(TImageList& list, COLORREF color) {
  list.BkColor = color;
  ::ImageList_SetBkColor(list.Handle, color);
  Redraw(list);
}
// Adding and removing leave the Count field alone; this call brings it up to date.
std::int32_t Count(TImageList& list) {
  list.Count = ::ImageList_GetImageCount(list.Handle);
  return list.Count;
}

void Recreate(TImageList& list) {
  if (list.Handle) ::ImageList_Destroy(list.Handle);
  list.Handle = ::ImageList_Create(list.Width, list.Height, ILC_COLOR32 | ILC_MASK, list.AllocBy,
                                   list.AllocBy);
}

void Redraw(const TImageList& list) {
  // RedrawWindow would take a null window for the desktop. The flags only mark the area; painting
  // follows with a later WM_PAINT.
  if (list.Window) ::RedrawWindow(list.Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

// The bitmap's width decides how many images it yields: 48 pixels in a list 16 wide add three.
std::int32_t Add(TImageList& list, const TBitmap& image, const TBitmap& mask) {
  return ::ImageList_Add(list.Handle, image.Handle, mask.Handle);
}

// Building a bitmap's mask turned its transparent colour black, so the list would find that
// colour nowhere: the bitmap's own mask says where it was.
void AddMasked(TImageList& list, const TBitmap& image, COLORREF maskColor) {
  if (image.MaskHandle && maskColor == image.TransparentColor) {
    ::ImageList_Add(list.Handle, image.Handle, image.MaskHandle);
  } else {
    ::ImageList_AddMasked(list.Handle, image.Handle, maskColor);
  }
  Redraw(list);
}

// Index -1 appends; the list copies the image, so the icon keeps its handle.
std::int32_t AddIcon(TImageList& list, const TIcon& icon) {
  return ::ImageList_ReplaceIcon(list.Handle, -1, icon.Handle);
}

std::int32_t AddCursor(TImageList& list, const TCursor& cursor) {
  return ::ImageList_ReplaceIcon(list.Handle, -1, cursor.Handle);
}

// Later images move down one: once 1 is removed, the former 2 is 1.
BOOL Remove(TImageList& list, std::int32_t index) {
  return ::ImageList_Remove(list.Handle, index);
}

// From the last index down, so that each index still exists when it goes.
void Clear(TImageList& list) {
  for (std::int32_t index = Count(list) - 1; index >= 0; --index) {
    ::ImageList_Remove(list.Handle, index);
  }
}

BOOL Draw(const TImageList& list, std::int32_t index, HDC dc, std::int32_t x, std::int32_t y) {
  return ::ImageList_Draw(list.Handle, index, dc, x, y, Style(list));
}

BOOL DrawEx(const TImageList& list, std::int32_t index, HDC dc, std::int32_t x, std::int32_t y,
            std::int32_t width, std::int32_t height, COLORREF bkColor, COLORREF fgColor) {
  return ::ImageList_DrawEx(list.Handle, index, dc, x, y, width, height, bkColor, fgColor,
                            Style(list));
}

std::unique_ptr<TBitmap> GetBitmap(const TImageList& list, std::int32_t index) {
  return CopyEntry(list, index, false);
}

std::unique_ptr<TBitmap> GetMask(const TImageList& list, std::int32_t index) {
  return CopyEntry(list, index, true);
}

std::unique_ptr<TIcon> GetIcon(const TImageList& list, std::int32_t index) {
  return ExtractIcon<TIcon>(list, index);
}

// HCURSOR is the same type as HICON, so one template serves both.
std::unique_ptr<TCursor> GetCursor(const TImageList& list, std::int32_t index) {
  return ExtractIcon<TCursor>(list, index);
}

}  // namespace quenkar
