// WNDCLASS registration, and GetWindowPlacement/SetWindowPlacement through the show states.
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using PlacementTest = WindowTest;

TEST_F(PlacementTest, RegisterClassAndGetClassInfoUseTheShortStructure) {
  // The structure is zeroed first, so the members not set here, such as cbClsExtra and
  // lpszMenuName, go in as zero or null.
  WNDCLASSA wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = TestProcedure;
  wc.cbWndExtra = 8;
  wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  // A system colour used as a class brush is passed as its index plus one, so that index 0 is not
  // mistaken for a null brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "Classic";
  const ATOM atom = RegisterClassA(&wc);
  ASSERT_NE(atom, 0);
  // The same name cannot be registered twice; the second call returns a zero atom and leaves the
  // first registration to be read back below.
  EXPECT_EQ(RegisterClassA(&wc), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_CLASS_ALREADY_EXISTS));

  WNDCLASSA read{};
  ASSERT_TRUE(GetClassInfoA(nullptr, "classic", &read));  // names match without case
  EXPECT_EQ(read.style, wc.style);
  EXPECT_EQ(read.lpfnWndProc, wc.lpfnWndProc);
  EXPECT_EQ(read.cbWndExtra, 8);
  EXPECT_EQ(read.hIcon, wc.hIcon);
  EXPECT_EQ(read.hbrBackground, wc.hbrBackground);
  EXPECT_FALSE(GetClassInfoA(nullptr, "Nowhere", &read));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_CLASS_DOES_NOT_EXIST));
  EXPECT_FALSE(GetClassInfoA(nullptr, "Classic", nullptr));
  EXPECT_EQ(RegisterClassA(nullptr), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

// The length has to be filled in before the call, which refuses a wrong one. EXPECT_TRUE is used
// because the ASSERT macros return without a value and so do not compile in a function returning
// one.
WINDOWPLACEMENT PlacementOf(HWND hwnd) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  EXPECT_TRUE(GetWindowPlacement(hwnd, &placement));
  return placement;
}

TEST_F(PlacementTest, ReportsTheStateAndTheRestoredRectangle) {
  HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, {10, 20, 310, 220});
  struct Step {
    int command;
    UINT showCmd;
  };
  for (const Step& step : {Step{SW_SHOWNORMAL, SW_SHOWNORMAL}, Step{SW_MAXIMIZE, SW_SHOWMAXIMIZED},
                           Step{SW_MINIMIZE, SW_SHOWMINIMIZED}, Step{SW_RESTORE, SW_SHOWNORMAL}}) {
    ShowWindow(hwnd, step.command);
    const WINDOWPLACEMENT placement = PlacementOf(hwnd);
    EXPECT_EQ(placement.showCmd, step.showCmd) << step.command;
    // The restored rectangle must stay the same in the maximised and minimised states too, where
    // the window itself covers a different one.
    const RECT normal{10, 20, 310, 220};
    EXPECT_TRUE(EqualRect(&placement.rcNormalPosition, &normal)) << step.command;
  }
}

TEST_F(PlacementTest, RectanglesAreInWorkspaceCoordinatesForTopLevelWindows) {
  // Moving the work area's origin to 100, 50 sets screen and workspace coordinates apart: 110 -
  // 100 gives left 10, and 70 - 50 gives top 20.
  testing::SetWorkArea({100, 50, 1280, 1024});
  HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, {110, 70, 410, 270});
  EXPECT_EQ(PlacementOf(hwnd).rcNormalPosition.left, 10);
  EXPECT_EQ(PlacementOf(hwnd).rcNormalPosition.top, 20);

  WINDOWPLACEMENT placement = PlacementOf(hwnd);
  placement.rcNormalPosition = {0, 0, 200, 100};
  // The window maximises at once, so the new rectangle shows only after SW_RESTORE. It is
  // converted back by adding the origin: {0, 0, 200, 100} becomes {100, 50, 300, 150} on the
  // screen.
  placement.showCmd = SW_SHOWMAXIMIZED;
  ASSERT_TRUE(SetWindowPlacement(hwnd, &placement));
  EXPECT_TRUE(IsZoomed(hwnd));
  ShowWindow(hwnd, SW_RESTORE);
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  const RECT expected{100, 50, 300, 150};
  EXPECT_TRUE(EqualRect(&rect, &expected));
}

TEST_F(PlacementTest, AMaximisedWindowRestoresIntoTheRectangleGiven) {
  HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ShowWindow(hwnd, SW_MAXIMIZE);
  WINDOWPLACEMENT placement = PlacementOf(hwnd);
  placement.rcNormalPosition = {40, 40, 240, 140};
  ASSERT_TRUE(SetWindowPlacement(hwnd, &placement));
  EXPECT_TRUE(IsZoomed(hwnd));  // showCmd said maximised
  placement.showCmd = SW_SHOWNORMAL;
  ASSERT_TRUE(SetWindowPlacement(hwnd, &placement));
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  // Comparing a screen rectangle directly with a workspace one holds only while the work area
  // starts at 0, 0.
  EXPECT_TRUE(EqualRect(&rect, &placement.rcNormalPosition));
}

TEST_F(PlacementTest, AWrongLengthOrHandleFails) {
  HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  WINDOWPLACEMENT placement{};
  // One byte short on a valid window, so the length alone can be the reason for the failure.
  placement.length = sizeof placement - 1;
  EXPECT_FALSE(GetWindowPlacement(hwnd, &placement));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(SetWindowPlacement(hwnd, &placement));
  EXPECT_FALSE(GetWindowPlacement(hwnd, nullptr));
  // The length is put right again, which leaves the handle as the one thing wrong.
  placement.length = sizeof placement;
  EXPECT_FALSE(GetWindowPlacement(reinterpret_cast<HWND>(0x1234), &placement));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
}

}  // namespace
}  // namespace quenkar::test_support
