// The X11 display on a private Xvfb: windows, properties, pixels, exposures, input, the window
// manager's requests and the desktop's settings, seen from the X server's side.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/display/open_display.h"
#include "platform/display/x11/x11_display.h"
#include "platform/display/x11/x11_screen_info.h"
#include "tests/e2e/x11_display/cursor_image.h"
#include "tests/e2e/x11_display/xvfb_server.h"
#include "tests/support/failing_allocations.h"

namespace quenkar::layer::x11 {
namespace {

using e2e::RunWithDisplay;
using e2e::XvfbServer;

// What the display reported, in order of arrival, so that a test can compare whole sequences. The
// last two fields run the other way: a test sets surfaces and capture, and the display asks for
// them through SurfaceOf and CaptureWindow. It is kept apart from the event sink because the
// display owns the sink, while the test has to go on reading.
struct Recorded {
  std::vector<POINT> moves;
  std::vector<std::pair<MouseButton, bool>> buttons;
  std::vector<int> wheel;
  std::vector<KeyInput> keys;
  std::vector<BYTE> releasedElsewhere;
  std::vector<HWND> focusIn;
  int focusOut = 0;
  std::vector<HWND> closes;
  std::vector<std::pair<HWND, bool>> iconified;
  std::vector<std::pair<HWND, RECT>> moved;
  // Borrowed pointers: a Surface entered here has to live as long as the test still lets the
  // display handle events, since an exposure may ask for it at any of them.
  std::vector<std::pair<HWND, const Surface*>> surfaces;
  HWND capture = nullptr;
};

class RecordingEvents final : public DisplayEvents {
 public:
  // Keeps only a reference, so the Recorded has to be declared before the display that owns this
  // object and so outlive it.
  explicit RecordingEvents(Recorded& r) : r_(r) {}
  void MouseMoved(POINT p) override { r_.moves.push_back(p); }
  // The position is dropped; a test that needs to know where a click fell reads the last entry of
  // moves.
  void MouseButtonChanged(MouseButton b, bool down, POINT) override {
    r_.buttons.push_back({b, down});
  }
  void MouseWheel(int delta, POINT) override { r_.wheel.push_back(delta); }
  void Key(const KeyInput& key) override { r_.keys.push_back(key); }
  void KeyReleasedElsewhere(BYTE vk) override { r_.releasedElsewhere.push_back(vk); }
  void FocusIn(HWND hwnd) override { r_.focusIn.push_back(hwnd); }
  void FocusOut() override { ++r_.focusOut; }
  void CloseRequested(HWND hwnd) override { r_.closes.push_back(hwnd); }
  void Iconified(HWND hwnd, bool iconic) override { r_.iconified.push_back({hwnd, iconic}); }
  void Moved(HWND hwnd, const RECT& rect) override { r_.moved.push_back({hwnd, rect}); }
  // The first entry for the window wins. Null is a normal answer here: many tests open a window
  // without registering a surface for it.
  const Surface* SurfaceOf(HWND hwnd) override {
    for (auto& [h, s] : r_.surfaces) {
      if (h == hwnd) return s;
    }
    return nullptr;
  }
  HWND CaptureWindow() override { return r_.capture; }

 private:
  Recorded& r_;
};

// The handle is just a number in a pointer's type and must never be dereferenced. Tests use small
// non-zero values, different for each window of one display.
HWND FakeHandle(std::uintptr_t value) {
  return reinterpret_cast<HWND>(value);
}

// Returns the raw bytes whatever the property's type: one 32-bit item gives a string of size 4.
// The limit of 4096 counts 32-bit units, so up to 16384 bytes are read. A property that is absent,
// one that is empty and a failed request all give an empty string.
std::string Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
  std::string value;
  if (reply) {
    const int bytes = xcb_get_property_value_length(reply);
    value.assign(static_cast<const char*>(xcb_get_property_value(reply)), std::size_t(bytes));
    std::free(reply);
  }
  return value;
}

// The 0 asks the server to create the atom if it does not exist yet, so a name nobody has used
// still gives a real atom. XCB_NONE means that the request itself failed.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
  std::free(reply);
  return atom;
}

// Each test of this fixture runs twice, with the parameter handed on to DisplayOptions: true is
// the run named Shm, false the one named Plain. Every test gets a server of its own, so keyboard
// layouts, root properties and grabs do not leak from one to the next.
class X11DisplayTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // A skip here leaves display_ and peer_ null, and TearDown still runs, which is why it tests
    // peer_ before disconnecting.
    if (server_.name().empty()) GTEST_SKIP() << "Xvfb is not available";
    std::string error;
    auto connection = Connection::Open(server_.name().c_str(), error);
    ASSERT_TRUE(connection) << error;
    display_ = std::make_unique<X11Display>(std::move(connection),
                                            std::make_unique<RecordingEvents>(recorded_),
                                            DisplayOptions{GetParam()});
    // A second client, as another program or a window manager would be.
    peer_ = xcb_connect(server_.name().c_str(), nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for; a null
    // check would tell nothing.
    ASSERT_EQ(xcb_connection_has_error(peer_), 0);
  }
  void TearDown() override {
    // The display is closed while the server still runs, because server_ goes only with the
    // fixture. In the other order the display would lose its connection, which ends the whole
    // program.
    display_.reset();
    if (peer_) xcb_disconnect(peer_);
  }

  // Lets the display handle events until `done` holds or two seconds pass.
  bool PumpUntil(const std::function<bool()>& done) {
    // The condition is tested before the clock, so one that already holds returns without handling
    // any event, and one that comes true in the last wait still counts. The waits are short
    // because some conditions, such as pixels read by the peer, come true without any event for
    // the display.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      display_->WaitForEvents(20);
    }
    return true;
  }
  void Pump(int ms) {
    // For checks that something does not happen: there is no condition to wait for, so the display
    // gets the whole time to report what it should not.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) display_->WaitForEvents(10);
  }

  // Creates and shows a window and returns once the server has it on screen, since pixels cannot
  // be read and input does not arrive before that. The check is an EXPECT because googletest's
  // ASSERT macros need a function that returns void; after a failure the test goes on with the
  // handle.
  HWND Open(std::uintptr_t handle, RECT rect, const std::string& title = "quenkar") {
    DisplayWindow w;
    w.hwnd = FakeHandle(handle);
    w.rect = rect;
    w.title = title;
    display_->Create(w);
    display_->Show(w.hwnd, true);
    EXPECT_TRUE(PumpUntil([&] { return Viewable(display_->XWindowOf(w.hwnd)); }));
    return w.hwnd;
  }

  // Asks over the peer's connection, so the answer is the server's state and not the display's
  // belief. A window the server does not know gives no reply and counts as not viewable.
  bool Viewable(xcb_window_t w) {
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(peer_, xcb_get_window_attributes(peer_, w), nullptr);
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return viewable;
  }

  // X refuses to read a window that is not viewable or a part that lies off the screen. The result
  // is then empty, which equals no expected picture, so a caller that polls simply tries again.
  std::vector<std::uint32_t> ReadPixels(xcb_window_t w, RECT r) {
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(peer_,
                            xcb_get_image(peer_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, std::int16_t(r.left),
                                          std::int16_t(r.top), std::uint16_t(r.right - r.left),
                                          std::uint16_t(r.bottom - r.top), ~0u),
                            nullptr);
    std::vector<std::uint32_t> pixels;
    if (!image) return pixels;
    const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
    // The length is in bytes and a pixel takes four of them, so 200 x 150 pixels arrive as 120000
    // bytes and give 30000 entries.
    pixels.assign(data, data + xcb_get_image_data_length(image) / 4);
    // At a depth of 24 the top byte carries no colour and may hold anything; it is cleared so that
    // pixels compare equal to the 0xRRGGBB values of a surface.
    for (auto& p : pixels) p &= 0xFFFFFF;
    std::free(image);
    return pixels;
  }

  // Once the display's requests so far are handled by the server.
  void Sync() {
    xcb_connection_t* c = display_->connection().get();
    // The server handles the requests of one connection in order, so a reply to this harmless one
    // proves that the earlier ones are done. Without it the peer, on its own connection, could
    // read a property before it is set.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  }

  // Our puts and the peer's reads travel on two connections: wait for the server to catch up.
  bool Shows(xcb_window_t w, RECT r, const PixelBuffer& pixels) {
    // Each round lets the display handle events and then reads again, so exposures are answered
    // while waiting. The comparison includes the length: the rectangle must hold exactly as many
    // pixels as the buffer, row after row.
    return PumpUntil([&] { return std::ranges::equal(ReadPixels(w, r), pixels); });
  }

  // A 200 x 150 window showing `surface` whole, which it answers exposures from. The surface
  // moves into the memory the display lends, as a window's does.
  HWND ShowSurface(Surface& surface) {
    const HWND hwnd = Open(1, {100, 100, 300, 250});
    surface.Resize(200, 150, display_->LendPixels(hwnd, {200, 150}));
    EXPECT_EQ(surface.pixels.lent() != nullptr, GetParam()) << "shown without a copy";
    // Registered before events are handled again, so that an exposure from now on finds the
    // surface.
    recorded_.surfaces.push_back({hwnd, &surface});
    display_->Present(hwnd, surface, {0, 0, 200, 150});
    EXPECT_TRUE(Shows(display_->XWindowOf(hwnd), {0, 0, 200, 150}, surface.pixels));
    return hwnd;
  }

  // Draws as the layer does: once the server has read what was put before.
  static void Fill(Surface& surface, RECT r, std::uint32_t color) {
    // The server reads lent memory some time after the put was asked for. Writing sooner could
    // change the picture an earlier Present meant to show. A surface with memory of its own has
    // nothing lent and needs no wait.
    if (LentPixels* lent = surface.pixels.lent()) lent->FinishReads();
    for (LONG y = r.top; y < r.bottom; ++y)
      std::fill_n(surface.Row(y) + r.left, r.right - r.left, color);
  }

  // Red grows by 3 a column and green by 5 a row, both wrapping at 256, so a picture shifted by a
  // pixel or cut at the wrong stride does not match. At x = 100, y = 60 both products are 300,
  // which wraps to 0x2C, and the pixel is 0x2C2C40. The fixed blue keeps every pixel different
  // from black.
  static Surface Pattern(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x)
        s.Row(y)[x] = std::uint32_t(((x * 3) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | 0x40);
    }
    return s;
  }

  // Presses `key`, then releases it while another client grabs the keyboard.
  void ReleaseDuringAGrab(const std::string& key) {
    const HWND hwnd = Open(1, {100, 100, 300, 250});
    display_->Activate(hwnd);
    // Key input goes to the focused window, so pressing before the focus has arrived would lose
    // the key.
    ASSERT_TRUE(PumpUntil([&] { return !recorded_.focusIn.empty(); }));
    ASSERT_EQ(Xdotool("keydown " + key), 0);
    // The press has to be recorded before the grab begins, so that the display knows the key as
    // held when the release goes elsewhere.
    ASSERT_TRUE(PumpUntil([&] { return !recorded_.keys.empty(); }));
    xcb_grab_keyboard_reply_t* grab = xcb_grab_keyboard_reply(
        peer_,
        xcb_grab_keyboard(peer_, 0, xcb_setup_roots_iterator(xcb_get_setup(peer_)).data->root,
                          XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    ASSERT_TRUE(grab && grab->status == XCB_GRAB_STATUS_SUCCESS);
    std::free(grab);
    // This release is delivered to the peer, which holds the grab. The display gets no event for
    // it and has to find out by other means that the key is up.
    ASSERT_EQ(Xdotool("keyup " + key), 0);
    xcb_ungrab_keyboard(peer_, XCB_CURRENT_TIME);
    // xcb only queues the ungrab; without the flush the keyboard would stay grabbed while the
    // display is waited for.
    xcb_flush(peer_);
    ASSERT_TRUE(PumpUntil([&] { return !recorded_.releasedElsewhere.empty(); }));
  }

  int Xdotool(const std::string& arguments) {
    return RunWithDisplay(server_.name(), "xdotool " + arguments);
  }

  // Members are destroyed from the last to the first, so the order matters: the server outlives
  // its clients, and recorded_ outlives display_, whose event sink refers to it.
  XvfbServer server_;
  Recorded recorded_;
  std::unique_ptr<X11Display> display_;
  xcb_connection_t* peer_ = nullptr;
};

TEST_P(X11DisplayTest, WindowTakesTheLayerRectangleAndProperties) {
  // The title is in Windows-1252, where 0xE9 is an accented e and 0x80 the euro sign. The
  // rectangle gives a width of 825 - 455 = 370 and a height of 637 - 387 = 250.
  const HWND hwnd = Open(1, {455, 387, 825, 637}, "Caf\xe9 \x80 quenkar");
  const xcb_window_t w = display_->XWindowOf(hwnd);

  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(peer_, xcb_get_geometry(peer_, w), nullptr);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->x, 455);
  EXPECT_EQ(g->y, 387);
  EXPECT_EQ(g->width, 370);
  EXPECT_EQ(g->height, 250);
  std::free(g);

  // _NET_WM_NAME is UTF-8, so 0xE9 becomes two bytes and the euro sign three.
  EXPECT_EQ(Property(peer_, w, Atom(peer_, "_NET_WM_NAME")), "Caf\xc3\xa9 \xe2\x82\xac quenkar");
  // The older WM_NAME is Latin-1 here. It can hold the accented e as it is but has no euro sign,
  // so a question mark stands in its place.
  EXPECT_EQ(Property(peer_, w, XCB_ATOM_WM_NAME), "Caf\xe9 ? quenkar");
  EXPECT_NE(Property(peer_, w, XCB_ATOM_WM_CLASS).find("Quenkar"), std::string::npos);
  const std::string pid = Property(peer_, w, Atom(peer_, "_NET_WM_PID"));
  ASSERT_EQ(pid.size(), 4u);
  EXPECT_EQ(*reinterpret_cast<const std::uint32_t*>(pid.data()), std::uint32_t(getpid()));
  const std::string motif = Property(peer_, w, Atom(peer_, "_MOTIF_WM_HINTS"));
  ASSERT_EQ(motif.size(), 20u);
  // The property is five 32-bit words, hence the 20 bytes above, and the third one holds the
  // decorations.
  EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(motif.data())[2], 0u) << "no decorations";
  const std::string protocols = Property(peer_, w, Atom(peer_, "WM_PROTOCOLS"));
  // Four bytes are a single atom: closing is the one protocol the window offers to a window
  // manager.
  ASSERT_EQ(protocols.size(), 4u);
  EXPECT_EQ(*reinterpret_cast<const xcb_atom_t*>(protocols.data()),
            Atom(peer_, "WM_DELETE_WINDOW"));
}

TEST_P(X11DisplayTest, OwnedWindowsAreTransientAndPopupsOverrideRedirect) {
  const HWND owner = Open(1, {10, 10, 210, 110});
  DisplayWindow box;
  box.hwnd = FakeHandle(2);
  box.rect = {50, 50, 150, 100};
  box.owner = owner;
  // Neither window is shown: the owner and the override-redirect flag have to be in place before
  // mapping, because a window manager looks at them at that moment.
  display_->Create(box);
  DisplayWindow menu;
  menu.hwnd = FakeHandle(3);
  menu.rect = {60, 60, 100, 100};
  menu.popup = true;
  display_->Create(menu);

  // The peer reads straight away below instead of polling, so the creation requests must have been
  // handled first.
  Sync();
  const std::string transient =
      Property(peer_, display_->XWindowOf(box.hwnd), XCB_ATOM_WM_TRANSIENT_FOR);
  ASSERT_EQ(transient.size(), 4u);
  EXPECT_EQ(*reinterpret_cast<const xcb_window_t*>(transient.data()), display_->XWindowOf(owner));
  xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
      peer_, xcb_get_window_attributes(peer_, display_->XWindowOf(menu.hwnd)), nullptr);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->override_redirect);
  std::free(a);
}

TEST_P(X11DisplayTest, PresentedPixelsReachTheWindowAndExposuresAreAnsweredFromTheSurface) {
  Surface surface = Pattern(200, 150);
  const HWND hwnd = ShowSurface(surface);
  const xcb_window_t w = display_->XWindowOf(hwnd);

  // Only the damaged part goes out.
  Fill(surface, {30, 20, 90, 40}, 0xFF0000);
  display_->Present(hwnd, surface, {30, 20, 90, 40});
  EXPECT_TRUE(Shows(w, {0, 0, 200, 150}, surface.pixels));

  // Another program's window covers part of ours and goes away: the server exposes, the
  // display puts the surface again.
  const xcb_window_t cover = xcb_generate_id(peer_);
  // X takes the values in the order of their mask bits, not of the names in the call: the
  // background pixel first, then override-redirect. The green differs from the pattern, and the
  // flag keeps a window manager out of the way.
  const std::uint32_t values[] = {0x00FF00, 1};
  xcb_create_window(peer_, XCB_COPY_FROM_PARENT, cover,
                    xcb_setup_roots_iterator(xcb_get_setup(peer_)).data->root, 150, 150, 100, 100,
                    0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(peer_, cover);
  xcb_flush(peer_);
  // Gives the server time to put the cover on screen. The cover spans 150 to 250 both ways, which
  // lies wholly inside our window's 100 to 300 by 100 to 250.
  Pump(100);
  xcb_destroy_window(peer_, cover);
  xcb_flush(peer_);
  EXPECT_TRUE(Shows(w, {0, 0, 200, 150}, surface.pixels));
}

// A surface that shrinks stays in its memory, whose pages past it go back to the system after an
// idle while; one that grows past it moves to new memory. The kept pixels come along and the new
// ones take the fill.
TEST_P(X11DisplayTest, AResizedSurfaceIsShownFromWhereItsPixelsNowLive) {
  Surface surface = Pattern(200, 150);
  const HWND hwnd = ShowSurface(surface);
  const xcb_window_t w = display_->XWindowOf(hwnd);
  // A copy, because the resizes below change the surface, and the picture expected at the end is
  // built from the pixels it had before them.
  const Surface before = surface;
  Surface expected(200, 150, 0x0000FF);
  // Only the 120 x 100 corner survives the smaller size. The rest of the window must show the blue
  // fill, even where the pattern stood before.
  for (int y = 0; y < 100; ++y) std::copy_n(before.Row(y), 120, expected.Row(y));

  // First a size that fits into the present memory, then 260 x 190 = 49400 pixels, more than the
  // 30000 the surface began with.
  for (const SIZE size : {SIZE{120, 100}, SIZE{260, 190}}) {
    surface.Resize(size.cx, size.cy, display_->LendPixels(hwnd, size), 0x0000FF);
    EXPECT_EQ(surface.pixels.lent() != nullptr, GetParam());
    // The damage is the window's size both times. It is larger than the first surface, so it has
    // to be clipped, and smaller than the second. The window itself keeps its size throughout.
    display_->Present(hwnd, surface, {0, 0, 200, 150});
    // A single long wait instead of many short ones, to give the display the idle while in which
    // it returns unused pages before the surface grows again.
    display_->WaitForEvents(700);
  }
  EXPECT_TRUE(Shows(w, {0, 0, 200, 150}, expected.pixels));
}

TEST_P(X11DisplayTest, SurfaceLargerOrSmallerThanTheWindowIsClipped) {
  const HWND hwnd = Open(1, {0, 0, 64, 32});
  const xcb_window_t w = display_->XWindowOf(hwnd);
  const Surface big = Pattern(100, 100);
  // The damage starts before the origin and ends beyond both the surface and the window, so it
  // must be cut to the 64 x 32 pixels they share.
  display_->Present(hwnd, big, {-10, -10, 500, 500});
  Surface expected(64, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) expected.Row(y)[x] = big.Row(y)[x];
  }
  EXPECT_TRUE(Shows(w, {0, 0, 64, 32}, expected.pixels));
  const Surface small = Pattern(8, 8);
  display_->Present(hwnd, small, {0, 0, 64, 32});  // no crash, no read beyond the surface
  // Just the corner the small surface covers is compared; what the rest of the window shows is
  // left open.
  EXPECT_TRUE(Shows(w, {0, 0, 8, 8}, small.pixels));
}

// A put of part of a wide surface copies its rows first; that copy goes in bands small enough
// to be had when memory is short.
TEST_P(X11DisplayTest, PartOfALargeSurfaceIsPutInSmallBands) {
  const HWND hwnd = Open(1, {0, 0, 1000, 1000});
  const xcb_window_t w = display_->XWindowOf(hwnd);
  // One column wider than the window, so that the damaged 1000 columns are only a part of each row
  // and cannot go out as one unbroken block.
  const Surface surface = Pattern(1001, 1000);
  {
    // The damaged part takes 1000 x 1000 x 4 = 4000000 bytes, more than the 3145728 given here, so
    // one copy of it all would not fit. The scope ends before the expected picture is built,
    // because that needs a block of this size itself.
    const FailingAllocations failing(std::size_t{3} << 20);
    display_->Present(hwnd, surface, {0, 0, 1000, 1000});
  }
  Surface expected(1000, 1000);
  for (int y = 0; y < 1000; ++y) std::copy_n(surface.Row(y), 1000, expected.Row(y));
  EXPECT_TRUE(Shows(w, {0, 0, 1000, 1000}, expected.pixels));
}

TEST_P(X11DisplayTest, RectanglesBeyondWhatXTakesAreClamped) {
  // X positions and sizes have 16 bits. The first case is too wide: cut to 16 bits, 100000 would
  // turn into 34464. The second lies left of the smallest position, -32768. The third has its
  // right and bottom edges before its left and top ones.
  const RECT cases[] = {{0, 0, 100000, 50}, {-70000, 10, -69990, 20}, {50, 50, 10, 10}};
  std::uintptr_t handle = 1;
  for (const RECT& rect : cases) {
    DisplayWindow w;
    w.hwnd = FakeHandle(handle++);
    w.rect = rect;
    display_->Create(w);
    display_->Show(w.hwnd, true);
    display_->Present(w.hwnd, Pattern(64, 64), {0, 0, 64, 64});
  }
  Sync();
  EXPECT_EQ(xcb_connection_has_error(display_->connection().get()), 0);
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(
      peer_, xcb_get_geometry(peer_, display_->XWindowOf(FakeHandle(1))), nullptr);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->width, 32767);
  std::free(g);
  g = xcb_get_geometry_reply(peer_, xcb_get_geometry(peer_, display_->XWindowOf(FakeHandle(3))),
                             nullptr);
  ASSERT_TRUE(g);
  // The width would be 10 - 50 = -40. X refuses a window of size zero, so 1 is the least it can
  // become.
  EXPECT_EQ(g->width, 1);
  std::free(g);
}

TEST_P(X11DisplayTest, PointerInputArrivesInScreenCoordinates) {
  Open(1, {100, 100, 300, 250});
  ASSERT_EQ(Xdotool("mousemove 150 120 click 1 click 3 click 4 click 5"), 0);
  // The wheel clicks are sent last, so once both are here the moves and buttons before them have
  // arrived too.
  ASSERT_TRUE(PumpUntil([&] { return recorded_.wheel.size() == 2; }));
  ASSERT_FALSE(recorded_.moves.empty());
  // The window starts at (100, 100), so in its own coordinates the pointer is at (50, 20); the
  // layer must get the screen position.
  EXPECT_EQ(recorded_.moves.back().x, 150);
  EXPECT_EQ(recorded_.moves.back().y, 120);
  const std::vector<std::pair<MouseButton, bool>> buttons = {{MouseButton::Left, true},
                                                             {MouseButton::Left, false},
                                                             {MouseButton::Right, true},
                                                             {MouseButton::Right, false}};
  EXPECT_EQ(recorded_.buttons, buttons);
  // X sends the wheel as buttons 4 and 5. They must come out as one notch of 120 up and one down,
  // and not show up among the buttons.
  EXPECT_EQ(recorded_.wheel, (std::vector<int>{120, -120}));
}

TEST_P(X11DisplayTest, KeysBecomeVirtualKeysScanCodesAndCharacters) {
  const HWND hwnd = Open(1, {100, 100, 300, 250});
  display_->Activate(hwnd);
  ASSERT_TRUE(PumpUntil([&] { return !recorded_.focusIn.empty(); }));
  EXPECT_EQ(recorded_.focusIn.back(), hwnd);
  ASSERT_EQ(Xdotool("key a shift+a Up Return alt+F4 Delete 1 KP_Enter shift+Tab"), 0);
  // a, shift, A, Up, Return, alt, F4, Delete, 1, KP_Enter, shift, Tab: each down and up.
  ASSERT_TRUE(PumpUntil([&] { return recorded_.keys.size() >= 24; }));
  struct Expected {
    BYTE vk, scan;
    bool extended;
    unsigned char character;
  };
  // The expected presses in order. Return and KP_Enter share virtual key and scan code, so only
  // the extended flag tells them apart. Keys without a character give 0, as Delete does, and
  // Shift+Tab still gives a tab.
  const Expected downs[] = {
      {0x41, 0x1E, false, 'a'}, {0x10, 0x2A, false, 0},    {0x41, 0x1E, false, 'A'},
      {0x26, 0x48, true, 0},    {0x0D, 0x1C, false, '\r'}, {0x12, 0x38, false, 0},
      {0x73, 0x3E, false, 0},   {0x2E, 0x53, true, 0},     {0x31, 0x02, false, '1'},
      {0x0D, 0x1C, true, '\r'}, {0x10, 0x2A, false, 0},    {0x09, 0x0F, false, '\t'}};
  std::vector<KeyInput> pressed;
  for (const KeyInput& k : recorded_.keys) {
    // Releases take part only in the count of 24 above; their contents are not compared.
    if (k.down) pressed.push_back(k);
  }
  ASSERT_EQ(pressed.size(), std::size(downs));
  for (std::size_t i = 0; i < pressed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pressed[i].virtualKey, downs[i].vk);
    EXPECT_EQ(pressed[i].scanCode, downs[i].scan);
    EXPECT_EQ(pressed[i].extended, downs[i].extended);
    EXPECT_EQ(pressed[i].character, downs[i].character);
    EXPECT_FALSE(pressed[i].repeat);
  }
}

TEST_P(X11DisplayTest, HeldKeyRepeatsAsPressesWithoutReleases) {
  const HWND hwnd = Open(1, {100, 100, 300, 250});
  display_->Activate(hwnd);
  ASSERT_TRUE(PumpUntil([&] { return !recorded_.focusIn.empty(); }));
  // Xvfb's auto-repeat starts after 660 ms at 25 a second.
  ASSERT_EQ(Xdotool("keydown b sleep 1 keyup b"), 0);
  // The last record has to be a release, or the check could run while the key is still held.
  ASSERT_TRUE(PumpUntil([&] { return !recorded_.keys.empty() && !recorded_.keys.back().down; }));
  // The least that proves a repeat: the press, one repeat and the release. About 340 ms of the
  // second remain after the delay, room for some eight repeats at 40 ms each.
  ASSERT_GE(recorded_.keys.size(), 3u);
  EXPECT_FALSE(recorded_.keys.front().repeat);
  // Leaves out the first press and the final release. X repeats a key as pairs of release and
  // press by default, so a release handed on in between fails here.
  for (std::size_t i = 1; i + 1 < recorded_.keys.size(); ++i) {
    EXPECT_TRUE(recorded_.keys[i].down);
    EXPECT_TRUE(recorded_.keys[i].repeat);
  }
}

// A window manager's shortcut (Alt+F4) grabs the keyboard: Alt comes up while it holds it.
TEST_P(X11DisplayTest, KeyReleasedDuringAnotherClientsGrabIsReleased) {
  // An ASSERT inside a helper leaves only the helper. This wrapper ends the test as well, so that
  // the checks below do not run on half a sequence.
  ASSERT_NO_FATAL_FAILURE(ReleaseDuringAGrab("alt"));
  EXPECT_EQ(recorded_.releasedElsewhere, std::vector<BYTE>{0x12});
  EXPECT_EQ(recorded_.keys.size(), 1u);  // the press only
}

// AltGr is Windows' right Alt, held with a left Ctrl that goes when it goes.
TEST_P(X11DisplayTest, AltGrIsTheRightAltAndTakesItsControlAlong) {
  // The German layout has an AltGr key, which xdotool finds under the name ISO_Level3_Shift. The
  // layout changes while the display is already connected, so the display has to take up the new
  // one.
  ASSERT_EQ(RunWithDisplay(server_.name(), "setxkbmap de"), 0);
  ASSERT_NO_FATAL_FAILURE(ReleaseDuringAGrab("ISO_Level3_Shift"));
  // A single press is reported, with altGr set to tell of the Ctrl that goes with it, yet two
  // releases follow: the Alt first, then the Ctrl.
  ASSERT_EQ(recorded_.keys.size(), 1u);
  EXPECT_EQ(recorded_.keys[0].virtualKey, 0xA5);  // VK_RMENU
  EXPECT_EQ(recorded_.keys[0].scanCode, 0x38);
  EXPECT_TRUE(recorded_.keys[0].extended);
  EXPECT_TRUE(recorded_.keys[0].altGr);
  EXPECT_EQ(recorded_.keys[0].character, 0);
  EXPECT_EQ(recorded_.releasedElsewhere, (std::vector<BYTE>{0xA5, 0xA2}));  // and VK_LCONTROL
}

TEST_P(X11DisplayTest, WindowManagerRequestsReachTheLayer) {
  const HWND hwnd = Open(1, {100, 100, 300, 250});
  const xcb_window_t w = display_->XWindowOf(hwnd);
  // A window manager's close button sends WM_DELETE_WINDOW.
  xcb_client_message_event_t close{};
  close.response_type = XCB_CLIENT_MESSAGE;
  close.format = 32;
  close.window = w;
  close.type = Atom(peer_, "WM_PROTOCOLS");
  close.data.data32[0] = Atom(peer_, "WM_DELETE_WINDOW");
  // An empty event mask sends the message to the client that created the window, whatever events
  // it selected.
  xcb_send_event(peer_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
  // Its move tells the new place with a synthetic ConfigureNotify.
  xcb_configure_notify_event_t moved{};
  moved.response_type = XCB_CONFIGURE_NOTIFY;
  // A synthetic notice gives the position on the root, unlike a real one in a reparented window,
  // which is relative to the parent. The window on the server has not moved at all.
  moved.event = moved.window = w;
  moved.x = 40;
  moved.y = 30;
  moved.width = 200;
  moved.height = 150;
  xcb_send_event(peer_, 0, w, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&moved));
  xcb_flush(peer_);
  ASSERT_TRUE(PumpUntil([&] { return !recorded_.moved.empty(); }));
  // The close was sent before the move on the same connection, so it must have arrived by the time
  // the move is seen.
  EXPECT_EQ(recorded_.closes, std::vector<HWND>{hwnd});
  EXPECT_EQ(recorded_.moved[0].second, (RECT{40, 30, 240, 180}));
  // The layer's own moves are not reported back, however many are on their way.
  DisplayWindow state;
  state.hwnd = hwnd;
  // Ten moves without handling events in between, so that several answers are under way at once
  // while the display already holds a newer rectangle.
  for (int i = 0; i < 10; ++i) {
    state.rect = {400 + i, 300, 500 + i, 400};
    display_->Update(state);
  }
  Pump(100);
  EXPECT_EQ(recorded_.moved.size(), 1u);

  // A window manager that does not reparent, or another program, moves the window itself.
  const std::uint32_t place[] = {20, 25, 150, 120};
  xcb_configure_window(peer_, w,
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                           XCB_CONFIG_WINDOW_HEIGHT,
                       place);
  xcb_flush(peer_);
  ASSERT_TRUE(PumpUntil([&] { return recorded_.moved.size() == 2; }));
  // X gives a size and the layer takes edges: 20 + 150 = 170 and 25 + 120 = 145.
  EXPECT_EQ(recorded_.moved[1].second, (RECT{20, 25, 170, 145}));
}

// Someone else sizes the window through several sizes and back to ones the layer asked for
// itself, each after the layer's own request was answered: every change reaches the layer.
TEST_P(X11DisplayTest, SizesBackToTheLayersOwnRequestsReachTheLayer) {
  const HWND hwnd = Open(1, {100, 100, 470, 350});
  const xcb_window_t w = display_->XWindowOf(hwnd);
  DisplayWindow state;
  state.hwnd = hwnd;
  state.rect = {200, 150, 570, 400};
  display_->Update(state);
  Sync();
  // Takes in the answer to the layer's own request, so that every later change can come only from
  // the peer.
  Pump(100);
  ASSERT_TRUE(recorded_.moved.empty());
  // The last two steps are the rectangles the layer itself asked for, by Update and by Open. A
  // display that went on treating them as answers to its own requests would swallow them.
  const RECT steps[] = {{200, 150, 708, 496},
                        {200, 150, 968, 756},
                        {200, 150, 628, 596},
                        {200, 150, 570, 400},
                        {100, 100, 470, 350}};
  for (const RECT& step : steps) {
    const std::uint32_t place[] = {std::uint32_t(step.left), std::uint32_t(step.top),
                                   std::uint32_t(step.right - step.left),
                                   std::uint32_t(step.bottom - step.top)};
    xcb_configure_window(peer_, w,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         place);
    xcb_flush(peer_);
    // Events are handled only inside PumpUntil, so the count is still the one from before this
    // step, even if the server has already answered.
    const std::size_t before = recorded_.moved.size();
    ASSERT_TRUE(PumpUntil([&] { return recorded_.moved.size() > before; }))
        << "the change to " << step.right - step.left << "x" << step.bottom - step.top << " at ("
        << step.left << ", " << step.top << ") did not reach the layer";
    EXPECT_EQ(recorded_.moved.back().second, step);
  }
}

// Without a window manager nothing else would show a minimised window: it stays mapped, as
// the small caption the layer placed at the bottom-left, and opens again where it was.
TEST_P(X11DisplayTest, MinimisedWithoutWindowManagerStaysAsItsCaptionAndIsRestoredInPlace) {
  EXPECT_TRUE(display_->KeepsMinimizedWindowsOnScreen());
  const HWND hwnd = Open(1, {100, 100, 300, 250});
  const xcb_window_t w = display_->XWindowOf(hwnd);
  // Asks the server each time it is called, so that it can be polled. The position is relative to
  // the parent, which is the root here because no window manager has put a frame around the
  // window.
  auto geometry = [&] {
    xcb_get_geometry_reply_t* g =
        xcb_get_geometry_reply(peer_, xcb_get_geometry(peer_, w), nullptr);
    RECT r{};
    if (g) r = {g->x, g->y, g->x + g->width, g->y + g->height};
    std::free(g);
    return r;
  };
  DisplayWindow state;
  state.hwnd = hwnd;
  state.rect = {0, 1000, 160, 1024};
  state.minimized = true;
  display_->Update(state);
  EXPECT_TRUE(PumpUntil([&] { return geometry() == (RECT{0, 1000, 160, 1024}); }));
  EXPECT_TRUE(Viewable(w));
  state.rect = {100, 100, 300, 250};
  state.minimized = false;
  display_->Update(state);
  EXPECT_TRUE(PumpUntil([&] { return geometry() == (RECT{100, 100, 300, 250}); }));
  EXPECT_TRUE(Viewable(w));
}

TEST_P(X11DisplayTest, WorkAreaAndDpiFollowTheDesktop) {
  // On a bare server neither setting exists: the work area is the whole screen and the resolution
  // 96.
  EXPECT_EQ(display_->WorkArea(), (RECT{0, 0, 1280, 1024}));
  EXPECT_EQ(display_->Dpi(), 96);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(peer_)).data->root;
  // Given as x, y, width and height, so the bottom edge expected below is 30 + 964 = 994.
  const std::uint32_t area[4] = {0, 30, 1280, 964};
  xcb_change_property(peer_, XCB_PROP_MODE_REPLACE, root, Atom(peer_, "_NET_WORKAREA"),
                      XCB_ATOM_CARDINAL, 32, 4, area);
  const std::string resources = "Xft.antialias:\t1\nXft.dpi:\t120\n";
  xcb_change_property(peer_, XCB_PROP_MODE_REPLACE, root, XCB_ATOM_RESOURCE_MANAGER,
                      XCB_ATOM_STRING, 8, std::uint32_t(resources.size()), resources.data());
  xcb_flush(peer_);
  // The resources are set after the work area, so once the new resolution is seen the work area
  // has been announced as well and can be checked without waiting.
  EXPECT_TRUE(PumpUntil([&] { return display_->Dpi() == 120; }));
  EXPECT_EQ(display_->WorkArea(), (RECT{0, 30, 1280, 994}));
  EXPECT_EQ(display_->ScreenSize().cx, 1280);
  EXPECT_EQ(display_->ScreenSize().cy, 1024);
}

// Another client can grab the pointer only when nobody holds it.
bool PeerCanGrabThePointer(xcb_connection_t* peer) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(peer)).data->root;
  xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(
      peer,
      xcb_grab_pointer(peer, 0, root, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                       XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
      nullptr);
  const bool grabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
  std::free(reply);
  // The probe must not keep what it got: a grab left here would take the clicks that the test
  // sends next. The flush below makes sure that the release goes out.
  if (grabbed) xcb_ungrab_pointer(peer, XCB_CURRENT_TIME);
  xcb_flush(peer);
  return grabbed;
}

TEST_P(X11DisplayTest, CaptureGrabsThePointerSoThatClicksOutsideArrive) {
  const HWND hwnd = Open(1, {100, 100, 300, 250});
  // Setting this sends nothing by itself. The display asks for the capture window while it handles
  // events, hence the pump after each change.
  recorded_.capture = hwnd;
  Pump(50);
  EXPECT_FALSE(PeerCanGrabThePointer(peer_));
  // Far outside the window: without the grab this click would go to the root and the display would
  // never see it.
  ASSERT_EQ(Xdotool("mousemove 900 700 click 1"), 0);
  ASSERT_TRUE(PumpUntil([&] { return recorded_.buttons.size() == 2; }));
  EXPECT_EQ(recorded_.moves.back().x, 900);
  EXPECT_EQ(recorded_.moves.back().y, 700);

  recorded_.capture = nullptr;
  Pump(50);
  EXPECT_TRUE(PeerCanGrabThePointer(peer_));
  ASSERT_EQ(Xdotool("click 1"), 0);
  Pump(200);
  EXPECT_EQ(recorded_.buttons.size(), 2u) << "a click outside without capture is not ours";
}

TEST_P(X11DisplayTest, IconAndOpacityBecomeTheirProperties) {
  DisplayWindow w;
  w.hwnd = FakeHandle(1);
  w.rect = {10, 10, 110, 60};
  w.icon = Surface(2, 1);
  // Colours carry no alpha; which pixels show is said by iconOpaque. The property holds the width,
  // the height and one ARGB word for each pixel, so 2 x 1 pixels make four words or 16 bytes.
  w.icon.pixels = {0x123456, 0xABCDEF};
  w.iconOpaque = {true, false};
  w.opacity = 128;
  display_->Create(w);
  Sync();
  const xcb_window_t x = display_->XWindowOf(w.hwnd);
  const std::string icon = Property(peer_, x, Atom(peer_, "_NET_WM_ICON"));
  ASSERT_EQ(icon.size(), 16u);
  const auto* words = reinterpret_cast<const std::uint32_t*>(icon.data());
  EXPECT_EQ(words[0], 2u);
  EXPECT_EQ(words[1], 1u);
  EXPECT_EQ(words[2], 0xFF123456u);
  EXPECT_EQ(words[3], 0u) << "transparent";
  const std::string opacity = Property(peer_, x, Atom(peer_, "_NET_WM_WINDOW_OPACITY"));
  ASSERT_EQ(opacity.size(), 4u);
  // The opacity byte fills all four bytes of the word: 128 is 0x80, and 0x80 x 0x01010101 =
  // 0x80808080, about half of the full range.
  EXPECT_EQ(*reinterpret_cast<const std::uint32_t*>(opacity.data()), 0x80808080u);

  w.icon = Surface();
  w.iconOpaque.clear();
  // Fully opaque and without an icon are the plain state: the properties have to be gone, since an
  // old value left behind would still count for the window manager.
  w.opacity = 255;
  display_->Update(w);
  Sync();
  EXPECT_TRUE(Property(peer_, x, Atom(peer_, "_NET_WM_ICON")).empty());
  EXPECT_TRUE(Property(peer_, x, Atom(peer_, "_NET_WM_WINDOW_OPACITY")).empty());
}

// The peer plays the window manager: it takes the root's substructure redirect, maps what asks
// to be mapped and records the requests sent to it.
class FakeWindowManager {
 public:
  explicit FakeWindowManager(xcb_connection_t* c) : c_(c) {
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    // Only one client at a time may redirect the root's children. The checked request brings back
    // the refusal if there is already one, and running() then answers false.
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_change_window_attributes_checked(c, Root(), XCB_CW_EVENT_MASK, &events));
    running_ = error == nullptr;
    std::free(error);
  }
  bool running() const { return running_; }
  xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }

  // Handles what arrived; the client messages to the root are kept.
  void Poll() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
      // The top bit marks an event sent by a client, which is how these messages come. Without the
      // mask none of them would match its type.
      const std::uint8_t type = event->response_type & 0x7f;
      if (type == XCB_MAP_REQUEST) {
        // With the redirect the server maps nothing by itself but asks here. A test that waits for
        // a window therefore has to call Poll while it waits.
        xcb_map_window(c_, reinterpret_cast<xcb_map_request_event_t*>(event)->window);
      } else if (type == XCB_CLIENT_MESSAGE) {
        messages.push_back(*reinterpret_cast<xcb_client_message_event_t*>(event));
      }
      std::free(event);
    }
    xcb_flush(c_);
  }
  // ICCCM WM_STATE, as a window manager sets it when it iconifies or restores a window.
  void SetState(xcb_window_t window, std::uint32_t state) {
    // The property uses its own name as its type and holds two words: the state, 1 for normal or 3
    // for iconic, and an icon window, here none.
    const xcb_atom_t atom = Atom(c_, "WM_STATE");
    const std::uint32_t value[2] = {state, XCB_NONE};
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, atom, atom, 32, 2, value);
    xcb_flush(c_);
  }
  // Gives the first message of that type. The pointer leads into the vector and is no longer good
  // once Poll adds to it.
  const xcb_client_message_event_t* Find(xcb_atom_t type) const {
    for (const auto& m : messages) {
      if (m.type == type) return &m;
    }
    return nullptr;
  }

  std::vector<xcb_client_message_event_t> messages;

 private:
  xcb_connection_t* c_;
  bool running_ = false;
};

TEST_P(X11DisplayTest, MinimiseMaximiseAndActivationGoThroughTheWindowManager) {
  // The display was opened in SetUp, before there was a manager, so it has to notice one that
  // starts later.
  FakeWindowManager manager(peer_);
  ASSERT_TRUE(manager.running());
  DisplayWindow w;
  w.hwnd = FakeHandle(1);
  w.rect = {100, 100, 300, 250};
  display_->Create(w);
  // Open cannot be used here: it waits without calling Poll, so the map request would never be
  // granted.
  display_->Show(w.hwnd, true);
  const xcb_window_t x = display_->XWindowOf(w.hwnd);
  ASSERT_TRUE(PumpUntil([&] {
    manager.Poll();
    return Viewable(x);
  }));
  display_->Activate(w.hwnd);
  w.maximized = true;
  display_->Update(w);
  w.maximized = false;
  w.minimized = true;
  display_->Update(w);
  const xcb_atom_t active = Atom(peer_, "_NET_ACTIVE_WINDOW");
  const xcb_atom_t state = Atom(peer_, "_NET_WM_STATE");
  const xcb_atom_t change = Atom(peer_, "WM_CHANGE_STATE");
  ASSERT_TRUE(PumpUntil([&] {
    manager.Poll();
    // Four are expected: the activation, adding the maximised states, removing them again and the
    // request to iconify.
    return manager.messages.size() >= 4;
  }));
  ASSERT_TRUE(manager.Find(active));
  EXPECT_EQ(manager.Find(active)->window, x);
  std::vector<std::uint32_t> states;  // add or remove, for the two maximised states
  for (const auto& m : manager.messages) {
    if (m.type != state) continue;
    EXPECT_EQ(m.window, x);
    EXPECT_EQ(m.data.data32[1], Atom(peer_, "_NET_WM_STATE_MAXIMIZED_VERT"));
    EXPECT_EQ(m.data.data32[2], Atom(peer_, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    states.push_back(m.data.data32[0]);
  }
  EXPECT_EQ(states, (std::vector<std::uint32_t>{1, 0}));
  ASSERT_TRUE(manager.Find(change));
  EXPECT_EQ(manager.Find(change)->window, x);
  EXPECT_EQ(manager.Find(change)->data.data32[0], 3u) << "IconicState";
  EXPECT_TRUE(Viewable(x)) << "the window manager iconifies, not we";

  // It does so: the layer asked for it, nothing to report.
  manager.SetState(x, 3);
  Pump(100);
  EXPECT_TRUE(recorded_.iconified.empty());
  // The user restores the window from the task bar, and later iconifies it there.
  manager.SetState(x, 1);
  ASSERT_TRUE(PumpUntil([&] { return recorded_.iconified.size() == 1; }));
  EXPECT_EQ(recorded_.iconified[0], std::make_pair(w.hwnd, false));
  // The layer takes over the state it was told. Doing so must not count as a new change and be
  // reported again, so the count stays at one.
  w.minimized = false;
  display_->Update(w);
  Pump(100);
  EXPECT_EQ(recorded_.iconified.size(), 1u);
  manager.SetState(x, 3);
  ASSERT_TRUE(PumpUntil([&] { return recorded_.iconified.size() == 2; }));
  EXPECT_EQ(recorded_.iconified[1], std::make_pair(w.hwnd, true));
}

TEST_P(X11DisplayTest, TheCursorImageIsWhatThePointerShows) {
  Open(1, {100, 100, 300, 250});
  ASSERT_EQ(Xdotool("mousemove 150 150"), 0);
  Surface shape(3, 2);
  shape.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x123456};
  // The fourth pixel is masked out. It has a colour, yet it must come back as 0, with neither
  // alpha nor colour.
  display_->SetCursorImage(shape, {true, true, true, false, true, true}, {1, 1});
  Sync();
  auto image = e2e::ReadCursorImage(peer_);
  if (!image) GTEST_SKIP() << "the server offers no XFIXES";
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->hotX, 1);
  EXPECT_EQ(image->hotY, 1);
  EXPECT_EQ(image->argb, (std::vector<std::uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0,
                                                     0xFF000000, 0xFF123456}));

  display_->SetCursorImage(Surface(), {}, {0, 0});  // SetCursor(NULL): no pointer to see
  Sync();
  image = e2e::ReadCursorImage(peer_);
  ASSERT_TRUE(image);
  // Only the alpha byte matters: the hidden pointer may be an image of some size, as long as
  // nothing in it shows.
  for (const std::uint32_t pixel : image->argb) EXPECT_EQ(pixel >> 24, 0u);
}

TEST_P(X11DisplayTest, CursorImagesAreAcceptedInAnyShape) {
  Open(1, {100, 100, 300, 250});
  Surface arrow(32, 32, 0xFFFFFF);
  std::vector<bool> opaque(32 * 32, true);
  display_->SetCursorImage(arrow, opaque, {0, 0});
  display_->SetCursorImage(arrow, opaque, {0, 0});
  display_->SetCursorImage(Surface(), {}, {5, 5});  // hidden pointer
  // The empty mask covers none of the 32 x 32 = 1024 pixels and must not be read past its end, and
  // the hot spot lies outside the image on both axes.
  display_->SetCursorImage(arrow, {}, {100, -3});   // mask short, hot spot outside
  Pump(50);
  EXPECT_EQ(xcb_connection_has_error(display_->connection().get()), 0);
}

INSTANTIATE_TEST_SUITE_P(Puts, X11DisplayTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& put) {
                           return put.param ? "Shm" : "Plain";
                         });

TEST(X11DisplayShm, IsUsedOnALocalServer) {
  XvfbServer server;
  if (server.name().empty()) GTEST_SKIP() << "Xvfb is not available";
  std::string error;
  Recorded recorded;
  // No options are passed, unlike in the fixture, so this tests what the display chooses by
  // default.
  X11Display display(Connection::Open(server.name().c_str(), error),
                     std::make_unique<RecordingEvents>(recorded));
  EXPECT_TRUE(display.usesShm());
}

// Runs in the child process of a death test. The wait has no time limit, so the only way out of
// the loop is the display ending the process once it finds the connection gone.
[[noreturn]] void UseUntilTheServerDies(XvfbServer& server) {
  std::string error;
  Recorded recorded;
  X11Display display(Connection::Open(server.name().c_str(), error),
                     std::make_unique<RecordingEvents>(recorded));
  DisplayWindow w;
  w.hwnd = FakeHandle(1);
  w.rect = {0, 0, 100, 100};
  display.Create(w);
  display.Show(w.hwnd, true);
  server.Kill();
  while (true) display.WaitForEvents(-1);
}

TEST(X11DisplayLoss, LosingTheServerEndsTheProgramWithAMessage) {
  XvfbServer server;
  if (server.name().empty()) GTEST_SKIP() << "Xvfb is not available";
  // In this style the child starts the test program afresh and runs up to the check again, so it
  // kills a server of its own and not the parent's.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(UseUntilTheServerDies(server), ::testing::ExitedWithCode(2),
              "lost the connection to the X server");
}

class DisplayChoice : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("QUENKAR_DISPLAY");
    setenv("DISPLAY", saved_.c_str(), 1);
  }
  // Read when the fixture is built, before a test body changes the environment that all tests of
  // this process share.
  std::string saved_ = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
};

bool IsX11(const std::unique_ptr<Display>& display) {
  // A null pointer also gives false, so this says only that no X11 display was opened, not that
  // another one was.
  return dynamic_cast<X11Display*>(display.get()) != nullptr;
}

TEST_F(DisplayChoice, FollowsDisplayUnlessForced) {
  XvfbServer server;
  if (server.name().empty()) GTEST_SKIP() << "Xvfb is not available";
  setenv("DISPLAY", server.name().c_str(), 1);
  unsetenv("QUENKAR_DISPLAY");
  EXPECT_TRUE(IsX11(OpenDisplay()));
  // DISPLAY still names a working server here, so the result shows that the variable wins over it.
  setenv("QUENKAR_DISPLAY", "headless", 1);
  EXPECT_FALSE(IsX11(OpenDisplay()));
  setenv("QUENKAR_DISPLAY", "x11", 1);
  EXPECT_TRUE(IsX11(OpenDisplay()));
}

TEST_F(DisplayChoice, UnsetDisplayFallsBackWithOneLineUnlessHeadlessIsAskedFor) {
  unsetenv("DISPLAY");
  unsetenv("QUENKAR_DISPLAY");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(IsX11(OpenDisplay()));
  const std::string notice = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(notice.find("DISPLAY is not set"), std::string::npos) << notice;
  // Counts line ends, so a second line or a message without its newline fails as well.
  EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 1);

  setenv("QUENKAR_DISPLAY", "headless", 1);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(IsX11(OpenDisplay()));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// A display that is named but cannot be used ends the program with the display and the cause,
// forced or not.
TEST_F(DisplayChoice, UnusableNamedDisplayFailsClearly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* display;
    const char* forced;
    const char* message;
  };
  // A null in the middle means that QUENKAR_DISPLAY is unset. The messages are regular expressions
  // searched for in the error output. The last one has four colons: three belong to the display
  // name and one to the message.
  const Case cases[] = {
      {":5999", nullptr, "cannot use the X server :5999: no X server at :5999"},
      {":5999", "x11", "cannot use the X server :5999: no X server at :5999"},
      {"nonsense:::", nullptr, "cannot use the X server nonsense:::: .* is not a display name"},
  };
  for (const Case& c : cases) {
    setenv("DISPLAY", c.display, 1);
    if (c.forced) {
      setenv("QUENKAR_DISPLAY", c.forced, 1);
    } else {
      unsetenv("QUENKAR_DISPLAY");
    }
    EXPECT_EXIT(OpenDisplay(), ::testing::ExitedWithCode(2), c.message) << c.display;
  }
}

TEST_F(DisplayChoice, ScreenOfAnotherDepthIsNamedAsTheCause) {
  // The server runs and accepts connections, so the failure has to come from looking at the screen
  // and not from connecting.
  XvfbServer server("640x480x16");
  if (server.name().empty()) GTEST_SKIP() << "Xvfb is not available";
  GTEST_FLAG_SET(death_test_style, "fast");  // the child must not start a server of its own
  setenv("DISPLAY", server.name().c_str(), 1);
  unsetenv("QUENKAR_DISPLAY");
  EXPECT_EXIT(OpenDisplay(), ::testing::ExitedWithCode(2), "the screen is 16 bits deep");
}

// Descriptors 0-2 closed at start are opened on /dev/null before the X socket can take one.
TEST_F(DisplayChoice, ClosedStandardDescriptorsAreFilled) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  setenv("QUENKAR_DISPLAY", "headless", 1);
  const auto fillsThem = [] {
    struct stat null {};
    // Taken before the descriptors are closed, as the reference to compare with. The device number
    // st_rdev tells /dev/null from any other file that might have landed on 0, 1 or 2.
    stat("/dev/null", &null);
    for (int fd = 0; fd <= 2; ++fd) close(fd);
    OpenDisplay();
    for (int fd = 0; fd <= 2; ++fd) {
      struct stat s {};
      // Standard error has been closed, so the exit code carries the result: 10, 11 or 12 names
      // the first descriptor that is closed or leads elsewhere.
      if (fstat(fd, &s) != 0 || s.st_rdev != null.st_rdev) std::_Exit(10 + fd);
    }
    // Leaves without running exit handlers or flushing buffers, which belong to the test program
    // and not to this check.
    std::_Exit(0);
  };
  EXPECT_EXIT(fillsThem(), ::testing::ExitedWithCode(0), "");
}

TEST(XftDpi, ParsesTheResourceLine) {
  EXPECT_EQ(ParseXftDpi("Xft.dpi:\t144\n"), 144);
  // The entry need not come first or end with a newline, and a fraction is dropped: 108.4 gives
  // 108.
  EXPECT_EQ(ParseXftDpi("Xcursor.size: 24\nXft.dpi: 108.4"), 108);
  // 0 stands for no usable value, whether the text is no number, the number is zero, the name
  // merely begins like the right one or there is nothing at all.
  EXPECT_EQ(ParseXftDpi("Xft.dpi:\tlarge\n"), 0);
  EXPECT_EQ(ParseXftDpi("Xft.dpi:\t0\n"), 0);
  EXPECT_EQ(ParseXftDpi("Xft.dpix:\t96\n"), 0);
  EXPECT_EQ(ParseXftDpi(""), 0);
}

}  // namespace
}  // namespace quenkar::layer::x11
