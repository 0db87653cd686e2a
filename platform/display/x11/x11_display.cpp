#include "platform/display/x11/x11_display.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>

#include "platform/display/x11/x11_properties.h"
#include "platform/display/x11/x11_screen_info.h"
#include "platform/display/x11/x11_shape.h"

namespace quenkar::layer::x11 {

namespace {

constexpr std::uint32_t kWindowEvents =
    XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_FOCUS_CHANGE |
    XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_BUTTON_PRESS |
    XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_KEYMAP_STATE |
    XCB_EVENT_MASK_PROPERTY_CHANGE;
constexpr int kWheelNotch = 120;
constexpr std::size_t kMaxEchoes = 16;
constexpr int kIdleReleaseMs = 500;

// X windows are 1 to 32767 pixels a side.
SIZE SizeOf(const RECT& r) {
  const auto side = [](LONG from, LONG to) {
    return LONG(std::clamp<long long>((long long)to - from, 1, 32767));
  };
  return {side(r.left, r.right), side(r.top, r.bottom)};
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool SameShape(const std::optional<std::vector<RECT>>& a,
               const std::optional<std::vector<RECT>>& b) {
  if (!a || !b) return !a && !b;
  return std::ranges::equal(*a, *b, SameRect);
}

// X coordinates and sizes are 16-bit; the layer's rectangles may lie far outside.
std::int16_t Coordinate(LONG v) {
  return std::int16_t(std::clamp<LONG>(v, -32768, 32767));
}

}  // namespace

X11Display::X11Display(std::unique_ptr<Connection> connection,
                       std::unique_ptr<DisplayEvents> events, DisplayOptions options)
    : connection_(std::move(connection)),
      events_(std::move(events)),
      presenter_(*connection_, options.useShm),
      keyboard_(connection_->get()),
      cursors_(*connection_) {
  const std::uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection_->get(), connection_->root(), XCB_CW_EVENT_MASK,
                               &rootEvents);
  workArea_ = ReadWorkArea(*connection_);
  dpi_ = ReadDpi(*connection_);
  connection_->Flush();
}

X11Display::~X11Display() {
  for (auto& [hwnd, window] : windows_) {
    LetGoOfSegment(window);
    xcb_destroy_window(connection_->get(), window.id);
  }
  xcb_flush(connection_->get());
}

X11Display::XWindow* X11Display::Find(HWND hwnd) {
  auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : &it->second;
}

X11Display::XWindow* X11Display::FindX(xcb_window_t id) {
  auto it = byX_.find(id);
  return it == byX_.end() ? nullptr : Find(it->second);
}

xcb_window_t X11Display::XWindowOf(HWND hwnd) const {
  auto it = windows_.find(hwnd);
  return it == windows_.end() ? XCB_NONE : it->second.id;
}

SIZE X11Display::ScreenSize() const {
  return {connection_->screen().width_in_pixels, connection_->screen().height_in_pixels};
}

void X11Display::Create(const DisplayWindow& state) {
  if (!state.hwnd || Find(state.hwnd)) return;
  xcb_connection_t* c = connection_->get();
  XWindow window;
  window.id = xcb_generate_id(c);
  window.state = state;
  window.parent = connection_->root();
  window.configured = state.rect;
  const SIZE size = SizeOf(state.rect);
  // Value order follows the bit order of the mask.
  const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE, state.popup ? 1u : 0u, kWindowEvents,
                                  cursor_};
  const std::uint32_t mask = XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK |
                             (cursor_ != XCB_NONE ? XCB_CW_CURSOR : 0);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window.id, connection_->root(),
                    Coordinate(state.rect.left), Coordinate(state.rect.top), std::uint16_t(size.cx),
                    std::uint16_t(size.cy), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    connection_->screen().root_visual, mask, values);
  if (!state.popup) {
    SetStaticProperties(*connection_, window.id, state.owner != nullptr);
    window.owner = XWindowOf(state.owner);
    SetWindowProperties(*connection_, window.id, {state, window.owner}, nullptr);
  }
  if (state.shape) SetWindowShape(*connection_, window.id, state.shape);
  byX_[window.id] = state.hwnd;
  windows_.emplace(state.hwnd, std::move(window));
  connection_->Flush();
}

void X11Display::Destroy(HWND hwnd) {
  XWindow* window = Find(hwnd);
  if (!window) return;
  LetGoOfSegment(*window);
  xcb_destroy_window(connection_->get(), window->id);
  if (focus_ == window->id) focus_ = XCB_NONE;
  if (focusTarget_ == window->id) focusTarget_ = XCB_NONE;
  if (grab_ == window->id) grab_ = XCB_NONE;  // the server ends a grab with its window
  byX_.erase(window->id);
  windows_.erase(hwnd);
  connection_->Flush();
}

void X11Display::Show(HWND hwnd, bool visible) {
  XWindow* window = Find(hwnd);
  if (!window || window->visible == visible) return;
  window->visible = visible;
  ConfigurePending(*window);
  ApplyMapping(*window, window->state.minimized);
  connection_->Flush();
}

// Minimised windows are iconified by a window manager (pop-ups, which it does not see, are
// unmapped then, their rectangle far off the screen never given to the server). Without a
// window manager they stay mapped as the small captions the layer placed at the bottom-left.
bool X11Display::KeepsMinimizedWindowsOnScreen() const {
  return !connection_->HasWindowManager();
}

void X11Display::ApplyMapping(XWindow& window, bool wasMinimized) {
  xcb_connection_t* c = connection_->get();
  const bool minimized = window.state.minimized;
  const bool managed = connection_->HasWindowManager();
  const bool withManager = !window.state.popup && managed;
  const bool wantMapped = window.visible && (!minimized || withManager || !managed);
  if (wantMapped && !window.mapped) {
    xcb_map_window(c, window.id);
    window.mapped = true;
  } else if (!wantMapped && window.mapped) {
    xcb_unmap_window(c, window.id);
    window.mapped = false;
    if (grab_ == window.id) grab_ = XCB_NONE;  // the server ends a grab whose window goes
  } else if (wantMapped && wasMinimized && !minimized) {
    xcb_map_window(c, window.id);  // mapping an iconic window restores it (ICCCM 4.1.4)
    Await(window, kNormalState);
  }
  if (withManager && wantMapped && minimized && !wasMinimized) {
    RequestIconic(*connection_, window.id);
    Await(window, kIconicState);
  }
}

// Until the window manager has done what we asked, its state says where it was before.
void X11Display::Await(XWindow& window, std::uint32_t state) {
  window.awaitedState = window.wmState == state ? 0 : state;
}

void X11Display::Configure(XWindow& window, const RECT& rect) {
  if (SameRect(window.configured, rect)) return;
  window.configured = rect;
  window.echoes.push_back(rect);
  if (window.echoes.size() > kMaxEchoes) window.echoes.pop_front();
  const SIZE size = SizeOf(rect);
  const std::uint32_t values[] = {std::uint32_t(Coordinate(rect.left)),
                                  std::uint32_t(Coordinate(rect.top)), std::uint32_t(size.cx),
                                  std::uint32_t(size.cy)};
  xcb_configure_window(connection_->get(), window.id,
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                           XCB_CONFIG_WINDOW_HEIGHT,
                       values);
}

// A layer call may move a window in several steps (position, then size); the server, and a
// window manager that remembers what it was asked, see only where it ends up.
void X11Display::ConfigurePending(XWindow& window) {
  if (!window.configurePending) return;
  window.configurePending = false;
  if (!window.state.minimized || !connection_->HasWindowManager())
    Configure(window, window.state.rect);
}

void X11Display::Update(const DisplayWindow& state) {
  XWindow* window = Find(state.hwnd);
  if (!window) return;
  const DisplayWindow previous = std::move(window->state);
  window->state = state;
  window->configurePending = true;
  if (!state.popup) {
    const xcb_window_t owner = XWindowOf(state.owner);
    const WindowProperties sent{previous, window->owner};
    SetWindowProperties(*connection_, window->id, {state, owner}, &sent);
    window->owner = owner;
    if (state.maximized != previous.maximized && connection_->HasWindowManager()) {
      RequestMaximized(*connection_, window->id, state.maximized);
    }
  }
  if (!SameShape(state.shape, previous.shape))
    SetWindowShape(*connection_, window->id, state.shape);
  if (state.minimized != previous.minimized) {
    ConfigurePending(*window);
    ApplyMapping(*window, previous.minimized);
  }
  connection_->Flush();
}

void X11Display::Raise(HWND hwnd) {
  XWindow* window = Find(hwnd);
  if (!window) return;
  const std::uint32_t above = XCB_STACK_MODE_ABOVE;
  xcb_configure_window(connection_->get(), window->id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
  connection_->Flush();
}

void X11Display::Activate(HWND hwnd) {
  XWindow* window = Find(hwnd);
  if (!window || !window->mapped || window->state.popup || focus_ == window->id) return;
  if (connection_->HasWindowManager()) {
    RequestActive(*connection_, window->id);
  } else {
    // A window mapped a moment ago may not be viewable yet; the server then refuses the focus
    // with an error we ignore, and the next activation tries again.
    xcb_set_input_focus(connection_->get(), XCB_INPUT_FOCUS_PARENT, window->id, XCB_CURRENT_TIME);
  }
  connection_->Flush();
}

// The surface may outlive the display's use of its segment: the memory stays until it lets go.
void X11Display::LetGoOfSegment(XWindow& window) {
  if (window.shared) window.shared->Disown();
  window.shared.reset();
}

// A surface that shrinks stays in its segment; one that outgrows it moves to a new one.
std::shared_ptr<LentPixels> X11Display::LendPixels(HWND hwnd, SIZE size) {
  XWindow* window = Find(hwnd);
  if (!window) return nullptr;
  std::shared_ptr<SharedImage> next = presenter_.Segment(size, window->shared);
  if (next != window->shared) {
    LetGoOfSegment(*window);
    window->shared = std::move(next);
  }
  return window->shared;
}

void X11Display::Present(HWND hwnd, const Surface& surface, const RECT& damage) {
  XWindow* window = Find(hwnd);
  if (!window || !window->mapped) return;  // exposure asks for the pixels once mapped
  ConfigurePending(*window);
  const SIZE size = SizeOf(window->configured);
  const unsigned sequence = presenter_.Put(window->id, size, surface, damage, window->shared.get());
  const bool whole = damage.left <= 0 && damage.top <= 0 && damage.right >= size.cx &&
                     damage.bottom >= size.cy && surface.width >= size.cx &&
                     surface.height >= size.cy;
  if (sequence && whole) {
    window->wholePut = sequence;
    window->exposed = {};
  }
  connection_->Flush();
}

void X11Display::SetCursorImage(const Surface& image, const std::vector<bool>& opaque,
                                POINT hotSpot) {
  const xcb_cursor_t cursor = cursors_.Get(image, opaque, hotSpot);
  if (cursor == cursor_) return;
  cursor_ = cursor;
  for (const auto& [hwnd, window] : windows_) {
    xcb_change_window_attributes(connection_->get(), window.id, XCB_CW_CURSOR, &cursor_);
  }
  connection_->Flush();
}

// The server's bell at its own volume.
void X11Display::Beep() {
  xcb_bell(connection_->get(), 0);
  connection_->Flush();
}

bool X11Display::WaitForEvents(int timeoutMs) {
  for (auto& [hwnd, window] : windows_) ConfigurePending(window);
  PutExposed();
  FollowCapture();
  connection_->Flush();
  if (!DrainEvents()) {
    int wait = timeoutMs < 0 ? -1 : timeoutMs;
    // A while without events, the pages shrunk surfaces left go back to the system.
    if (HoldsUnusedPages() && (wait < 0 || wait > kIdleReleaseMs)) {
      if (Readable(kIdleReleaseMs)) {
        DrainEvents();
        connection_->Flush();
        return true;
      }
      for (auto& [hwnd, window] : windows_) {
        if (window.shared) window.shared->ReleaseUnusedPages();
      }
      if (wait > 0) wait -= kIdleReleaseMs;
    }
    // Waiting for the server's answers above may have queued events that poll cannot see.
    if (!DrainEvents() && Readable(wait)) DrainEvents();
  }
  connection_->Flush();
  return true;
}

bool X11Display::Readable(int timeoutMs) {
  pollfd fd{connection_->fd(), POLLIN, 0};
  return poll(&fd, 1, timeoutMs) > 0;
}

bool X11Display::HoldsUnusedPages() const {
  return std::any_of(windows_.begin(), windows_.end(), [](const auto& entry) {
    return entry.second.shared && entry.second.shared->HoldsUnusedPages();
  });
}

// While the layer holds the mouse capture, the pointer is grabbed for its window, so that a click
// outside all of our windows (the one that closes a menu) still reaches it. Events over our other
// windows keep going to them. A grab the server refuses (the window is not viewable yet, another
// client holds one) is tried again at the next wait.
void X11Display::FollowCapture() {
  const XWindow* window = Find(events_->CaptureWindow());
  const xcb_window_t wanted = window && window->mapped ? window->id : XCB_NONE;
  if (wanted == grab_) return;
  xcb_connection_t* c = connection_->get();
  if (grab_ != XCB_NONE) {
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    grab_ = XCB_NONE;
  }
  if (wanted == XCB_NONE) return;
  constexpr std::uint16_t kPointerEvents =
      XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
  xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(
      c,
      xcb_grab_pointer(c, 1, wanted, kPointerEvents, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                       XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
      nullptr);
  if (reply && reply->status == XCB_GRAB_STATUS_SUCCESS) grab_ = wanted;
  std::free(reply);
}

// Handles every event that has arrived; false when there was none.
bool X11Display::DrainEvents() {
  bool any = false;
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_->get())) {
    any = true;
    Handle(*event);
    std::free(event);
  }
  connection_->CheckAlive();
  if (focusChanged_) ReportFocus();
  return any;
}

void X11Display::Handle(const xcb_generic_event_t& event) {
  if (keyboard_.HandleEvent(event)) return;
  switch (event.response_type & 0x7f) {
    case 0:  // errors: requests on windows the server destroyed first, focus refusals
      break;
    case XCB_EXPOSE:
      HandleExpose(reinterpret_cast<const xcb_expose_event_t&>(event), event.full_sequence);
      break;
    case XCB_CONFIGURE_NOTIFY:
      HandleConfigure(reinterpret_cast<const xcb_configure_notify_event_t&>(event));
      break;
    case XCB_REPARENT_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
      if (XWindow* window = FindX(e.window)) window->parent = e.parent;
      break;
    }
    case XCB_MOTION_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_motion_notify_event_t&>(event);
      MovePointer({e.root_x, e.root_y});
      break;
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
      HandleButton(reinterpret_cast<const xcb_button_press_event_t&>(event),
                   (event.response_type & 0x7f) == XCB_BUTTON_PRESS);
      break;
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE: {
      const auto& e = reinterpret_cast<const xcb_key_press_event_t&>(event);
      if (keyboard_.Ready()) {
        events_->Key(keyboard_.Translate(e.detail, (event.response_type & 0x7f) == XCB_KEY_PRESS));
      }
      break;
    }
    case XCB_KEYMAP_NOTIFY:
      HandleKeymap(reinterpret_cast<const xcb_keymap_notify_event_t&>(event));
      break;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
      HandleFocus(reinterpret_cast<const xcb_focus_in_event_t&>(event),
                  (event.response_type & 0x7f) == XCB_FOCUS_IN);
      break;
    case XCB_CLIENT_MESSAGE:
      HandleClientMessage(reinterpret_cast<const xcb_client_message_event_t&>(event));
      break;
    case XCB_PROPERTY_NOTIFY:
      HandleProperty(reinterpret_cast<const xcb_property_notify_event_t&>(event));
      break;
    default:
      break;
  }
}

// Exposed parts are put again from the surface the layer keeps; the layer does not repaint. They
// are put at the next wait, once the layer has drawn what the events at hand ask (a resize
// exposes the window its new frame will cover), and not at all when a whole frame went out
// after the server exposed them.
void X11Display::HandleExpose(const xcb_expose_event_t& event, unsigned sequence) {
  XWindow* window = FindX(event.window);
  if (!window) return;
  if (window->wholePut != 0 && int(sequence - window->wholePut) < 0) return;
  const RECT area{event.x, event.y, event.x + event.width, event.y + event.height};
  const RECT& e = window->exposed;
  window->exposed = e.left >= e.right
                        ? area
                        : RECT{std::min(e.left, area.left), std::min(e.top, area.top),
                               std::max(e.right, area.right), std::max(e.bottom, area.bottom)};
}

void X11Display::PutExposed() {
  for (auto& [hwnd, window] : windows_) {
    if (window.exposed.left >= window.exposed.right) continue;
    const RECT area = window.exposed;
    window.exposed = {};
    if (const Surface* surface = events_->SurfaceOf(hwnd)) {
      presenter_.Put(window.id, SizeOf(window.configured), *surface, area, window.shared.get());
    }
  }
}

// Only moves and resizes made by someone else reach the layer; the echoes of our own requests
// are recognised. A synthetic notification, and a real one while the window sits in the root (no
// window manager, or one that does not reparent), carry the root position; a real one inside a
// manager's frame carries only the size.
void X11Display::HandleConfigure(const xcb_configure_notify_event_t& event) {
  XWindow* window = FindX(event.window);
  if (!window || window->state.minimized) return;
  const bool synthetic = (event.response_type & 0x80) != 0;
  RECT now;
  if (synthetic || window->parent == connection_->root()) {
    now = {event.x, event.y, event.x + event.width, event.y + event.height};
  } else {
    now = {window->configured.left, window->configured.top, window->configured.left + event.width,
           window->configured.top + event.height};
  }
  // The echo goes even when it matches where the window already is: left behind, it would
  // swallow a later change by someone else back to that rectangle.
  auto echo = std::find_if(window->echoes.begin(), window->echoes.end(),
                           [&](const RECT& r) { return SameRect(r, now); });
  if (echo != window->echoes.end()) {
    window->echoes.erase(window->echoes.begin(), echo + 1);
    return;
  }
  if (SameRect(now, window->configured)) return;
  window->configured = now;
  const HWND hwnd = byX_[event.window];
  events_->Moved(hwnd, now);
}

void X11Display::MovePointer(POINT screen) {
  if (screen.x == pointer_.x && screen.y == pointer_.y) return;
  pointer_ = screen;
  events_->MouseMoved(screen);
}

void X11Display::HandleButton(const xcb_button_press_event_t& event, bool down) {
  MovePointer({event.root_x, event.root_y});
  switch (event.detail) {
    case 1:
      events_->MouseButtonChanged(MouseButton::Left, down, pointer_);
      break;
    case 2:
      events_->MouseButtonChanged(MouseButton::Middle, down, pointer_);
      break;
    case 3:
      events_->MouseButtonChanged(MouseButton::Right, down, pointer_);
      break;
    case 4:
    case 5:
      if (down) events_->MouseWheel(event.detail == 4 ? kWheelNotch : -kWheelNotch, pointer_);
      break;
    case 8:
      events_->MouseButtonChanged(MouseButton::X1, down, pointer_);
      break;
    case 9:
      events_->MouseButtonChanged(MouseButton::X2, down, pointer_);
      break;
    default:  // horizontal wheel and beyond: Windows' messages of the period have none
      break;
  }
}

void X11Display::HandleClientMessage(const xcb_client_message_event_t& event) {
  const Atoms& atoms = connection_->atoms();
  if (event.type != atoms.WM_PROTOCOLS || event.format != 32) return;
  if (event.data.data32[0] != atoms.WM_DELETE_WINDOW) return;
  if (FindX(event.window)) events_->CloseRequested(byX_[event.window]);
}

// Focus changes are gathered over the events at hand and only the outcome is reported: the
// window that holds the focus in the end is activated, or, when none of ours does, the layer
// deactivates.
// Follows every focus-in, also the one that ends a window manager's keyboard grab: keys
// released during the grab never reached us.
void X11Display::HandleKeymap(const xcb_keymap_notify_event_t& event) {
  std::uint8_t keymap[32] = {};  // the event's first byte is its type; keycodes start at 8
  std::copy(std::begin(event.keys), std::end(event.keys), keymap + 1);
  for (const BYTE vk : keyboard_.ReleaseKeysUpIn(keymap)) events_->KeyReleasedElsewhere(vk);
}

void X11Display::HandleFocus(const xcb_focus_in_event_t& event, bool in) {
  if (event.mode == XCB_NOTIFY_MODE_GRAB || event.mode == XCB_NOTIFY_MODE_UNGRAB) return;
  if (event.detail == XCB_NOTIFY_DETAIL_POINTER || event.detail == XCB_NOTIFY_DETAIL_INFERIOR) {
    return;
  }
  if (!FindX(event.event)) return;
  if (in) {
    focusTarget_ = event.event;
    focusChanged_ = true;
  } else if (focusTarget_ == event.event || (!focusChanged_ && focus_ == event.event)) {
    focusTarget_ = XCB_NONE;
    focusChanged_ = true;
  }
}

void X11Display::ReportFocus() {
  focusChanged_ = false;
  if (focusTarget_ != XCB_NONE && !FindX(focusTarget_)) focusTarget_ = XCB_NONE;
  if (focusTarget_ == focus_) return;
  focus_ = focusTarget_;
  if (focus_ != XCB_NONE) {
    events_->FocusIn(byX_[focus_]);
  } else {
    events_->FocusOut();
  }
}

void X11Display::HandleProperty(const xcb_property_notify_event_t& event) {
  if (event.window == connection_->root()) {
    HandleRootProperty(event);
  } else if (event.atom == connection_->atoms().WM_STATE) {
    if (XWindow* window = FindX(event.window)) HandleWmState(*window);
  }
}

// The window manager iconified or restored the window on its own (the user asked it): the layer
// minimises or restores it as its own caption buttons would.
void X11Display::HandleWmState(XWindow& window) {
  window.wmState = ReadWmState(*connection_, window.id);
  if (window.awaitedState != 0) {
    if (window.wmState == window.awaitedState) window.awaitedState = 0;
    return;
  }
  if (window.wmState == kIconicState && !window.state.minimized) {
    events_->Iconified(window.state.hwnd, true);
  } else if (window.wmState == kNormalState && window.state.minimized) {
    events_->Iconified(window.state.hwnd, false);
  }
}

void X11Display::HandleRootProperty(const xcb_property_notify_event_t& event) {
  const Atoms& atoms = connection_->atoms();
  if (event.atom == atoms._NET_WORKAREA || event.atom == atoms._NET_CURRENT_DESKTOP) {
    workArea_ = ReadWorkArea(*connection_);
  } else if (event.atom == XCB_ATOM_RESOURCE_MANAGER) {
    dpi_ = ReadDpi(*connection_);
  }
}

}  // namespace quenkar::layer::x11
