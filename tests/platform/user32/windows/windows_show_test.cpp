// ShowWindow: show, hide, minimise, maximise and restore, with their messages and end states.
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ShowTest = WindowTest;

// One ShowWindow call on a new hidden window after some preparing commands. The expected result is
// whether the window was visible before the call, not whether the call succeeded.
struct ShowCase {
  const char* name;
  std::vector<int> before;  // commands applied before recording
  int command;
  BOOL expectedResult;
  std::vector<std::string> expected;  // WM_GETTEXT & co. left out
};

TEST_F(ShowTest, EachCommandSendsItsSequence) {
  // A window's first show ends with WM_SIZE and then WM_MOVE, held back since creation. In
  // "minimise hidden" they follow the WM_MOVE and WM_SIZE of the minimising itself, which is why
  // both names appear twice. Maximising asks for WM_GETMINMAXINFO once before WM_WINDOWPOSCHANGING
  // and once after it.
  const ShowCase cases[] = {
      {"show hidden",
       {},
       SW_SHOW,
       FALSE,
       {"WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_ERASEBKGND", "WM_ACTIVATEAPP", "WM_NCACTIVATE",
        "WM_ACTIVATE", "WM_SETFOCUS", "WM_WINDOWPOSCHANGED", "WM_SIZE", "WM_MOVE"}},
      {"show visible", {SW_SHOW}, SW_SHOW, TRUE, {}},
      {"hide hidden", {}, SW_HIDE, FALSE, {}},
      {"hide visible",
       {SW_SHOW},
       SW_HIDE,
       TRUE,
       {"WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED", "WM_NCACTIVATE",
        "WM_ACTIVATE", "WM_KILLFOCUS", "WM_ACTIVATEAPP"}},
      {"minimise visible",
       {SW_SHOW},
       SW_MINIMIZE,
       TRUE,
       {"WM_WINDOWPOSCHANGING", "WM_GETMINMAXINFO", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED",
        "WM_MOVE", "WM_SIZE", "WM_KILLFOCUS"}},
      {"minimise hidden",
       {},
       SW_MINIMIZE,
       FALSE,
       {"WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_GETMINMAXINFO", "WM_NCCALCSIZE",
        "WM_WINDOWPOSCHANGED", "WM_MOVE", "WM_SIZE", "WM_SIZE", "WM_MOVE"}},
      {"restore minimised",
       {SW_SHOW, SW_MINIMIZE},
       SW_RESTORE,
       TRUE,
       {"WM_QUERYOPEN", "WM_WINDOWPOSCHANGING", "WM_GETMINMAXINFO", "WM_NCCALCSIZE",
        "WM_WINDOWPOSCHANGED", "WM_MOVE", "WM_SIZE", "WM_SETFOCUS"}},
      {"maximise visible",
       {SW_SHOW},
       SW_SHOWMAXIMIZED,
       TRUE,
       {"WM_GETMINMAXINFO", "WM_WINDOWPOSCHANGING", "WM_GETMINMAXINFO", "WM_NCCALCSIZE",
        "WM_WINDOWPOSCHANGED", "WM_MOVE", "WM_SIZE"}},
      {"show hidden without activation",
       {},
       SW_SHOWNA,
       FALSE,
       {"WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_ERASEBKGND", "WM_WINDOWPOSCHANGED", "WM_SIZE",
        "WM_MOVE"}},
      {"show hidden without activation, older form",
       {},
       SW_SHOWNOACTIVATE,
       FALSE,
       {"WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_ERASEBKGND", "WM_WINDOWPOSCHANGED", "WM_SIZE",
        "WM_MOVE"}},
      {"show hidden normally",
       {},
       SW_SHOWNORMAL,
       FALSE,
       {"WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_ERASEBKGND", "WM_ACTIVATEAPP", "WM_NCACTIVATE",
        "WM_ACTIVATE", "WM_SETFOCUS", "WM_WINDOWPOSCHANGED", "WM_SIZE", "WM_MOVE"}},
      {"minimise visible without activation change",  // a minimised window keeps no focus
       {SW_SHOW},
       SW_SHOWMINNOACTIVE,
       TRUE,
       {"WM_WINDOWPOSCHANGING", "WM_GETMINMAXINFO", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED",
        "WM_MOVE", "WM_SIZE", "WM_KILLFOCUS"}},
      {"restore maximised",
       {SW_SHOW, SW_SHOWMAXIMIZED},
       SW_RESTORE,
       TRUE,
       {"WM_WINDOWPOSCHANGING", "WM_GETMINMAXINFO", "WM_NCCALCSIZE", "WM_WINDOWPOSCHANGED",
        "WM_MOVE", "WM_SIZE"}},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW);
    // These run before the journal starts, so their messages are not compared.
    for (int command : c.before) ShowWindow(hwnd, command);
    testing::StartJournal();
    // A BOOL may be any nonzero value for true, so both sides are reduced to a plain truth value
    // first.
    EXPECT_EQ(ShowWindow(hwnd, c.command) != FALSE, c.expectedResult != FALSE);
    EXPECT_THAT(NamesFor(hwnd, {WM_GETTEXT, WM_GETICON, WM_NCPAINT}), ElementsAreArray(c.expected));
    testing::StopJournal();
    // A window left behind could take or give up activation in the next case and change its
    // messages.
    DestroyWindow(hwnd);
  }
}

TEST_F(ShowTest, StateFollowsTheCommands) {
  const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW, nullptr, {100, 100, 400, 300});
  ShowWindow(hwnd, SW_SHOW);
  EXPECT_EQ(GetActiveWindow(), hwnd);
  EXPECT_EQ(GetFocus(), hwnd);

  testing::StartJournal();
  // Minimising leaves the window visible and active but takes the focus from it, and its client
  // area shrinks to nothing.
  ShowWindow(hwnd, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(hwnd));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetActiveWindow(), hwnd);  // nobody else can take it
  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 0);
  EXPECT_EQ(client.bottom, 0);
  EXPECT_EQ(FirstOf(hwnd, WM_SIZE)->wParam, static_cast<WPARAM>(SIZE_MINIMIZED));

  testing::StartJournal();
  // This goes straight from minimised to maximised, with no restore between.
  ShowWindow(hwnd, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(IsZoomed(hwnd));
  EXPECT_FALSE(IsIconic(hwnd));
  RECT r;
  GetWindowRect(hwnd, &r);
  // The maximised window hangs its frame of 4 over each edge, so it starts at -4 and is 1280 + 2 *
  // 4 = 1288 wide.
  EXPECT_EQ(r.left, -4);
  EXPECT_EQ(r.right - r.left, 1288);
  EXPECT_EQ(FirstOf(hwnd, WM_SIZE)->wParam, static_cast<WPARAM>(SIZE_MAXIMIZED));

  testing::StartJournal();
  ShowWindow(hwnd, SW_RESTORE);
  EXPECT_FALSE(IsZoomed(hwnd));
  GetWindowRect(hwnd, &r);
  // The rectangle given at creation has survived both the minimised and the maximised state.
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 100);
  EXPECT_EQ(r.right, 400);
  EXPECT_EQ(r.bottom, 300);
  EXPECT_EQ(FirstOf(hwnd, WM_SIZE)->wParam, static_cast<WPARAM>(SIZE_RESTORED));
  EXPECT_EQ(GetFocus(), hwnd);
}

TEST_F(ShowTest, PendingSizeMessagesSurviveHiddenMovesUntilTheFirstShow) {
  const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  MoveWindow(hwnd, 10, 20, 400, 300, TRUE);
  // Hiding a window that is already hidden must not use up the size messages waiting for the first
  // show.
  ShowWindow(hwnd, SW_HIDE);
  testing::StartJournal();
  ShowWindow(hwnd, SW_SHOW);
  const std::vector<std::string> names = NamesFor(hwnd);
  // Needed before the index below: with fewer than two names, size() - 2 would wrap round to a
  // huge number.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], "WM_SIZE");
  EXPECT_EQ(names.back(), "WM_MOVE");
  testing::StartJournal();
  // The waiting pair has been delivered by now, so showing the window a second time at the same
  // size brings no WM_SIZE.
  ShowWindow(hwnd, SW_HIDE);
  ShowWindow(hwnd, SW_SHOW);
  EXPECT_EQ(FirstOf(hwnd, WM_SIZE), std::nullopt);
}

TEST_F(ShowTest, ChildShowsWithoutActivationAndFollowsItsParent) {
  const HWND parent = CreateTestWindow(WS_POPUP);
  const HWND child = CreateTestWindow(WS_CHILD, parent, {0, 0, 10, 10});
  testing::StartJournal();
  // The result is FALSE because the child was hidden before, although the command takes effect.
  EXPECT_FALSE(ShowWindow(child, SW_SHOW));
  EXPECT_THAT(NamesFor(child),
              ElementsAre("WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_WINDOWPOSCHANGED"));
  // WS_VISIBLE is the child's own bit, while IsWindowVisible also asks the ancestors, and the
  // parent is still hidden.
  EXPECT_TRUE(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE);
  EXPECT_FALSE(IsWindowVisible(child));
  EXPECT_EQ(GetActiveWindow(), nullptr);
  testing::StartJournal();
  ShowWindow(parent, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(child));
  // The child becomes visible through its parent alone; its own style did not change, so it is not
  // told.
  EXPECT_EQ(FirstOf(child, WM_SHOWWINDOW), std::nullopt);
}

TEST_F(ShowTest, HidingTheFocusedChildGivesTheFocusToItsParent) {
  const HWND parent = CreateTestWindow(WS_POPUP | WS_VISIBLE);
  const HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, parent, {0, 0, 10, 10});
  SetFocus(child);
  ASSERT_EQ(GetFocus(), child);
  ShowWindow(child, SW_HIDE);
  EXPECT_EQ(GetFocus(), parent);
}

TEST_F(ShowTest, HidingTheActiveWindowActivatesItsOwner) {
  const HWND owner = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // Made after the owner, so it is a rival for the activation. The owner must still win when the
  // owned window goes, and this one follows when the owner is hidden too.
  const HWND other = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND owned = CreateTestWindow(WS_POPUP | WS_VISIBLE, owner);
  ASSERT_EQ(GetActiveWindow(), owned);
  ShowWindow(owned, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), owner);
  ShowWindow(owner, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), other);
}

TEST_F(ShowTest, DisabledWindowsDoNotTakeActivationOver) {
  const HWND other = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND modal = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // The remaining window is visible but disabled, so activation must go to nobody rather than to
  // it.
  EnableWindow(other, FALSE);
  ShowWindow(modal, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST_F(ShowTest, OwnedPopupsHideAndReturnWithTheirOwner) {
  const HWND owner = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND popup = CreateTestWindow(WS_POPUP | WS_VISIBLE, owner, {0, 0, 20, 20});
  // Hidden from the start, this popup tells the two cases apart: the owner brings back what it hid
  // itself and leaves the others hidden.
  const HWND hiddenPopup = CreateTestWindow(WS_POPUP, owner, {0, 0, 20, 20});
  testing::StartJournal();
  ShowWindow(owner, SW_MINIMIZE);
  EXPECT_FALSE(IsWindowVisible(popup));
  const auto closing = FirstOf(popup, WM_SHOWWINDOW);
  ASSERT_TRUE(closing);
  EXPECT_EQ(closing->wParam, static_cast<WPARAM>(FALSE));
  // lParam names the owner as the cause; it is SW_PARENTCLOSING on the way down and
  // SW_PARENTOPENING on the way back.
  EXPECT_EQ(closing->lParam, SW_PARENTCLOSING);
  EXPECT_EQ(FirstOf(hiddenPopup, WM_SHOWWINDOW), std::nullopt);

  testing::StartJournal();
  ShowWindow(owner, SW_RESTORE);
  EXPECT_TRUE(IsWindowVisible(popup));
  EXPECT_FALSE(IsWindowVisible(hiddenPopup));
  const auto opening = FirstOf(popup, WM_SHOWWINDOW);
  ASSERT_TRUE(opening);
  EXPECT_EQ(opening->lParam, SW_PARENTOPENING);
}

TEST_F(ShowTest, EveryCommandKeepsTheWindowConsistent) {
  // Runs through the command values 0 to 11, with a new hidden window for each, so no command
  // starts from the state another left.
  for (int command = SW_HIDE; command <= SW_FORCEMINIMIZE; ++command) {
    SCOPED_TRACE(command);
    const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW);
    ShowWindow(hwnd, command);
    const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    EXPECT_EQ((style & WS_VISIBLE) != 0, command != SW_HIDE);
    EXPECT_EQ((style & WS_MINIMIZE) != 0, command == SW_SHOWMINIMIZED || command == SW_MINIMIZE ||
                                              command == SW_SHOWMINNOACTIVE ||
                                              command == SW_FORCEMINIMIZE);
    EXPECT_EQ((style & WS_MAXIMIZE) != 0, command == SW_SHOWMAXIMIZED);
    // The commands missing here must leave the new window inactive: hiding, SW_SHOWNOACTIVATE,
    // SW_SHOWNA and the minimising ones other than SW_SHOWMINIMIZED.
    const bool activates = command == SW_SHOWNORMAL || command == SW_SHOW ||
                           command == SW_SHOWMAXIMIZED || command == SW_SHOWMINIMIZED ||
                           command == SW_RESTORE || command == SW_SHOWDEFAULT;
    EXPECT_EQ(GetActiveWindow() == hwnd, activates);
    // An earlier window must not stay active, or it would disturb the check for the next command.
    DestroyWindow(hwnd);
  }
  const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  SetLastError(0);
  // One past SW_FORCEMINIMIZE, the last valid command. FALSE alone would not prove a refusal,
  // since a hidden window gives the same result, so the error code is checked as well.
  EXPECT_FALSE(ShowWindow(hwnd, 12));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
}  // namespace quenkar::test_support

namespace quenkar::test_support {
namespace {

// The demonstration's start-up as the layer sees it, message by message.
TEST_F(ShowTest, DemonstrationStartUpTrace) {
  const HWND form = CreateWindowExA(0x00010000, kTestClass, "", 0x06CF0000, 0, 0, 300, 250, nullptr,
                                    nullptr, nullptr, nullptr);
  SetWindowLongA(form, GWL_ID, 1001);
  MoveWindow(form, 0, 0, 370, 250, TRUE);
  SetWindowTextA(form, "Wellcome");
  MoveWindow(form, 455, 0, 370, 250, TRUE);
  // The last of the hidden moves leaves the window at 455, 387 and 370 by 250, the figures the
  // numbers below are worked out from.
  MoveWindow(form, 455, 387, 370, 250, TRUE);
  testing::StartJournal();
  // EnableWindow returns whether the window was disabled before, so FALSE is right for one already
  // enabled. Neither this call nor the hide changes anything, and no message may be recorded.
  EXPECT_FALSE(EnableWindow(form, TRUE));
  EXPECT_FALSE(ShowWindow(form, SW_HIDE));
  EXPECT_TRUE(NamesFor(form).empty());

  // The menu bar is 19 high and comes out of the client area. The outer rectangle stays put, yet
  // WM_MOVE is sent because it reports the client origin: 387 + 4 + 19 + 19 = 429 down, and the
  // client height falls from 223 to 204.
  ASSERT_TRUE(SetMenu(form, CreateMenu()));
  EXPECT_THAT(NamesFor(form), ElementsAre("WM_WINDOWPOSCHANGING", "WM_NCCALCSIZE",
                                          "WM_WINDOWPOSCHANGED", "WM_MOVE", "WM_SIZE"));
  const auto move = FirstOf(form, WM_MOVE);
  EXPECT_EQ(LOWORD(move->lParam), 459);
  EXPECT_EQ(HIWORD(move->lParam), 429);
  const auto size = FirstOf(form, WM_SIZE);
  EXPECT_EQ(LOWORD(size->lParam), 362);
  EXPECT_EQ(HIWORD(size->lParam), 204);

  testing::StartJournal();
  EXPECT_FALSE(ShowWindow(form, SW_SHOW));
  EXPECT_THAT(NamesFor(form, {WM_NCPAINT, WM_GETICON}),
              ElementsAre("WM_SHOWWINDOW", "WM_WINDOWPOSCHANGING", "WM_ERASEBKGND",
                          "WM_ACTIVATEAPP", "WM_NCACTIVATE", "WM_ACTIVATE", "WM_SETFOCUS",
                          "WM_WINDOWPOSCHANGED", "WM_SIZE", "WM_MOVE"));
  EXPECT_EQ(GetActiveWindow(), form);
  EXPECT_EQ(GetFocus(), form);
  RECT r;
  GetWindowRect(form, &r);
  // The right and bottom edges are 455 + 370 = 825 and 387 + 250 = 637.
  EXPECT_EQ(r, (RECT{455, 387, 825, 637}));
  GetClientRect(form, &r);
  EXPECT_EQ(r, (RECT{0, 0, 362, 204}));
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(form, GWL_EXSTYLE)), 0x00010100u);
  // With a null rectangle the call only tells whether something is waiting to be painted; FALSE
  // asks it not to erase the background.
  EXPECT_TRUE(GetUpdateRect(form, nullptr, FALSE));
}

// A disabled window is neither minimised nor maximised by its system commands.
TEST_F(ShowTest, SystemCommandsLeaveADisabledWindowsSizeAlone) {
  for (WPARAM command : {WPARAM{SC_MINIMIZE}, WPARAM{SC_MAXIMIZE}}) {
    HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_DISABLED);
    RECT before{}, after{};
    GetWindowRect(hwnd, &before);
    // The command goes straight to the default procedure, which is the one that must look at
    // WS_DISABLED.
    DefWindowProcA(hwnd, WM_SYSCOMMAND, command, 0);
    GetWindowRect(hwnd, &after);
    EXPECT_FALSE(IsIconic(hwnd)) << command;
    EXPECT_FALSE(IsZoomed(hwnd)) << command;
    EXPECT_TRUE(EqualRect(&before, &after)) << command;
    // The same window and command succeed once it is enabled, which shows that the disabled state
    // was what stopped them before.
    EnableWindow(hwnd, TRUE);
    DefWindowProcA(hwnd, WM_SYSCOMMAND, command, 0);
    EXPECT_TRUE(command == SC_MINIMIZE ? IsIconic(hwnd) : IsZoomed(hwnd)) << command;
    DestroyWindow(hwnd);
  }
}

}  // namespace
}  // namespace quenkar::test_support
