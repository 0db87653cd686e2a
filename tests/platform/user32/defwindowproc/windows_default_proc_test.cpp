// DefWindowProcA: results for the messages that need no display, hit testing, the client
// layout, system commands and the caption double-click.
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using ::testing::ElementsAre;
using DefaultProcTest = WindowTest;

// Both parameters are zero throughout, so messages that normally carry a pointer, such as
// WM_GETMINMAXINFO, must also cope with null. The window is a child, which means that
// WM_MOUSEACTIVATE and WM_MOUSEWHEEL reach their results by way of the parent.
TEST_F(DefaultProcTest, PlainResults) {
  const HWND parent = CreateTestWindow(WS_POPUP);
  const HWND hwnd = CreateTestWindow(WS_CHILD, parent);
  struct Case {
    UINT message;
    LRESULT expected;
  } cases[] = {
      {WM_NULL, 0},          {WM_USER, 0},          {0x8001, 0},
      {0x8007, 0},           {WM_GETDLGCODE, 0},    {WM_GETFONT, 0},
      {WM_SETFONT, 0},       {WM_COMMAND, 0},       {WM_TIMER, 0},
      {WM_KEYDOWN, 0},       {WM_CHAR, 0},          {WM_LBUTTONDOWN, 0},
      {WM_NCACTIVATE, TRUE}, {WM_QUERYOPEN, TRUE},  {WM_MOUSEACTIVATE, MA_ACTIVATE},
      {WM_MOUSEWHEEL, 0},    {WM_GETMINMAXINFO, 0}, {WM_SIZE, 0},
      {WM_MOVE, 0},          {WM_NEXTDLGCTL, 0},    {WM_MENUCHAR, 0},
      {WM_PARENTNOTIFY, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MessageName(c.message));
    EXPECT_EQ(DefWindowProcA(hwnd, c.message, 0, 0), c.expected);
  }
  // For a handle that names no window the answer is 0, even for a message that gives TRUE on a
  // real one.
  EXPECT_EQ(DefWindowProcA(reinterpret_cast<HWND>(0x4711), WM_NCACTIVATE, 0, 0), 0);
}

TEST_F(DefaultProcTest, ChildrenAskTheirParentFirst) {
  const HWND parent = CreateTestWindow(WS_POPUP);
  const HWND child = CreateTestWindow(WS_CHILD, parent);
  // The parent answers with values that differ from the defaults of 0 and MA_ACTIVATE, so a result
  // of 42 or MA_NOACTIVATE can only have come from it. Returning nullopt leaves a message to the
  // default procedure, which is how the child's messages get there.
  Handle([&](HWND h, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (h == parent && message == WM_MOUSEWHEEL) return 42;
    if (h == parent && message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    return std::nullopt;
  });
  EXPECT_EQ(SendMessageA(child, WM_MOUSEWHEEL, 0, 0), 42);
  EXPECT_EQ(SendMessageA(child, WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);
  // The result of WM_CONTEXTMENU says nothing about who received it, so the journal is searched
  // for the parent's copy.
  testing::StartJournal();
  SendMessageA(child, WM_CONTEXTMENU, 0, 0);
  EXPECT_TRUE(FirstOf(parent, WM_CONTEXTMENU));
}

TEST_F(DefaultProcTest, RightButtonReleaseAsksForTheContextMenu) {
  const HWND hwnd = CreateTestWindow(WS_POPUP, nullptr, {100, 200, 300, 400});
  testing::StartJournal();
  // The release carries client coordinates and the menu request screen coordinates. A popup
  // without a frame has its client origin at its corner, so (5, 6) becomes (100 + 5, 200 + 6) =
  // (105, 206).
  SendMessageA(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(5, 6));
  const auto menu = FirstOf(hwnd, WM_CONTEXTMENU);
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->wParam, reinterpret_cast<WPARAM>(hwnd));
  EXPECT_EQ(GET_X_LPARAM(menu->lParam), 105);
  EXPECT_EQ(GET_Y_LPARAM(menu->lParam), 206);
}

TEST_F(DefaultProcTest, IconsAreStoredWithoutFallbackForBig) {
  const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  // These handles are plain numbers, since the icons are only stored and handed back here and
  // never drawn.
  const auto big = reinterpret_cast<HICON>(0x1234);
  const auto small = reinterpret_cast<HICON>(0x5678);
  EXPECT_EQ(SendMessageA(hwnd, WM_GETICON, ICON_BIG, 0), 0);
  // WM_SETICON returns the icon it replaces: 0 the first time, the big icon the second.
  EXPECT_EQ(SendMessageA(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big)), 0);
  EXPECT_EQ(SendMessageA(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big)),
            reinterpret_cast<LRESULT>(big));
  EXPECT_EQ(SendMessageA(hwnd, WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(big));
  EXPECT_EQ(SendMessageA(hwnd, WM_GETICON, ICON_SMALL, 0), 0);
  // ICON_SMALL reports only what was set for it, while ICON_SMALL2 falls back to the big icon
  // until a small one exists.
  EXPECT_EQ(SendMessageA(hwnd, WM_GETICON, ICON_SMALL2, 0), reinterpret_cast<LRESULT>(big));
  SendMessageA(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  EXPECT_EQ(SendMessageA(hwnd, WM_GETICON, ICON_SMALL2, 0), reinterpret_cast<LRESULT>(small));
}

// Points are in screen coordinates, as WM_NCHITTEST expects.
struct HitCase {
  POINT point;
  LRESULT expected;
};

TEST_F(DefaultProcTest, HitTestFindsEveryPartOfTheFrame) {
  // The demonstration form at (455, 387), 370 x 250.
  const HWND form = CreateWindowExA(0x00010000, kTestClass, "", 0x06CF0000, 455, 387, 370, 250,
                                    nullptr, nullptr, nullptr, nullptr);
  // The form covers columns 455 to 824 and rows 387 to 636, because 455 + 370 = 825 and 387 + 250
  // = 637 already lie outside. Hence 824 is the right border and 825 is nowhere. The corner probes
  // sit on or one pixel inside the outer edge.
  const HitCase cases[] = {
      {{811, 400}, HTCLOSE},    {{793, 400}, HTMAXBUTTON},  {{777, 400}, HTMINBUTTON},
      {{465, 400}, HTSYSMENU},  {{600, 400}, HTCAPTION},    {{600, 500}, HTCLIENT},
      {{455, 500}, HTLEFT},     {{824, 500}, HTRIGHT},      {{600, 387}, HTTOP},
      {{600, 636}, HTBOTTOM},   {{456, 388}, HTTOPLEFT},    {{824, 636}, HTBOTTOMRIGHT},
      {{824, 388}, HTTOPRIGHT}, {{456, 636}, HTBOTTOMLEFT}, {{100, 100}, HTNOWHERE},
      {{825, 500}, HTNOWHERE},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(SendMessageA(form, WM_NCHITTEST, 0, MAKELPARAM(c.point.x, c.point.y)), c.expected);
  }
  // Minimising moves and shrinks the window, so its rectangle is read again. A point near its top
  // left corner, a sizing corner before, now counts as caption.
  ShowWindow(form, SW_SHOWMINIMIZED);
  RECT r;
  GetWindowRect(form, &r);
  EXPECT_EQ(SendMessageA(form, WM_NCHITTEST, 0, MAKELPARAM(r.left + 1, r.top + 1)), HTCAPTION);
}

TEST_F(DefaultProcTest, HitTestOfSimpleFrames) {
  const HWND popup = CreateTestWindow(WS_POPUP | WS_BORDER, nullptr, {0, 0, 100, 100});
  // A thin border can't be dragged to resize, so it reports HTBORDER instead of a side such as
  // HTLEFT.
  EXPECT_EQ(SendMessageA(popup, WM_NCHITTEST, 0, MAKELPARAM(0, 50)), HTBORDER);
  EXPECT_EQ(SendMessageA(popup, WM_NCHITTEST, 0, MAKELPARAM(50, 50)), HTCLIENT);
  const HWND scrolled = CreateTestWindow(WS_POPUP | WS_VSCROLL | WS_HSCROLL | WS_THICKFRAME,
                                         nullptr, {0, 0, 200, 200});
  // With a sizing frame of 4 and bars 16 wide, the bars take up columns and rows 180 to 195. A
  // point at 190 in one direction hits one bar, and at 190 in both it hits the corner between
  // them.
  EXPECT_EQ(SendMessageA(scrolled, WM_NCHITTEST, 0, MAKELPARAM(190, 40)), HTVSCROLL);
  EXPECT_EQ(SendMessageA(scrolled, WM_NCHITTEST, 0, MAKELPARAM(40, 190)), HTHSCROLL);
  EXPECT_EQ(SendMessageA(scrolled, WM_NCHITTEST, 0, MAKELPARAM(190, 190)), HTGROWBOX);
}

struct LayoutCase {
  DWORD style, exStyle;
  SIZE client;
};

TEST_F(DefaultProcTest, ClientAreaFromTheStyles) {
  // Each size is 370 x 250 less the frame. The first row loses 4 on each side and a caption of 19:
  // 370 - 8 = 362 and 250 - 8 - 19 = 223. The plain caption row has a border of 3, giving 364 and
  // 225, and the tool window a caption of 15, giving 250 - 8 - 15 = 227. A border with a client
  // edge takes 1 + 2 on each side, a static edge 1, and each scroll bar 16.
  const LayoutCase cases[] = {
      {0x06CF0000, 0x00010000, {362, 223}},
      {WS_POPUP, 0, {370, 250}},
      {WS_POPUP | WS_CAPTION, 0, {364, 225}},
      {WS_POPUP | WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW, {362, 227}},
      {WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, {364, 244}},
      {WS_POPUP, WS_EX_STATICEDGE, {368, 248}},
      {WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, {354, 234}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.style);
    const HWND hwnd = CreateWindowExA(c.exStyle, kTestClass, "", c.style, 0, 0, 370, 250, nullptr,
                                      nullptr, nullptr, nullptr);
    RECT r;
    GetClientRect(hwnd, &r);
    EXPECT_EQ(r.right, c.client.cx);
    EXPECT_EQ(r.bottom, c.client.cy);
  }
  // The frame alone would need 6 x 25, more than the whole window, so the client area stops at
  // zero instead of turning negative.
  const HWND tiny = CreateTestWindow(WS_POPUP | WS_CAPTION, nullptr, {0, 0, 4, 4});
  RECT r;
  GetClientRect(tiny, &r);
  EXPECT_EQ(r.right, 0);
  EXPECT_EQ(r.bottom, 0);
}

TEST_F(DefaultProcTest, SystemCommandsChangeTheState) {
  const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // The low four bits of the command may carry a hit-test code, so the default procedure has to
  // ignore them when it picks the command.
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE + HTCAPTION, 0);
  EXPECT_TRUE(IsZoomed(hwnd));
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsZoomed(hwnd));
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(hwnd));
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsIconic(hwnd));
  // The journal is restarted before each double-click because FirstOf would otherwise find the
  // command from an earlier step. The window is in its normal state here, so the first
  // double-click sends SC_MAXIMIZE + HTCAPTION, 0xF030 + 2 = 0xF032. That maximises it, and the
  // second one sends SC_RESTORE + HTCAPTION, 0xF120 + 2 = 0xF122.
  testing::StartJournal();
  SendMessageA(hwnd, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
  EXPECT_EQ(FirstOf(hwnd, WM_SYSCOMMAND)->wParam, static_cast<WPARAM>(0xF032));
  testing::StartJournal();
  SendMessageA(hwnd, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
  EXPECT_EQ(FirstOf(hwnd, WM_SYSCOMMAND)->wParam, static_cast<WPARAM>(0xF122));
  testing::StartJournal();
  // A double-click on the system menu closes the window. This step must come last, as the handle
  // is dead afterwards.
  SendMessageA(hwnd, WM_NCLBUTTONDBLCLK, HTSYSMENU, 0);
  EXPECT_FALSE(IsWindow(hwnd));
}

// The caption is there but the style has no WS_MAXIMIZEBOX, so the double-click must not even send
// a command.
TEST_F(DefaultProcTest, CaptionDoubleClickNeedsAMaximiseBox) {
  const HWND hwnd = CreateTestWindow(WS_POPUP | WS_CAPTION | WS_VISIBLE);
  testing::StartJournal();
  SendMessageA(hwnd, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
  EXPECT_EQ(FirstOf(hwnd, WM_SYSCOMMAND), std::nullopt);
}

}  // namespace
}  // namespace quenkar::test_support

namespace quenkar::test_support {
namespace {

// The steps share the current cursor: each check depends on what the step before left set, so
// their order matters. In lParam the low word is the hit-test code and the high word the mouse
// message.
TEST_F(DefaultProcTest, SetCursorAsksTheParentAndUsesTheClassCursorOfTheWindowUnderIt) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = TestProcedure;
  wc.lpszClassName = "WithCursor";
  wc.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
  ASSERT_NE(RegisterClassExA(&wc), 0);
  const HWND form = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND edit = CreateWindowExA(0, "WithCursor", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, form,
                                    nullptr, nullptr, nullptr);
  testing::StartJournal();
  EXPECT_EQ(SendMessageA(edit, WM_SETCURSOR, reinterpret_cast<WPARAM>(edit),
                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
            TRUE);
  EXPECT_TRUE(FirstOf(form, WM_SETCURSOR));  // the parent was asked first
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_IBEAM));
  // The test class has no cursor: nothing is set over its client area.
  EXPECT_EQ(SendMessageA(form, WM_SETCURSOR, reinterpret_cast<WPARAM>(form),
                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
            FALSE);
  // The I-beam from the step before is still current, which shows that FALSE went with leaving the
  // cursor alone and not with clearing it.
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_IBEAM));
  EXPECT_EQ(SendMessageA(form, WM_SETCURSOR, reinterpret_cast<WPARAM>(form),
                         MAKELPARAM(HTCAPTION, WM_MOUSEMOVE)),
            TRUE);
  // Outside the client area the frame part decides, not the class: an arrow over the caption, a
  // horizontal sizing cursor over the left border.
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
  SendMessageA(form, WM_SETCURSOR, reinterpret_cast<WPARAM>(form),
               MAKELPARAM(HTLEFT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEWE));
}

}  // namespace
}  // namespace quenkar::test_support
