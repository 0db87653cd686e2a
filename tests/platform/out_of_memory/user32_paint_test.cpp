// The painting calls with no memory to be had: update regions, window DCs and their drawing.
#include "tests/platform/out_of_memory/starved_calls.h"

namespace quenkar::test_support {
namespace {

// Walks one window through an update cycle with memory refused: invalidate, query, validate,
// invalidate again, paint, then draw and scroll through a DC. The order carries meaning, because
// GetUpdateRect also returns zero for an empty update region and so needs the invalidation before
// it. BeginPaint likewise fills the structure that EndPaint takes.
TEST(StarvedPaint, UpdateRegionsAndWindowDCs) {
  const HWND window = PlainWindow();
  ASSERT_NE(window, nullptr);
  // Delivers any paint still pending, before the entries start to invalidate the window
  // themselves.
  UpdateWindow(window);
  const RECT part{5, 5, 60, 40};
  const HRGN region = CreateEllipticRgn(0, 0, 80, 50);
  // GetUpdateRgn and the scroll calls write into a region that already exists, so an empty one is
  // made for them to fill.
  const HRGN update = CreateRectRgn(0, 0, 0, 0);
  const HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  // Held across the whole table for the drawing entries, and given back by the last one.
  const HDC held = GetDC(window);
  RECT rect{};
  PAINTSTRUCT paint{};
  ExpectEachSurvivesStarvation({
      {"InvalidateRect", [&] { return !InvalidateRect(window, &part, TRUE); }},
      {"InvalidateRgn", [&] { return !InvalidateRgn(window, region, FALSE); }},
      {"GetUpdateRect", [&] { return !GetUpdateRect(window, &rect, FALSE); }},
      {"GetUpdateRgn", [&] { return GetUpdateRgn(window, update, FALSE) == ERROR; }},
      {"ValidateRgn", [&] { return !ValidateRgn(window, region); }},
      {"ValidateRect", [&] { return !ValidateRect(window, &part); }},
      {"RedrawWindow",
       [&] { return !RedrawWindow(window, &part, nullptr, RDW_INVALIDATE | RDW_ERASE); }},
      {"UpdateWindow", [&] { return !UpdateWindow(window); }},
      {"BeginPaint", [&] { return BeginPaint(window, &paint) == nullptr; }},
      {"EndPaint", [&] { return !EndPaint(window, &paint); }},
      {"GetDC", [&] { return GetDC(window) == nullptr; }},
      {"GetWindowDC", [&] { return GetWindowDC(window) == nullptr; }},
      {"GetDCEx", [&] { return GetDCEx(window, region, DCX_INTERSECTRGN | DCX_CACHE) == nullptr; }},
      {"WindowFromDC", [&] { return WindowFromDC(held) == nullptr; }},
      {"FillRect", [&] { return FillRect(held, &part, brush) == 0; }},
      {"FrameRect", [&] { return FrameRect(held, &part, brush) == 0; }},
      {"InvertRect", [&] { return !InvertRect(held, &part); }},
      {"ScrollDC", [&] { return !ScrollDC(held, 4, 3, nullptr, nullptr, update, &rect); }},
      {"ScrollWindow", [&] { return !ScrollWindow(window, 0, 5, nullptr, nullptr); }},
      {"ScrollWindowEx",
       [&] {
         // ERROR is 0, while an empty update region gives NULLREGION, which is 1, so a scroll that
         // uncovers nothing is not mistaken for a failure. SW_ERASE works only together with
         // SW_INVALIDATE.
         return ScrollWindowEx(window, 5, 0, nullptr, nullptr, update, &rect,
                               SW_INVALIDATE | SW_ERASE) == ERROR;
       }},
      {"ReleaseDC", [&] { return ReleaseDC(window, held) == 0; }},
  });
  DeleteObject(region);
  DeleteObject(update);
  DeleteObject(brush);
}

}  // namespace
}  // namespace quenkar::test_support
