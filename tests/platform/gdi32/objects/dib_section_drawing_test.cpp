// What each drawing call paints on a DIB section is in its bits when the call returns: the
// write-back looks only at the rows drawing reports, so every way of drawing is tried here.
#include <cstring>
#include <functional>
#include <vector>

#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Runs GDI drawing calls on a DC that has a 24-bit DIB section selected and compares the section's
// memory with the picture that a blit from the same DC gives. One DC, pen, brush and set of source
// objects serve the whole table, while the bits are refilled before each case so that no earlier
// drawing remains. ShownRows fetches the picture in the section's own row layout, which lets a
// plain memcmp decide. The program's objects are released after the loop, since the cases hold
// references to them.
constexpr int kWidth = 40;
constexpr int kHeight = 32;

struct DrawCase {
  const char* name;
  // Receives the DC that the section is selected into.
  std::function<void(HDC)> draw;
};

// The section's rows as the surface shows them, read through a blit onto a device bitmap.
std::vector<BYTE> ShownRows(HDC section) {
  // The picture passes through a separate device bitmap, so the comparison does not simply read
  // the section's memory twice.
  MemoryCanvas shown(kWidth, kHeight, RGB(0, 0, 0));
  BitBlt(shown.dc(), 0, 0, kWidth, kHeight, section, 0, 0, SRCCOPY);
  BITMAPINFO info{};
  // The depth and the positive height match the section's header, so both buffers run bottom row
  // first with the same byte order.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, kHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  // A row is 40 * 3 = 120 bytes, already a multiple of 4, so the rounding adds nothing and 32 rows
  // take 3840 bytes.
  std::vector<BYTE> rows(std::size_t((kWidth * 3 + 3) / 4 * 4) * kHeight);
  GetDIBits(shown.dc(), shown.bitmap(), 0, kHeight, rows.data(), &info, DIB_RGB_COLORS);
  return rows;
}

TEST(DibSectionDrawing, EveryDrawingCallReachesTheBits) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, kHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(section, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, section);
  // Neither handle is kept in a variable; the cleanup gets both back from SelectObject.
  SelectObject(dc, CreatePen(PS_SOLID, 3, RGB(200, 10, 10)));
  SelectObject(dc, CreateSolidBrush(RGB(10, 200, 10)));
  SetTextColor(dc, RGB(10, 10, 200));

  MemoryCanvas source(kWidth, kHeight, RGB(90, 60, 30));
  HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(250, 250, 0));
  HRGN region = CreateEllipticRgn(4, 18, 30, 30);
  HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
  ImageList_AddIcon(list, icon);
  // One 24-bit pixel in blue, green, red order, plus a byte that pads the row to 4.
  const BYTE dibPixels[4] = {0x11, 0x22, 0x33, 0};
  BITMAPINFO one{};
  one.bmiHeader = {sizeof(BITMAPINFOHEADER), 1, 1, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  const POINT shape[] = {{2, 30}, {20, 22}, {38, 31}};

  // The lambdas capture by reference, so the hatch, region, icon, list and source must stay alive
  // until the loop has ended.
  const DrawCase cases[] = {
      {"FillRect",
       [&](HDC d) {
         RECT r{3, 25, 9, 28};
         FillRect(d, &r, hatch);
       }},
      {"FrameRect",
       [&](HDC d) {
         RECT r{5, 20, 30, 31};
         FrameRect(d, &r, hatch);
       }},
      {"InvertRect",
       [](HDC d) {
         RECT r{0, 29, 40, 30};
         InvertRect(d, &r);
       }},
      {"PatBlt", [](HDC d) { PatBlt(d, 1, 26, 10, 3, PATINVERT); }},
      {"Rectangle", [](HDC d) { Rectangle(d, 8, 21, 20, 30); }},
      {"RoundRect", [](HDC d) { RoundRect(d, 2, 19, 38, 31, 9, 9); }},
      {"Ellipse", [](HDC d) { Ellipse(d, 10, 22, 36, 32); }},
      {"Pie", [](HDC d) { Pie(d, 0, 16, 24, 32, 0, 16, 24, 32); }},
      {"Chord", [](HDC d) { Chord(d, 14, 18, 40, 32, 40, 18, 14, 32); }},
      {"Arc", [](HDC d) { Arc(d, 3, 17, 37, 31, 37, 17, 3, 17); }},
      {"Polygon", [&](HDC d) { Polygon(d, shape, 3); }},
      {"Polyline", [&](HDC d) { Polyline(d, shape, 3); }},
      {"PolyBezier",
       [](HDC d) {
         // The third point lies at y 40, below the section's 32 rows, so the curve is computed
         // from a control point off the bitmap.
         const POINT p[] = {{0, 31}, {10, 10}, {30, 40}, {39, 20}};
         PolyBezier(d, p, 4);
       }},
      {"LineTo",
       [](HDC d) {
         MoveToEx(d, 0, 23, nullptr);
         LineTo(d, 39, 27);
       }},
      {"SetPixel", [](HDC d) { SetPixel(d, 30, 31, RGB(1, 2, 3)); }},
      {"TextOutA", [](HDC d) { TextOutA(d, 2, 18, "Wg", 2); }},
      {"ExtTextOutA opaque",
       [](HDC d) {
         // The text starts at y 19, one row above the filled rectangle, and without ETO_CLIPPED it
         // is not cut to that rectangle. The rows touched are therefore those of both together.
         RECT r{20, 20, 39, 31};
         ExtTextOutA(d, 21, 19, ETO_OPAQUE, &r, "Q", 1, nullptr);
       }},
      {"DrawTextA",
       [](HDC d) {
         RECT r{0, 20, 40, 32};
         DrawTextA(d, "jy", -1, &r, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
       }},
      {"BitBlt", [&](HDC d) { BitBlt(d, 5, 24, 12, 6, source.dc(), 0, 0, SRCCOPY); }},
      {"StretchBlt",
       [&](HDC d) { StretchBlt(d, 0, 20, 40, 12, source.dc(), 0, 0, 4, 4, SRCINVERT); }},
      {"StretchDIBits",
       [&](HDC d) {
         // A single source pixel is stretched over 9 x 4 pixels, covering rows 27 to 30.
         StretchDIBits(d, 7, 27, 9, 4, 0, 0, 1, 1, dibPixels, &one, DIB_RGB_COLORS, SRCCOPY);
       }},
      {"SetDIBitsToDevice",
       [&](HDC d) {
         SetDIBitsToDevice(d, 33, 30, 1, 1, 0, 0, 0, 1, dibPixels, &one, DIB_RGB_COLORS);
       }},
      {"SetDIBits", [&](HDC) { SetDIBits(dc, section, 2, 1, dibPixels, &one, DIB_RGB_COLORS); }},
      {"FillRgn", [&](HDC d) { FillRgn(d, region, hatch); }},
      {"PaintRgn", [&](HDC d) { PaintRgn(d, region); }},
      {"FrameRgn", [&](HDC d) { FrameRgn(d, region, hatch, 2, 2); }},
      {"InvertRgn", [&](HDC d) { InvertRgn(d, region); }},
      {"DrawIconEx", [&](HDC d) { DrawIconEx(d, 20, 17, icon, 16, 16, 0, nullptr, DI_NORMAL); }},
      {"ImageList_Draw", [&](HDC d) { ImageList_Draw(list, 0, d, 3, 18, ILD_NORMAL); }},
      {"ScrollDC",
       [](HDC d) {
         RECT r{0, 16, 40, 32};
         ScrollDC(d, 3, 2, &r, &r, nullptr, nullptr);
       }},
  };
  for (const DrawCase& c : cases) {
    // A row the write-back missed keeps the program's grey in the bits.
    std::memset(bits, 0xC8, std::size_t(kHeight) * ((kWidth * 3 + 3) / 4 * 4));
    c.draw(dc);
    const std::vector<BYTE> shown = ShownRows(dc);
    // Rows have no padding at this width, so every byte compared belongs to a pixel.
    EXPECT_EQ(std::memcmp(bits, shown.data(), shown.size()), 0) << c.name;
  }

  ImageList_Destroy(list);
  DeleteObject(region);
  DeleteObject(hatch);
  // Selecting a stock pen returns the pen created above, which can be deleted now that the DC no
  // longer uses it. The brush is handled the same way.
  DeleteObject(SelectObject(dc, GetStockObject(BLACK_PEN)));
  DeleteObject(SelectObject(dc, GetStockObject(WHITE_BRUSH)));
  // The section must leave the DC before it is deleted, and `bits` is dead once it is gone.
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(section);
}

}  // namespace
}  // namespace quenkar::test_support
