/*
 * Checks the modal loop of TrackPopupMenuEx by the messages its owner window receives and by the
 * value it returns. The fixture builds a new owner and menu for each test; a test may line up
 * choices through the testing helpers before it calls TrackPopupMenuEx, which acts on them while
 * it runs. The owner's window procedure records menu messages in a file-wide vector, and the tests
 * read that once the call is back. A chosen command travels another way, as a posted WM_COMMAND,
 * so it is looked for in the queue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/platform/user32/menus/menus_fixture.h"
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

struct Sent {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
// File-wide because a window procedure is a plain function and has no fixture to write to. SetUp
// empties it, so no test sees the messages of an earlier one.
std::vector<Sent> sent;
bool trackAgainOnEnter = false;
HMENU nestedMenu = nullptr;
// Starts as TRUE so that finding FALSE later proves the nested call really ran and was refused.
BOOL nestedResult = TRUE;

LRESULT CALLBACK Owner(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_COMMAND has a lower number than WM_INITMENU, so commands never enter this record.
  if (message >= WM_INITMENU && message <= WM_UNINITMENUPOPUP)
    sent.push_back({message, wParam, lParam});
  // These two are numbered outside the range above and need their own test.
  if (message == WM_ENTERMENULOOP || message == WM_EXITMENULOOP) {
    sent.push_back({message, wParam, lParam});
    if (message == WM_ENTERMENULOOP && trackAgainOnEnter) {
      // Runs while the outer call is still announcing its loop. The flag stays set, so a nested
      // call that got as far as WM_ENTERMENULOOP would come back here.
      nestedResult = TrackPopupMenuEx(nestedMenu, 0, 0, 0, hwnd, nullptr);
    }
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class Track : public ::testing::Test {
 protected:
  void SetUp() override {
    sent.clear();
    trackAgainOnEnter = false;
    RegisterTestClass({.name = "TrackOwner", .procedure = Owner});
    owner = CreateWindowExA(0, "TrackOwner", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr,
                            nullptr, nullptr, nullptr);
    // Positions in popup are 0 Open, 1 separator, 2 More, 3 Off. The path {2, 0} therefore opens
    // More and lands on Deep, identifier 20.
    popup = CreatePopupMenu();
    sub = CreatePopupMenu();
    Append(popup, "Open", 10);
    AppendSeparator(popup);
    Append(popup, "More", 11, sub);
    Append(popup, "Off", 12);
    // Without MF_BYPOSITION the 12 is an identifier, which is Off at position 3.
    EnableMenuItem(popup, 12, MF_GRAYED);
    Append(sub, "Deep", 20);
  }

  std::vector<UINT> Messages() const {
    std::vector<UINT> messages;
    for (const Sent& s : sent) messages.push_back(s.message);
    return messages;
  }

  // The WM_COMMAND identifiers waiting in the queue.
  std::vector<WPARAM> PostedCommands() {
    std::vector<WPARAM> commands;
    MSG msg;
    // Removing what it finds means a second call reports only commands posted since the first.
    while (PeekMessageA(&msg, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE))
      commands.push_back(msg.wParam);
    return commands;
  }

  HWND owner = nullptr;
  HMENU popup = nullptr, sub = nullptr;
};

TEST_F(Track, WithNobodyThereTheMenuIsCancelled) {
  EXPECT_TRUE(TrackPopupMenuEx(popup, 0, 10, 10, owner, nullptr));
  // The menu waits once (WM_ENTERIDLE), then nobody being there cancels it.
  const std::vector<UINT> expected = {WM_ENTERMENULOOP, WM_INITMENU,        WM_INITMENUPOPUP,
                                      WM_ENTERIDLE,     WM_UNINITMENUPOPUP, WM_MENUSELECT,
                                      WM_EXITMENULOOP};
  EXPECT_EQ(Messages(), expected);
  EXPECT_EQ(sent.front().wParam, WPARAM{TRUE});
  EXPECT_EQ(sent.back().wParam, WPARAM{TRUE});
  EXPECT_EQ(sent[3].wParam, WPARAM{MSGF_MENU});
  // A high word of 0xFFFF is how WM_MENUSELECT reports that the menu has closed.
  EXPECT_EQ(sent[5].wParam, MAKEWPARAM(0, 0xFFFF));
  EXPECT_TRUE(PostedCommands().empty());
  // With TPM_RETURNCMD the result is the chosen identifier, so a cancelled menu gives 0, while the
  // plain call above still gives TRUE.
  EXPECT_EQ(TrackPopupMenuEx(popup, TPM_RETURNCMD, 10, 10, owner, nullptr), 0);
}

TEST_F(Track, AChoiceIsPostedAndArrivesAfterTheCallReturns) {
  testing::ChooseMenuCommand(10);
  EXPECT_TRUE(TrackPopupMenuEx(popup, 0, 10, 10, owner, nullptr));
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{MAKEWPARAM(10, 0)});

  testing::ChooseMenuPath({2, 0});  // More > Deep
  EXPECT_EQ(TrackPopupMenuEx(popup, TPM_RETURNCMD, 10, 10, owner, nullptr), 20);
  EXPECT_TRUE(PostedCommands().empty());  // TPM_RETURNCMD produces no message

  testing::ChooseMenuCommand(10);
  // TPM_NONOTIFY keeps the TRUE result but suppresses the WM_COMMAND that the same choice posted
  // in the first case.
  EXPECT_TRUE(TrackPopupMenuEx(popup, TPM_NONOTIFY, 10, 10, owner, nullptr));
  EXPECT_TRUE(PostedCommands().empty());
}

TEST_F(Track, OpeningADropDownOnTheWayIsAnnounced) {
  testing::ChooseMenuPath({2, 0});
  TrackPopupMenuEx(popup, 0, 0, 0, owner, nullptr);
  int opened = 0, closed = 0;
  for (const Sent& s : sent) {
    // The outer popup announces itself with the same messages, so only those whose wParam is the
    // drop-down's handle are counted.
    opened += s.message == WM_INITMENUPOPUP && s.wParam == reinterpret_cast<WPARAM>(sub);
    closed += s.message == WM_UNINITMENUPOPUP && s.wParam == reinterpret_cast<WPARAM>(sub);
  }
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(Track, SeparatorsDisabledItemsAndDropDownTitlesCannotBeChosen) {
  testing::ChooseMenuPath({1});    // the separator
  testing::ChooseMenuCommand(12);  // greyed
  testing::ChooseMenuPath({2});    // a drop-down title
  testing::ChooseMenuPath({9});    // no such position
  testing::ChooseMenuCommand(99);
  testing::CancelMenu();
  // Six inputs are lined up above and six calls made here, so the index printed on failure points
  // to the input concerned.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(TrackPopupMenuEx(popup, TPM_RETURNCMD, 0, 0, owner, nullptr), 0) << i;
  }
  EXPECT_TRUE(PostedCommands().empty());
}

TEST_F(Track, RefusesEmptyMenusBadHandlesAndASecondLoopSendingNothing) {
  const HMENU empty = CreatePopupMenu();
  EXPECT_FALSE(TrackPopupMenuEx(empty, 0, 0, 0, owner, nullptr));
  EXPECT_FALSE(TrackPopupMenuEx(reinterpret_cast<HMENU>(owner), 0, 0, 0, owner, nullptr));
  EXPECT_FALSE(TrackPopupMenuEx(popup, 0, 0, 0, reinterpret_cast<HWND>(popup), nullptr));
  EXPECT_FALSE(TrackPopupMenuEx(popup, 0, 0, 0, nullptr, nullptr));
  // Refusal has to come before WM_ENTERMENULOOP, or the owner would have recorded something.
  EXPECT_TRUE(sent.empty());

  trackAgainOnEnter = true;
  nestedMenu = popup;
  EXPECT_TRUE(TrackPopupMenuEx(popup, 0, 0, 0, owner, nullptr));
  EXPECT_FALSE(nestedResult);
  // Read after the outer call has succeeded, so the rest of that loop must leave the nested call's
  // error code in place.
  EXPECT_EQ(GetLastError(), DWORD{ERROR_POPUP_ALREADY_ACTIVE});
  // Kept in a variable because Messages() builds a new vector each time, and begin and end must
  // belong to the same one.
  const std::vector<UINT> messages = Messages();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), UINT{WM_ENTERMENULOOP}), 1);
  // Left set, the flag would make the next call nest again.
  trackAgainOnEnter = false;
  EXPECT_TRUE(TrackPopupMenuEx(popup, 0, 0, 0, owner, nullptr));  // the loop has ended
}

}  // namespace
}  // namespace quenkar::test_support
