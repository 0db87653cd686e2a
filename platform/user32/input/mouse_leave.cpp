// TrackMouseEvent's leave watch: the window hears WM_MOUSELEAVE when the cursor leaves its
// client area, or WM_NCMOUSELEAVE its non-client area with TME_NONCLIENT, once per request.
// Hover tracking is not offered.
#include "platform/user32/input/mouse_leave.h"
#include "platform/core/call_trace.h"

#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/win32/user32_input.h"

namespace quenkar::layer {

namespace {

constexpr DWORD kKnownFlags = TME_LEAVE | TME_NONCLIENT | TME_QUERY | TME_CANCEL;

bool InWatchedArea(const LeaveWatch& watch, const MouseTarget& under) {
  return under.hwnd == watch.hwnd && (under.hitCode != HTCLIENT) == watch.nonClient;
}

}  // namespace

void NoticeMouseLeave(const MouseTarget& under) {
  LeaveWatch& watch = User32().queue.leave;
  if (!watch.hwnd || InWatchedArea(watch, under)) return;
  const LeaveWatch left = watch;
  watch = {};
  if (FindWindowObject(left.hwnd))
    PostMessageA(left.hwnd, left.nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack) try {
  const EntryCall entryCall("TrackMouseEvent", lpEventTrack);
  if (!lpEventTrack || lpEventTrack->cbSize != sizeof(TRACKMOUSEEVENT))
    return Fail(ERROR_INVALID_PARAMETER, FALSE);
  TRACKMOUSEEVENT& request = *lpEventTrack;
  LeaveWatch& watch = User32().queue.leave;
  if (request.dwFlags & ~kKnownFlags) return Fail(ERROR_INVALID_FLAGS, FALSE);
  if (request.dwFlags & TME_QUERY) {
    request.dwFlags = watch.hwnd ? TME_LEAVE | (watch.nonClient ? TME_NONCLIENT : 0) : 0;
    request.hwndTrack = watch.hwnd;
    request.dwHoverTime = 0;
    return TRUE;
  }
  if (!ValidWindow(request.hwndTrack)) return FALSE;
  const bool nonClient = (request.dwFlags & TME_NONCLIENT) != 0;
  if (request.dwFlags & TME_CANCEL) {
    if (watch.hwnd == request.hwndTrack && watch.nonClient == nonClient) watch = {};
    return TRUE;
  }
  if (!(request.dwFlags & TME_LEAVE)) return TRUE;
  watch = {request.hwndTrack, nonClient};
  // Asked while the cursor is already elsewhere, the window hears it at once.
  NoticeMouseLeave(HitTarget(User32().queue.cursor));
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
