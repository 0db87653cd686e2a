// LoadImageA: files, module resources and the predefined images, with shared resource loads.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/gdi32/objects/object_lookup.h"
#include "platform/kernel32/resource_entry.h"
#include "platform/user32/images/icon_object.h"
#include "platform/user32/images/image_bitmaps.h"
#include "platform/user32/images/image_load.h"
#include "platform/user32/images/system_images.h"
#include "platform/user32/user32_state.h"
#include "platform/win32/kernel32.h"

namespace quenkar::layer {
namespace {

// Picks the decoder from the type. A name that is null, an ordinal or empty also ends here as
// ERROR_FILE_NOT_FOUND, because ReadImageFile returns nothing for it.
HANDLE LoadFromFile(LPCSTR name, UINT type, int cx, int cy, UINT flags) {
  auto bytes = ReadImageFile(name);
  if (!bytes) return Fail(ERROR_FILE_NOT_FOUND, HANDLE{});
  HANDLE image = type == IMAGE_BITMAP
                     ? HANDLE(LoadBitmapImage(*bytes, false, cx, cy, flags))
                     : HANDLE(LoadIconFile(*bytes, type == IMAGE_ICON, cx, cy, flags));
  // A file that was read but gave no image is reported as a bad parameter, whatever step of the
  // decoding stopped.
  return image ? image : Fail(ERROR_INVALID_PARAMETER, HANDLE{});
}

HANDLE LoadFromResource(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
  if (type != IMAGE_BITMAP)
    return LoadIconResource(module, name, type == IMAGE_ICON, cx, cy, flags);
  // A bitmap resource is a packed DIB without the file header of a .bmp, hence the `true` passed
  // to LoadBitmapImage below.
  HRSRC resource = FindResourceA(module, name, RT_BITMAP);
  if (!resource) return nullptr;
  const void* data = LockResource(LoadResource(module, resource));
  if (!data) return nullptr;
  const ByteSpan bytes(static_cast<const std::byte*>(data), SizeofResource(module, resource));
  return LoadBitmapImage(bytes, true, cx, cy, flags);
}

// Looks the handle up in the table its type belongs to, so a cached handle is reused only while
// its object exists.
bool StillAlive(HANDLE image, UINT type) {
  return type == IMAGE_BITMAP ? FindBitmap(static_cast<HBITMAP>(image)) != nullptr
                              : FindIcon(static_cast<HICON>(image)) != nullptr;
}

// Shared images are never destroyed: DestroyIcon keeps them and DeleteObject treats shared
// bitmaps like stock objects.
void MarkShared(HANDLE image, UINT type) {
  // The icon lookup is dereferenced unchecked, so `image` must be a live handle of this type, as
  // it is straight after a load.
  if (type != IMAGE_BITMAP) {
    FindIcon(static_cast<HICON>(image))->shared = true;
  } else if (auto* bitmap = GetProcess().handles.Get<BitmapObject>(HandleValue(image))) {
    bitmap->stock = true;
  }
}

// The key holds the size as requested, not as resolved: 0 by 0 with LR_DEFAULTSIZE and an explicit
// 32 by 32 are two entries with two handles, even if the pictures come out equal.
HANDLE LoadShared(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
  auto key = ParseResourceKey(name);
  if (!key) return nullptr;
  const SharedImageKey shared{
      module, type, key->id, key->name, cx, cy, (flags & LR_DEFAULTSIZE) != 0};
  auto& cache = User32().images.shared;
  // An entry whose object is gone counts as a miss; the assignment further down then replaces its
  // handle.
  if (auto found = cache.find(shared); found != cache.end() && StillAlive(found->second, type))
    return found->second;
  HANDLE image = LoadFromResource(module, name, type, cx, cy, flags);
  if (!image) return nullptr;
  MarkShared(image, type);
  cache[shared] = image;
  return image;
}

HANDLE LoadAnyImage(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad) {
  // Later branches take whatever is neither bitmap nor icon for a cursor, so other types must be
  // turned away first.
  if (type != IMAGE_BITMAP && type != IMAGE_ICON && type != IMAGE_CURSOR)
    return Fail(ERROR_INVALID_PARAMETER, HANDLE{});
  // Files are tested before the module and LR_SHARED, so file images never enter the shared cache
  // and `hInst` plays no part in them.
  if (fuLoad & LR_LOADFROMFILE) return LoadFromFile(name, type, cx, cy, fuLoad);
  if (!hInst) {
    // Predefined images by ordinal; the layer has no OEM bitmaps.
    if (!IS_INTRESOURCE(name) || type == IMAGE_BITMAP)
      return Fail(ERROR_RESOURCE_NAME_NOT_FOUND, HANDLE{});
    // The name is an ordinal by now, so the cast to WORD loses nothing.
    const WORD id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
    HANDLE image = type == IMAGE_ICON ? HANDLE(SystemIcon(id)) : HANDLE(SystemCursor(id));
    return image ? image : Fail(ERROR_RESOURCE_NAME_NOT_FOUND, HANDLE{});
  }
  if (fuLoad & LR_SHARED) return LoadShared(hInst, name, type, cx, cy, fuLoad);
  return LoadFromResource(hInst, name, type, cx, cy, fuLoad);
}

}  // namespace
}  // namespace quenkar::layer

extern "C" {

HANDLE WINAPI LoadImageA(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad) {
  const quenkar::layer::EntryCall entryCall("LoadImageA", hInst, name, type, cx, cy, fuLoad);
  using namespace quenkar::layer;
  return FailWhenMemoryRunsOut(HANDLE{},
                               [&] { return LoadAnyImage(hInst, name, type, cx, cy, fuLoad); });
}
}
