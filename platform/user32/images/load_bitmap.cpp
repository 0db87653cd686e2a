// LoadBitmapA: a module's BITMAP resource as a new device-dependent bitmap the caller deletes.
// The predefined OEM bitmaps (a null module) are not drawn by the layer.
#include "platform/core/call_trace.h"
#include "platform/core/process.h"
#include "platform/win32/user32_images.h"

extern "C" {

HBITMAP WINAPI LoadBitmapA(HINSTANCE hInstance, LPCSTR lpBitmapName) {
  const quenkar::layer::JournalledEntryCall entryCall(nullptr, "LoadBitmapA", hInstance,
                                                      lpBitmapName);
  using namespace quenkar::layer;
  if (!hInstance) return Fail(ERROR_RESOURCE_NAME_NOT_FOUND, HBITMAP{});
  return static_cast<HBITMAP>(LoadImageA(hInstance, lpBitmapName, IMAGE_BITMAP, 0, 0, 0));
}
}
