// The test interface's view of the screen: composition in z-order and BMP snapshots.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Fills the whole window, frame included, through a window DC. The 1000 by 1000 rectangle is
// larger than any window here and is cut to the window by the DC.
void Paint(HWND hwnd, COLORREF color) {
  HDC dc = GetWindowDC(hwnd);
  HBRUSH brush = CreateSolidBrush(color);
  const RECT all{0, 0, 1000, 1000};
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  ReleaseDC(hwnd, dc);
}

TEST(Screen, ComposesVisibleWindowsInZOrderOverTheDesktop) {
  HWND bottom = PlaceWindow(nullptr, {10, 10, 30, 30}, {10, 10, 30, 30}, WS_VISIBLE);
  HWND top = PlaceWindow(nullptr, {20, 20, 40, 40}, {20, 20, 40, 40}, WS_VISIBLE);  // placed last
  HWND hidden = PlaceWindow(nullptr, {0, 0, 50, 50}, {0, 0, 50, 50}, 0);
  Paint(bottom, RGB(255, 0, 0));
  Paint(top, RGB(0, 0, 255));
  // Writes white straight into all 50 × 50 = 2500 pixels of the hidden window. It covers every
  // point probed inside the screen up to (35, 35), so composing it by mistake would show.
  WindowObject(hidden).surface->pixels.assign(2500, 0x00FFFFFF);
  EXPECT_EQ(testing::ScreenPixel(5, 5), GetSysColor(COLOR_DESKTOP));
  EXPECT_EQ(testing::ScreenPixel(15, 15), RGB(255, 0, 0));
  // The point (25, 25) lies in the overlap (20, 20)-(30, 30), where the window placed last wins.
  EXPECT_EQ(testing::ScreenPixel(25, 25), RGB(0, 0, 255));
  EXPECT_EQ(testing::ScreenPixel(35, 35), RGB(0, 0, 255));
  EXPECT_EQ(testing::ScreenPixel(-1, 0), CLR_INVALID);
  EXPECT_EQ(testing::ScreenPixel(1280, 0), CLR_INVALID);
  EXPECT_EQ(testing::WindowPixel(hidden, 1, 1),
            RGB(255, 255, 255));  // hidden windows still have pixels
  // The window is 20 wide, so x = 20 is the first column past its right edge.
  EXPECT_EQ(testing::WindowPixel(top, 20, 0), CLR_INVALID);
  EXPECT_EQ(testing::WindowPixel(nullptr, 0, 0), CLR_INVALID);
}

TEST(Screen, LayeredWindowsBlendAndDropTheirColourKey) {
  HWND below = PlaceWindow(nullptr, {0, 0, 10, 10}, {0, 0, 10, 10}, WS_VISIBLE);
  HWND above = PlaceWindow(nullptr, {0, 0, 10, 10}, {0, 0, 10, 10}, WS_VISIBLE);
  Paint(below, RGB(0, 0, 200));
  Paint(above, RGB(100, 0, 0));
  HDC dc = GetDC(above);
  SetPixel(dc, 1, 1, RGB(1, 2, 3));
  ReleaseDC(above, dc);
  layer::Window& top = WindowObject(above);
  // The layered state is set directly on the window object after painting, so it affects only how
  // the finished pixels are composed.
  top.exStyle |= WS_EX_LAYERED;
  top.layeredFlags = LWA_ALPHA | LWA_COLORKEY;
  top.layeredAlpha = 51;  // a fifth
  top.layeredColorKey = RGB(1, 2, 3);
  // Alpha 51 of 255 gives 100 × 51 / 255 = 20 red from above and 200 × 204 / 255 = 160 blue from
  // below.
  EXPECT_EQ(testing::ScreenPixel(5, 5), RGB(20, 0, 160));
  // The pixel in the key colour is left out altogether, so the window below shows at full
  // strength, unblended.
  EXPECT_EQ(testing::ScreenPixel(1, 1), RGB(0, 0, 200));
  const std::string path = ::testing::TempDir() + "quenkar_layered.bmp";
  ASSERT_TRUE(testing::SaveScreenBitmap(path));
  std::remove(path.c_str());
}

TEST(Screen, ClientPixelCountsFromTheClientArea) {
  // The client area starts 3 right and 4 down from the window's corner, so client (0, 0) and
  // window (3, 4) must be the same pixel.
  HWND window = PlaceWindow(nullptr, {0, 0, 20, 20}, {3, 4, 17, 16}, WS_VISIBLE);
  HDC dc = GetDC(window);
  SetPixel(dc, 0, 0, RGB(1, 2, 3));
  ReleaseDC(window, dc);
  EXPECT_EQ(testing::ClientPixel(window, 0, 0), RGB(1, 2, 3));
  EXPECT_EQ(testing::WindowPixel(window, 3, 4), RGB(1, 2, 3));
}

TEST(Screen, SavesA24BitBitmapFile) {
  // A 5 by 3 screen keeps the file small enough to work out by hand: 54 header bytes and three
  // rows of 16, 102 in all.
  testing::SetScreenSize(5, 3);
  HWND window = PlaceWindow(nullptr, {1, 1, 3, 2}, {1, 1, 3, 2}, WS_VISIBLE);
  Paint(window, RGB(10, 20, 30));
  const std::string path = ::testing::TempDir() + "quenkar_screen.bmp";
  ASSERT_TRUE(testing::SaveScreenBitmap(path));
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  ASSERT_EQ(file.size(), 54u + 3 * 16);  // rows of 15 bytes padded to 16
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  // Byte 28 of a BMP file holds the low byte of the bits per pixel.
  EXPECT_EQ(file[28], 24);
  // Row y = 1 is the middle one of three, stored second; pixel x = 1 is B G R 30 20 10.
  const std::size_t at = 54 + 16 + 3;
  EXPECT_EQ(file[at], 30);
  EXPECT_EQ(file[at + 1], 20);
  EXPECT_EQ(file[at + 2], 10);
  const std::string windowPath = ::testing::TempDir() + "quenkar_window.bmp";
  EXPECT_TRUE(testing::SaveWindowBitmap(window, windowPath));
  EXPECT_FALSE(testing::SaveWindowBitmap(nullptr, windowPath));
  EXPECT_FALSE(testing::SaveScreenBitmap("/nonexistent-dir/x.bmp"));
  std::remove(path.c_str());
  std::remove(windowPath.c_str());
}

}  // namespace
}  // namespace quenkar::test_support
