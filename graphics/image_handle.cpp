#include "graphics/image_handle.h"

#include <map>

namespace quenkar {
namespace {

// Never destroyed: forms that are static objects release their images during static destruction.
std::map<HANDLE, std::weak_ptr<void>>& LoadedImages() {
  static auto* images = new std::map<HANDLE, std::weak_ptr<void>>;
  return *images;
}

BOOL CALLBACK ForgetCaptionIcon(HWND window, LPARAM image) {
  for (const WPARAM kind : {WPARAM{ICON_BIG}, WPARAM{ICON_SMALL}}) {
    if (::SendMessageA(window, WM_GETICON, kind, 0) == image) {
      ::SendMessageA(window, WM_SETICON, kind, 0);
    }
  }
  return TRUE;
}

// Nothing may go on showing a destroyed image: windows that have it as their icon get none, and
// the pointer falls back to the arrow.
void StopShowing(HANDLE image) {
  ::EnumThreadWindows(::GetCurrentThreadId(), ForgetCaptionIcon, reinterpret_cast<LPARAM>(image));
  if (::GetCursor() == image) ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
}

template <typename Destroy>
LoadedImage Own(HANDLE image, Destroy destroy) {
  if (!image) return nullptr;
  LoadedImage owned(image, [destroy](void* handle) {
    LoadedImages().erase(handle);
    StopShowing(handle);
    destroy(handle);
  });
  LoadedImages()[image] = owned;
  return owned;
}

}  // namespace

LoadedImage OwnLoadedIcon(HICON icon) {
  return Own(icon, [](void* handle) { ::DestroyIcon(static_cast<HICON>(handle)); });
}

LoadedImage OwnLoadedCursor(HCURSOR cursor) {
  return Own(cursor, [](void* handle) { ::DestroyCursor(static_cast<HCURSOR>(handle)); });
}

LoadedImage ShareLoadedImage(HANDLE image) {
  const auto found = LoadedImages().find(image);
  return found == LoadedImages().end() ? nullptr : found->second.lock();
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
