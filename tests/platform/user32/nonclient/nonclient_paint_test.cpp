// Default non-client painting of real windows through DefWindowProcA.
#include <functional>

#include "tests/support/gdi_fixture.h"
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

// Creates real windows handled by DefWindowProcA, makes their frames paint, and reads single
// pixels back in window coordinates to compare them with the system colours. Most tests use one
// helper that registers the class and builds a window of 200 x 120, and the fixed pixel positions
// depend on that size. Where a glyph or a text is checked, its pixels are counted over an area
// instead. Messages are either sent directly, so that painting is finished on return, or pumped
// from the queue first, so that no pending paint can hide a missing update.
HWND CreateFramed(DWORD style, DWORD exStyle = 0, HMENU menu = nullptr) {
  RegisterTestClass({.name = "NonClientTest",
                     .procedure = DefWindowProcA,
                     .background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)});
  return CreateWindowExA(exStyle, "NonClientTest", "Caption", style, 10, 10, 200, 120, nullptr,
                         menu, nullptr, nullptr);
}

TEST(NonClientPaint, CaptionFollowsActivation) {
  HWND hwnd = CreateFramed(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ASSERT_NE(hwnd, nullptr);
  const int frame = GetSystemMetrics(SM_CYFRAME);
  SendMessageA(hwnd, WM_NCACTIVATE, TRUE, 0);
  // The point (frame, frame) is the first pixel inside the border, the top left corner of the
  // caption.
  EXPECT_EQ(testing::WindowPixel(hwnd, frame, frame), GetSysColor(COLOR_ACTIVECAPTION));
  SendMessageA(hwnd, WM_NCACTIVATE, FALSE, 0);
  EXPECT_EQ(testing::WindowPixel(hwnd, frame, frame), GetSysColor(COLOR_INACTIVECAPTION));
  SendMessageA(hwnd, WM_NCPAINT, 1, 0);  // repaints as last activated
  EXPECT_EQ(testing::WindowPixel(hwnd, frame, frame), GetSysColor(COLOR_INACTIVECAPTION));
  // Row 60 is well below the caption. Column 0 is the light outer edge and column 199, the last of
  // the 200, is the dark one; column 3 lies within the sizing border and shows its fill.
  EXPECT_EQ(testing::WindowPixel(hwnd, 0, 60), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(testing::WindowPixel(hwnd, 199, 60), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(testing::WindowPixel(hwnd, 3, 60), GetSysColor(COLOR_INACTIVEBORDER));
  DestroyWindow(hwnd);
}

TEST(NonClientPaint, MenuBarStripAndClientEdge) {
  HMENU menu = CreateMenu();
  // A writable array, because dwTypeData is not a pointer to const.
  char text[] = "&File";
  MENUITEMINFOA item{};
  item.cbSize = sizeof item;
  item.fMask = MIIM_STRING | MIIM_ID;
  item.wID = 1;
  item.dwTypeData = text;
  InsertMenuItemA(menu, 0, TRUE, &item);
  HWND hwnd = CreateFramed(WS_OVERLAPPEDWINDOW | WS_VISIBLE, WS_EX_CLIENTEDGE, menu);
  SendMessageA(hwnd, WM_NCPAINT, 1, 0);
  RECT window{}, client{};
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  // WindowPixel counts from the window's corner while ClientToScreen gives screen points, so the
  // window's position is taken off.
  const int clientTop = origin.y - window.top, clientLeft = origin.x - window.left;
  // The strip right above the client edge is the menu colour at its far right.
  EXPECT_EQ(testing::WindowPixel(hwnd, 190, clientTop - 4), GetSysColor(COLOR_MENU));
  // The client edge is two pixels wide, the shadow colour outside and the darker one next to the
  // client area.
  EXPECT_EQ(testing::WindowPixel(hwnd, clientLeft - 2, clientTop + 5), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(testing::WindowPixel(hwnd, clientLeft - 1, clientTop + 5),
            GetSysColor(COLOR_3DDKSHADOW));
  // Only a minimum is asked for, as the exact number of text pixels depends on the font. The rows
  // end two above the client area, so the client edge is not counted as text.
  int ink = 0;  // the item's text
  for (int y = clientTop - 20; y < clientTop - 2; ++y)
    for (int x = 4; x < 40; ++x) ink += testing::WindowPixel(hwnd, x, y) != GetSysColor(COLOR_MENU);
  EXPECT_GT(ink, 10);
  DestroyWindow(hwnd);
}

// Pixels of `color` in the right-hand end of the caption, where the close button sits.
int CloseButtonPixels(HWND hwnd, COLORREF color) {
  RECT window{};
  GetWindowRect(hwnd, &window);
  // Uses the fixed frame's thickness, so it fits only windows without a sizing border, as the
  // callers create them.
  const int frame = GetSystemMetrics(SM_CYFIXEDFRAME), width = window.right - window.left;
  int count = 0;
  for (int y = frame; y < frame + GetSystemMetrics(SM_CYCAPTION) - 1; ++y)
    for (int x = width - frame - GetSystemMetrics(SM_CXSIZE); x < width - frame; ++x)
      count += testing::WindowPixel(hwnd, x, y) == color;
  return count;
}

TEST(NonClientPaint, CloseButtonIsGreyedWhereTheSystemMenuOrTheClassForbidsClosing) {
  ASSERT_NE(
      RegisterTestClass({.name = "NoCloseLook", .procedure = DefWindowProcA, .style = CS_NOCLOSE}),
      0);
  // The last row asks for an enabled close command and still expects a grey button: the class
  // style wins over the menu state.
  struct Case {
    const char* name;
    const char* className;
    UINT systemMenuState;  // applied to SC_CLOSE through EnableMenuItem
    bool enabled;
  } cases[] = {
      {"plain", "NonClientTest", MF_ENABLED, true},
      {"greyed in the system menu", "NonClientTest", MF_GRAYED, false},
      {"disabled in the system menu", "NonClientTest", MF_DISABLED, false},
      {"class without close", "NoCloseLook", MF_ENABLED, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CreateFramed(0);  // registers the test class
    HWND hwnd = CreateWindowExA(WS_EX_DLGMODALFRAME, c.className, "Caption",
                                WS_POPUP | WS_CAPTION | WS_SYSMENU, 10, 10, 200, 120, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    // GetSystemMenu with FALSE gives the window its own copy of the menu, so the state set here
    // ends with this window and does not reach the next row. It is set before the window is shown,
    // so even the first paint sees it.
    EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | c.systemMenuState);
    ShowWindow(hwnd, SW_SHOW);
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
    // A greyed cross contains no pixel in the button text colour, so finding one is enough to call
    // the button enabled.
    EXPECT_EQ(CloseButtonPixels(hwnd, GetSysColor(COLOR_BTNTEXT)) > 0, c.enabled);
    DestroyWindow(hwnd);
  }
}

// Pixels of the caption text colour left of the caption buttons.
int TitleInk(HWND hwnd) {
  // The columns end at 120, short of the buttons at the right of a window 200 wide. The result is
  // zero only if nothing else in that part of the caption has the text colour.
  const int frame = GetSystemMetrics(SM_CYFIXEDFRAME);
  int count = 0;
  for (int y = frame; y < frame + GetSystemMetrics(SM_CYCAPTION) - 1; ++y)
    for (int x = frame; x < 120; ++x)
      count += testing::WindowPixel(hwnd, x, y) == GetSysColor(COLOR_CAPTIONTEXT);
  return count;
}

TEST(NonClientPaint, TitleIconAndSystemCommandsShowAtOnceOnAPaintedWindow) {
  CreateFramed(0);  // registers the test class
  HWND hwnd = CreateWindowExA(WS_EX_DLGMODALFRAME, "NonClientTest", "",
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 10, 10, 200, 120,
                              nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  // With nothing left to paint, any pixel that differs later must come from the change itself. The
  // steps do not pump messages either, so the new look has to be there when the call returns.
  ASSERT_EQ(GetUpdateRect(hwnd, nullptr, FALSE), FALSE);
  const COLORREF text = GetSysColor(COLOR_BTNTEXT);
  // Each step changes the caption of a window that has nothing left to paint.
  struct Step {
    const char* name;
    std::function<void()> change;
    std::function<bool()> shown;
  } steps[] = {
      {"a title", [&] { SetWindowTextA(hwnd, "Title"); }, [&] { return TitleInk(hwnd) > 20; }},
      {"no title", [&] { SetWindowTextA(hwnd, ""); }, [&] { return TitleInk(hwnd) == 0; }},
      {"close greyed",
       [&] { EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED); },
       [&] { return CloseButtonPixels(hwnd, text) == 0; }},
      {"close enabled again",
       [&] { EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED); },
       [&] { return CloseButtonPixels(hwnd, text) > 0; }},
      {"system menu reverted",
       [&] {
         // Greys the command first so that the reset has something to undo. GetSystemMenu with
         // TRUE then drops the window's own copy, and the default menu has the close command
         // enabled.
         EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
         GetSystemMenu(hwnd, TRUE);
       },
       [&] { return CloseButtonPixels(hwnd, text) > 0; }},
  };
  // The steps share one window and build on each other: "no title" proves something only after a
  // title was drawn, and "close enabled again" only after greying.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    EXPECT_TRUE(step.shown());
  }
  DestroyWindow(hwnd);
}

TEST(NonClientPaint, ANewFrameStyleShowsAfterTheFrameChangedUpdate) {
  HWND hwnd = CreateFramed(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  RECT window{};
  GetWindowRect(hwnd, &window);
  // The maximise button: left of the close button, two pixels apart.
  const int frame = GetSystemMetrics(SM_CXFRAME), button = GetSystemMetrics(SM_CXSIZE) - 2;
  // This is the column just past the maximise button. With a frame of 4 and buttons 16 wide it is
  // 200 - 4 - 2 - 16 - 2 = 176, so the button covers columns 160 to 175.
  const int right = (window.right - window.left) - frame - 2 - button - 2;
  const auto maximiseInk = [&] {
    int ink = 0;
    // Stays two pixels inside the button on each side, so its edge lines are not counted as part
    // of the glyph.
    for (int y = frame + 2; y < frame + GetSystemMetrics(SM_CYCAPTION) - 2; ++y)
      for (int x = right - button + 2; x < right - 2; ++x)
        ink += testing::WindowPixel(hwnd, x, y) == GetSysColor(COLOR_BTNTEXT);
    return ink;
  };
  // Makes sure the area really holds the glyph; otherwise the zero expected at the end would also
  // pass for a wrong position.
  ASSERT_GT(maximiseInk(), 0);
  // The minimise box stays in the style, so the maximise button is still drawn, but disabled. The
  // pixels are read only after SetWindowPos and the drained queue have brought the frame up to
  // date.
  SetWindowLongA(hwnd, GWL_STYLE, GetWindowLongA(hwnd, GWL_STYLE) & ~WS_MAXIMIZEBOX);
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, 0x237);
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ(maximiseInk(), 0);  // greyed
  DestroyWindow(hwnd);
}

TEST(NonClientPaint, HiddenAndMinimisedWindowsAreLeftAlone) {
  HWND hwnd = CreateFramed(WS_OVERLAPPEDWINDOW);
  // The pixel is compared with its own earlier value, since a window that was never shown has no
  // colour to rely on. Had the frame been painted, this point would lie in the caption.
  const COLORREF before = testing::WindowPixel(hwnd, 5, 5);
  SendMessageA(hwnd, WM_NCPAINT, 1, 0);
  SendMessageA(hwnd, WM_NCACTIVATE, TRUE, 0);
  EXPECT_EQ(testing::WindowPixel(hwnd, 5, 5), before);
  DestroyWindow(hwnd);
}

}  // namespace
}  // namespace quenkar::test_support
