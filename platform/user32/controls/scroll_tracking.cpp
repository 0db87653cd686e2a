/*
 * Runs a message loop of its own from the press on a scroll bar until the button is released, the
 * capture is lost or the window is gone. The press point picks a request: Drag turns pointer moves
 * into thumb positions, while Repeat resends an arrow or track request on a timer. The window
 * hears of each step through Notify, whose handlers may change the bar or destroy the window.
 * Finish therefore checks that the window exists before it touches the bar and closes with
 * SB_ENDSCROLL.
 */
#include "platform/user32/controls/scroll_tracking.h"

#include "platform/core/geometry.h"
#include "platform/core/process.h"
#include "platform/display/headless_display.h"
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/messages/message_wait.h"
#include "platform/user32/windows/window_lookup.h"
#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

namespace {

constexpr UINT_PTR kRepeatTimer = 0xFFF0;  // the layer's own, out of the programs' usual range
// The longer first wait lets a short click scroll just once; after it the request repeats about 20
// times a second.
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 50;

// The bar's rectangle on the screen.
RECT OnScreen(const ScrollBarPlace& place) {
  // A control's rectangle counts from its client origin. An own bar's counts from the window's
  // corner, which is itself relative to the parent's client area. A window that is gone gives an
  // empty rectangle.
  const Window* window = FindWindowObject(place.hwnd);
  if (!window) return {};
  if (place.which == SB_CTL) {
    const POINT origin = ClientOriginOnScreen(*window);
    return Offset(place.rect, origin.x, origin.y);
  }
  const POINT parent = ParentClientOrigin(*window);
  return Offset(place.rect, window->windowRect.left + parent.x, window->windowRect.top + parent.y);
}

// The message carries only 16 bits of position, so 70000 arrives as 4464. During a drag
// GetScrollInfo gives the full value through SIF_TRACKPOS.
void Notify(const ScrollBarPlace& place, int request, int position) {
  SendMessageA(place.notify, place.vertical ? WM_VSCROLL : WM_HSCROLL,
               MAKEWPARAM(request, static_cast<WORD>(position)), place.notifyLParam);
}

POINT ScreenPoint(const MSG& msg) {
  POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  ClientToScreen(msg.hwnd, &point);
  return point;
}

class Tracker {
 public:
  Tracker(const ScrollBarPlace& place, POINT press)
      : place_(place), screen_(OnScreen(place)), request_(RequestAt(press)) {}

  void Run(POINT press);

 private:
  // The layout is worked out anew on each call, since a handler may have changed the range, page
  // or position in between.
  int RequestAt(POINT point) const {
    return ScrollRequestAt(LayOutScrollBar(*place_.bar, screen_, place_.vertical), point,
                           place_.vertical);
  }
  int Along(POINT point) const { return place_.vertical ? point.y : point.x; }
  void Drag(POINT point);
  void Repeat();
  void Finish();

  ScrollBarPlace place_;
  // Must stay declared after place_ and before request_: members are initialised in this order,
  // and RequestAt reads both.
  RECT screen_;
  int request_;
  int grab_ = 0;  // where on the thumb it was taken
  POINT last_{};
};

void Tracker::Drag(POINT point) {
  const ScrollBarParts parts = LayOutScrollBar(*place_.bar, screen_, place_.vertical);
  const int trackStart = place_.vertical ? parts.track.top : parts.track.left;
  // Taking off the grab offset keeps the thumb from jumping under the pointer. With the track
  // starting at 116, a grab of 5 and the pointer at 171, the offset is 50.
  const int position =
      PositionAt(*place_.bar, parts, place_.vertical, Along(point) - trackStart - grab_);
  // Moves too small to change the position neither repaint nor notify.
  if (position == place_.bar->trackPos) return;
  place_.bar->trackPos = position;
  RepaintScrollBar(place_);
  Notify(place_, SB_THUMBTRACK, position);
}

// Held on an arrow or the track, the request repeats while the pointer stays on that part.
void Tracker::Repeat() {
  // Off the part nothing is sent, but the timer keeps running, so scrolling resumes when the
  // pointer comes back. Setting the timer again under the same id replaces the first, longer wait.
  if (RequestAt(last_) == request_) Notify(place_, request_, 0);
  SetTimer(place_.hwnd, kRepeatTimer, kRepeatMs, nullptr);
}

void Tracker::Run(POINT press) {
  if (request_ < 0 || !CanScroll(*place_.bar)) return;
  last_ = press;
  // With the capture, moves and the release reach this loop even when the pointer is outside the
  // window.
  SetCapture(place_.hwnd);
  if (request_ == SB_THUMBTRACK) {
    const ScrollBarParts parts = LayOutScrollBar(*place_.bar, screen_, place_.vertical);
    grab_ = Along(press) - (place_.vertical ? parts.thumb.top : parts.thumb.left);
    place_.bar->tracking = true;
    place_.bar->trackPos = place_.bar->pos;
  } else {
    RepaintScrollBar(place_, request_);
    Notify(place_, request_, 0);
    SetTimer(place_.hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
  }
  // Without a user no release will come: the loop ends with what is queued.
  const bool headless = dynamic_cast<HeadlessDisplay*>(&GetDisplay()) != nullptr;
  MSG msg;
  while (FindWindowObject(place_.hwnd) && GetCapture() == place_.hwnd) {
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (headless || !WaitForMessage({})) break;
      continue;
    }
    // Posted again so that the program's own message loop still sees the quit and its exit code.
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_LBUTTONUP) break;
    if (msg.message == WM_MOUSEMOVE) {
      last_ = ScreenPoint(msg);
      if (request_ == SB_THUMBTRACK) Drag(last_);
      continue;
    }
    if (msg.message == WM_TIMER && msg.hwnd == place_.hwnd && msg.wParam == kRepeatTimer) {
      Repeat();
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  Finish();
}

void Tracker::Finish() {
  // The bar lives inside the window, so place_.bar must not be read once the window is gone.
  if (!FindWindowObject(place_.hwnd)) return;
  KillTimer(place_.hwnd, kRepeatTimer);
  if (GetCapture() == place_.hwnd) ReleaseCapture();
  if (request_ == SB_THUMBTRACK) {
    place_.bar->tracking = false;
    Notify(place_, SB_THUMBPOSITION, place_.bar->trackPos);
  }
  Notify(place_, SB_ENDSCROLL, 0);
  // The handlers just notified may have destroyed the window, hence the second check.
  if (FindWindowObject(place_.hwnd)) RepaintScrollBar(place_);
}

}  // namespace

void TrackScrollBar(const ScrollBarPlace& place, POINT press) {
  Tracker(place, press).Run(press);
}

}  // namespace quenkar::layer
