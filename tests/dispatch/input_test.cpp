// Mouse, wheel, keyboard, timer and scroll messages reaching the form's event slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/private_messages.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/window.h"

namespace quenkar {
namespace {

// Sends input messages straight to a form and compares the slot calls they cause. Watch fills the
// form's slots with handlers that write each call as a line of text into the events list, so one
// comparison covers which slot ran, with what arguments and in what order. Later tests change part
// of this setup: a form without slots, a mouse target, a scroll control that listens first, and a
// context menu opened by the right button.
class InputTest : public ToolkitTest {
 protected:
  TForm form;
  std::vector<std::string> events;

  void SetUp() override {
    ToolkitTest::SetUp();
    SetParent(form, nullptr);
    Watch(form);
  }

  void Watch(TForm& watched) {
    // One formatter serves all mouse slots. The second value is the button for presses and
    // releases, the direction for the wheel, and a fixed 0 for moves.
    auto mouse = [this](const char* name, std::int32_t button, std::int32_t x, std::int32_t y,
                        UINT keys) {
      events.push_back(std::string(name) + " " + std::to_string(button) + " " + std::to_string(x) +
                       "," + std::to_string(y) + " " + std::to_string(keys));
    };
    watched.OnMouseDown = [mouse](TForm&, std::int32_t b, std::int32_t x, std::int32_t y, UINT k) {
      mouse("down", b, x, y, k);
    };
    watched.OnMouseUp = [mouse](TForm&, std::int32_t b, std::int32_t x, std::int32_t y, UINT k) {
      mouse("up", b, x, y, k);
    };
    watched.OnMouseMove = [mouse](TForm&, std::int32_t x, std::int32_t y, UINT k) {
      mouse("move", 0, x, y, k);
    };
    watched.OnMouseWheel = [mouse](TForm&, std::int32_t d, std::int32_t x, std::int32_t y, UINT k) {
      mouse("wheel", d, x, y, k);
    };
    watched.OnKeyPress = [this](TForm&, std::uint8_t c) {
      events.push_back("press " + std::to_string(c));
    };
    // The expected lines show the same number twice, because the code argument repeats the key and
    // does not carry lParam.
    watched.OnKeyDown = [this](TForm&, std::uint16_t key, UINT code) {
      events.push_back("keydown " + std::to_string(key) + " " + std::to_string(code));
    };
    watched.OnKeyUp = [this](TForm&, std::uint16_t key, UINT code) {
      events.push_back("keyup " + std::to_string(key) + " " + std::to_string(code));
    };
    watched.OnTimer = [this](TForm&, UINT id, LPARAM proc) {
      events.push_back("timer " + std::to_string(id) + " " + std::to_string(proc));
    };
    watched.OnScroll = [this](TForm&, UINT request, std::int32_t& position) {
      events.push_back("scroll " + std::to_string(request) + " " + std::to_string(position));
      position = 12345;  // not read back
    };
  }
};

TEST_F(InputTest, MessagesBecomeSlotCalls) {
  struct Case {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* event;
  };
  // Buttons are numbered 0 for left, 1 for right and 2 for middle. The keys value is the message's
  // own mask, so MK_LBUTTON with MK_SHIFT gives 1 + 4 = 5. The wheel slot gets only the sign of
  // the turn: 120 gives 1, -240 gives -1 and 0 stays 0. Coordinates are signed 16-bit halves of
  // lParam, so an lParam of -1 reads as -1,-1. The right press is tested separately, since it also
  // opens the context menu.
  const Case cases[] = {
      {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(10, 20), "down 0 10,20 5"},
      {WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(11, 21), "up 0 11,21 8"},
      {WM_RBUTTONUP, 0, MAKELPARAM(3, 4), "up 1 3,4 0"},
      {WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(5, 6), "down 2 5,6 16"},
      {WM_MBUTTONUP, 0, MAKELPARAM(5, 6), "up 2 5,6 0"},
      // A captured mouse left of and above the client area.
      {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-7, -9), "move 0 -7,-9 1"},
      // The synthetic release of cancel mode.
      {WM_LBUTTONUP, 0, -1, "up 0 -1,-1 0"},
      {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, 120), MAKELPARAM(400, 300), "wheel 1 400,300 4"},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, -240), MAKELPARAM(-5, 2), "wheel -1 -5,2 0"},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, 0), 0, "wheel 0 0,0 0"},
      {WM_CHAR, 0x1E9, 0, "press 233"},  // the low 8 bits only
      {WM_KEYDOWN, 'A', 0x001E0001, "keydown 65 65"},
      {WM_KEYDOWN, 0x10041, 0, "keydown 65 65"},  // the low word only
      {WM_KEYUP, VK_RETURN, 0xC01C0001, "keyup 13 13"},
      {WM_TIMER, 7, 0, "timer 7 0"},
      {WM_TIMER, 8, 0x1234, "timer 8 4660"},
      {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), 0, "scroll 5 40"},
      {WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0, "scroll 1 0"},
  };
  for (const Case& c : cases) {
    events.clear();
    ::SendMessageA(form.Handle, c.message, c.wParam, c.lParam);
    // Comparing with a list of one also shows that no second slot was called.
    EXPECT_EQ(events, std::vector<std::string>{c.event}) << std::hex << c.message;
  }
}

// Empty slots are skipped; default processing still answers.
TEST_F(InputTest, EmptySlotsAreSkipped) {
  // This form is not passed to Watch, so its slots stay empty.
  TForm bare;
  SetParent(bare, nullptr);
  for (const UINT message :
       {WM_LBUTTONDOWN, WM_MOUSEWHEEL, WM_CHAR, WM_KEYDOWN, WM_TIMER, WM_VSCROLL, WM_MOUSEMOVE}) {
    EXPECT_EQ(::SendMessageA(bare.Handle, message, 0, 0), 0) << std::hex << message;
  }
}

TEST_F(InputTest, MouseTargetTakesReleasesAndMovesInstead) {
  TForm target;
  SetParent(target, nullptr);
  std::vector<std::string> targetEvents;
  target.OnMouseUp = [&](TForm&, std::int32_t b, std::int32_t x, std::int32_t y, UINT) {
    targetEvents.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," +
                           std::to_string(y));
  };
  target.OnMouseMove = [&](TForm&, std::int32_t x, std::int32_t y, UINT) {
    targetEvents.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  };
  // From here on, moves and releases go to the target's slots, with unchanged coordinates.
  form.MouseTarget = &target;
  ::SendMessageA(form.Handle, WM_MOUSEMOVE, 0, MAKELPARAM(1, 2));
  ::SendMessageA(form.Handle, WM_LBUTTONUP, 0, -1);
  ::SendMessageA(form.Handle, WM_LBUTTONDOWN, 0, MAKELPARAM(3, 4));  // not forwarded
  EXPECT_EQ(targetEvents, (std::vector<std::string>{"move 1,2", "up 0 -1,-1"}));
  // The press is the only event the form itself reports, so the forwarded messages did not reach
  // its own slots as well.
  EXPECT_EQ(events, std::vector<std::string>{"down 0 3,4 0"});

  // A target that never received a window. The move is then dropped and does not fall back to the
  // form's slot.
  TWindow windowless("", "", "", 0, 0, 0, 0, 0, 0, nullptr);
  form.MouseTarget = &windowless;
  events.clear();
  ::SendMessageA(form.Handle, WM_MOUSEMOVE, 0, MAKELPARAM(1, 2));
  EXPECT_TRUE(events.empty());
}

// The scroll-bar control hears the request before the form's slot.
TEST_F(InputTest, ScrollRequestsOfAControlReachItFirst) {
  WNDCLASSEXA recording{};
  recording.cbSize = sizeof(recording);
  recording.lpszClassName = "RecordingScroll";
  recording.hInstance = ::GetModuleHandleA(nullptr);
  // A lambda used as a window procedure cannot capture anything, so the list is reached through a
  // static pointer. It is set again on each run, because the fixture and its list are new each
  // time.
  static std::vector<std::string>* heard = nullptr;
  heard = &events;
  recording.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message == FM_VSCROLL || message == FM_HSCROLL) {
      heard->push_back((message == FM_VSCROLL ? "FM_VSCROLL " : "FM_HSCROLL ") +
                       std::to_string(wParam) + " " + std::to_string(lParam));
      // The nonzero answer does not stop the form, whose slot is still expected to run afterwards.
      return 99;
    }
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
  };
  ASSERT_NE(::RegisterClassExA(&recording), 0);
  // An ordinary child window without a toolkit record, which the form knows only by the handle in
  // lParam.
  HWND bar = ::CreateWindowExA(0, "RecordingScroll", "", WS_CHILD, 0, 0, 10, 10, form.Handle,
                               nullptr, nullptr, nullptr);
  ::SendMessageA(form.Handle, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 30),
                 reinterpret_cast<LPARAM>(bar));
  ::SendMessageA(form.Handle, WM_HSCROLL, MAKEWPARAM(SB_PAGEUP, 0), reinterpret_cast<LPARAM>(bar));
  // SB_THUMBPOSITION is 4 and SB_PAGEUP is 2. The control gets request and position as separate
  // parameters, and each pair of lines shows it being told before the slot.
  EXPECT_EQ(events, (std::vector<std::string>{"FM_VSCROLL 4 30", "scroll 4 30", "FM_HSCROLL 2 0",
                                              "scroll 2 0"}));
}

// The context menu is shown and closed before the press reaches the slot, at the screen point.
TEST_F(InputTest, RightPressShowsTheContextMenuFirst) {
  TMenuItem copy;
  copy.Caption = "Copy";
  copy.CommandId = 31;
  copy.OnClick = [this](TMenuItem&) { events.push_back("Copy"); };
  Add(form.PopupMenu, copy);
  // Replaces the handler set by Watch, so these lines have no keys value at the end.
  form.OnMouseDown = [this](TForm&, std::int32_t b, std::int32_t x, std::int32_t y, UINT) {
    events.push_back("down " + std::to_string(b) + " " + std::to_string(x) + "," +
                     std::to_string(y));
  };
  testing::StartJournal();
  // The choice is scripted beforehand, because the menu is opened and closed inside the
  // SendMessageA call below.
  testing::ChooseMenuCommand(31);
  ::SendMessageA(form.Handle, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(15, 25));
  testing::StopJournal();
  // The press carries client coordinates, but the menu call takes screen coordinates, so the
  // expected point is converted.
  POINT screen{15, 25};
  ::ClientToScreen(form.Handle, &screen);
  bool trackedAtScreenPoint = false;
  for (const auto& entry : testing::JournalEntries()) {
    if (entry.kind != testing::JournalEntry::Kind::Call) continue;
    // Matches the flags argument of 0 followed by the two screen coordinates in the journal's text
    // of the call.
    const std::string at = ", 0, " + std::to_string(screen.x) + ", " + std::to_string(screen.y);
    // Searching backwards from position 0 succeeds only if the text begins with the function name.
    // The flag stays set once one call has matched.
    trackedAtScreenPoint |=
        entry.call.rfind("TrackPopupMenuEx(", 0) == 0 && entry.call.find(at) != std::string::npos;
  }
  EXPECT_TRUE(trackedAtScreenPoint);
  // The chosen command is still waiting in the queue at this point, so only the press has been
  // seen.
  EXPECT_EQ(events, std::vector<std::string>{"down 1 15,25"});
  MSG message{};
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
  // Emptying the queue delivers the command, and the item's OnClick therefore runs after the
  // press.
  EXPECT_EQ(events, (std::vector<std::string>{"down 1 15,25", "Copy"}));
}

}  // namespace
}  // namespace quenkar
