// The display on an X server: each top-level window of the layer is an X window of the same
// screen rectangle, its surface is put there as it changes, and X input goes to `events`.
#pragma once

#include <xcb/xcb.h>

#include <deque>
#include <memory>
#include <unordered_map>

#include "platform/display/display.h"
#include "platform/display/display_events.h"
#include "platform/display/x11/x11_connection.h"
#include "platform/display/x11/x11_cursor.h"
#include "platform/display/x11/x11_keyboard.h"
#include "platform/display/x11/x11_presenter.h"

namespace quenkar::layer::x11 {

struct DisplayOptions {
  bool useShm = true;  // false: plain PutImage even where MIT-SHM works
};

class X11Display final : public Display {
 public:
  X11Display(std::unique_ptr<Connection> connection, std::unique_ptr<DisplayEvents> events,
             DisplayOptions options = {});
  ~X11Display() override;

  void Create(const DisplayWindow& window) override;
  void Destroy(HWND hwnd) override;
  void Show(HWND hwnd, bool visible) override;
  void Update(const DisplayWindow& window) override;
  void Raise(HWND hwnd) override;
  void Activate(HWND hwnd) override;
  std::shared_ptr<LentPixels> LendPixels(HWND hwnd, SIZE size) override;
  void Present(HWND hwnd, const Surface& surface, const RECT& damage) override;
  bool WaitForEvents(int timeoutMs) override;
  bool ReceivesInput() const override { return true; }
  bool KeepsMinimizedWindowsOnScreen() const override;

  SIZE ScreenSize() const override;
  RECT WorkArea() const override { return workArea_; }
  int Dpi() const override { return dpi_; }
  void SetCursorImage(const Surface& image, const std::vector<bool>& opaque,
                      POINT hotSpot) override;
  void Beep() override;

  // For tests and benchmarks of this display.
  xcb_window_t XWindowOf(HWND hwnd) const;
  const Connection& connection() const { return *connection_; }
  bool usesShm() const { return presenter_.usesShm(); }

 private:
  struct XWindow {
    xcb_window_t id = XCB_NONE;
    DisplayWindow state;
    bool visible = false;  // what the layer wants
    bool mapped = false;   // what we asked of the server
    xcb_window_t parent = XCB_NONE;
    xcb_window_t owner = XCB_NONE;        // the owner's X window, as the properties give it
    RECT configured{};                    // the last rectangle we asked for or accepted
    bool configurePending = false;        // the layer's rectangle changed since
    std::deque<RECT> echoes;              // recent requests whose notifications may still arrive
    std::shared_ptr<SharedImage> shared;  // lent to the window's surface
    unsigned wholePut = 0;      // sequence number of the last put of the whole window, 0 for none
    RECT exposed{};             // exposed since, put again at the next wait
    std::uint32_t wmState = 0;  // WM_STATE as last read
    std::uint32_t awaitedState = 0;  // the WM_STATE our last request leads to, until it comes
  };

  XWindow* Find(HWND hwnd);
  XWindow* FindX(xcb_window_t id);
  void Configure(XWindow& window, const RECT& rect);
  void ConfigurePending(XWindow& window);
  void ApplyMapping(XWindow& window, bool wasMinimized);
  void LetGoOfSegment(XWindow& window);

  bool DrainEvents();
  bool Readable(int timeoutMs);  // the connection has data within `timeoutMs` (-1: no limit)
  bool HoldsUnusedPages() const;
  void Handle(const xcb_generic_event_t& event);
  void HandleConfigure(const xcb_configure_notify_event_t& event);
  void HandleExpose(const xcb_expose_event_t& event, unsigned sequence);
  void PutExposed();
  void HandleButton(const xcb_button_press_event_t& event, bool down);
  void HandleClientMessage(const xcb_client_message_event_t& event);
  void HandleKeymap(const xcb_keymap_notify_event_t& event);
  void HandleFocus(const xcb_focus_in_event_t& event, bool in);
  void ReportFocus();
  void HandleProperty(const xcb_property_notify_event_t& event);
  void HandleRootProperty(const xcb_property_notify_event_t& event);
  void HandleWmState(XWindow& window);
  void Await(XWindow& window, std::uint32_t state);
  void MovePointer(POINT screen);
  void FollowCapture();

  std::unique_ptr<Connection> connection_;
  std::unique_ptr<DisplayEvents> events_;
  Presenter presenter_;
  Keyboard keyboard_;
  Cursors cursors_;
  std::unordered_map<HWND, XWindow> windows_;
  std::unordered_map<xcb_window_t, HWND> byX_;
  xcb_cursor_t cursor_ = XCB_NONE;
  xcb_window_t grab_ = XCB_NONE;         // our window holding an active pointer grab
  xcb_window_t focus_ = XCB_NONE;        // our window with the focus, as last reported
  xcb_window_t focusTarget_ = XCB_NONE;  // where the focus events at hand lead
  bool focusChanged_ = false;
  POINT pointer_{-1, -1};
  RECT workArea_{};
  int dpi_ = 96;
};

}  // namespace quenkar::layer::x11
