// The update region: what invalidation adds and validation removes, the visibility rule,
// RedrawWindow's flags, UpdateWindow, BeginPaint/EndPaint and default erasing.
#include <functional>

#include "tests/support/layer_fixture.h"

#include "platform/user32/windows/window_lookup.h"

namespace quenkar::test_support {
namespace {

using ::testing::ElementsAre;
using PaintTest = WindowTest;

// The rectangle starts at -1 so that a call which never wrote to it cannot pass for an empty
// result of zeros. The last argument is FALSE because TRUE would send WM_ERASEBKGND and change the
// state being inspected. Only the bounds come back; whether anything is invalid at all is asked
// with a null rectangle instead.
RECT UpdateRect(HWND hwnd) {
  RECT r{-1, -1, -1, -1};
  GetUpdateRect(hwnd, &r, FALSE);
  return r;
}

TEST_F(PaintTest, ShowingInvalidatesEverythingAndHiddenWindowsStayClean) {
  const HWND hwnd = CreateTestWindow(WS_POPUP, nullptr, {0, 0, 100, 50});
  // The call reports success although a hidden window gets nothing added, so the return value says
  // nothing about the update region.
  EXPECT_TRUE(InvalidateRect(hwnd, nullptr, TRUE));
  EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
  ShowWindow(hwnd, SW_SHOWNA);
  EXPECT_TRUE(GetUpdateRect(hwnd, nullptr, FALSE));
  EXPECT_EQ(UpdateRect(hwnd), (RECT{0, 0, 100, 50}));
  ShowWindow(hwnd, SW_HIDE);
  EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
}

TEST_F(PaintTest, InvalidationIsClippedAndValidationSubtracts) {
  const HWND hwnd = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 100, 50});
  // A window created visible starts out wholly invalid. Validating it first leaves only what the
  // test adds; most tests below do the same.
  ValidateRect(hwnd, nullptr);
  EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
  const RECT part{90, 40, 200, 200};
  InvalidateRect(hwnd, &part, FALSE);
  // The 100 by 50 client area cuts (90, 40)-(200, 200) down to (90, 40)-(100, 50).
  EXPECT_EQ(UpdateRect(hwnd), (RECT{90, 40, 100, 50}));
  const RECT other{0, 0, 10, 10};
  InvalidateRect(hwnd, &other, FALSE);
  // These are the bounds of two separate corner pieces, not one filled rectangle. Validating the
  // first piece therefore shrinks the bounds back to the second.
  EXPECT_EQ(UpdateRect(hwnd), (RECT{0, 0, 100, 50}));
  ValidateRect(hwnd, &other);
  EXPECT_EQ(UpdateRect(hwnd), (RECT{90, 40, 100, 50}));
}

TEST_F(PaintTest, MinimisedWindowsGetNothingAdded) {
  const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ShowWindow(hwnd, SW_MINIMIZE);
  InvalidateRect(hwnd, nullptr, TRUE);
  EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
}

// Compares two parents with the same layout, one of them with WS_CLIPCHILDREN. The area (0,
// 0)-(20, 20) overlaps the child at (10, 10)-(30, 30) in (10, 10)-(20, 20), which is (0, 0)-(10,
// 10) in the child's own coordinates.
TEST_F(PaintTest, ChildrenAreInvalidatedUnlessTheParentClipsThem) {
  const HWND parent = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 100, 100});
  const HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, parent, {10, 10, 30, 30});
  const HWND clipping =
      CreateTestWindow(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, nullptr, {0, 0, 100, 100});
  const HWND clipped = CreateTestWindow(WS_CHILD | WS_VISIBLE, clipping, {10, 10, 30, 30});
  // Each window has its own update region, so the children are validated by name as well as their
  // parents.
  for (HWND h : {parent, child, clipping, clipped}) ValidateRect(h, nullptr);
  const RECT area{0, 0, 20, 20};
  InvalidateRect(parent, &area, TRUE);
  InvalidateRect(clipping, &area, TRUE);
  EXPECT_EQ(UpdateRect(child), (RECT{0, 0, 10, 10}));
  EXPECT_FALSE(GetUpdateRect(clipped, nullptr, FALSE));
  RECT r;
  GetUpdateRect(clipping, &r, FALSE);
  EXPECT_EQ(r, (RECT{0, 0, 20, 20}));  // bounds of the L-shape left outside the child
  // RDW_ALLCHILDREN reaches the child in spite of the parent's WS_CLIPCHILDREN.
  RedrawWindow(clipping, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  EXPECT_TRUE(GetUpdateRect(clipped, nullptr, FALSE));
}

// One RedrawWindow call on a clean window and the four pieces of pending state it should leave.
// They are listed separately because a window can owe a frame or an internal paint without having
// any invalid area.
struct RedrawCase {
  const char* name;
  UINT flags;
  bool updatePending, erasePending, framePending, internalPaint;
};

// RDW_ERASE and RDW_FRAME only add to an invalidation: RDW_ERASE alone succeeds and changes
// nothing. When RDW_ERASE and RDW_NOERASE come together, RDW_NOERASE wins.
TEST_F(PaintTest, RedrawWindowFlags) {
  const RedrawCase cases[] = {
      {"invalidate", RDW_INVALIDATE, true, false, false, false},
      {"invalidate and erase", RDW_INVALIDATE | RDW_ERASE, true, true, false, false},
      {"frame", RDW_INVALIDATE | RDW_FRAME, true, false, true, false},
      {"internal paint", RDW_INTERNALPAINT, false, false, false, true},
      {"erase without invalidate", RDW_ERASE, false, false, false, false},
      {"invalidate then no erase", RDW_INVALIDATE | RDW_ERASE | RDW_NOERASE, true, false, false,
       false},
  };
  for (const RedrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND hwnd = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 40, 40});
    // Creating the window visible already leaves work pending, so all four kinds are cleared
    // before the flags under test are applied.
    RedrawWindow(hwnd, nullptr, nullptr,
                 RDW_VALIDATE | RDW_NOERASE | RDW_NOFRAME | RDW_NOINTERNALPAINT);
    // The window object is read directly because GetUpdateRect does not tell erase, frame and
    // internal paint apart. The pointer is used only while the window exists, up to DestroyWindow
    // at the end of the pass.
    const layer::Window* window = layer::FindWindowObject(hwnd);
    ASSERT_TRUE(window->updateRegion.Empty());
    EXPECT_TRUE(RedrawWindow(hwnd, nullptr, nullptr, c.flags));
    EXPECT_EQ(!window->updateRegion.Empty(), c.updatePending);
    EXPECT_EQ(window->erasePending, c.erasePending);
    EXPECT_EQ(window->framePending, c.framePending);
    EXPECT_EQ(window->internalPaint, c.internalPaint);
    DestroyWindow(hwnd);
  }
}

TEST_F(PaintTest, RepaintPaintsSynchronouslyOncePerWindow) {
  const HWND parent = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 100, 100});
  const HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, parent, {10, 10, 30, 30});
  int paints = 0;
  // Answers WM_PAINT without BeginPaint, so the windows stay invalid. That shows each synchronous
  // update paints a window once instead of repeating until it is valid.
  Handle([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_PAINT) {
      ++paints;
      return 0;  // does not validate
    }
    return std::nullopt;
  });
  testing::StartJournal();
  RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  // RDW_INVALIDATE only records the area; nothing is painted until UpdateWindow or RDW_UPDATENOW
  // asks for it.
  EXPECT_EQ(paints, 0);
  UpdateWindow(parent);
  // One paint for the parent and one for the child, so the second synchronous update below brings
  // the count to 4.
  EXPECT_EQ(paints, 2);
  EXPECT_TRUE(FirstOf(child, WM_PAINT));
  EXPECT_TRUE(FirstOf(parent, WM_PAINT));
  RedrawWindow(parent, nullptr, nullptr, RDW_UPDATENOW);
  EXPECT_EQ(paints, 4);  // still invalid: painted again

  ShowWindow(parent, SW_HIDE);
  paints = 0;
  InvalidateRect(parent, nullptr, TRUE);
  UpdateWindow(parent);
  EXPECT_EQ(paints, 0);
}

TEST_F(PaintTest, BeginPaintErasesValidatesAndFillsThePaintStruct) {
  // The background is a system colour index plus one, cast to HBRUSH, which window classes accept
  // in place of a real brush. There is no brush object to delete.
  ASSERT_NE(RegisterTestClass(
                {.name = "Brushed", .background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)}),
            0);
  const HWND hwnd = CreateWindowExA(0, "Brushed", "", WS_POPUP | WS_VISIBLE, 0, 0, 60, 40, nullptr,
                                    nullptr, nullptr, nullptr);
  ValidateRect(hwnd, nullptr);
  const RECT part{5, 6, 20, 30};
  InvalidateRect(hwnd, &part, TRUE);
  testing::StartJournal();
  PAINTSTRUCT ps;
  const HDC hdc = BeginPaint(hwnd, &ps);
  ASSERT_NE(hdc, nullptr);
  EXPECT_EQ(ps.hdc, hdc);
  EXPECT_EQ(ps.rcPaint, part);
  EXPECT_FALSE(ps.fErase);  // the class brush erased
  const auto erase = FirstOf(hwnd, WM_ERASEBKGND);
  ASSERT_TRUE(erase);
  // The erase message carries the very DC that BeginPaint returns, so erasing and painting draw
  // through the same one.
  EXPECT_EQ(erase->wParam, reinterpret_cast<WPARAM>(hdc));
  // BeginPaint has emptied the update region already; EndPaint is not what validates the window.
  EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
  EXPECT_TRUE(EndPaint(hwnd, &ps));
  // The point (10, 10) lies inside the invalidated (5, 6)-(20, 30), so it must show the class
  // brush's colour.
  EXPECT_EQ(testing::ClientPixel(hwnd, 10, 10), GetSysColor(COLOR_WINDOW));

  testing::StartJournal();
  // With FALSE for the erase argument, BeginPaint has no erasing to ask for and sends no
  // WM_ERASEBKGND.
  InvalidateRect(hwnd, &part, FALSE);
  BeginPaint(hwnd, &ps);
  EndPaint(hwnd, &ps);
  EXPECT_EQ(FirstOf(hwnd, WM_ERASEBKGND), std::nullopt);
}

TEST_F(PaintTest, EraseFlagStaysWhenNobodyErased) {
  const HWND hwnd = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 40, 40});  // no brush
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  // Without a class brush the default handling erases nothing, and fErase tells the painter that
  // the background is still to be done.
  EXPECT_TRUE(ps.fErase);
  EndPaint(hwnd, &ps);
  ValidateRect(hwnd, nullptr);
  // BeginPaint also works when nothing is invalid: it fills the structure with an empty rectangle
  // and no erase request.
  BeginPaint(hwnd, &ps);
  EXPECT_FALSE(ps.fErase);
  EXPECT_EQ(ps.rcPaint, (RECT{0, 0, 0, 0}));
  EndPaint(hwnd, &ps);
}

TEST_F(PaintTest, DefaultPaintValidatesAndFramePaintsFirst) {
  const HWND hwnd = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 40, 40});
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_INTERNALPAINT);
  testing::StartJournal();
  // Sent directly with every kind of work pending, WM_PAINT gets its default handling, which must
  // clear all of it. The frame is painted before the background is erased.
  SendMessageA(hwnd, WM_PAINT, 0, 0);
  EXPECT_THAT(NamesFor(hwnd), ElementsAre("WM_PAINT", "WM_NCPAINT", "WM_ERASEBKGND"));
  const layer::Window* window = layer::FindWindowObject(hwnd);
  EXPECT_TRUE(window->updateRegion.Empty());
  EXPECT_FALSE(window->internalPaint || window->erasePending || window->framePending);
}

// Each case leaves only the frame to paint, with an empty update region. Retrieving messages must
// still produce a WM_PAINT, whose default handling sends WM_NCPAINT and no WM_ERASEBKGND.
TEST_F(PaintTest, AFramePendingAloneIsPaintedByTheNextRetrieval) {
  struct Case {
    const char* name;
    std::function<void(HWND)> leaveTheFrame;
  } cases[] = {
      {"frame changed", [](HWND h) { SetWindowPos(h, nullptr, 0, 0, 0, 0, 0x237); }},
      {"caption redrawn",
       [](HWND h) {
         const RECT caption{0, -10, 40, -2};  // above the client area
         RedrawWindow(h, &caption, nullptr, RDW_INVALIDATE | RDW_FRAME);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, {0, 0, 200, 100});
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    c.leaveTheFrame(hwnd);
    // Guards the premise: if any client area were invalid, the WM_PAINT expected below would prove
    // nothing about the frame.
    ASSERT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
    testing::StartJournal();
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    EXPECT_THAT(NamesFor(hwnd, {WM_GETICON}), ElementsAre("WM_PAINT", "WM_NCPAINT"));
    EXPECT_FALSE(layer::FindWindowObject(hwnd)->framePending);
    DestroyWindow(hwnd);
  }
}

TEST_F(PaintTest, EraseNowAndGetUpdateRectEraseBeforePainting) {
  const HWND hwnd = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 40, 40});
  testing::StartJournal();
  // RDW_ERASENOW sends the erase message within the call but no WM_PAINT, and the area stays
  // invalid for a later paint.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
  EXPECT_TRUE(FirstOf(hwnd, WM_ERASEBKGND));
  EXPECT_EQ(FirstOf(hwnd, WM_PAINT), std::nullopt);
  EXPECT_TRUE(GetUpdateRect(hwnd, nullptr, FALSE));

  InvalidateRect(hwnd, nullptr, TRUE);
  testing::StartJournal();
  RECT r;
  // Passing TRUE makes this query send the pending WM_ERASEBKGND, unlike the plain look that
  // UpdateRect takes.
  EXPECT_TRUE(GetUpdateRect(hwnd, &r, TRUE));
  EXPECT_TRUE(FirstOf(hwnd, WM_ERASEBKGND));
}

TEST_F(PaintTest, ResizingInvalidatesOnlyTheNewStripsUnlessTheClassRedraws) {
  const HWND plain = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {0, 0, 40, 40});
  ValidateRect(plain, nullptr);
  MoveWindow(plain, 0, 0, 60, 40, TRUE);
  // Growing from 40 to 60 wide uncovers only columns 40 to 59; the rest keeps its valid pixels.
  EXPECT_EQ(UpdateRect(plain), (RECT{40, 0, 60, 40}));
  ASSERT_NE(RegisterTestClass({.name = "Redraws", .style = CS_HREDRAW | CS_VREDRAW}), 0);
  const HWND redraws = CreateWindowExA(0, "Redraws", "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40,
                                       nullptr, nullptr, nullptr, nullptr);
  ValidateRect(redraws, nullptr);
  MoveWindow(redraws, 0, 0, 60, 40, TRUE);
  EXPECT_EQ(UpdateRect(redraws), (RECT{0, 0, 60, 40}));
  ValidateRect(redraws, nullptr);
  // With FALSE for repainting nothing becomes invalid, even though the class has CS_HREDRAW and
  // CS_VREDRAW.
  MoveWindow(redraws, 0, 0, 10, 10, FALSE);
  EXPECT_FALSE(GetUpdateRect(redraws, nullptr, FALSE));
}

TEST_F(PaintTest, ControlColoursComeFromTheSystem) {
  const HWND hwnd = CreateTestWindow(WS_POPUP);
  const HDC hdc = GetDC(hwnd);
  // The default handling does two things: it sets the colours in the DC passed as wParam and
  // returns a brush for the background. The brush is a system one, so the test does not delete it.
  EXPECT_EQ(DefWindowProcA(hwnd, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(hdc), 0),
            reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)));
  EXPECT_EQ(GetBkColor(hdc), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(DefWindowProcA(hwnd, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc), 0),
            reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW)));
  EXPECT_EQ(GetTextColor(hdc), GetSysColor(COLOR_WINDOWTEXT));
  ReleaseDC(hwnd, hdc);
}

TEST_F(PaintTest, PaintCallsWithBadArguments) {
  const HWND hwnd = CreateTestWindow(WS_POPUP | WS_VISIBLE);
  EXPECT_EQ(BeginPaint(hwnd, nullptr), nullptr);
  EXPECT_EQ(BeginPaint(reinterpret_cast<HWND>(0x7FFFFFF0), nullptr), nullptr);
  PAINTSTRUCT ps{};
  EXPECT_EQ(BeginPaint(nullptr, &ps), nullptr);
  EXPECT_FALSE(EndPaint(hwnd, nullptr));
  EXPECT_TRUE(EndPaint(hwnd, &ps));  // nothing to release, as Windows: always nonzero
  EXPECT_FALSE(RedrawWindow(hwnd, nullptr, reinterpret_cast<HRGN>(0x1234), RDW_INVALIDATE));
  EXPECT_FALSE(GetUpdateRect(nullptr, nullptr, FALSE));
}

}  // namespace
}  // namespace quenkar::test_support
