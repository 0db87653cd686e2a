// Ownership and size of icon and cursor handles that toolkit objects load themselves.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/win32.h"

namespace quenkar {

// Shared by every icon or cursor object that holds the loaded handle; the last one destroys it,
// after taking it off any window icon or pointer that still shows it.
// System images and handles given from outside are never owned.
using LoadedImage = std::shared_ptr<void>;

LoadedImage OwnLoadedIcon(HICON icon);
LoadedImage OwnLoadedCursor(HCURSOR cursor);
// The ownership of a handle some toolkit object loaded and still holds, so that an object handed
// that handle keeps it alive too; none for system images and handles from outside.
LoadedImage ShareLoadedImage(HANDLE image);

// An icon or a cursor object takes a new handle with its share of the ownership; its listener
// hears of every load, SetHandle and Assign.
template <typename Image, typename Handle>
void ReplaceHandle(Image& image, Handle handle, LoadedImage loaded) {
  image.Loaded = std::move(loaded);
  image.Handle = handle;
  if (image.OnChange) image.OnChange(image);
}

struct ImageInfo {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t HotSpotX = 0;
  std::int32_t HotSpotY = 0;
};

// Size of the colour bitmap (0 x 0 for a monochrome image) and the hot spot. The bitmaps that
// GetIconInfo hands out are released again.
ImageInfo ReadImageInfo(HICON image);

}  // namespace quenkar
