// LoadIconA and LoadCursorA: the shared system images by IDI_ and IDC_ value, and shared
// resource images of the module at the system size.
#include "platform/user32/images/system_images.h"
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/user32/images/image_art.h"
#include "platform/user32/user32_state.h"
#include "platform/win32/user32_images.h"

namespace quenkar::layer {
namespace {

// HICON and HCURSOR are one type in Win32, so both kinds share this lookup. Their caches must stay
// separate because the numbers overlap: 32512 is both IDI_APPLICATION and IDC_ARROW.
HICON SystemImage(std::map<WORD, HICON>& cache, WORD id, bool isIcon) {
  // A cached handle that no longer finds an icon is treated as absent, and the picture is drawn
  // again under a new handle.
  if (auto found = cache.find(id); found != cache.end() && FindIcon(found->second))
    return found->second;
  auto art = isIcon ? DrawSystemIcon(id) : DrawSystemCursor(id);
  // An id without a picture leaves the cache untouched and sets no error here; the exported
  // callers choose the code.
  if (!art) return nullptr;
  HICON handle = AddIcon(std::move(art));
  // A null handle is not stored, so the next request tries again.
  if (handle) cache[id] = handle;
  return handle;
}

}  // namespace

HICON SystemIcon(WORD id) {
  return SystemImage(User32().images.systemIcons, id, true);
}

HCURSOR SystemCursor(WORD id) {
  return SystemImage(User32().images.systemCursors, id, false);
}

}  // namespace quenkar::layer

using quenkar::layer::FailForLackOfMemory;

extern "C" {

// The function-level try also covers the construction of the trace entry, so no exception leaves
// through the C interface.
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) try {
  const quenkar::layer::EntryCall entryCall("LoadIconA", hInstance, lpIconName);
  using namespace quenkar::layer;
  if (!hInstance) {
    if (!IS_INTRESOURCE(lpIconName)) return Fail(ERROR_RESOURCE_NAME_NOT_FOUND, HICON{});
    HICON icon = SystemIcon(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(lpIconName)));
    return icon ? icon : Fail(ERROR_RESOURCE_NAME_NOT_FOUND, HICON{});
  }
  // Fixed size and flags give one cache key per module and name, so repeated calls return the same
  // handle while the icon lives.
  return static_cast<HICON>(
      LoadImageA(hInstance, lpIconName, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
} catch (...) {
  return FailForLackOfMemory(HICON{});
}

// Follows the same two routes as LoadIconA: the system cursor cache for a null module,
// LoadImageA's shared cache otherwise.
HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) try {
  const quenkar::layer::EntryCall entryCall("LoadCursorA", hInstance, lpCursorName);
  using namespace quenkar::layer;
  if (!hInstance) {
    if (!IS_INTRESOURCE(lpCursorName)) return Fail(ERROR_RESOURCE_NAME_NOT_FOUND, HCURSOR{});
    HCURSOR cursor = SystemCursor(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(lpCursorName)));
    return cursor ? cursor : Fail(ERROR_RESOURCE_NAME_NOT_FOUND, HCURSOR{});
  }
  return static_cast<HCURSOR>(
      LoadImageA(hInstance, lpCursorName, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
} catch (...) {
  return FailForLackOfMemory(HCURSOR{});
}
}
