// The menu loop a user drives: drop-downs of the layer opened and chosen with the mouse and the
// keyboard, and the messages the owner hears on the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/platform/user32/menus/menus_fixture.h"
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using testing::MouseButton;

// Tests compare this log as a whole or look at its ends, so the order of entries matters. It is a
// global that any window of the class MenuLoopOwner writes to through Owner, and SetUp empties it
// for each test.
std::vector<std::string> heard;
// What the user does each time the menu waits; the menu is cancelled when the steps run out.
std::vector<std::function<void(HWND menuWindow)>> steps;
// Index of the step to run next. A test that assigns new steps after some have run must set it
// back to zero, or the first of the new ones would be skipped.
std::size_t nextStep = 0;

// Lower-case digits without a prefix, so 0x8090 becomes "8090" as the expected lists spell it. A
// 64-bit value needs at most 16 digits and the terminator, well within the buffer.
std::string Hex(UINT_PTR value) {
  char text[32];
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
  return text;
}

// Turns menu messages into short texts in heard and lets most of them go on to DefWindowProcA.
// Steps run from here too, inside the menu's own loop, which is how a test acts while
// TrackPopupMenuEx or Pump has not yet returned.
LRESULT CALLBACK Owner(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ENTERMENULOOP:
      heard.push_back("enter " + std::to_string(wParam));
      break;
    case WM_EXITMENULOOP:
      heard.push_back("exit " + std::to_string(wParam));
      break;
    case WM_INITMENU:
      heard.push_back("init");
      break;
    // The low word is the drop-down's position in its parent, the high word tells whether it is
    // the window's system menu. Recent, opened from position 2 of file, gives "initpopup 2 0".
    case WM_INITMENUPOPUP:
      heard.push_back("initpopup " + std::to_string(LOWORD(lParam)) + " " +
                      std::to_string(HIWORD(lParam)));
      break;
    case WM_UNINITMENUPOPUP:
      heard.push_back("uninitpopup");
      break;
    case WM_MENUSELECT:
      // A high word of 0xFFFF is the notice that the menu has closed, not a set of flags. It has
      // to be tested before the mask below, which would turn it into a plausible selection.
      if (HIWORD(wParam) == 0xFFFF) {
        heard.push_back("select none");
      } else {
        // The low word is an identifier for a plain entry but a position for one with a drop-down:
        // Recent shows as 2, not 11. The mask keeps four flags, so greyed or checked states do not
        // alter the text. 8090 is mouse (8000), highlighted (80) and drop-down (10); from the
        // keyboard the same entry gives 90, and a system menu adds 2000.
        heard.push_back("select " + std::to_string(LOWORD(wParam)) + " " +
                        Hex(HIWORD(wParam) & (MF_POPUP | MF_HILITE | MF_MOUSESELECT | MF_SYSMENU)));
      }
      break;
    case WM_ENTERIDLE:
      // The index moves on before the step is called, so a step during which the menu waits again
      // gets the following step and not itself. For a menu, lParam carries the window of the
      // drop-down.
      if (nextStep < steps.size()) steps[nextStep++](reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_COMMAND:
      heard.push_back("command " + std::to_string(LOWORD(wParam)));
      return 0;
    case WM_SYSCOMMAND:
      // The system uses the low four bits of wParam itself, hence the mask. The two menu commands
      // must reach DefWindowProcA, since that is what starts the loop of the bar; other system
      // commands are recorded and go no further, so Close does not destroy the owner.
      if ((wParam & 0xFFF0) != SC_KEYMENU && (wParam & 0xFFF0) != SC_MOUSEMENU) {
        heard.push_back("syscommand " + Hex(wParam));
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

POINT Centre(const RECT& r) {
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Shows a window at 100,100 with this bar: File (Open 10, separator, Recent 11 with First 20 and
// Second 21, Greyed 12, Exit 13) and Edit (Copy 30). Tests address entries by position, counting
// the separator, so Recent is 2, Greyed 3 and Exit 4 in file. A new entry in the middle would
// shift them.
class MenuLoopTest : public ::testing::Test {
 public:
  void SetUp() override {
    // These globals outlive the fixture object, so whatever the test before left in them has to
    // go.
    heard.clear();
    steps.clear();
    nextStep = 0;
    RegisterTestClass({.name = "MenuLoopOwner", .procedure = Owner});
    bar = CreateMenu();
    file = CreatePopupMenu();
    edit = CreatePopupMenu();
    recent = CreatePopupMenu();
    Append(file, "&Open", 10);
    AppendSeparator(file);
    Append(file, "&Recent", 11, recent);
    Append(file, "&Greyed", 12);
    EnableMenuItem(file, 12, MF_GRAYED);
    Append(file, "E&xit", 13);
    Append(recent, "&First", 20);
    Append(recent, "&Second", 21);
    Append(edit, "&Copy", 30);
    Append(bar, "&File", 0, file);
    Append(bar, "&Edit", 0, edit);
    owner = CreateWindowExA(0, "MenuLoopOwner", "Owner", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200,
                            nullptr, bar, nullptr, nullptr);
    ShowWindow(owner, SW_SHOW);
    // Messages from creating and showing the window are handled first and the log is emptied
    // afterwards, so a test starts with nothing heard.
    Pump();
    heard.clear();
  }

  // Returns once the queue is empty and does not wait for more. The loop of a bar runs inside
  // DispatchMessageA, so one call covers the whole menu and also the command posted when it ends.
  // TranslateMessage is needed for Alt with a letter, which reaches the window as a character
  // message.
  void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }

  // The screen rectangle of an entry of a shown drop-down.
  static RECT Entry(HWND hwnd, HMENU menu, UINT position) {
    // A failed lookup is reported but does not stop the step, which then goes on with whatever the
    // rectangle holds.
    RECT rect{};
    EXPECT_TRUE(GetMenuItemRect(hwnd, menu, position, &rect));
    return rect;
  }
  void Click(HMENU menu, UINT position) {
    testing::ClickMouse(MouseButton::Left, Centre(Entry(owner, menu, position)));
  }

  // The cases of PopupEndsWithoutAChoice reach these through a plain MenuLoopTest reference.
  // Protected members could not be used that way from the class derived for a test, so they are
  // public.
  HWND owner = nullptr;
  HMENU bar = nullptr, file = nullptr, edit = nullptr, recent = nullptr;
};

TEST_F(MenuLoopTest, PopupChosenWithTheMouseThroughACascade) {
  // Resting on Recent opens its drop-down without a click. The entry of recent can be looked up
  // only in the next step, when that drop-down shows.
  steps = {
      [this](HWND) { testing::MoveMouse(Centre(Entry(owner, file, 2))); },
      [this](HWND) {
        testing::MoveMouse(Centre(Entry(owner, recent, 1)));
        Click(recent, 1);
      },
  };
  // Without TPM_RETURNCMD the result only says that the call succeeded. The choice is posted as
  // WM_COMMAND, so Pump has to run before "command 21" can appear, after "exit 1".
  EXPECT_TRUE(TrackPopupMenuEx(file, 0, 120, 130, owner, nullptr));
  Pump();
  // "enter 1" marks a menu from TrackPopupMenuEx, where a bar gives 0. Second is both pointed at
  // and clicked but selected once, and each of the two drop-downs has its own "uninitpopup".
  const std::vector<std::string> expected = {"enter 1",       "init",          "initpopup 0 0",
                                             "select 2 8090", "initpopup 2 0", "select 21 8080",
                                             "uninitpopup",   "uninitpopup",   "select none",
                                             "exit 1",        "command 21"};
  EXPECT_EQ(heard, expected);
}

TEST_F(MenuLoopTest, PopupKeyboardSkipsSeparatorsAndCascades) {
  // All five keys come from one step and the loop works through them: Open, then Recent past the
  // separator, then into the cascade with First selected, then Second, then the choice.
  steps = {[](HWND) {
    for (const UINT key : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}) testing::TapKey(key);
  }};
  EXPECT_EQ(TrackPopupMenuEx(file, TPM_RETURNCMD, 120, 130, owner, nullptr), 21);
  const std::vector<std::string> expected = {"enter 1",      "init",         "initpopup 0 0",
                                             "select 10 80", "select 2 90",  "initpopup 2 0",
                                             "select 20 80", "select 21 80", "uninitpopup",
                                             "uninitpopup",  "select none",  "exit 1"};
  EXPECT_EQ(heard, expected);
  // Gives a posted command the chance to arrive, so that the check below would notice it.
  Pump();
  EXPECT_EQ(heard.back(), "exit 1");  // TPM_RETURNCMD posts no command
}

TEST_F(MenuLoopTest, PopupEndsWithoutAChoice) {
  // One way of ending the menu. The action gets the fixture as an argument because the table's
  // lambdas capture nothing.
  struct Case {
    const char* name;
    std::function<void(MenuLoopTest&)> act;
  };
  const Case cases[] = {
      {"escape", [](MenuLoopTest&) { testing::TapKey(VK_ESCAPE); }},
      {"greyed entry clicked, then escape",
       [](MenuLoopTest& t) {
         t.Click(t.file, 3);
         testing::TapKey(VK_ESCAPE);
       }},
      {"separator clicked, then escape",
       [](MenuLoopTest& t) {
         t.Click(t.file, 1);
         testing::TapKey(VK_ESCAPE);
       }},
      {"cancel mode", [](MenuLoopTest& t) { SendMessageA(t.owner, WM_CANCELMODE, 0, 0); }},
      {"EndMenu", [](MenuLoopTest&) { EndMenu(); }},
  };
  for (const Case& c : cases) {
    heard.clear();
    // The second step runs only if the menu waits again after the action, which means that it is
    // still open. For the greyed entry and the separator the click must leave the menu up and
    // choose nothing; Escape then closes it, and a result of 12 would show that the greyed entry
    // had been taken.
    steps = {[&](HWND) { c.act(*this); }, [](HWND) { ADD_FAILURE() << "still open"; }};
    nextStep = 0;
    EXPECT_EQ(TrackPopupMenuEx(file, TPM_RETURNCMD, 120, 130, owner, nullptr), 0) << c.name;
    EXPECT_EQ(heard.back(), "exit 1") << c.name;
  }
}

// A press outside closes the menu and still reaches the window under it.
TEST_F(MenuLoopTest, PressOutsideClosesAndGoesToTheWindowBelow) {
  // The point has to lie in the owner's client area and clear of the drop-down opened at 120,130.
  POINT client{250, 150};
  ClientToScreen(owner, &client);
  steps = {[&](HWND) { testing::ClickMouse(MouseButton::Left, client); }};
  EXPECT_EQ(TrackPopupMenuEx(file, TPM_RETURNCMD, 120, 130, owner, nullptr), 0);
  MSG msg;
  // The press is still in the owner's queue after the loop has ended, with its position in client
  // coordinates again. The assertion stops the test here because msg would otherwise be read
  // without having been filled.
  ASSERT_TRUE(PeekMessageA(&msg, owner, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
  EXPECT_EQ(msg.lParam, MAKELPARAM(250, 150));
}

// A press that arrives while the loop retrieves (here after the pointer got there on its own)
// comes to it as a message, not as waiting input; it closes the menu all the same.
TEST_F(MenuLoopTest, PressOutsideTakenWithOtherInputCloses) {
  POINT client{250, 150};
  ClientToScreen(owner, &client);
  int idles = 0;
  // The first call moves the pointer, the second presses, and later calls do nothing. The move and
  // the press are thus separate turns of the retrieving loop.
  testing::SetIdleHook([&] {
    if (++idles == 1) testing::MoveMouse(client);
    if (idles == 2) testing::ClickMouse(MouseButton::Left, client);
  });
  // The input comes from the idle hook alone, so this step has nothing to do but report that the
  // owner was told of a waiting menu.
  steps = {[](HWND) { ADD_FAILURE() << "still open"; }};
  EXPECT_EQ(TrackPopupMenuEx(file, TPM_RETURNCMD, 120, 130, owner, nullptr), 0);
  // The hook refers to locals of this test and must be gone before they are.
  testing::SetIdleHook({});
  EXPECT_GE(idles, 2);
  EXPECT_EQ(heard.back(), "exit 1");
}

TEST_F(MenuLoopTest, AlignmentFlagsPlaceTheMenu) {
  // Says which edges of the drop-down should meet the point 400,300: the left and top ones unless
  // a flag picks the opposite edge.
  struct Case {
    UINT flags;
    bool right, bottom;
  };
  for (const Case& c :
       {Case{0, false, false}, Case{TPM_RIGHTALIGN, true, false},
        Case{TPM_BOTTOMALIGN, false, true}, Case{TPM_RIGHTALIGN | TPM_BOTTOMALIGN, true, true}}) {
    RECT menuRect{};
    steps = {[&](HWND window) {
      // Measured before Escape, because the drop-down's window is shown only while the menu is
      // open.
      GetWindowRect(window, &menuRect);
      testing::TapKey(VK_ESCAPE);
    }};
    nextStep = 0;
    TrackPopupMenuEx(file, c.flags | TPM_RETURNCMD, 400, 300, owner, nullptr);
    EXPECT_EQ(c.right ? menuRect.right : menuRect.left, 400) << c.flags;
    EXPECT_EQ(c.bottom ? menuRect.bottom : menuRect.top, 300) << c.flags;
  }
}

TEST_F(MenuLoopTest, BarFromTheKeyboard) {
  struct Case {
    const char* name;
    std::vector<UINT> keys;  // after the key that opens the bar
    UINT opener;             // a virtual key tapped alone, or a letter held with Alt
    std::string last;        // what the owner hears last
  };
  // Opening from the keyboard selects the first entry, so F10, Down, Enter picks Open (10). In the
  // fifth case Left goes from the open Edit to File's drop-down and Enter again finds Open. In the
  // last, the first Escape closes only the drop-down and the second leaves the bar; no command
  // follows, so "exit 0" comes last.
  const Case cases[] = {
      {"F10, down, enter", {VK_DOWN, VK_RETURN}, VK_F10, "command 10"},
      {"Alt, right, down, enter", {VK_RIGHT, VK_DOWN, VK_RETURN}, VK_MENU, "command 30"},
      {"Alt+F, x", {'X'}, 'F', "command 13"},
      {"Alt+F, r, s", {'R', 'S'}, 'F', "command 21"},
      {"Alt+E, left, enter", {VK_LEFT, VK_RETURN}, 'E', "command 10"},
      {"F10, escape", {VK_ESCAPE}, VK_F10, "exit 0"},
      {"Alt+F, escape, escape", {VK_ESCAPE, VK_ESCAPE}, 'F', "exit 0"},
  };
  for (const Case& c : cases) {
    heard.clear();
    if (c.opener == VK_F10 || c.opener == VK_MENU) {
      testing::TapKey(c.opener);
    } else {
      // Alt stays down around the letter, which makes it a menu letter rather than plain typing.
      testing::PressKey(VK_MENU);
      testing::TapKey(c.opener);
      testing::ReleaseKey(VK_MENU);
    }
    // The keys are sent before anything is dispatched. Pump handles the opener, and the loop that
    // starts inside it takes the rest.
    for (const UINT key : c.keys) testing::TapKey(key);
    Pump();
    // Stops here when nothing was heard, since front and back of an empty vector are undefined.
    ASSERT_FALSE(heard.empty()) << c.name;
    EXPECT_EQ(heard.front(), "enter 0") << c.name;
    EXPECT_EQ(heard.back(), c.last) << c.name;
  }
}

TEST_F(MenuLoopTest, BarMessageSequenceForAltLetter) {
  testing::PressKey(VK_MENU);
  testing::TapKey('F');
  testing::ReleaseKey(VK_MENU);
  testing::TapKey('O');
  Pump();
  // File is selected by its position, 0, before its drop-down opens, and Open is selected as soon
  // as it has opened. The letter O then chooses without another "select".
  const std::vector<std::string> expected = {"enter 0",       "init",         "select 0 90",
                                             "initpopup 0 0", "select 10 80", "uninitpopup",
                                             "select none",   "exit 0",       "command 10"};
  EXPECT_EQ(heard, expected);
}

TEST_F(MenuLoopTest, BarWithTheMouse) {
  // Press on File, drag to Edit, release on Copy.
  RECT window{};
  GetWindowRect(owner, &window);
  // A point inside File, counted from the window's corner: 20 across, and down past the 4 pixel
  // frame and the caption, then 9 into the bar. With the window at 100,100 that is x 120 and y 113
  // plus the caption height.
  const POINT fileEntry{window.left + 20, window.top + 4 + GetSystemMetrics(SM_CYCAPTION) + 9};
  steps = {
      [this](HWND) {
        RECT editEntry{};
        ASSERT_TRUE(GetMenuItemRect(owner, bar, 1, &editEntry));
        testing::MoveMouse(Centre(editEntry));
      },
      [this](HWND) { testing::ReleaseMouse(MouseButton::Left, Centre(Entry(owner, edit, 0))); }};
  // Only the press is sent here. It starts the loop within Pump, and the steps supply the drag and
  // the release, so Copy is chosen by letting go over it and not by a click of its own.
  testing::PressMouse(MouseButton::Left, fileEntry);
  Pump();
  // Crossing to Edit closes File's drop-down before Edit is selected, hence "uninitpopup" ahead of
  // "select 1 8090".
  const std::vector<std::string> expected = {"enter 0",       "init",           "select 0 8090",
                                             "initpopup 0 0", "uninitpopup",    "select 1 8090",
                                             "initpopup 1 0", "select 30 8080", "uninitpopup",
                                             "select none",   "exit 0",         "command 30"};
  EXPECT_EQ(heard, expected);
}

// A window's cancel mode ends its own menus only: a form telling its controls to cancel their
// modes as its menu opens keeps the menu open.
TEST_F(MenuLoopTest, CancelModeOfAnotherWindowLeavesTheMenuOpen) {
  HWND child = CreateWindowExA(0, "Button", "Child", WS_CHILD | WS_VISIBLE, 10, 10, 60, 20, owner,
                               nullptr, nullptr, nullptr);
  HWND other = CreateWindowExA(0, "MenuLoopOwner", "Other", WS_OVERLAPPEDWINDOW, 500, 100, 200, 100,
                               nullptr, nullptr, nullptr, nullptr);
  heard.clear();
  // Both windows are told to cancel while the menu is up, then Open is clicked. The result can be
  // 10 only if the menu outlived both messages.
  steps = {[&](HWND) {
    SendMessageA(child, WM_CANCELMODE, 0, 0);
    SendMessageA(other, WM_CANCELMODE, 0, 0);
    Click(file, 0);
  }};
  EXPECT_EQ(TrackPopupMenuEx(file, TPM_RETURNCMD, 120, 130, owner, nullptr), 10);
  DestroyWindow(other);
}

// The bar's entries have their places whether or not a menu is open; a drop-down's only while
// it shows.
TEST_F(MenuLoopTest, BarEntriesHaveTheirPlacesOutsideTheLoop) {
  RECT window{}, first{}, second{};
  GetWindowRect(owner, &window);
  ASSERT_TRUE(GetMenuItemRect(owner, bar, 0, &first));
  ASSERT_TRUE(GetMenuItemRect(owner, bar, 1, &second));
  EXPECT_EQ(first.top, window.top + 4 + GetSystemMetrics(SM_CYCAPTION));
  // The right edge is exclusive, so entries that touch share this value.
  EXPECT_EQ(first.right, second.left);
  RECT none{};
  EXPECT_FALSE(GetMenuItemRect(owner, bar, 2, &none));
  EXPECT_FALSE(GetMenuItemRect(owner, file, 0, &none));
}

// While no menu is open the bar entry under the pointer is drawn raised; it goes flat again when
// the pointer moves on to the client area, the caption or off the window.
TEST_F(MenuLoopTest, BarEntryUnderThePointerIsRaised) {
  RECT fileEntry{}, editEntry{}, window{};
  ASSERT_TRUE(GetMenuItemRect(owner, bar, 0, &fileEntry));
  ASSERT_TRUE(GetMenuItemRect(owner, bar, 1, &editEntry));
  GetWindowRect(owner, &window);
  // Looks at two corner pixels only: light at the top left, shadow at the bottom right. Right and
  // bottom are exclusive, hence the minus one.
  const auto raised = [](const RECT& entry) {
    return testing::ScreenPixel(entry.left, entry.top) == GetSysColor(COLOR_3DHIGHLIGHT) &&
           testing::ScreenPixel(entry.right - 1, entry.bottom - 1) == GetSysColor(COLOR_3DSHADOW);
  };
  struct Case {
    const char* name;
    POINT to;
    bool fileRaised, editRaised;
  };
  // The order matters, as each case starts where the pointer was left by the one before. Going
  // from File to Edit, for example, also checks that File has become flat.
  const Case cases[] = {
      {"onto File", Centre(fileEntry), true, false},
      {"on to Edit", Centre(editEntry), false, true},
      {"into the client area", {editEntry.left, editEntry.bottom + 20}, false, false},
      {"back onto Edit", Centre(editEntry), false, true},
      {"onto the caption", {editEntry.left, window.top + 10}, false, false},
      {"onto File again", Centre(fileEntry), true, false},
      {"off the window", {window.right + 50, window.bottom + 50}, false, false},
  };
  for (const Case& c : cases) {
    testing::MoveMouse(c.to);
    // The bar is redrawn while the messages of the move are handled, so the pixels are read only
    // afterwards.
    Pump();
    EXPECT_EQ(raised(fileEntry), c.fileRaised) << c.name;
    EXPECT_EQ(raised(editEntry), c.editRaised) << c.name;
  }
  EXPECT_TRUE(heard.empty());  // no menu loop ran
}

TEST_F(MenuLoopTest, SystemMenuFromAltSpaceAndTheIcon) {
  testing::PressKey(VK_MENU);
  testing::TapKey(VK_SPACE);
  testing::ReleaseKey(VK_MENU);
  testing::TapKey('N');  // Mi&nimize
  Pump();
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[2], "select 0 2090");  // the system menu, selected from the keyboard
  EXPECT_EQ(heard.back(), "syscommand " + Hex(SC_MINIMIZE));

  // The second half needs the window in its normal state, in which Restore is the one greyed
  // entry.
  ShowWindow(owner, SW_RESTORE);
  heard.clear();
  RECT window{};
  GetWindowRect(owner, &window);
  std::vector<UINT> greyed;
  steps = {[&](HWND) {
    const HMENU system = GetSystemMenu(owner, FALSE);
    for (UINT i = 0; i < static_cast<UINT>(GetMenuItemCount(system)); ++i) {
      // The states are read while the menu is open, because the greying is expected to be gone
      // once it has closed; the last check of the test covers that.
      if (GetMenuState(system, i, MF_BYPOSITION) & MF_GRAYED)
        greyed.push_back(GetMenuItemID(system, i));
    }
    Click(system, 6);  // Close
  }};
  testing::ClickMouse(MouseButton::Left, {window.left + 8, window.top + 10});
  Pump();
  EXPECT_EQ(greyed, std::vector<UINT>{SC_RESTORE});
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the Close command.
  EXPECT_EQ(heard.back().rfind("syscommand " + Hex(SC_CLOSE), 0), 0u) << heard.back();
  EXPECT_FALSE(GetMenuState(GetSystemMenu(owner, FALSE), SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED);
}

// What a drop-down shows: the highlighted entry in the highlight colour, a check mark in its
// column, a greyed entry etched, a separator's shadow line.
TEST_F(MenuLoopTest, DropDownDrawsMarksGreyAndHighlight) {
  CheckMenuItem(file, 10, MF_CHECKED);
  int highlight = 0, checkInk = 0, etched = 0, shadowLine = 0;
  // Counts the pixels of exactly this colour; each comparison adds 0 or 1.
  auto count = [](const RECT& r, COLORREF color) {
    int found = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) found += testing::ScreenPixel(x, y) == color;
    return found;
  };
  // The pointer moves in one step and the pixels are read in the next, when the menu waits again
  // and Exit has been drawn highlighted.
  steps = {[this](HWND) { testing::MoveMouse(Centre(Entry(owner, file, 4))); },
           [&](HWND) {
             const RECT exit = Entry(owner, file, 4), open = Entry(owner, file, 0);
             const RECT greyed = Entry(owner, file, 3), separator = Entry(owner, file, 1);
             highlight = count(exit, GetSysColor(COLOR_HIGHLIGHT));
             // Only the leftmost 18 pixels are searched. The entry's text has the same colour and
             // would be counted as well if the whole width were taken.
             checkInk = count({open.left, open.top, open.left + 18, open.bottom},
                              GetSysColor(COLOR_MENUTEXT));
             etched = count(greyed, GetSysColor(COLOR_3DHIGHLIGHT));
             shadowLine = count(separator, GetSysColor(COLOR_3DSHADOW));
             testing::TapKey(VK_ESCAPE);
           }};
  TrackPopupMenuEx(file, TPM_RETURNCMD, 120, 130, owner, nullptr);
  EXPECT_GT(highlight, 500);
  EXPECT_GT(checkInk, 10);
  EXPECT_GT(etched, 10);
  EXPECT_GT(shadowLine, 20);
}

}  // namespace
}  // namespace quenkar::test_support
