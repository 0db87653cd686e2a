// Window DCs: origin, clipping to the client area and around children and siblings, hidden
// windows, damage, and the GetDC/ReleaseDC pairing.
#include "platform/user32/paint/window_dc.h"
#include "platform/display/display.h"
#include "platform/user32/paint/present_damage.h"
#include "platform/user32/user32_state.h"
#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// A 40 x 30 top-level window at (100, 50) with a 4-pixel frame all round.
HWND TopWindow(DWORD style = WS_VISIBLE) {
  // The client area is 32 x 22 and starts at (4, 4) of the window, so client (x, y) is surface
  // pixel (x + 4, y + 4). The tests below count on these numbers.
  return PlaceWindow(nullptr, {100, 50, 140, 80}, {104, 54, 136, 76}, style);
}

// Fills in the DC's own coordinates and leaves the clipping to the DC, so callers may pass a
// rectangle larger than the window to find where drawing stops.
void Fill(HDC dc, RECT r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

TEST(WindowDC, ClientDCStartsAtTheClientAreaAndStaysInside) {
  HWND top = TopWindow();
  HDC dc = GetDC(top);
  ASSERT_NE(dc, nullptr);
  // The rectangle goes past the client area on all sides. What remains is client (0, 0) to (31,
  // 21), which is surface (4, 4) to (35, 25), and the pixels checked next lie just inside and just
  // outside it.
  Fill(dc, {-10, -10, 100, 100}, RGB(255, 0, 0));
  EXPECT_EQ(SurfacePixel(top, 4, 4), RGB(255, 0, 0));
  EXPECT_EQ(SurfacePixel(top, 35, 25), RGB(255, 0, 0));
  EXPECT_EQ(SurfacePixel(top, 3, 4), RGB(0, 0, 0));  // frame untouched
  EXPECT_EQ(SurfacePixel(top, 36, 25), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
  // x = 32 is the first column right of the client area, and GetPixel answers CLR_INVALID outside
  // the clip.
  EXPECT_EQ(GetPixel(dc, 32, 0), CLR_INVALID);
  EXPECT_EQ(ReleaseDC(top, dc), 1);
}

TEST(WindowDC, WindowDCStartsAtTheCorner) {
  HWND top = TopWindow();
  HDC dc = GetWindowDC(top);
  // With a window DC, (0, 0) is the corner of the frame and not of the client area, so the pixel
  // lands at surface (0, 0) without the offset of 4.
  Fill(dc, {0, 0, 1, 1}, RGB(0, 0, 255));
  EXPECT_EQ(SurfacePixel(top, 0, 0), RGB(0, 0, 255));
  // The last pixel of the 40 x 30 window is readable, so the clip covers the frame too.
  EXPECT_EQ(GetPixel(dc, 39, 29), RGB(0, 0, 0));
  EXPECT_EQ(ReleaseDC(top, dc), 1);
}

TEST(WindowDC, EveryDCStartsFresh) {
  HWND top = TopWindow();
  HDC first = GetDC(top);
  // Both settings differ from the defaults, so a second DC sharing state with the first would show
  // them.
  SetTextColor(first, RGB(1, 2, 3));
  SetBkMode(first, TRANSPARENT);
  HDC second = GetDC(top);  // several may be open at once
  EXPECT_NE(first, second);
  EXPECT_EQ(GetTextColor(second), RGB(0, 0, 0));
  EXPECT_EQ(GetBkMode(second), OPAQUE);
  ReleaseDC(top, first);
  ReleaseDC(top, second);
}

// A released DC's object serves the next GetDC: nothing of the old one may show through.
TEST(WindowDC, ADCLetGoComesBackFreshUnderANewHandle) {
  HWND top = TopWindow();
  HDC first = GetDC(top);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(9, 9, 9));
  SelectObject(first, pen);
  // Leaves a saved state that is never restored. If it outlived the release, the RestoreDC on the
  // second DC would succeed.
  SaveDC(first);
  SetTextColor(first, RGB(1, 2, 3));
  SetMapMode(first, MM_LOMETRIC);
  HRGN clip = CreateRectRgn(0, 0, 2, 2);
  SelectClipRgn(first, clip);
  DeleteObject(pen);  // pending while selected: the release completes it
  EXPECT_EQ(ReleaseDC(top, first), 1);
  EXPECT_EQ(GetObjectType(pen), 0u);

  HDC second = GetDC(top);
  EXPECT_NE(second, first);
  // The old handle must stay dead even though its object may be in use again, or a late caller
  // would reach someone else's DC.
  EXPECT_EQ(GetTextColor(first), CLR_INVALID);
  EXPECT_EQ(GetTextColor(second), RGB(0, 0, 0));
  EXPECT_EQ(GetMapMode(second), MM_TEXT);
  EXPECT_EQ(GetCurrentObject(second, OBJ_PEN), GetStockObject(BLACK_PEN));
  // GetClipRgn returns 0 when no clip region is set; here that means the 2 x 2 region went with
  // the first DC.
  EXPECT_EQ(GetClipRgn(second, clip), 0);
  EXPECT_FALSE(RestoreDC(second, -1));
  // Pixel (5, 5) lies outside the old 2 x 2 clip, and under MM_LOMETRIC positive y would go
  // upwards, so the red pixel shows that neither survived in practice.
  Fill(second, {0, 0, 10, 10}, RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(second, 5, 5), RGB(255, 0, 0));
  ReleaseDC(top, second);
  DeleteObject(clip);
}

TEST(WindowDC, ReleaseDCLetsGoOfGetDCsDCsOnly) {
  HWND top = TopWindow();
  HDC dc = GetDC(top);
  // Opened through the layer rather than GetDC, so it has to be closed with CloseWindowDC. A
  // second close, like a second ReleaseDC, reports failure.
  HDC paint = layer::OpenWindowDC(top, layer::WindowDCArea::Client, nullptr);
  EXPECT_EQ(ReleaseDC(top, paint), 0);  // only its closer releases it
  EXPECT_TRUE(layer::CloseWindowDC(top, paint));
  EXPECT_FALSE(layer::CloseWindowDC(top, paint));
  EXPECT_EQ(ReleaseDC(top, dc), 1);
  EXPECT_EQ(ReleaseDC(top, dc), 0);
  // A handle that names no window gets no DC; unlike null, it does not stand for the screen.
  EXPECT_EQ(GetDC(reinterpret_cast<HWND>(std::uintptr_t(0x00300007))), nullptr);
}

TEST(WindowDC, HiddenOrMinimisedWindowsDrawNothing) {
  // Style 0 is a hidden window. The second one has WS_VISIBLE but is minimised, which must stop
  // drawing just the same.
  for (DWORD style : {DWORD(0), DWORD(WS_VISIBLE | WS_MINIMIZE)}) {
    HWND top = TopWindow(style);
    // GetDC still gives a DC here; its clip is empty, so fills leave no mark and pixel calls
    // answer CLR_INVALID.
    HDC dc = GetDC(top);
    Fill(dc, {0, 0, 10, 10}, RGB(255, 0, 0));
    EXPECT_EQ(SurfacePixel(top, 5, 5), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 1), CLR_INVALID);
    EXPECT_EQ(SetPixel(dc, 1, 1, 0), CLR_INVALID);
    ReleaseDC(top, dc);
  }
  // The child has WS_VISIBLE itself, but a hidden parent hides it, so visibility has to be checked
  // up the whole chain.
  HWND hiddenParent = TopWindow(0);
  HWND child = PlaceWindow(hiddenParent, {0, 0, 10, 10}, {0, 0, 10, 10}, WS_CHILD | WS_VISIBLE);
  HDC dc = GetDC(child);
  EXPECT_EQ(GetPixel(dc, 1, 1), CLR_INVALID);
  ReleaseDC(child, dc);
}

TEST(WindowDC, ChildDrawsInItsTopLevelSurfaceClippedToTheParent) {
  HWND top = TopWindow();
  // Child at (20, 10) in the parent's client area, 20 x 20, no frame: it overhangs the
  // parent's 32 x 22 client area.
  HWND child = PlaceWindow(top, {20, 10, 40, 30}, {20, 10, 40, 30}, WS_CHILD | WS_VISIBLE);
  HDC dc = GetDC(child);
  // The parent leaves 32 - 20 = 12 columns and 22 - 10 = 12 rows of the child visible. The fill
  // therefore ends at parent client (31, 21), written below as the frame's 4 plus the client
  // position.
  Fill(dc, {0, 0, 100, 100}, RGB(0, 255, 0));
  EXPECT_EQ(SurfacePixel(top, 4 + 20, 4 + 10), RGB(0, 255, 0));
  EXPECT_EQ(SurfacePixel(top, 4 + 31, 4 + 21), RGB(0, 255, 0));
  EXPECT_EQ(SurfacePixel(top, 4 + 32, 4 + 21), RGB(0, 0, 0));
  EXPECT_EQ(SurfacePixel(top, 4 + 19, 4 + 10), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 12, 0), CLR_INVALID);  // outside the parent's client area
  ReleaseDC(child, dc);
}

TEST(WindowDC, ClipChildrenAndClipSiblingsExcludeVisibleWindows) {
  HWND top = TopWindow(WS_VISIBLE | WS_CLIPCHILDREN);
  // `upper` and `lower` overlap in parent coordinates (5, 5) to (9, 9), and the checks below
  // expect `upper` in front there.
  HWND upper = PlaceWindow(top, {0, 0, 10, 10}, {0, 0, 10, 10}, WS_CHILD | WS_VISIBLE);
  HWND lower =
      PlaceWindow(top, {5, 5, 15, 15}, {5, 5, 15, 15}, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  PlaceWindow(top, {20, 0, 30, 10}, {20, 0, 30, 10}, WS_CHILD);  // hidden: no hole

  HDC parent = GetDC(top);
  Fill(parent, {0, 0, 32, 22}, RGB(255, 0, 0));
  // (2, 2) lies in `upper` and (12, 12) in `lower`, so both are cut out of the parent's DC. (25,
  // 5) is inside the hidden child and stays drawable.
  EXPECT_EQ(GetPixel(parent, 2, 2), CLR_INVALID);
  EXPECT_EQ(GetPixel(parent, 12, 12), CLR_INVALID);
  EXPECT_EQ(GetPixel(parent, 25, 5), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(parent, 16, 2), RGB(255, 0, 0));
  ReleaseDC(top, parent);

  HDC dc = GetDC(lower);
  Fill(dc, {0, 0, 10, 10}, RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);  // under `upper`
  // (6, 6) in `lower` is (11, 11) in the parent, just past the 10 x 10 area of `upper`.
  EXPECT_EQ(GetPixel(dc, 6, 6), RGB(0, 0, 255));
  ReleaseDC(lower, dc);

  HDC overlapped = GetDC(upper);  // no WS_CLIPSIBLINGS: draws over `lower`
  Fill(overlapped, {0, 0, 10, 10}, RGB(0, 255, 0));
  EXPECT_EQ(SurfacePixel(top, 4 + 7, 4 + 7), RGB(0, 255, 0));
  ReleaseDC(upper, overlapped);
}

TEST(WindowDC, PaintClipRestrictsDrawingToTheGivenRegion) {
  HWND top = TopWindow();
  // The region is in client coordinates and holds pixels 2 and 3 each way, so (4, 4) is already
  // outside.
  const layer::Region update(RECT{2, 2, 4, 4});
  HDC dc = layer::OpenWindowDC(top, layer::WindowDCArea::Client, &update);
  Fill(dc, {0, 0, 10, 10}, RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 4, 4), CLR_INVALID);
  EXPECT_EQ(SurfacePixel(top, 4 + 1, 4 + 1), RGB(0, 0, 0));
  layer::CloseWindowDC(top, dc);
}

// A display that draws nothing. It keeps the window and rectangle of each Present call in order,
// and answers the other calls with fixed values or not at all.
class RecordingDisplay final : public layer::Display {
 public:
  void Create(const layer::DisplayWindow&) override {}
  void Destroy(HWND) override {}
  void Show(HWND, bool) override {}
  void Update(const layer::DisplayWindow&) override {}
  void Raise(HWND) override {}
  void Present(HWND hwnd, const layer::Surface&, const RECT& damage) override {
    presented.push_back({hwnd, damage});
  }
  bool WaitForEvents(int) override { return true; }
  bool ReceivesInput() const override { return true; }
  SIZE ScreenSize() const override { return {1280, 1024}; }
  RECT WorkArea() const override { return {0, 0, 1280, 1024}; }
  int Dpi() const override { return 96; }
  void SetCursorImage(const layer::Surface&, const std::vector<bool>&, POINT) override {}

  std::vector<std::pair<HWND, RECT>> presented;
};

TEST(WindowDC, DrawingDamagesTheTopLevelWindowUntilPresented) {
  auto display = std::make_unique<RecordingDisplay>();
  // Taken before the move, because `display` is null once ResetProcess has received it.
  RecordingDisplay* recorder = display.get();
  layer::ResetProcess(std::move(display));
  HWND top = TopWindow();
  HDC dc = GetDC(top);
  Fill(dc, {1, 2, 5, 6}, RGB(255, 0, 0));
  ReleaseDC(top, dc);
  // Damage is kept in window coordinates: client (1, 2) to (5, 6) moves by the frame's 4 to (5, 6)
  // to (9, 10). It outlasts the DC that caused it.
  EXPECT_EQ(WindowObject(top).damage.Bounds(), (RECT{5, 6, 9, 10}));
  layer::PresentDamage();
  ASSERT_EQ(recorder->presented.size(), 1u);
  EXPECT_EQ(recorder->presented[0].first, top);
  EXPECT_EQ(recorder->presented[0].second, (RECT{5, 6, 9, 10}));
  EXPECT_TRUE(WindowObject(top).damage.Empty());
  // Presenting emptied the damage, so a second call with no drawing in between must not reach the
  // display.
  layer::PresentDamage();
  EXPECT_EQ(recorder->presented.size(), 1u);
}

TEST(WindowDC, DestroyedWindowsDCDrawsNothingAndCanStillBeReleased) {
  HWND top = TopWindow();
  HDC dc = GetDC(top);
  // Drops the window from the top-level list and the handle table directly, so the DC outlives its
  // window. Drawing must then fail cleanly, while the release still finds the DC by its own
  // handle.
  layer::User32().windows.topLevel.clear();
  layer::GetProcess().handles.Remove(layer::HandleValue(top));
  RECT r{0, 0, 2, 2};
  EXPECT_EQ(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
  EXPECT_EQ(ReleaseDC(top, dc), 1);
}

TEST(ScreenDC, DrawsOnTheDesktopAndNotIntoWindows) {
  HWND top = TopWindow();
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetPixel(screen, 0, 0), GetSysColor(COLOR_DESKTOP));
  // Covers exactly the window's place on the screen. Screen pixel (110, 60) is the window's
  // surface pixel (10, 10), so the two checks show the same spot changed on the desktop and
  // unchanged in the window.
  Fill(screen, {100, 50, 140, 80}, RGB(255, 0, 255));
  EXPECT_EQ(GetPixel(screen, 110, 60), RGB(255, 0, 255));
  EXPECT_EQ(SurfacePixel(top, 10, 10), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(screen, 1280, 0), CLR_INVALID);
  ReleaseDC(nullptr, screen);
}

}  // namespace
}  // namespace quenkar::test_support
