// An image list: equally sized images with masks, added from bitmaps, icons and cursors, drawn by
// index and handed out again as objects of their own.
#pragma once

#include <cstdint>
#include <memory>

#include "graphics/bitmap.h"
#include "graphics/cursor.h"
#include "graphics/icon.h"
#include "platform/win32.h"

namespace quenkar {

struct TImageList {
  TImageList();
  ~TImageList();
  TImageList(const TImageList&) = delete;
  TImageList& operator=(const TImageList&) = delete;

  HWND Window = nullptr;  // repainted after changes of size, background and masked additions
  std::int32_t Width = 16;
  std::int32_t Height = 16;
  COLORREF BkColor = 0;    // refreshed by its getter
  std::int32_t Count = 0;  // refreshed by its getter
  HIMAGELIST Handle = nullptr;
  std::int32_t AllocBy = 4;  // first size and growth step of the list
  UINT DrawStyle = 0;        // ILD_ flags, with DrawMode, for drawing and icons
  UINT DrawMode = 0;
};

HWND Window(const TImageList& list);
void SetWindow(TImageList& list, HWND window);
std::int32_t Width(const TImageList& list);
// A new size empties the list, as ImageList_SetIconSize does.
void SetWidth(TImageList& list, std::int32_t width);
std::int32_t Height(const TImageList& list);
void SetHeight(TImageList& list, std::int32_t height);
COLORREF BkColor(TImageList& list);
void SetBkColor(TImageList& list, COLORREF color);
std::int32_t Count(TImageList& list);

// A new, empty list of the current size with 32-bit colour.
void Recreate(TImageList& list);
void Redraw(const TImageList& list);

// The index of the first image added, or -1.
std::int32_t Add(TImageList& list, const TBitmap& image, const TBitmap& mask);
// Pixels of `maskColor` become transparent, in the list and black in `image` itself. For the
// bitmap's own transparent colour, which its mask has blackened already, that mask is used.
void AddMasked(TImageList& list, const TBitmap& image, COLORREF maskColor);
std::int32_t AddIcon(TImageList& list, const TIcon& icon);
std::int32_t AddCursor(TImageList& list, const TCursor& cursor);
BOOL Remove(TImageList& list, std::int32_t index);
void Clear(TImageList& list);

BOOL Draw(const TImageList& list, std::int32_t index, HDC dc, std::int32_t x, std::int32_t y);
BOOL DrawEx(const TImageList& list, std::int32_t index, HDC dc, std::int32_t x, std::int32_t y,
            std::int32_t width, std::int32_t height, COLORREF bkColor, COLORREF fgColor);

// Copies of one image and of its mask; without a GDI bitmap for an index the list lacks.
std::unique_ptr<TBitmap> GetBitmap(const TImageList& list, std::int32_t index);
std::unique_ptr<TBitmap> GetMask(const TImageList& list, std::int32_t index);
// A new icon made from the image and its mask, released with the last object holding it.
std::unique_ptr<TIcon> GetIcon(const TImageList& list, std::int32_t index);
std::unique_ptr<TCursor> GetCursor(const TImageList& list, std::int32_t index);

}  // namespace quenkar
