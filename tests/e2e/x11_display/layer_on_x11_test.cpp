// The layer's windows on the X11 display: creation, showing, titles, moves, activation and
// drawing arrive on a private Xvfb as a user would see them.
#include <gtest/gtest.h>
#include <xcb/shape.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/display/headless_display.h"
#include "platform/display/x11/x11_display.h"
#include "platform/user32/input/layer_events.h"
#include "platform/user32/paint/present_damage.h"
#include "platform/win32.h"
#include "tests/e2e/x11_display/menu_wait_watch.h"
#include "tests/e2e/x11_display/xvfb_server.h"

namespace quenkar::layer::x11 {
namespace {

// One message as Procedure received it, kept with its parameters so that a test can check order
// and contents after the loop has run.
struct Delivered {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
// Procedure has no access to the fixture, so its records are globals. SetUp resets them, which
// lets a test count from its own first window.
std::vector<Delivered> delivered;
int paints = 0;
int setCursors = 0;
std::vector<Delivered> moves;  // WM_MOVE and WM_SIZE

// Records or counts the messages that the tests look at, then passes them on. The default handling
// matters: it turns WM_SYSCOMMAND with SC_CLOSE into the WM_CLOSE that tests wait for, and starts
// the move loop for a drag of the caption.
LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      ++paints;
      break;
    case WM_SETCURSOR:
      ++setCursors;
      break;
    case WM_MOVE:
    case WM_SIZE:
      moves.push_back({message, wParam, lParam});
      break;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSCOMMAND:
      delivered.push_back({message, wParam, lParam});
      break;
    case WM_CLOSE:
      // Not passed on, because DefWindowProcA would destroy the window.
      delivered.push_back({message, wParam, lParam});
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Runs the layer against a private X server and checks it from outside. The layer draws and
// receives events over its own connection; peer_ is a second, independent client that reads what
// the server really holds and also plays the window manager or a foreign program. Since the two
// connections are not synchronized, a change made by the layer is awaited with PumpUntil rather
// than read back at once.
class LayerOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (server_.name().empty()) GTEST_SKIP() << "Xvfb is not available";
    std::string error;
    auto connection = Connection::Open(server_.name().c_str(), error);
    ASSERT_TRUE(connection) << error;
    auto display =
        std::make_unique<X11Display>(std::move(connection), std::make_unique<LayerEvents>());
    // The raw pointer is taken before ownership moves into ResetProcess. It serves until TearDown
    // puts another display in place.
    display_ = display.get();
    ResetProcess(std::move(display));
    delivered.clear();
    moves.clear();
    paints = setCursors = 0;
    peer_ = xcb_connect(server_.name().c_str(), nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Procedure;
    wc.lpszClassName = "LayerOnX11";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    ASSERT_TRUE(RegisterClassExA(&wc));
  }
  void TearDown() override {
    // The X11 display is replaced while the server still runs: server_ is a member, so it is
    // destroyed only after TearDown.
    ResetProcess(std::make_unique<HeadlessDisplay>());
    // TearDown also runs after a skipped or failed SetUp, when peer_ may still be null.
    if (peer_) xcb_disconnect(peer_);
  }

  // Runs a message loop, as a program would, until `done` holds or ten seconds pass (a loaded
  // machine is slow to start xdotool).
  bool PumpUntil(const std::function<bool()>& done) {
    // The condition is tested before any pumping, so one that already holds returns at once.
    // Otherwise each pass empties the message queue, presents the drawing and waits briefly. The
    // deadline is checked only between passes: a modal loop entered through DispatchMessageA can
    // outlast it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      PresentDamage();
      // The wait is bounded because a condition may depend on the clock or on server state read
      // through peer_, neither of which need bring the layer an event.
      display_->WaitForEvents(20);
    }
    return true;
  }

  // Runs the message loop for a while: what is on its way arrives, every paint is done.
  void PumpFor(int ms) {
    // Time itself is the condition here, so PumpUntil's result says nothing and is dropped. Its
    // ten-second limit still applies: a larger value of ms would be cut to about 10000.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    PumpUntil([&] { return std::chrono::steady_clock::now() > end; });
  }

  // Searches everything recorded since the last clear. To wait for a second message of the same
  // kind, clear the record first, or an old entry satisfies the wait immediately.
  bool Got(UINT message) {
    for (const Delivered& d : delivered) {
      if (d.message == message) return true;
    }
    return false;
  }

  // Blocks until xdotool has exited, and the layer handles no messages meanwhile; the input is
  // picked up by the next pump. Use the background variant when the layer must react between the
  // steps.
  int Xdotool(const std::string& arguments) {
    return e2e::RunWithDisplay(server_.name(), "xdotool " + arguments);
  }
  // For input that must arrive while the layer sits in a loop of its own.
  void XdotoolInBackground(const std::string& arguments) {
    // With the trailing & the shell returns at once, so 0 only means that the command was started.
    // A failure here leaves this helper but not the calling test.
    ASSERT_EQ(e2e::RunWithDisplay(server_.name(), "xdotool " + arguments + " &"), 0);
  }

  xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(peer_)).data->root; }

  xcb_atom_t Atom(const char* name) {
    // The 0 for only-if-exists makes the server create a name it does not know yet, so a test can
    // set a property that nobody has used before.
    auto* reply = xcb_intern_atom_reply(
        peer_, xcb_intern_atom(peer_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return value;
  }

  std::vector<UINT> DeliveredMessages() {
    std::vector<UINT> order;
    for (const Delivered& d : delivered) order.push_back(d.message);
    return order;
  }

  HWND ShownForm(const char* title, int x, int y, int w, int h) {
    const HWND form = CreateForm(title, x, y, w, h);
    ShowWindow(form, SW_SHOW);
    UpdateWindow(form);
    // Mapping is asynchronous, so the form is handed out only once the server shows it. EXPECT is
    // used because gtest's ASSERT macros cannot leave a function that returns a value.
    EXPECT_TRUE(PumpUntil([&] { return Viewable(form); }));
    return form;
  }

  xcb_get_geometry_reply_t Geometry(HWND hwnd) {
    // Positions are relative to the parent window, and equal screen positions as long as the form
    // is a direct child of the root. Without a reply every field stays zero.
    xcb_get_geometry_reply_t result{};
    if (auto* g = xcb_get_geometry_reply(peer_, xcb_get_geometry(peer_, display_->XWindowOf(hwnd)),
                                         nullptr)) {
      result = *g;
      std::free(g);
    }
    return result;
  }

  bool Viewable(HWND hwnd) {
    auto* a = xcb_get_window_attributes_reply(
        peer_, xcb_get_window_attributes(peer_, display_->XWindowOf(hwnd)), nullptr);
    // Viewable is stricter than mapped: all ancestors must be mapped too. A missing reply counts
    // as not viewable.
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return viewable;
  }

  std::string Name(HWND hwnd) {
    // 12 is the length of the atom's name. The property is read in units of four bytes, so 1024
    // allows 4096 bytes of title. The value carries no terminating null, which is why the string
    // is built from its length.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(peer_, xcb_intern_atom(peer_, 0, 12, "_NET_WM_NAME"), nullptr);
    auto* reply =
        xcb_get_property_reply(peer_,
                               xcb_get_property(peer_, 0, display_->XWindowOf(hwnd), atom->atom,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr);
    std::free(atom);
    std::string name(static_cast<const char*>(xcb_get_property_value(reply)),
                     std::size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
  }

  xcb_window_t InputFocus() {
    auto* focus = xcb_get_input_focus_reply(peer_, xcb_get_input_focus(peer_), nullptr);
    const xcb_window_t window = focus ? focus->focus : XCB_NONE;
    std::free(focus);
    return window;
  }

  std::uint32_t ScreenPixel(int x, int y) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(peer_)).data->root;
    auto* image = xcb_get_image_reply(peer_,
                                      xcb_get_image(peer_, XCB_IMAGE_FORMAT_Z_PIXMAP, root,
                                                    std::int16_t(x), std::int16_t(y), 1, 1, ~0u),
                                      nullptr);
    // This start value marks a failed read. A real pixel has its top byte masked off below, so it
    // can never equal 0xFFFFFFFF, and red compares as 0xFF0000 whatever the server leaves in the
    // unused byte.
    std::uint32_t pixel = 0xFFFFFFFF;
    if (image) {
      std::memcpy(&pixel, xcb_get_image_data(image), 4);
      pixel &= 0xFFFFFF;
      std::free(image);
    }
    return pixel;
  }

  HWND CreateForm(const char* title, int x, int y, int w, int h) {
    // Without WS_VISIBLE the form starts hidden. The rectangle is the outer one, caption and
    // borders included, so tests use ClientToScreen to find the client area.
    return CreateWindowExA(0, "LayerOnX11", title, WS_OVERLAPPEDWINDOW, x, y, w, h, nullptr,
                           nullptr, nullptr, nullptr);
  }

  // Constructed before SetUp and destroyed after TearDown, so the server outlives both
  // connections. gtest builds a new fixture for each test, hence each has a server of its own.
  e2e::XvfbServer server_;
  X11Display* display_ = nullptr;
  xcb_connection_t* peer_ = nullptr;
};

TEST_F(LayerOnX11, ShownWindowAppearsWhereTheLayerPutsItAndFollowsItsChanges) {
  const HWND form = CreateForm("First", 100, 80, 300, 200);
  ASSERT_TRUE(form);
  EXPECT_FALSE(Viewable(form));
  ShowWindow(form, SW_SHOW);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(form); }));
  auto g = Geometry(form);
  EXPECT_EQ(g.x, 100);
  EXPECT_EQ(g.y, 80);
  EXPECT_EQ(g.width, 300);
  EXPECT_EQ(g.height, 200);
  EXPECT_EQ(Name(form), "First");

  // The byte E9 is é in the ANSI code page, while _NET_WM_NAME holds UTF-8, so the server must
  // show the two bytes C3 A9.
  SetWindowTextA(form, "Second \xe9");
  MoveWindow(form, 200, 150, 320, 240, TRUE);
  ASSERT_TRUE(PumpUntil([&] { return Geometry(form).x == 200; }));
  g = Geometry(form);
  EXPECT_EQ(g.y, 150);
  EXPECT_EQ(g.width, 320);
  EXPECT_EQ(g.height, 240);
  EXPECT_EQ(Name(form), "Second \xc3\xa9");

  ShowWindow(form, SW_HIDE);
  EXPECT_TRUE(PumpUntil([&] { return !Viewable(form); }));
  DestroyWindow(form);
  EXPECT_EQ(display_->XWindowOf(form), XCB_NONE);
}

TEST_F(LayerOnX11, ActivationMovesTheKeyboardFocus) {
  const HWND first = CreateForm("First", 100, 80, 300, 200);
  const HWND second = CreateForm("Second", 500, 80, 300, 200);
  ShowWindow(first, SW_SHOW);
  ShowWindow(second, SW_SHOW);
  // The layer's own state changes at once and needs no pumping; the server's input focus follows
  // later and has to be awaited.
  EXPECT_EQ(GetActiveWindow(), second);
  ASSERT_TRUE(PumpUntil([&] { return InputFocus() == display_->XWindowOf(second); }));
  SetActiveWindow(first);
  EXPECT_TRUE(PumpUntil([&] { return InputFocus() == display_->XWindowOf(first); }));
  EXPECT_EQ(GetActiveWindow(), first);
}

TEST_F(LayerOnX11, DrawingReachesTheScreen) {
  const HWND form = CreateForm("Paint", 100, 80, 300, 200);
  ShowWindow(form, SW_SHOW);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(form); }));
  UpdateWindow(form);  // the first paint's background first, our drawing on top
  HDC dc = GetDC(form);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT area{10, 10, 60, 40};
  FillRect(dc, &area, red);
  ReleaseDC(form, dc);
  DeleteObject(red);
  POINT origin{0, 0};
  ClientToScreen(form, &origin);
  // The point (20, 20) lies inside the filled area, which spans 10 to 60 across and 10 to 40 down.
  // Pumping is part of the check, since it presents the drawing.
  EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(origin.x + 20, origin.y + 20) == 0xFF0000; }));
}

TEST_F(LayerOnX11, PointerAndKeysBecomeTheWindowsMessages) {
  const HWND form = CreateForm("Input", 100, 80, 300, 200);
  ShowWindow(form, SW_SHOW);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(form); }));
  POINT origin{0, 0};
  ClientToScreen(form, &origin);
  // The click lands 30 right of and 40 below the client origin, which is what lParam must hold.
  // Button 4 is X11's wheel-up, expected as one positive notch of 120.
  ASSERT_EQ(Xdotool("mousemove " + std::to_string(origin.x + 30) + " " +
                    std::to_string(origin.y + 40) + " click 1 click 4 key a"),
            0);
  // The key's release is the last input sent, so once it has arrived the record is complete and
  // can be compared as a whole.
  ASSERT_TRUE(PumpUntil([&] { return Got(WM_KEYUP); }));
  std::vector<UINT> order;
  for (const Delivered& d : delivered) order.push_back(d.message);
  EXPECT_EQ(order, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEWHEEL, WM_KEYDOWN,
                                      WM_CHAR, WM_KEYUP}));
  ASSERT_EQ(delivered.size(), 6u);
  EXPECT_EQ(delivered[0].lParam, MAKELPARAM(30, 40));
  EXPECT_EQ(delivered[0].wParam, WPARAM(MK_LBUTTON));
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(delivered[2].wParam), 120);
  EXPECT_EQ(delivered[3].wParam, WPARAM('A'));
  EXPECT_EQ((delivered[3].lParam >> 16) & 0xFF, 0x1E);  // scan code of A
  EXPECT_EQ(delivered[4].wParam, WPARAM('a'));
  EXPECT_EQ(delivered[5].lParam >> 30 & 3, 3);  // previous state and transition of a key-up
}

TEST_F(LayerOnX11, TheWindowManagersCloseAsksTheWindowToClose) {
  const HWND form = CreateForm("Close", 100, 80, 300, 200);
  ShowWindow(form, SW_SHOW);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(form); }));
  const xcb_window_t w = display_->XWindowOf(form);
  const auto atom = [&](const char* name) {
    auto* reply = xcb_intern_atom_reply(
        peer_, xcb_intern_atom(peer_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply->atom;
    std::free(reply);
    return value;
  };
  // The test plays the window manager here: a close request is a WM_PROTOCOLS client message whose
  // first data word is the WM_DELETE_WINDOW atom.
  xcb_client_message_event_t close{};
  close.response_type = XCB_CLIENT_MESSAGE;
  close.format = 32;
  close.window = w;
  close.type = atom("WM_PROTOCOLS");
  close.data.data32[0] = atom("WM_DELETE_WINDOW");
  // With an empty event mask the server delivers the event to the client that created the window,
  // which is the layer.
  xcb_send_event(peer_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
  xcb_flush(peer_);
  ASSERT_TRUE(PumpUntil([&] { return Got(WM_CLOSE); }));
  ASSERT_FALSE(delivered.empty());
  // The request arrives as the system command, like a click on the close button, and only its
  // default handling produces WM_CLOSE. The low four bits of wParam are reserved for the system
  // and are masked off before comparing.
  EXPECT_EQ(delivered[0].message, UINT(WM_SYSCOMMAND));
  EXPECT_EQ(delivered[0].wParam & 0xFFF0, WPARAM(SC_CLOSE));
}

// The frame has no window manager's decoration: the user moves the form by the layer's caption,
// holding the button while the layer's move loop waits for the mouse.
TEST_F(LayerOnX11, DraggingTheCaptionMovesTheForm) {
  const HWND form = ShownForm("Drag", 100, 80, 300, 200);
  // The press at (200, 90) is 100 right of and 10 below the form's corner. The release at (280,
  // 150) is 80 further right and 60 further down, so the corner goes from (100, 80) to (180, 140).
  // The pauses give the move loop time to start and to see separate steps.
  XdotoolInBackground(
      "mousemove 200 90 sleep 0.3 mousedown 1 sleep 0.3 mousemove 260 130 sleep "
      "0.3 mousemove 280 150 sleep 0.3 mouseup 1");
  ASSERT_TRUE(PumpUntil([&] {
    RECT r;
    GetWindowRect(form, &r);
    return r.left == 180 && r.top == 140;
  }));
  // The layer's rectangle may be ahead of the server, so the X window's position is awaited
  // separately.
  ASSERT_TRUE(PumpUntil([&] { return Geometry(form).x == 180 && Geometry(form).y == 140; }));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(LayerOnX11, CaptureTakesClicksOutsideAllOfOurWindows) {
  const HWND form = ShownForm("Capture", 100, 80, 300, 200);
  SetCapture(form);
  PumpFor(100);  // the grab is made at the first wait
  ASSERT_EQ(Xdotool("mousemove 900 700 click 1"), 0);
  ASSERT_TRUE(PumpUntil([&] { return Got(WM_LBUTTONUP); }));
  POINT origin{0, 0};
  ClientToScreen(form, &origin);
  EXPECT_EQ(delivered[0].message, UINT(WM_LBUTTONDOWN));
  // Captured positions stay relative to the client area even far outside it, so they are larger
  // than the form's size here.
  EXPECT_EQ(delivered[0].lParam, MAKELPARAM(900 - origin.x, 700 - origin.y));
  ReleaseCapture();
}

TEST_F(LayerOnX11, KeyboardLayoutDecidesTheCharacterAndAltF4Closes) {
  const HWND form = ShownForm("Keys", 100, 80, 300, 200);
  // The server sends key events to the focused window, so typing before the focus has arrived
  // would lose the key.
  ASSERT_TRUE(PumpUntil([&] { return InputFocus() == display_->XWindowOf(form); }));
  ASSERT_EQ(e2e::RunWithDisplay(server_.name(), "setxkbmap fr"), 0);
  ASSERT_EQ(Xdotool("key eacute"), 0);
  ASSERT_TRUE(PumpUntil([&] { return Got(WM_KEYUP); }));
  EXPECT_EQ(DeliveredMessages(), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
  EXPECT_EQ(delivered[0].wParam, WPARAM('2'));  // the key of 2 on a French keyboard
  // E9 again is é in the ANSI code page: the key code names the key, the character comes from the
  // layout.
  EXPECT_EQ(delivered[1].wParam, WPARAM(0xE9));

  ASSERT_EQ(e2e::RunWithDisplay(server_.name(), "setxkbmap us"), 0);
  // Drops the first half's messages, so that the filter below sees only those of Alt+F4.
  delivered.clear();
  ASSERT_EQ(Xdotool("key alt+F4"), 0);
  ASSERT_TRUE(PumpUntil([&] { return Got(WM_CLOSE); }));
  std::vector<Delivered> system;
  for (const Delivered& d : delivered) {
    if (d.message == WM_SYSKEYDOWN || d.message == WM_SYSCOMMAND) system.push_back(d);
  }
  ASSERT_EQ(system.size(), 3u);  // Alt, F4, then the command
  EXPECT_EQ(system[1].wParam, WPARAM(VK_F4));
  EXPECT_EQ((system[1].lParam >> 16) & 0xFF, 0x3E);  // scan code of F4
  EXPECT_EQ((system[1].lParam >> 29) & 1, 1);        // Alt held
  EXPECT_EQ(system[2].message, UINT(WM_SYSCOMMAND));
  EXPECT_EQ(system[2].wParam & 0xFFF0, WPARAM(SC_CLOSE));
}

// AltGr is Windows' left Ctrl with right Alt: plain key messages, the layout's characters.
TEST_F(LayerOnX11, AltGrTypesTheLayoutsCharactersAsWindowsDoes) {
  const HWND form = ShownForm("AltGr", 100, 80, 300, 200);
  ASSERT_TRUE(PumpUntil([&] { return InputFocus() == display_->XWindowOf(form); }));
  ASSERT_EQ(e2e::RunWithDisplay(server_.name(), "setxkbmap de"), 0);
  ASSERT_EQ(Xdotool("keydown ISO_Level3_Shift key q key e keyup ISO_Level3_Shift"), 0);
  // A key-up alone would not do, since Q and E are released earlier. The left Ctrl's release ends
  // the AltGr sequence, so the wait is for exactly that.
  ASSERT_TRUE(PumpUntil([&] {
    return !delivered.empty() && delivered.back().message == WM_KEYUP &&
           delivered.back().wParam == VK_CONTROL;
  }));
  std::vector<std::pair<UINT, WPARAM>> messages;
  for (const Delivered& d : delivered) messages.emplace_back(d.message, d.wParam);
  // On the German layout AltGr with Q gives @ and with E the euro sign, which is 0x80 in the ANSI
  // code page. Alt comes as WM_KEYDOWN, not WM_SYSKEYDOWN, because Ctrl is already held.
  const std::vector<std::pair<UINT, WPARAM>> typed = {
      {WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, VK_MENU}, {WM_KEYDOWN, 'Q'}, {WM_CHAR, '@'},
      {WM_KEYUP, 'Q'},          {WM_KEYDOWN, 'E'},     {WM_CHAR, 0x80},   {WM_KEYUP, 'E'},
      {WM_KEYUP, VK_MENU},      {WM_KEYUP, VK_CONTROL}};
  EXPECT_EQ(messages, typed);
  ASSERT_GE(delivered.size(), 2u);
  // The mask takes in the eight scan code bits and the extended flag above them: 0x138 is scan
  // code 0x38 with the flag 0x100 set.
  EXPECT_EQ((delivered[0].lParam >> 16) & 0x1FF, 0x1D);   // left Ctrl
  EXPECT_EQ((delivered[1].lParam >> 16) & 0x1FF, 0x138);  // right Alt, extended
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  EXPECT_EQ(GetKeyState(VK_MENU), 0);
}

TEST_F(LayerOnX11, PointerOverTheFormAsksForTheCursor) {
  ShownForm("Cursor", 100, 80, 300, 200);
  ASSERT_EQ(Xdotool("mousemove 200 200"), 0);
  EXPECT_TRUE(PumpUntil([&] { return setCursors > 0; }));
}

TEST_F(LayerOnX11, FocusFromOutsideActivatesAndAnExposureNeedsNoPaint) {
  const HWND first = ShownForm("First", 100, 80, 300, 200);
  const HWND second = ShownForm("Second", 500, 80, 300, 200);
  ASSERT_EQ(GetActiveWindow(), second);
  // Another client gives the focus away without asking the layer, which must then follow with its
  // own activation.
  xcb_set_input_focus(peer_, XCB_INPUT_FOCUS_PARENT, display_->XWindowOf(first), XCB_CURRENT_TIME);
  xcb_flush(peer_);
  EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == first; }));

  PumpFor(200);  // every paint of the activation done
  // The point (250, 200) lies in the first form, 100 to 400 by 80 to 280, and in the cover, 200 to
  // 350 by 150 to 300, so one pixel shows both covering and uncovering.
  const std::uint32_t face = ScreenPixel(250, 200);
  const int paintsBefore = paints;
  const xcb_window_t cover = xcb_generate_id(peer_);
  // The values must follow the order of the mask's bits: the background pixel first, then
  // override-redirect.
  const std::uint32_t values[] = {0x00FF00, 1};
  xcb_create_window(peer_, XCB_COPY_FROM_PARENT, cover, Root(), 200, 150, 150, 150, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(peer_, cover);
  xcb_flush(peer_);
  ASSERT_TRUE(PumpUntil([&] { return ScreenPixel(250, 200) == 0x00FF00; }));
  xcb_destroy_window(peer_, cover);
  xcb_flush(peer_);
  EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(250, 200) == face; }));
  // The uncovered area came back without a WM_PAINT, so the layer restored it from pixels it had
  // kept.
  EXPECT_EQ(paints, paintsBefore);
}

TEST_F(LayerOnX11, WindowManagersMoveAndDesktopSettingsReachTheLayer) {
  const HWND form = ShownForm("Moved", 100, 80, 300, 200);
  moves.clear();
  // Only the notice is sent, as a window manager does after a move; the X window itself stays put.
  // So the test checks that the layer takes its position from the event.
  xcb_configure_notify_event_t moved{};
  moved.response_type = XCB_CONFIGURE_NOTIFY;
  moved.event = moved.window = display_->XWindowOf(form);
  moved.x = 40;
  moved.y = 30;
  moved.width = 320;
  moved.height = 210;
  xcb_send_event(peer_, 0, moved.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&moved));

  // The property holds x, y, width and height, whereas RECT holds edges: 30 + 964 gives the bottom
  // of 994 expected below.
  const std::uint32_t area[4] = {0, 30, 1280, 964};
  xcb_change_property(peer_, XCB_PROP_MODE_REPLACE, Root(), Atom("_NET_WORKAREA"),
                      XCB_ATOM_CARDINAL, 32, 4, area);
  const std::string resources = "Xft.dpi:\t120\n";
  xcb_change_property(peer_, XCB_PROP_MODE_REPLACE, Root(), XCB_ATOM_RESOURCE_MANAGER,
                      XCB_ATOM_STRING, 8, std::uint32_t(resources.size()), resources.data());
  xcb_flush(peer_);

  HDC screen = GetDC(nullptr);
  // The resolution is changed last. The server handles one client's requests in order, so the move
  // and the work area were sent out before the change awaited here.
  EXPECT_TRUE(PumpUntil([&] { return GetDeviceCaps(screen, LOGPIXELSY) == 120; }));
  ReleaseDC(nullptr, screen);
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(work, (RECT{0, 30, 1280, 994}));

  RECT r;
  GetWindowRect(form, &r);
  // 40 + 320 gives the right edge of 360, and 30 + 210 the bottom of 240.
  EXPECT_EQ(r, (RECT{40, 30, 360, 240}));
  std::vector<UINT> order;
  for (const Delivered& d : moves) order.push_back(d.message);
  EXPECT_EQ(order, (std::vector<UINT>{WM_MOVE, WM_SIZE}));
}

// A tooltip or a menu is the layer's own popup: the window manager must not frame or place it.
TEST_F(LayerOnX11, CaptionlessPopupsBypassTheWindowManagerAndCaptionedOnesDoNot) {
  const HWND form = ShownForm("Owner", 100, 80, 300, 200);
  // WS_BORDER is one of the two bits that make up WS_CAPTION, so this window has a part of the
  // caption style but no caption. Only a comparison with both bits tells it from the dialog.
  const HWND tip = CreateWindowExA(WS_EX_TOOLWINDOW, "LayerOnX11", "", WS_POPUP | WS_BORDER, 120,
                                   300, 80, 20, form, nullptr, nullptr, nullptr);
  const HWND dialog = CreateWindowExA(0, "LayerOnX11", "Dialog", WS_POPUP | WS_CAPTION, 150, 150,
                                      120, 80, form, nullptr, nullptr, nullptr);
  ShowWindow(tip, SW_SHOWNOACTIVATE);
  ShowWindow(dialog, SW_SHOW);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(tip) && Viewable(dialog); }));
  const auto overrideRedirect = [&](HWND hwnd) {
    auto* a = xcb_get_window_attributes_reply(
        peer_, xcb_get_window_attributes(peer_, display_->XWindowOf(hwnd)), nullptr);
    const bool value = a && a->override_redirect;
    std::free(a);
    return value;
  };
  EXPECT_TRUE(overrideRedirect(tip));
  EXPECT_FALSE(overrideRedirect(dialog));
  EXPECT_EQ(Name(dialog), "Dialog");
}

// The server's outline of a window, as rectangles in window coordinates; none while unshaped.
std::vector<RECT> Outline(xcb_connection_t* c, xcb_window_t window) {
  std::vector<RECT> rectangles;
  // The flag has to be asked for first: for an unshaped window the server would still report a
  // rectangle, that of the whole window.
  auto* extents = xcb_shape_query_extents_reply(c, xcb_shape_query_extents(c, window), nullptr);
  const bool shaped = extents && extents->bounding_shaped;
  std::free(extents);
  if (!shaped) return rectangles;
  auto* reply = xcb_shape_get_rectangles_reply(
      c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_BOUNDING), nullptr);
  if (!reply) return rectangles;
  const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(reply);
  for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
    rectangles.push_back({r[i].x, r[i].y, r[i].x + r[i].width, r[i].y + r[i].height});
  std::free(reply);
  return rectangles;
}

// A window region gives the top-level window its outline on the server: outside it the screen
// shows what lies below. A null region makes the window whole again.
TEST_F(LayerOnX11, WindowRegionShapesTheWindowOnTheServer) {
  const HWND form = ShownForm("Shape", 100, 80, 300, 200);
  const xcb_window_t window = display_->XWindowOf(form);
  const COLORREF button = GetSysColor(COLOR_BTNFACE);
  // COLORREF keeps red in its lowest byte, while ScreenPixel returns red in bits 16 to 23, so the
  // channels are reassembled.
  const std::uint32_t face = std::uint32_t(GetRValue(button)) << 16 |
                             std::uint32_t(GetGValue(button)) << 8 | GetBValue(button);
  ASSERT_TRUE(PumpUntil([&] { return ScreenPixel(110, 250) == face; }));
  // The region is a full-width upper half and a narrower foot below. Screen point (110, 250) is
  // (10, 170) in the window, left of the foot's edge at 50, hence cut away; (250, 250) is (150,
  // 170), inside the foot.
  HRGN region = CreateRectRgn(0, 0, 300, 100);
  HRGN foot = CreateRectRgn(50, 100, 250, 200);
  CombineRgn(region, region, foot, RGN_OR);
  DeleteObject(foot);
  // On success the system owns the region, so it is not deleted here, unlike foot, which
  // CombineRgn only read.
  ASSERT_TRUE(SetWindowRgn(form, region, TRUE));
  const std::vector<RECT> expected{{0, 0, 300, 100}, {50, 100, 250, 200}};
  ASSERT_TRUE(PumpUntil([&] { return Outline(peer_, window) == expected; }));
  EXPECT_NE(ScreenPixel(110, 250), face) << "below the cut-away corner";
  EXPECT_EQ(ScreenPixel(250, 250), face);

  ASSERT_TRUE(SetWindowRgn(form, nullptr, TRUE));
  ASSERT_TRUE(PumpUntil([&] { return Outline(peer_, window).empty(); }));
  ASSERT_TRUE(PumpUntil([&] { return ScreenPixel(110, 250) == face; }));
}

TEST_F(LayerOnX11, IconAndTranslucencyReachTheWindowManager) {
  const HWND form = ShownForm("Icon", 100, 80, 300, 200);
  // Reads a property as 32-bit words. The result is empty while the property does not exist, which
  // makes it usable as a condition to wait on. The reply's length is in bytes, hence the division
  // by 4.
  const auto property = [&](const char* name) {
    auto* reply =
        xcb_get_property_reply(peer_,
                               xcb_get_property(peer_, 0, display_->XWindowOf(form), Atom(name),
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
                               nullptr);
    std::vector<std::uint32_t> words;
    if (reply) {
      const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
      words.assign(data, data + xcb_get_property_value_length(reply) / 4);
      std::free(reply);
    }
    return words;
  };
  const HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
  ASSERT_TRUE(icon);
  SendMessageA(form, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  // The style must be set first, because SetLayeredWindowAttributes works only on a layered
  // window.
  SetWindowLongPtrA(form, GWL_EXSTYLE, GetWindowLongPtrA(form, GWL_EXSTYLE) | WS_EX_LAYERED);
  SetLayeredWindowAttributes(form, 0, 128, LWA_ALPHA);
  ASSERT_TRUE(PumpUntil([&] { return !property("_NET_WM_WINDOW_OPACITY").empty(); }));
  // The opacity spans all 32 bits: alpha 128 is 0x80, repeated in each byte, just as 255 would
  // become 0xFFFFFFFF.
  EXPECT_EQ(property("_NET_WM_WINDOW_OPACITY"), std::vector<std::uint32_t>{0x80808080u});
  const std::vector<std::uint32_t> shown = property("_NET_WM_ICON");
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], std::uint32_t(GetSystemMetrics(SM_CXICON)));
  EXPECT_EQ(shown[1], std::uint32_t(GetSystemMetrics(SM_CYICON)));
  // The icon is stored as width, height and then one word for each pixel: 32 by 32 would make 1026
  // words.
  EXPECT_EQ(shown.size(), 2 + std::size_t(shown[0]) * shown[1]);
}

// A loop that only polls, as an animation or a modal loop of PeekMessageA does, still receives
// the pointer and its window shows what it painted.
TEST_F(LayerOnX11, PollingAloneTakesInputAndPresents) {
  const HWND form = ShownForm("Poll", 100, 80, 300, 200);
  // Lets the first paint finish, as its background would otherwise cover the red.
  PumpFor(200);
  HDC dc = GetDC(form);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT client{};
  GetClientRect(form, &client);
  FillRect(dc, &client, red);
  ReleaseDC(form, dc);
  DeleteObject(red);
  POINT origin{0, 0};
  ClientToScreen(form, &origin);
  XdotoolInBackground("mousemove " + std::to_string(origin.x + 10) + " " +
                      std::to_string(origin.y + 10) + " click 1");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Deliberately not PumpUntil, whose PresentDamage and WaitForEvents calls would hide a
  // PeekMessageA that does neither job by itself.
  while (!Got(WM_LBUTTONUP) && std::chrono::steady_clock::now() < end) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }
  EXPECT_TRUE(Got(WM_LBUTTONDOWN));
  EXPECT_TRUE(Got(WM_LBUTTONUP));
  EXPECT_EQ(ScreenPixel(origin.x + 50, origin.y + 50), 0xFF0000u);
}

// A drop-down is a window of its own on the server; a click on an entry chooses it, and a click
// outside all of our windows, which only the pointer grab brings, closes the menu. Each click
// waits for the drop-down and the grab, starting from the root so that the grab is seen; the
// message loop between the menus lets the last grab go.
TEST_F(LayerOnX11, DropDownsTakeTheirClicksAndCloseOnOneOutside) {
  const HWND form = ShownForm("Menu", 100, 80, 300, 200);
  PumpFor(200);
  const HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 41, "&First");
  AppendMenuA(menu, MF_STRING, 42, "&Second");
  // The menu opens at (200, 150), so (230, 180) falls on its second entry, whose command is 42.
  // The other click hits nothing of ours and must give 0.
  const struct {
    const char* click;
    UINT_PTR chosen;
  } rounds[] = {{"mousemove 230 180 click 1", 42}, {"mousemove 900 710 click 1", 0}};
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.click);
    PumpFor(50);
    ASSERT_EQ(Xdotool("mousemove 900 700"), 0);
    // Created before the menu opens, so that its event selection is in place when the drop-down is
    // mapped and the pointer grabbed.
    e2e::MenuWaitWatch watch(server_.name());
    watch.XdotoolWhenMenuWaits(round.click);
    // Blocks in the menu's own loop, so the click has to come from the watch's thread.
    // TPM_RETURNCMD makes the chosen command the return value, with 0 for a menu closed without a
    // choice.
    EXPECT_EQ(UINT_PTR(TrackPopupMenuEx(menu, TPM_RETURNCMD, 200, 150, form, nullptr)),
              round.chosen);
    // Finish joins the thread and tells whether both signs were seen. The click is sent even after
    // a timed-out wait, so a missed sign shows up as a failure here rather than by leaving the
    // menu open.
    EXPECT_TRUE(watch.Finish()) << "the click was sent without the menu waiting for it";
  }
  DestroyMenu(menu);
}

TEST_F(LayerOnX11, GetMessageWakesForInputAndForTheNextTimer) {
  const HWND form = ShownForm("Wait", 100, 80, 300, 200);
  PumpFor(200);
  // A minute is far beyond the 0.2 seconds after which the pointer moves, so a wait that heeded
  // only the timer would be plain to see.
  SetTimer(form, 1, 60000, nullptr);
  XdotoolInBackground("sleep 0.2 mousemove 200 150");
  MSG msg;
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, UINT(WM_MOUSEMOVE)) << "the far timer does not keep input waiting";
  KillTimer(form, 1);

  SetTimer(form, 2, 50, nullptr);  // nothing comes from the X server now: the timer must wake
  // Other messages may still come first, so they are dispatched and passed over until the timer's
  // arrives.
  do {
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    DispatchMessageA(&msg);
  } while (msg.message != WM_TIMER);
  EXPECT_EQ(msg.wParam, WPARAM(2));
  KillTimer(form, 2);
}

}  // namespace
}  // namespace quenkar::layer::x11
