// DestroyIcon and DestroyCursor. Shared images (system images, LoadIconA, LR_SHARED) stay
// alive: other code may hold the same handle, so destroying them reports success and keeps them.
// The cursor on screen cannot be destroyed: Windows fails the call and keeps showing it.
#include "platform/core/call_trace.h"
#include "platform/core/process.h"
#include "platform/user32/images/cursor_current.h"
#include "platform/user32/images/icon_object.h"

namespace quenkar::layer {
namespace {

BOOL DestroyIconObject(HICON h) {
  const IconObject* icon = FindIcon(h);
  if (!icon) return Fail(ERROR_INVALID_CURSOR_HANDLE, FALSE);
  if (icon->shared) return TRUE;
  if (IsCurrentCursor(h)) return FALSE;
  GetProcess().handles.Remove(HandleValue(h));
  return TRUE;
}

}  // namespace
}  // namespace quenkar::layer

extern "C" {

BOOL WINAPI DestroyIcon(HICON hIcon) {
  const quenkar::layer::EntryCall entryCall("DestroyIcon", hIcon);
  return quenkar::layer::DestroyIconObject(hIcon);
}

BOOL WINAPI DestroyCursor(HCURSOR hCursor) {
  const quenkar::layer::EntryCall entryCall("DestroyCursor", hCursor);
  return quenkar::layer::DestroyIconObject(hCursor);
}
}
