// The non-client mouse and the system keys through DefaultWindowProcA: caption buttons tracked
// to their release, move and size loops, Alt+F4 and the keyboard menu.
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using ::testing::ElementsAre;
using NonClientInputTest = WindowTest;

// The demonstration form at (455, 387), 370 x 250: close button near (811, 400).
HWND DemonstrationForm() {
  // The tests use fixed screen points that follow from this rectangle. Its right edge is at 455 +
  // 370 = 825, so (811, 400) is 14 pixels in from the right and 13 below the top; moving or
  // resizing the form means changing those points too.
  return CreateWindowExA(0x00010000, kTestClass, "", 0x16CF0000, 455, 387, 370, 250, nullptr,
                         nullptr, nullptr, nullptr);
}

// Non-client mouse messages carry screen coordinates. The client messages posted in these tests
// are packed with MAKELPARAM directly because theirs count from the client area's corner.
LPARAM Screen(int x, int y) {
  return MAKELPARAM(x, y);
}

TEST_F(NonClientInputTest, CloseButtonPressedAloneClosesAfterTheCaptureIsGone) {
  const HWND form = DemonstrationForm();
  // Starts as true so that the check below fails if WM_SYSCOMMAND never arrives.
  bool captureDuringCommand = true;
  Handle([&](HWND h, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (h == form && message == WM_SYSCOMMAND) captureDuringCommand = GetCapture() != nullptr;
    return std::nullopt;
  });
  testing::StartJournal();
  // No release is waiting in the queue, and the press alone must then count as a full click. The
  // call returns only when tracking is over and the command has been carried out.
  SendMessageA(form, WM_NCLBUTTONDOWN, HTCLOSE, Screen(811, 400));
  EXPECT_FALSE(IsWindow(form));
  EXPECT_FALSE(captureDuringCommand);
  // The listed messages are left out, as painting and icon requests may fall in between without
  // mattering to the order checked here.
  std::vector<std::string> names =
      NamesFor(form, {WM_NCPAINT, WM_GETICON, WM_PAINT, WM_ERASEBKGND});
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names[0], "WM_NCLBUTTONDOWN");
  EXPECT_EQ(names[1], "WM_CAPTURECHANGED");
  EXPECT_EQ(names[2], "WM_SYSCOMMAND");
  EXPECT_EQ(names[3], "WM_CLOSE");
  const auto command = FirstOf(form, WM_SYSCOMMAND);
  EXPECT_EQ(command->wParam, static_cast<WPARAM>(SC_CLOSE));
}

TEST_F(NonClientInputTest, QuickSecondPressOnTheCloseButtonClosesAgain) {
  const HWND form = DemonstrationForm();
  int closes = 0;
  Handle([&](HWND h, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Counts the message and returns 0 as its result, so the default handling does not destroy the
    // form and the second click still has a target.
    if (h == form && message == WM_CLOSE) return ++closes, 0;
    return std::nullopt;
  });
  // Both clicks hit the same point with no time between them, so the second press may arrive as a
  // double click. It must work the button just like the first.
  testing::ClickMouse(testing::MouseButton::Left, {811, 400});
  testing::ClickMouse(testing::MouseButton::Left, {811, 400});
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ(closes, 2);
}

TEST_F(NonClientInputTest, ReleaseOutsideTheButtonDoesNothing) {
  const HWND form = DemonstrationForm();
  // Posted before the press is sent, because SendMessageA does not return until the button is
  // released: the tracking inside it has to find this message already in the queue.
  PostMessageA(form, WM_LBUTTONUP, 0, MAKELPARAM(100, 100));  // over the client area
  testing::StartJournal();
  SendMessageA(form, WM_NCLBUTTONDOWN, HTCLOSE, Screen(811, 400));
  EXPECT_TRUE(IsWindow(form));
  EXPECT_EQ(FirstOf(form, WM_SYSCOMMAND), std::nullopt);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(NonClientInputTest, CaptionButtonsAndTheirDisabledStates) {
  const HWND form = DemonstrationForm();
  SendMessageA(form, WM_NCLBUTTONDOWN, HTMAXBUTTON, Screen(793, 400));
  EXPECT_TRUE(IsZoomed(form));
  RECT r;
  GetWindowRect(form, &r);
  // The middle of the maximise button counted from the right: frame 4, gap 2, close button 16, gap
  // 2, then half a button. The same sum on the normal form gives 825 - 32 = 793, the point used
  // above; the minimise button follows 16 further left at 777, without a gap.
  const int maxX = r.right - 4 - 2 - 16 - 2 - 8;
  SendMessageA(form, WM_NCLBUTTONDOWN, HTMAXBUTTON, Screen(maxX, r.top + 12));
  EXPECT_FALSE(IsZoomed(form));
  SendMessageA(form, WM_NCLBUTTONDOWN, HTMINBUTTON, Screen(777, 400));
  EXPECT_TRUE(IsIconic(form));

  ASSERT_NE(RegisterTestClass({.name = "NoClose", .style = CS_NOCLOSE}), 0);
  // Has the same rectangle as the form, so (811, 400) is again on the close button. The press must
  // be swallowed without closing and without leaving the mouse captured.
  const HWND noClose = CreateWindowExA(0, "NoClose", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 455, 387,
                                       370, 250, nullptr, nullptr, nullptr, nullptr);
  SendMessageA(noClose, WM_NCLBUTTONDOWN, HTCLOSE, Screen(811, 400));
  EXPECT_TRUE(IsWindow(noClose));
  EXPECT_EQ(GetCapture(), nullptr);
}

// A minimised window is its caption with restore, maximise and close buttons, each drawn and
// working as its system menu says.
TEST_F(NonClientInputTest, MinimisedCaptionHasRestoreMaximiseAndCloseButtons) {
  const HWND form = DemonstrationForm();
  ShowWindow(form, SW_MINIMIZE);
  RECT r;
  GetWindowRect(form, &r);
  // The positions below are only right for this width, so the test stops here if it differs.
  ASSERT_EQ(r.right - r.left, 160);
  // Turns a point counted from the window's corner into the screen position the messages need. The
  // rectangle stays valid for the later presses because the window is still minimised then.
  const auto at = [&](int x, int y) { return MAKELPARAM(r.left + x, r.top + y); };
  // The restore button stands in the minimise button's place and reports the same hit code,
  // HTMINBUTTON.
  const struct {
    int x;
    LRESULT hit;
  } spots[] = {{60, HTCAPTION}, {112, HTMINBUTTON}, {128, HTMAXBUTTON}, {146, HTCLOSE}};
  for (const auto& spot : spots)
    EXPECT_EQ(SendMessageA(form, WM_NCHITTEST, 0, at(spot.x, 12)), spot.hit) << spot.x;
  const COLORREF ink = GetSysColor(COLOR_BTNTEXT), face = GetSysColor(COLOR_3DFACE);
  EXPECT_EQ(testing::WindowPixel(form, 112, 7), ink);    // the restore glyph's top bar
  EXPECT_EQ(testing::WindowPixel(form, 111, 14), face);  // where a minimise bar would be
  EXPECT_EQ(testing::WindowPixel(form, 146, 11), ink);   // the cross's middle

  // While the command is greyed, the glyph loses its text colour and a press changes nothing. Once
  // it is enabled again, the very same press restores the window, so the menu state alone makes
  // the difference.
  EnableMenuItem(GetSystemMenu(form, FALSE), SC_RESTORE, MF_BYCOMMAND | MF_GRAYED);
  SendMessageA(form, WM_NCPAINT, 1, 0);
  EXPECT_NE(testing::WindowPixel(form, 112, 7), ink);
  SendMessageA(form, WM_NCLBUTTONDOWN, HTMINBUTTON, at(112, 12));
  EXPECT_TRUE(IsIconic(form));
  EnableMenuItem(GetSystemMenu(form, FALSE), SC_RESTORE, MF_BYCOMMAND | MF_ENABLED);
  SendMessageA(form, WM_NCLBUTTONDOWN, HTMINBUTTON, at(112, 12));
  EXPECT_FALSE(IsIconic(form));
}

TEST_F(NonClientInputTest, CaptionDragMovesTheWindow) {
  const HWND form = DemonstrationForm();
  // Move and release are queued first, for the move loop that runs inside the SendMessageA below.
  // Their y is negative because the caption lies above the client area.
  PostMessageA(form, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, -10));
  PostMessageA(form, WM_LBUTTONUP, 0, MAKELPARAM(100, -10));
  testing::StartJournal();
  SendMessageA(form, WM_NCLBUTTONDOWN, HTCAPTION, Screen(600, 400));
  // The client origin is (459, 410): (100, -10) is the screen point (559, 400).
  RECT r;
  GetWindowRect(form, &r);
  // The press was at x = 600 and the release at 559, so the window moves 41 to the left. Both
  // points have y = 400, so its top stays.
  EXPECT_EQ(r.left, 455 - 41);
  EXPECT_EQ(r.top, 387);
  const std::vector<std::string> names = NamesFor(form, {WM_NCPAINT, WM_GETICON, WM_GETMINMAXINFO});
  EXPECT_EQ(names[1], "WM_SYSCOMMAND");
  // The low bits of the command carry the hit code of the part that was pressed.
  EXPECT_EQ(FirstOf(form, WM_SYSCOMMAND)->wParam, static_cast<WPARAM>(SC_MOVE + HTCAPTION));
  EXPECT_TRUE(FirstOf(form, WM_ENTERSIZEMOVE));
  EXPECT_TRUE(FirstOf(form, WM_EXITSIZEMOVE));
  EXPECT_TRUE(FirstOf(form, WM_MOVE));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(NonClientInputTest, EdgeDragSizesWithinTheTrackingLimits) {
  const HWND form = DemonstrationForm();
  // With the client origin at (459, 410), this is x = 259 on the screen. Following the mouse from
  // 824 would make the width 370 - 565, below zero, so the size has to stop at the minimum while
  // the left edge stays put.
  PostMessageA(form, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-200, 50));  // far left of the client
  PostMessageA(form, WM_LBUTTONUP, 0, MAKELPARAM(-200, 50));
  SendMessageA(form, WM_NCLBUTTONDOWN, HTRIGHT, Screen(824, 500));
  RECT r;
  GetWindowRect(form, &r);
  EXPECT_EQ(r.left, 455);
  EXPECT_EQ(r.right - r.left, 112);  // the minimum tracking width
}

TEST_F(NonClientInputTest, AltF4PostsTheCloseCommandToTheTopLevelWindow) {
  const HWND form = DemonstrationForm();
  const HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, form, {0, 0, 10, 10});
  // Bit 29 of lParam says that Alt is held. The key goes to the child, but the command must reach
  // the form around it, and it is posted, so it has to be taken from the queue.
  SendMessageA(child, WM_SYSKEYDOWN, VK_F4, 1 << 29);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, form);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_SYSCOMMAND));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(SC_CLOSE));
  EXPECT_EQ(msg.lParam, -1);
}

TEST_F(NonClientInputTest, AltAloneOpensTheKeyboardMenu) {
  const HWND form = DemonstrationForm();
  testing::StartJournal();
  SendMessageA(form, WM_SYSKEYDOWN, VK_MENU, 1 << 29);
  // The two top bits mark a key that was down and is now being released.
  SendMessageA(form, WM_SYSKEYUP, VK_MENU, 0xC0000000);
  const auto command = FirstOf(form, WM_SYSCOMMAND);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->wParam, static_cast<WPARAM>(SC_KEYMENU));
  EXPECT_EQ(command->lParam, 0);

  // Starting the journal again drops the earlier records; otherwise the command from the first
  // part would be found here. Another key between pressing and releasing Alt means that Alt was
  // not used alone, so no menu command follows.
  testing::StartJournal();
  SendMessageA(form, WM_SYSKEYDOWN, VK_MENU, 1 << 29);
  SendMessageA(form, WM_SYSKEYDOWN, 'X', 1 << 29);
  SendMessageA(form, WM_SYSKEYUP, VK_MENU, 0xC0000000);
  EXPECT_EQ(FirstOf(form, WM_SYSCOMMAND), std::nullopt);

  testing::StartJournal();
  SendMessageA(form, WM_SYSCHAR, 'f', 1 << 29);
  // For a letter the command carries the character in lParam, where Alt alone gives 0.
  EXPECT_EQ(FirstOf(form, WM_SYSCOMMAND)->lParam, 'f');
}

}  // namespace
}  // namespace quenkar::test_support
