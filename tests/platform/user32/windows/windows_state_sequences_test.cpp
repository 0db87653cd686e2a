// Focus, activation and capture moves, and closing, as tables of journal traces: each case
// starts from the same windows, does one thing, and names every state message in order.
#include <map>

#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using ::testing::ElementsAreArray;

// Two forms with a child each: `back` was shown first, `front` is active and has the focus.
struct Scene {
  HWND back, backChild, front, frontChild;

  // Turns a handle into the label the traces use, so expected and actual results compare as
  // readable text. A window outside the scene becomes "other", which shows up as a mismatch in the
  // trace.
  std::string NameOf(HWND hwnd) const {
    // Null is answered before the lookup, since focus and capture messages use it to mean that no
    // other window is involved.
    if (!hwnd) return "none";
    const std::map<HWND, std::string> names{
        {back, "back"}, {backChild, "backChild"}, {front, "front"}, {frontChild, "frontChild"}};
    const auto found = names.find(hwnd);
    return found == names.end() ? "other" : found->second;
  }
};

// Creation order matters: `front` is shown last, and that is what leaves it active and focused.
// The test asserts this before each case, and the children are created without moving the focus.
Scene MakeScene() {
  Scene s{};
  s.back = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  s.backChild = CreateTestWindow(WS_CHILD | WS_VISIBLE, s.back, {0, 0, 20, 20});
  s.front = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  s.frontChild = CreateTestWindow(WS_CHILD | WS_VISIBLE, s.front, {0, 0, 20, 20});
  return s;
}

// "window:MESSAGE argument": the argument is the window a message names, or its flag.
std::vector<std::string> StateTrace(const Scene& s) {
  std::vector<std::string> out;
  // The journal is read in delivery order, and that order is part of what each case checks.
  for (const Delivered& m : DeliveredMessages()) {
    std::string argument;
    switch (m.message) {
      // For both focus messages wParam is the other window: the one gaining the focus for
      // WM_KILLFOCUS, the one losing it for WM_SETFOCUS. Moving from front to frontChild gives
      // "front:WM_KILLFOCUS frontChild", then "frontChild:WM_SETFOCUS front".
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        argument = s.NameOf(reinterpret_cast<HWND>(m.wParam));
        break;
      // The low word of wParam is the activation state and lParam the other window. Any state but
      // WA_INACTIVE reads as "on", so activation by click and by call look alike here.
      case WM_ACTIVATE:
        argument = (LOWORD(m.wParam) == WA_INACTIVE ? "off/" : "on/") +
                   s.NameOf(reinterpret_cast<HWND>(m.lParam));
        break;
      // lParam is the window gaining the capture; a plain release passes null, which prints as
      // "none".
      case WM_CAPTURECHANGED:
        argument = s.NameOf(reinterpret_cast<HWND>(m.lParam));
        break;
      case WM_NCACTIVATE:
      // No case expects WM_ACTIVATEAPP. It is still traced so that one sent while moving between
      // windows of the same program fails the comparison.
      case WM_ACTIVATEAPP:
      case WM_ENABLE:
        argument = m.wParam ? "on" : "off";
        break;
      // Carries no argument, but must break rather than continue so that the message itself stays
      // in the trace.
      case WM_CANCELMODE:
        break;
      // This continues the for loop and skips the push_back below, so painting, positioning and
      // other traffic does not affect the expected traces.
      default:
        continue;
    }
    // The space is added with the argument, so a message without one reads "back:WM_CANCELMODE"
    // with nothing trailing.
    out.push_back(s.NameOf(m.hwnd) + ":" + MessageName(m.message) +
                  (argument.empty() ? "" : " " + argument));
  }
  return out;
}

// One row of the table. `arrange` runs before the journal starts, so its messages never reach the
// trace; `act` is the single step being recorded.
struct StateCase {
  const char* name;
  std::function<void(const Scene&)> arrange;
  std::function<void(const Scene&)> act;
  // The complete expected trace. An empty list is a real expectation: the step must send none of
  // the traced messages.
  std::vector<std::string> trace;
  // Afterwards: the active, focus and capture windows, by name.
  const char* active;
  const char* focus;
  const char* capture;
};

// Stands in for a missing arrange step, because calling an empty std::function would throw.
const auto kNothing = [](const Scene&) {};

std::vector<StateCase> StateCases() {
  // The longest trace shows the order of a move between forms. SetFocus(backChild) first
  // deactivates front and activates back, which takes the focus for itself; then the focus moves
  // on from back to backChild. That makes four activation messages and two pairs of focus
  // messages. SetActiveWindow(backChild) stops after the first pair, leaving the focus on the
  // form.
  return {
      {"focus to a child of the active form",
       kNothing,
       [](const Scene& s) { SetFocus(s.frontChild); },
       {"front:WM_KILLFOCUS frontChild", "frontChild:WM_SETFOCUS front"},
       "front",
       "frontChild",
       "none"},
      {"focus to the focus window",
       kNothing,
       [](const Scene& s) { SetFocus(s.front); },
       {},
       "front",
       "front",
       "none"},
      {"focus to a child of the inactive form activates that form first",
       kNothing,
       [](const Scene& s) { SetFocus(s.backChild); },
       {"front:WM_NCACTIVATE off", "front:WM_ACTIVATE off/back", "back:WM_NCACTIVATE on",
        "back:WM_ACTIVATE on/front", "front:WM_KILLFOCUS back", "back:WM_SETFOCUS front",
        "back:WM_KILLFOCUS backChild", "backChild:WM_SETFOCUS back"},
       "back",
       "backChild",
       "none"},
      {"focus taken away",
       kNothing,
       [](const Scene&) { SetFocus(nullptr); },
       {"front:WM_KILLFOCUS none"},
       "front",
       "none",
       "none"},
      {"focus refused under a disabled form",
       [](const Scene& s) { EnableWindow(s.back, FALSE); },
       [](const Scene& s) { SetFocus(s.backChild); },
       {},
       "front",
       "front",
       "none"},
      {"activating a child activates its form",
       kNothing,
       [](const Scene& s) { SetActiveWindow(s.backChild); },
       {"front:WM_NCACTIVATE off", "front:WM_ACTIVATE off/back", "back:WM_NCACTIVATE on",
        "back:WM_ACTIVATE on/front", "front:WM_KILLFOCUS back", "back:WM_SETFOCUS front"},
       "back",
       "back",
       "none"},
      {"activating the active form",
       kNothing,
       [](const Scene& s) { SetActiveWindow(s.front); },
       {},
       "front",
       "front",
       "none"},
      {"capture from none",
       kNothing,
       [](const Scene& s) { SetCapture(s.frontChild); },
       {},
       "front",
       "front",
       "frontChild"},
      {"capture again to its holder",
       [](const Scene& s) { SetCapture(s.back); },
       [](const Scene& s) { SetCapture(s.back); },
       {},
       "front",
       "front",
       "back"},
      {"capture to another window tells the holder",
       [](const Scene& s) { SetCapture(s.back); },
       [](const Scene& s) { SetCapture(s.frontChild); },
       {"back:WM_CAPTURECHANGED frontChild"},
       "front",
       "front",
       "frontChild"},
      {"capture released",
       [](const Scene& s) { SetCapture(s.back); },
       [](const Scene&) { ReleaseCapture(); },
       {"back:WM_CAPTURECHANGED none"},
       "front",
       "front",
       "none"},
      {"release without capture",
       kNothing,
       [](const Scene&) { ReleaseCapture(); },
       {},
       "front",
       "front",
       "none"},
      {"cancel mode releases the holder's capture",
       [](const Scene& s) { SetCapture(s.back); },
       [](const Scene& s) { SendMessageA(s.back, WM_CANCELMODE, 0, 0); },
       {"back:WM_CANCELMODE", "back:WM_CAPTURECHANGED none"},
       "front",
       "front",
       "none"},
      {"cancel mode elsewhere keeps the capture",
       [](const Scene& s) { SetCapture(s.back); },
       [](const Scene& s) { SendMessageA(s.front, WM_CANCELMODE, 0, 0); },
       {"front:WM_CANCELMODE"},
       "front",
       "front",
       "back"},
      {"hiding the holder keeps the capture",
       [](const Scene& s) { SetCapture(s.backChild); },
       [](const Scene& s) { ShowWindow(s.backChild, SW_HIDE); },
       {},
       "front",
       "front",
       "backChild"},
      {"disabling the focused holder cancels, unfocuses, then disables",
       [](const Scene& s) { SetCapture(s.front); },
       [](const Scene& s) { EnableWindow(s.front, FALSE); },
       {"front:WM_CANCELMODE", "front:WM_CAPTURECHANGED none", "front:WM_KILLFOCUS none",
        "front:WM_ENABLE off"},
       "front",
       "none",
       "none"},
  };
}

using StateSequenceTest = WindowTest;

TEST_F(StateSequenceTest, EachMoveSendsItsMessagesAndEndsInItsState) {
  for (const StateCase& c : StateCases()) {
    SCOPED_TRACE(c.name);
    // Each case gets new windows, so focus, enabled state and visibility changed by one case
    // cannot leak into the next.
    const Scene s = MakeScene();
    // The traces assume this starting point. A failed ASSERT leaves the whole test, so later cases
    // are not run either.
    ASSERT_EQ(GetActiveWindow(), s.front);
    c.arrange(s);
    // Started after arrange, so that the SetCapture or EnableWindow preparing a case is not
    // counted as part of its result.
    testing::StartJournal();
    c.act(s);
    EXPECT_THAT(StateTrace(s), ElementsAreArray(c.trace));
    // The end state is read while the windows still exist, and checked apart from the trace: the
    // right messages could still leave the wrong window active.
    EXPECT_EQ(s.NameOf(GetActiveWindow()), c.active);
    EXPECT_EQ(s.NameOf(GetFocus()), c.focus);
    EXPECT_EQ(s.NameOf(GetCapture()), c.capture);
    testing::StopJournal();
    // Some cases end with the capture held, such as "capture from none", and the next case must
    // start without it.
    ReleaseCapture();
    // Destroying the two forms takes their children with them.
    DestroyWindow(s.front);
    DestroyWindow(s.back);
  }
}

// Closing: what the window procedure does with WM_CLOSE decides whether the window goes.
struct CloseCase {
  const char* name;
  // Chooses between a child of the shared parent and a top-level window without an owner.
  bool child;
  bool handleClose;  // answer WM_CLOSE without default processing
  std::function<void(HWND)> close;
  // The closing messages with their nesting depth, as "MESSAGE@depth".
  std::vector<std::string> trace;
  bool destroyed;
};

using CloseTest = WindowTest;

TEST_F(CloseTest, ClosingGoesThroughDefaultProcessingUnlessTheProcedureAnswers) {
  // Builds a closing step. The inner lambda copies the message and wParam, because it runs long
  // after this call has returned.
  const auto send = [](UINT message, WPARAM wParam) {
    return [=](HWND hwnd) { SendMessageA(hwnd, message, wParam, 0); };
  };
  // A posted message waits in the queue, so this step also has to fetch and dispatch it. The
  // filter takes WM_CLOSE for this window and leaves other queued messages where they are.
  const auto postAndDispatch = [](HWND hwnd) {
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    MSG msg;
    while (PeekMessageA(&msg, hwnd, WM_CLOSE, WM_CLOSE, PM_REMOVE)) DispatchMessageA(&msg);
  };
  // Depth shows who sends what. Default processing of WM_CLOSE at depth 0 destroys the window from
  // inside that call, so WM_DESTROY arrives at 1. Starting from SC_CLOSE adds a level: WM_CLOSE at
  // 1, WM_DESTROY at 2. A posted WM_CLOSE is dispatched from the outside and so has the same
  // depths as a sent one.
  const CloseCase cases[] = {
      {"WM_CLOSE to a form",
       false,
       false,
       send(WM_CLOSE, 0),
       {"WM_CLOSE@0", "WM_DESTROY@1", "WM_NCDESTROY@1"},
       true},
      {"WM_CLOSE to a child",
       true,
       false,
       send(WM_CLOSE, 0),
       {"WM_CLOSE@0", "WM_DESTROY@1", "WM_NCDESTROY@1"},
       true},
      {"SC_CLOSE to a form",
       false,
       false,
       send(WM_SYSCOMMAND, SC_CLOSE),
       {"WM_SYSCOMMAND@0", "WM_CLOSE@1", "WM_DESTROY@2", "WM_NCDESTROY@2"},
       true},
      {"posted WM_CLOSE",
       false,
       false,
       postAndDispatch,
       {"WM_CLOSE@0", "WM_DESTROY@1", "WM_NCDESTROY@1"},
       true},
      {"WM_CLOSE answered by the procedure", false, true, send(WM_CLOSE, 0), {"WM_CLOSE@0"}, false},
      {"SC_CLOSE answered at WM_CLOSE",
       false,
       true,
       send(WM_SYSCOMMAND, SC_CLOSE),
       {"WM_SYSCOMMAND@0", "WM_CLOSE@1"},
       false},
  };
  // Shared by all cases and checked after each, so a close that reached beyond its target would be
  // noticed.
  const HWND parent = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Returning a value answers the message; std::nullopt lets it go on to the usual processing.
    // With handleClose set, WM_CLOSE therefore ends here and nothing destroys the window.
    Handle([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (message == WM_CLOSE && c.handleClose) return 0;
      return std::nullopt;
    });
    const HWND hwnd =
        CreateTestWindow(c.child ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                         c.child ? parent : nullptr);
    testing::StartJournal();
    c.close(hwnd);
    std::vector<std::string> trace;
    for (const Delivered& m : DeliveredMessages()) {
      // Other windows may receive messages during the close as well; the expected traces describe
      // the target alone.
      if (m.hwnd != hwnd) continue;
      if (m.message == WM_SYSCOMMAND || m.message == WM_CLOSE || m.message == WM_DESTROY ||
          m.message == WM_NCDESTROY)
        trace.push_back(MessageName(m.message) + "@" + std::to_string(m.depth));
    }
    EXPECT_THAT(trace, ElementsAreArray(c.trace));
    EXPECT_EQ(!IsWindow(hwnd), c.destroyed);
    EXPECT_TRUE(IsWindow(parent));
    testing::StopJournal();
    // The handler refers to this iteration's `c`, so it is removed before the loop moves on.
    Handle(nullptr);
    // Windows whose procedure answered WM_CLOSE are still there and need an explicit destroy.
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  }
}

}  // namespace
}  // namespace quenkar::test_support
