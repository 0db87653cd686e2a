// The system, scroll bar, dialog and frame calls with no memory to be had.
#include <string>

#include "platform/testing.h"
#include "tests/platform/out_of_memory/starved_calls.h"

namespace quenkar::test_support {
namespace {

// Starves a mixed group of calls: system metrics, text formatting, rectangle arithmetic, scroll
// bars, string resources and the message box. This helper turns its variable arguments into the
// va_list that wvsprintfA takes, and ends the list before returning the length. The large table
// works on shared rectangles that its entries change one after another, so their values and order
// decide whether a zero result means failure. Two small tests follow, for a string that really
// exists and for a message box.
int Format(char* out, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int written = wvsprintfA(out, format, arguments);
  va_end(arguments);
  return written;
}

TEST(StarvedSystem, MetricsTextFramesAndScrollBars) {
  // The two scroll styles give the window the standard bars that the SB_VERT and SB_HORZ entries
  // act on.
  const HWND window = PlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL);
  ASSERT_NE(window, nullptr);
  RECT rect{0, 0, 100, 50};
  // Overlaps rect in 20,20 to 100,50. IntersectRect returns zero for rectangles that do not meet,
  // so without an overlap a working call would look like a failure.
  const RECT other{20, 20, 200, 80};
  RECT copy{};
  RECT workArea{};
  char text[128];
  // In order: minimum 0, maximum 100, page 10, position 20. With a page set, the highest position
  // is 100 - 10 + 1 = 91, so 20 is kept as it is.
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 10, 20, 0};
  SCROLLINFO read{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  int low = 0;
  int high = 0;
  MSG msg{window, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}, 0};
  // rect must not become empty, or IsRectEmpty would count as failing. UnionRect makes it 0,0 to
  // 200,80, and SubtractRect then leaves it unchanged, because other spans neither its full width
  // nor its full height. SetScrollPos and GetScrollPos return a position for which 0 is valid, so
  // they are wrapped in Returns.
  ExpectEachSurvivesStarvation({
      {"GetSystemMetrics", [] { return GetSystemMetrics(SM_CXSCREEN) == 0; }},
      {"GetSysColor", [] { return GetSysColor(COLOR_WINDOW) == 0; }},
      {"SystemParametersInfoA",
       [&] { return !SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0); }},
      {"GetDoubleClickTime", [] { return GetDoubleClickTime() == 0; }},
      {"wsprintfA", [&] { return wsprintfA(text, "%s %d %05x", "items", 42, 255) == 0; }},
      {"wvsprintfA", [&] { return Format(text, "%-8s|%c", "left", 'x') == 0; }},
      {"LoadStringA",
       [&] { return LoadStringA(GetModuleHandleA(nullptr), 1, text, sizeof(text)) == 0; }},
      {"SetRect", [&] { return !SetRect(&rect, 0, 0, 100, 50); }},
      {"CopyRect", [&] { return !CopyRect(&copy, &rect); }},
      {"InflateRect", [&] { return !InflateRect(&copy, 2, 2); }},
      {"OffsetRect", [&] { return !OffsetRect(&copy, 3, 3); }},
      {"IntersectRect", [&] { return !IntersectRect(&copy, &rect, &other); }},
      {"PtInRect",
       [&] {
         // The point lies inside rect, which is still 0,0 to 100,50 here, so FALSE can only come
         // from the call itself.
         return !PtInRect(&rect, POINT{5, 5});
       }},
      {"EqualRect", [&] { return !EqualRect(&rect, &rect); }},
      {"IsRectEmpty", [&] { return IsRectEmpty(&rect); }},
      {"SetRectEmpty", [&] { return !SetRectEmpty(&copy); }},
      {"UnionRect", [&] { return !UnionRect(&rect, &rect, &other); }},
      {"SubtractRect", [&] { return !SubtractRect(&rect, &rect, &other); }},
      {"AdjustWindowRectEx",
       [&] { return !AdjustWindowRectEx(&rect, WS_OVERLAPPEDWINDOW, TRUE, WS_EX_CLIENTEDGE); }},
      {"AdjustWindowRect", [&] { return !AdjustWindowRect(&rect, WS_CAPTION, FALSE); }},
      {"SetScrollInfo", Returns([&] { SetScrollInfo(window, SB_VERT, &info, TRUE); })},
      {"GetScrollInfo", [&] { return !GetScrollInfo(window, SB_VERT, &read); }},
      {"SetScrollPos", Returns([&] { SetScrollPos(window, SB_HORZ, 5, TRUE); })},
      {"GetScrollPos", Returns([&] { GetScrollPos(window, SB_HORZ); })},
      {"SetScrollRange", [&] { return !SetScrollRange(window, SB_HORZ, 0, 50, TRUE); }},
      {"GetScrollRange", [&] { return !GetScrollRange(window, SB_HORZ, &low, &high); }},
      {"ShowScrollBar", [&] { return !ShowScrollBar(window, SB_HORZ, FALSE); }},
      {"EnableScrollBar", Returns([&] { EnableScrollBar(window, SB_VERT, ESB_DISABLE_BOTH); })},
      {"IsDialogMessageA", Returns([&] { IsDialogMessageA(window, &msg); })},
      {"MessageBeep", [] { return !MessageBeep(MB_OK); }},
      {"WinHelpA", Returns([&] { WinHelpA(window, "help.hlp", HELP_CONTENTS, 0); })},
  });
}

// String tables come in blocks of 16, and block 1 holds strings 0 to 15. The bytes give string 0 a
// length of 0, then string 1 a length of 2 followed by its two UTF-16 characters.
TEST(StarvedSystem, StringResources) {
  // String 1 of block 1: "Hi".
  ASSERT_TRUE(testing::AddResource(RT_STRING, MAKEINTRESOURCEA(1), {0, 0, 2, 0, 'H', 0, 'i', 0}));
  // Starts out empty, so after a failure the check can tell that nothing was left in the buffer.
  char text[8] = "";
  ExpectEachSurvivesStarvation({
      {"LoadStringA", [&] { return LoadStringA(GetModuleHandleA(nullptr), 1, text, 8) == 0; },
       [&](bool failed) { return std::string(text) == (failed ? "" : "Hi"); }},
  });
}

TEST(StarvedSystem, AMessageBoxThatCannotBeShownFails) {
  const HWND owner = PlainWindow();
  // A box that was shown returns the identifier of the button that closed it, and those are not
  // zero, so 0 is left to mean that it could not be shown.
  ExpectEachSurvivesStarvation({
      {"MessageBoxA", [&] { return MessageBoxA(owner, "Text", "Caption", MB_OKCANCEL) == 0; }},
  });
}

}  // namespace
}  // namespace quenkar::test_support
