// CreateWindowExA: message order, style fixes, size limits, CREATESTRUCTA and failed creation.
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using CreateTest = WindowTest;

// One kind of window and the complete list of messages it should receive while CreateWindowExA
// runs. The child flag decides whether the shared parent is passed, and with it whether a
// WM_PARENTNOTIFY is expected.
struct CreationCase {
  const char* name;
  DWORD style;
  DWORD exStyle;
  bool child;
  std::vector<std::string> expected;
};

TEST_F(CreateTest, MessageSequenceFollowsTheKindOfWindow) {
  // Rows with a sizing frame are asked for WM_GETMINMAXINFO even before WM_NCCREATE. A hidden
  // overlapped window stops at WM_CREATE and gets its WM_SIZE and WM_MOVE when shown, whereas
  // pop-ups and children get them straight after WM_CREATE.
  const CreationCase cases[] = {
      {"overlapped",
       WS_OVERLAPPEDWINDOW,
       0,
       false,
       {"WM_GETMINMAXINFO", "WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE"}},
      {"popup",
       WS_POPUP,
       0,
       false,
       {"WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_SIZE", "WM_MOVE"}},
      {"sizable popup",
       WS_POPUP | WS_THICKFRAME,
       0,
       false,
       {"WM_GETMINMAXINFO", "WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_SIZE", "WM_MOVE"}},
      {"child",
       WS_CHILD,
       0,
       true,
       {"WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_SIZE", "WM_MOVE"}},
      {"visible overlapped",
       WS_OVERLAPPEDWINDOW | WS_VISIBLE,
       0,
       false,
       {"WM_GETMINMAXINFO", "WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_SHOWWINDOW",
        "WM_WINDOWPOSCHANGING", "WM_NCPAINT", "WM_ERASEBKGND", "WM_ACTIVATEAPP", "WM_NCACTIVATE",
        "WM_ACTIVATE", "WM_SETFOCUS", "WM_WINDOWPOSCHANGED", "WM_SIZE", "WM_MOVE"}},
      {"visible child",
       WS_CHILD | WS_VISIBLE,
       0,
       true,
       {"WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE", "WM_SIZE", "WM_MOVE", "WM_SHOWWINDOW",
        "WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED"}},
  };
  // The parent is never shown, and the visible child's row accordingly lists no paint messages.
  const HWND parent = CreateTestWindow(WS_POPUP, nullptr, {0, 0, 400, 400});
  ASSERT_NE(parent, nullptr);
  for (const CreationCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Restarted for each row, because the parent is shared: the notices sent when an earlier child
    // was created and destroyed would break the check for exactly one WM_PARENTNOTIFY.
    testing::StartJournal();
    const HWND hwnd =
        CreateTestWindow(c.style, c.child ? parent : nullptr, {10, 20, 310, 220}, c.exStyle);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_THAT(NamesFor(hwnd), ElementsAreArray(c.expected));
    const std::vector<std::string> parentGot = NamesFor(parent);
    if (c.child) {
      EXPECT_THAT(parentGot, ElementsAre("WM_PARENTNOTIFY"));
      const auto notify = FirstOf(parent, WM_PARENTNOTIFY);
      // The low word of wParam holds the event and the high word the child's identifier, so only
      // the low word is compared.
      EXPECT_EQ(LOWORD(notify->wParam), WM_CREATE);
      EXPECT_EQ(notify->lParam, reinterpret_cast<LPARAM>(hwnd));
    }
    // Removed before the next row, so that a leftover active window cannot alter the activation
    // messages that row expects.
    DestroyWindow(hwnd);
  }
}

// The same creation as in the child row above, with WS_EX_NOPARENTNOTIFY as the one thing that
// silences the parent.
TEST_F(CreateTest, ChildWithoutParentNotifyTellsNobody) {
  const HWND parent = CreateTestWindow(WS_POPUP);
  testing::StartJournal();
  CreateTestWindow(WS_CHILD, parent, {0, 0, 10, 10}, WS_EX_NOPARENTNOTIFY);
  EXPECT_TRUE(NamesFor(parent).empty());
}

// The notice does not end at the direct parent: it goes on upwards as long as each window on the
// way is itself a child without WS_EX_NOPARENTNOTIFY.
TEST_F(CreateTest, ParentNotifyClimbsThroughNotifyingChildren) {
  const HWND top = CreateTestWindow(WS_POPUP);
  const HWND middle = CreateTestWindow(WS_CHILD, top, {0, 0, 50, 50});
  // Creating the middle window has already notified the top one, so the journal starts only now.
  testing::StartJournal();
  CreateTestWindow(WS_CHILD, middle, {0, 0, 10, 10});
  EXPECT_THAT(NamesFor(middle), ElementsAre("WM_PARENTNOTIFY"));
  EXPECT_THAT(NamesFor(top), ElementsAre("WM_PARENTNOTIFY"));
}

// Checks one concrete form from styles to client area, with the numbers of its frame spelt out.
TEST_F(CreateTest, DemonstrationFormHasTheDocumentedShape) {
  testing::StartJournal();
  const HWND form = CreateWindowExA(0x00010000, kTestClass, "", 0x06CF0000, 0, 0, 300, 250, nullptr,
                                    nullptr, nullptr, nullptr);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(form, GWL_STYLE)), 0x06CF0000u);
  // The extended style gains 0x100, which is WS_EX_WINDOWEDGE. The plain style comes back
  // unchanged because it already contains WS_CLIPSIBLINGS.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(form, GWL_EXSTYLE)), 0x00010100u);
  RECT client;
  GetClientRect(form, &client);
  // A client rectangle starts at (0, 0), so right and bottom are its size. 300 - 292 leaves 4 for
  // each side, and 250 - 223 = 27 is 23 above the client area and 4 below it.
  EXPECT_EQ(client.right, 292);
  EXPECT_EQ(client.bottom, 223);
  POINT origin{0, 0};
  ClientToScreen(form, &origin);
  // The window sits at (0, 0), so the mapped origin is the thickness of the frame itself: 4 on the
  // left, and 4 plus a 19 high caption at the top.
  EXPECT_EQ(origin.x, 4);
  EXPECT_EQ(origin.y, 23);
  EXPECT_THAT(NamesFor(form),
              ElementsAre("WM_GETMINMAXINFO", "WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE"));
}

// Styles passed in and styles read back afterwards; where the two differ, creation has changed
// them.
struct StyleCase {
  DWORD style, exStyle, expectedStyle, expectedExStyle;
};

TEST_F(CreateTest, StylesAreFixedAsWindowsDoes) {
  const HWND parent = CreateTestWindow(WS_POPUP);
  // Plain WS_OVERLAPPED gains a caption, and every row that is not a child gains WS_CLIPSIBLINGS.
  // WS_EX_WINDOWEDGE is worked out from the frame and not taken from the caller: a bare pop-up
  // loses it, a dialog frame gains it, and WS_EX_STATICEDGE keeps it off a sizing frame.
  const StyleCase cases[] = {
      {WS_OVERLAPPED, 0, WS_CAPTION | WS_CLIPSIBLINGS, WS_EX_WINDOWEDGE},
      {WS_POPUP, 0, WS_POPUP | WS_CLIPSIBLINGS, 0},
      {WS_POPUP, WS_EX_WINDOWEDGE, WS_POPUP | WS_CLIPSIBLINGS, 0},
      {WS_POPUP, WS_EX_DLGMODALFRAME, WS_POPUP | WS_CLIPSIBLINGS,
       WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE},
      {WS_POPUP | WS_THICKFRAME, WS_EX_STATICEDGE, WS_POPUP | WS_THICKFRAME | WS_CLIPSIBLINGS,
       WS_EX_STATICEDGE},
      {WS_CHILD | WS_DLGFRAME, 0, WS_CHILD | WS_DLGFRAME, WS_EX_WINDOWEDGE},
      {WS_CHILD, 0, WS_CHILD, 0},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.style);
    const HWND hwnd = CreateTestWindow(c.style, (c.style & WS_CHILD) ? parent : nullptr,
                                       {0, 0, 200, 100}, c.exStyle);
    ASSERT_NE(hwnd, nullptr);
    // GetWindowLongA returns a signed value and WS_POPUP is the top bit, so without the cast the
    // comparison would mix a negative number with an unsigned one.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), c.expectedStyle);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)), c.expectedExStyle);
  }
}

// The size asked for and the size the window ends up with, both measured on the outer rectangle.
struct SizeCase {
  DWORD style;
  int width, height, expectedWidth, expectedHeight;
};

TEST_F(CreateTest, SizesAreLimitedByTrackingSizeAndNeverNegative) {
  const HWND parent = CreateTestWindow(WS_POPUP, nullptr, {0, 0, 500, 500});
  // Tracking limits apply to the rows with a sizing frame: 50 by 10 grows to 112 by 27, and 5000
  // by 5000 shrinks to 1292 by 1036. A plain pop-up keeps its 50 by 10. Negative numbers become 0
  // on each axis separately, so -1 by 30 gives 0 by 30.
  const SizeCase cases[] = {
      {WS_OVERLAPPEDWINDOW, 50, 10, 112, 27},
      {WS_POPUP | WS_THICKFRAME, 5000, 5000, 1292, 1036},
      {WS_POPUP, 50, 10, 50, 10},
      {WS_POPUP, -5, -7, 0, 0},
      {WS_CHILD, -1, 30, 0, 30},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.style);
    const HWND hwnd =
        CreateWindowExA(0, kTestClass, "", c.style, 1, 2, c.width, c.height,
                        (c.style & WS_CHILD) ? parent : nullptr, nullptr, nullptr, nullptr);
    RECT r;
    // Also stops the test if creation failed, since a null handle makes GetWindowRect return
    // FALSE.
    ASSERT_TRUE(GetWindowRect(hwnd, &r));
    EXPECT_EQ(r.right - r.left, c.expectedWidth);
    EXPECT_EQ(r.bottom - r.top, c.expectedHeight);
  }
}

TEST_F(CreateTest, CreateStructCarriesTheArguments) {
  int marker = 0;
  // Holds copies, since the structure is only good while its message is handled. The copies are
  // shallow: the name and class pointers are followed after creation has returned, so the strings
  // must still exist then.
  std::vector<CREATESTRUCTA> seen;
  // Starts as true and turns false once a message finds the window hidden, so the closing check
  // for false also proves that the handler ran.
  bool visibleDuringCreate = true;
  LONG extraReadInside = -1;
  // Eight extra bytes make offset 4 the last valid place for a four-byte read, covering bytes 4 to
  // 7.
  ASSERT_NE(RegisterTestClass({.name = "WithExtra", .windowExtra = 8}), 0);
  Handle([&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_NCCREATE || message == WM_CREATE) {
      seen.push_back(*reinterpret_cast<CREATESTRUCTA*>(lParam));
      visibleDuringCreate = visibleDuringCreate && IsWindowVisible(hwnd);
      // The initial -1 tells a read that never happened from the 0 that fresh extra bytes must
      // hold.
      extraReadInside = GetWindowLongA(hwnd, 4);
    }
    return std::nullopt;
  });
  const HWND hwnd = CreateWindowExA(WS_EX_TOOLWINDOW, "WithExtra", "title", WS_POPUP | WS_VISIBLE,
                                    5, 6, 70, 80, nullptr, nullptr, nullptr, &marker);
  ASSERT_NE(hwnd, nullptr);
  // Two entries mean one for WM_NCCREATE and one for WM_CREATE. With an empty list the loop below
  // would check nothing and still pass.
  ASSERT_EQ(seen.size(), 2u);
  for (const CREATESTRUCTA& cs : seen) {
    EXPECT_EQ(cs.lpCreateParams, &marker);
    EXPECT_EQ(cs.x, 5);
    EXPECT_EQ(cs.y, 6);
    EXPECT_EQ(cs.cx, 70);
    EXPECT_EQ(cs.cy, 80);
    EXPECT_STREQ(cs.lpszName, "title");
    EXPECT_STREQ(cs.lpszClass, "WithExtra");
    EXPECT_EQ(cs.dwExStyle, static_cast<DWORD>(WS_EX_TOOLWINDOW));
    // The structure carries WS_VISIBLE as requested although the window itself is still hidden
    // during these messages; it is shown once WM_CREATE has been accepted.
    EXPECT_TRUE(static_cast<DWORD>(cs.style) & WS_VISIBLE);
  }
  EXPECT_FALSE(visibleDuringCreate);
  EXPECT_EQ(extraReadInside, 0);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  char text[16];
  EXPECT_EQ(GetWindowTextA(hwnd, text, sizeof text), 5);
  EXPECT_STREQ(text, "title");
}

// A FALSE from WM_NCCREATE ends creation before WM_NCCALCSIZE and WM_CREATE. As the window never
// got its WM_CREATE, it gets no WM_DESTROY either.
TEST_F(CreateTest, RefusedNonClientCreationSendsOnlyNonClientDestroy) {
  HWND seenHandle = nullptr;
  Handle([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_NCCREATE) {
      // The handler is the only place to learn the handle, as CreateWindowExA itself returns null.
      // The journal can still be searched by that value after the window is gone.
      seenHandle = hwnd;
      return FALSE;
    }
    return std::nullopt;
  });
  testing::StartJournal();
  EXPECT_EQ(CreateTestWindow(WS_OVERLAPPEDWINDOW), nullptr);
  EXPECT_THAT(NamesFor(seenHandle), ElementsAre("WM_GETMINMAXINFO", "WM_NCCREATE", "WM_NCDESTROY"));
  EXPECT_FALSE(IsWindow(seenHandle));
  // No other top-level window exists in this test, so a child of the desktop could only be the
  // refused window still linked in.
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), nullptr);
}

// Contrast with a refused WM_NCCREATE: a -1 from WM_CREATE comes late enough that both WM_DESTROY
// and WM_NCDESTROY follow. WM_SHOWWINDOW is absent despite WS_VISIBLE, since the window is refused
// before it would be shown.
TEST_F(CreateTest, RefusedCreationDestroysTheWindow) {
  HWND seenHandle = nullptr;
  const HWND parent = CreateTestWindow(WS_POPUP);
  Handle([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CREATE && hwnd != parent) {
      seenHandle = hwnd;
      return -1;
    }
    return std::nullopt;
  });
  testing::StartJournal();
  EXPECT_EQ(CreateTestWindow(WS_CHILD | WS_VISIBLE, parent), nullptr);
  EXPECT_THAT(NamesFor(seenHandle), ElementsAre("WM_NCCREATE", "WM_NCCALCSIZE", "WM_CREATE",
                                                "WM_DESTROY", "WM_NCDESTROY"));
  EXPECT_FALSE(IsWindow(seenHandle));
  EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
}

TEST_F(CreateTest, ChildrenStackInCreationOrder) {
  const HWND parent = CreateTestWindow(WS_POPUP);
  const HWND first = CreateTestWindow(WS_CHILD, parent);
  const HWND second = CreateTestWindow(WS_CHILD, parent);
  const HWND third = CreateTestWindow(WS_CHILD, parent);
  // GW_CHILD returns the child at the top of the stacking order. New children go in at the bottom,
  // so the first one made stays on top, the reverse of what top-level windows do.
  EXPECT_EQ(GetWindow(parent, GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), third);
  EXPECT_EQ(GetWindow(third, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(first, GW_HWNDLAST), third);
}

TEST_F(CreateTest, TopLevelWindowsGetASurfaceAndAnOwner) {
  const HWND owner = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  const HWND child = CreateTestWindow(WS_CHILD, owner);
  // The window passed as parent is itself a child, and a child cannot own anything. Ownership
  // therefore climbs to its top-level window, as the next check shows.
  const HWND popup = CreateTestWindow(WS_POPUP, child, {0, 0, 40, 30});
  EXPECT_EQ(GetWindow(popup, GW_OWNER), owner);
  EXPECT_EQ(GetParent(popup), owner);
  // An owner is not a parent: GetParent reports the owner for a pop-up, but in the window tree it
  // hangs directly under the desktop.
  EXPECT_EQ(GetAncestor(popup, GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), popup);
}

struct PopupChildCase {
  const char* name;
  DWORD style;
  // True if the menu argument is kept as a plain number identifying the child, false if it must be
  // a real menu that the window then owns.
  bool menuIsAnId;
};

// Each row creates two windows, first with a number that is no menu and then with a real one.
// WS_POPUP next to WS_CHILD must switch every observed effect to the pop-up's behaviour: checking
// the handle, clipping siblings, the control identifier and the menu's lifetime.
TEST_F(CreateTest, ChildWithPopupStyleTakesAMenuAsAPopupDoes) {
  const HWND parent = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  const PopupChildCase cases[] = {
      {"child", WS_CHILD, true},
      {"child and popup", WS_CHILD | WS_POPUP, false},
  };
  for (const PopupChildCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HMENU notAMenu = reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(0x1234));
    SetLastError(0);
    const HWND withId = CreateTestWindow(c.style, parent, {0, 0, 50, 50}, 0, "", notAMenu);
    EXPECT_EQ(withId != nullptr, c.menuIsAnId);
    if (!c.menuIsAnId) {
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    }
    // In the row where creation was refused this receives null and simply returns FALSE.
    DestroyWindow(withId);

    const HMENU menu = CreateMenu();
    AppendMenuA(menu, MF_STRING, 1, "File");
    const HWND hwnd = CreateTestWindow(c.style, parent, {0, 0, 50, 50}, 0, "", menu);
    ASSERT_NE(hwnd, nullptr);
    // Holds in both rows, since GetMenu returns for a child the very value that was stored as its
    // identifier.
    EXPECT_EQ(GetMenu(hwnd), menu);
    EXPECT_EQ((GetWindowLongA(hwnd, GWL_STYLE) & WS_CLIPSIBLINGS) != 0, !c.menuIsAnId);
    EXPECT_EQ(GetDlgCtrlID(hwnd),
              c.menuIsAnId ? static_cast<int>(reinterpret_cast<ULONG_PTR>(menu)) : 0);
    DestroyWindow(hwnd);
    // A window destroys the menu it owns along with itself. To a child the value was only a
    // number, so the menu survives and the test has to free it on the next line.
    EXPECT_EQ(IsMenu(menu) != FALSE, c.menuIsAnId);
    if (c.menuIsAnId) DestroyMenu(menu);
  }
}

// Clamping to the tracking size must not leak into CREATESTRUCTA: the messages report 20000 by 5,
// while the finished window is narrower and taller.
TEST_F(CreateTest, CreationMessagesSeeTheSizesAskedFor) {
  std::vector<std::pair<int, int>> seen;
  Handle([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_NCCREATE || message == WM_CREATE) {
      const auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
      seen.emplace_back(cs->cx, cs->cy);
    }
    return std::nullopt;
  });
  const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW, nullptr, {0, 0, 20000, 5});
  ASSERT_NE(hwnd, nullptr);
  EXPECT_THAT(seen, ElementsAre(std::pair{20000, 5}, std::pair{20000, 5}));
  RECT r;
  GetWindowRect(hwnd, &r);
  // Only the direction of the change is tested here; the exact limits are in
  // SizesAreLimitedByTrackingSizeAndNeverNegative.
  EXPECT_LT(r.right - r.left, 20000);
  EXPECT_GT(r.bottom - r.top, 5);
}

TEST_F(CreateTest, DefaultPositionsCascade) {
  std::vector<RECT> rects;
  for (int i = 0; i < 12; ++i) {
    // CW_USEDEFAULT in x and in width makes creation choose both position and size, and the y and
    // height passed beside them are ignored.
    const HWND hwnd = CreateWindowExA(0, kTestClass, "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                                      CW_USEDEFAULT, 0, nullptr, nullptr, nullptr, nullptr);
    RECT r;
    ASSERT_TRUE(GetWindowRect(hwnd, &r));
    // The windows are left alive, so each of the twelve must find a corner that none of the
    // earlier ones uses.
    for (const RECT& earlier : rects)
      EXPECT_FALSE(earlier.left == r.left && earlier.top == r.top) << "window " << i;
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // The cascade may not simply keep stepping down and right: it has to start over before a
    // window passes the edge of the work area, and without landing on an earlier corner.
    EXPECT_LE(r.right, work.right);
    EXPECT_LE(r.bottom, work.bottom);
    rects.push_back(r);
  }
}

TEST_F(CreateTest, TracedCallShowsTheArguments) {
  testing::StartJournal();
  // The helper takes edges and passes on a size, so {1, 2, 4, 6} is traced as x 1, y 2, width 3
  // and height 4. WS_POPUP appears as the unsigned decimal 2147483648.
  CreateTestWindow(WS_POPUP, nullptr, {1, 2, 4, 6}, 0, "x");
  // Must hold before front() is called, which is undefined on an empty vector.
  ASSERT_FALSE(TracedCalls().empty());
  EXPECT_EQ(TracedCalls().front(),
            "CreateWindowExA(0, \"TestWindow\", \"x\", 2147483648, 1, 2, 3, 4, NULL, NULL, NULL, "
            "NULL)");
}

}  // namespace
}  // namespace quenkar::test_support
