#include "graphics/image_handle.h"

namespace quenkar {

LoadedImage OwnLoadedIcon(HICON icon) {
  if (!icon) return nullptr;
  return LoadedImage(icon, [](void* handle) { ::DestroyIcon(static_cast<HICON>(handle)); });
}

LoadedImage OwnLoadedCursor(HCURSOR cursor) {
  if (!cursor) return nullptr;
  return LoadedImage(cursor, [](void* handle) { ::DestroyCursor(static_cast<HCURSOR>(handle)); });
}

ImageInfo ReadImageInfo(HICON image) {
  ImageInfo result;
  ICONINFO info{};
  if (!image || !::GetIconInfo(image, &info)) return result;
  BITMAP bitmap{};
  if (info.hbmColor && ::GetObjectA(info.hbmColor, sizeof(BITMAP), &bitmap)) {
    result.Width = bitmap.bmWidth;
    result.Height = bitmap.bmHeight;
  }
  result.HotSpotX = static_cast<std::int32_t>(info.xHotspot);
  result.HotSpotY = static_cast<std::int32_t>(info.yHotspot);
  if (info.hbmColor) ::DeleteObject(info.hbmColor);
  if (info.hbmMask) ::DeleteObject(info.hbmMask);
  return result;
}

}  // namespace quenkar
