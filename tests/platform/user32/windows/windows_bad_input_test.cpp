// Every window function given a null, stale, forged or foreign handle, a bad index or a null
// pointer fails the Windows way and leaves the live windows as they were.
#include <climits>
#include <thread>

#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using BadInputTest = WindowTest;

// A live handle of another kind than a window.
HWND MakeHandleOfAnotherKind() {
  // The type adds no members of its own; it only gives the table an object to own under a kind
  // other than window.
  struct Brush : layer::HandleObject {};
  // The table takes ownership through the unique_ptr, so nothing here or in the tests frees the
  // object by hand.
  const std::uint32_t value =
      layer::GetProcess().handles.Add(layer::HandleKind::Brush, std::make_unique<Brush>());
  // Giving the value the type HWND gets it past the compiler, while the table still holds it as a
  // brush. A lookup that checked only whether the entry is live, and not its kind, would take it
  // for a window.
  return layer::MakeHandle<HWND>(value);
}

// Stands in as the new procedure in the rows that try to replace a window or class procedure. If
// such a call got through to the live window, the last check in BadWindowHandlesFailWithoutEffect
// would find this address in place of TestProcedure.
LRESULT CALLBACK Ignore(HWND, UINT, WPARAM, LPARAM) {
  return 0;
}
// The caller passes the address of an int through lParam. Returning TRUE keeps the enumeration
// going, so the int ends up as the number of windows visited.
BOOL CALLBACK Count(HWND, LPARAM lParam) {
  ++*reinterpret_cast<int*>(lParam);
  return TRUE;
}

// One row of the table that is run against every bad handle. The callable brings its result to
// LONG_PTR, so a FALSE, a null handle and a zero count can all be compared with the same 0.
struct Call {
  const char* name;
  std::function<LONG_PTR(HWND)> call;
  // The null handle is skipped for such a row, because success would be the right answer:
  // SetFocus, for example, takes null to mean that no window has the focus. The other bad handles
  // are still tried.
  bool nullIsValid = false;  // the function gives null a meaning of its own
  // When false, only the zero result is checked and the last error is not looked at. The
  // predicates such as IsWindow use this, and so does DefWindowProcA.
  bool setsError = true;     // ERROR_INVALID_WINDOW_HANDLE
};

// Builds the rows afresh on each call. None of the lambdas captures anything: what they need comes
// from the handle they are given, their own locals or the statics below.
std::vector<Call> WindowCalls() {
  // The output targets must be static, since the lambdas run after this function has returned. The
  // rows share them, and nothing reads their contents; they exist so that the handle is the only
  // bad argument.
  static char buffer[16];
  static RECT rect;
  static POINT point;
  return {
      {"DestroyWindow", [](HWND h) { return DestroyWindow(h); }},
      {"ShowWindow", [](HWND h) { return ShowWindow(h, SW_SHOW); }},
      {"MoveWindow", [](HWND h) { return MoveWindow(h, 1, 2, 3, 4, TRUE); }},
      {"SetWindowPos", [](HWND h) { return SetWindowPos(h, nullptr, 1, 2, 3, 4, 0); }},
      {"BringWindowToTop", [](HWND h) { return BringWindowToTop(h); }},
      {"SetParent", [](HWND h) { return reinterpret_cast<LONG_PTR>(SetParent(h, nullptr)); }},
      {"GetParent", [](HWND h) { return reinterpret_cast<LONG_PTR>(GetParent(h)); }},
      {"GetWindow", [](HWND h) { return reinterpret_cast<LONG_PTR>(GetWindow(h, GW_CHILD)); }},
      {"GetAncestor", [](HWND h) { return reinterpret_cast<LONG_PTR>(GetAncestor(h, GA_ROOT)); }},
      {"IsChild", [](HWND h) { return IsChild(h, h); }, false, false},
      {"GetDlgItem", [](HWND h) { return reinterpret_cast<LONG_PTR>(GetDlgItem(h, 1)); }},
      {"GetDlgCtrlID", [](HWND h) { return GetDlgCtrlID(h); }},
      {"EnumChildWindows",
       [](HWND h) {
         // The row reports how many windows the callback saw and not what EnumChildWindows
         // returned, so it fails if a bad handle leads to even one visit.
         int n = 0;
         EnumChildWindows(h, Count, reinterpret_cast<LPARAM>(&n));
         return LONG_PTR{n};
       },
       true},
      {"SetWindowTextA", [](HWND h) { return SetWindowTextA(h, "x"); }},
      {"GetWindowTextA", [](HWND h) { return GetWindowTextA(h, buffer, sizeof buffer); }},
      {"GetWindowTextLengthA", [](HWND h) { return GetWindowTextLengthA(h); }},
      {"GetWindowLongA", [](HWND h) { return GetWindowLongA(h, GWL_STYLE); }},
      {"SetWindowLongA", [](HWND h) { return SetWindowLongA(h, GWL_STYLE, 0); }},
      {"GetWindowLongPtrA", [](HWND h) { return GetWindowLongPtrA(h, GWLP_USERDATA); }},
      {"SetWindowLongPtrA",
       [](HWND h) {
         // A harmful write on purpose: were the handle taken for the live window, its procedure
         // would be swapped and later messages would go to Ignore.
         return SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Ignore));
       }},
      {"GetClassLongA", [](HWND h) { return LONG_PTR{GetClassLongA(h, GCL_STYLE)}; }},
      {"SetClassLongA", [](HWND h) { return LONG_PTR{SetClassLongA(h, GCL_STYLE, 0)}; }},
      {"GetClassLongPtrA",
       [](HWND h) { return static_cast<LONG_PTR>(GetClassLongPtrA(h, GCLP_WNDPROC)); }},
      {"SetClassLongPtrA",
       [](HWND h) {
         // SetClassLongPtrA returns an unsigned value, which is cast to the signed type that all
         // rows share.
         return static_cast<LONG_PTR>(
             SetClassLongPtrA(h, GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Ignore)));
       }},
      {"GetClassNameA", [](HWND h) { return GetClassNameA(h, buffer, sizeof buffer); }},
      {"GetWindowRect", [](HWND h) { return GetWindowRect(h, &rect); }},
      {"GetClientRect", [](HWND h) { return GetClientRect(h, &rect); }},
      {"ClientToScreen", [](HWND h) { return ClientToScreen(h, &point); }},
      {"ScreenToClient", [](HWND h) { return ScreenToClient(h, &point); }},
      {"MapWindowPoints", [](HWND h) { return LONG_PTR{MapWindowPoints(h, nullptr, &point, 1)}; },
       true},
      {"EnableWindow", [](HWND h) { return EnableWindow(h, FALSE); }},
      {"IsWindow", [](HWND h) { return IsWindow(h); }, false, false},
      {"IsWindowVisible", [](HWND h) { return IsWindowVisible(h); }, false, false},
      {"IsWindowEnabled", [](HWND h) { return IsWindowEnabled(h); }, false, false},
      {"IsIconic", [](HWND h) { return IsIconic(h); }, false, false},
      {"IsZoomed", [](HWND h) { return IsZoomed(h); }, false, false},
      {"SetFocus", [](HWND h) { return reinterpret_cast<LONG_PTR>(SetFocus(h)); }, true},
      {"SetActiveWindow", [](HWND h) { return reinterpret_cast<LONG_PTR>(SetActiveWindow(h)); },
       true},
      {"SetCapture", [](HWND h) { return reinterpret_cast<LONG_PTR>(SetCapture(h)); }},
      {"SetPropA", [](HWND h) { return SetPropA(h, "p", reinterpret_cast<HANDLE>(1)); }},
      {"GetPropA", [](HWND h) { return reinterpret_cast<LONG_PTR>(GetPropA(h, "p")); }},
      {"RemovePropA", [](HWND h) { return reinterpret_cast<LONG_PTR>(RemovePropA(h, "p")); }},
      {"SetLayeredWindowAttributes",
       [](HWND h) { return SetLayeredWindowAttributes(h, 0, 1, LWA_ALPHA); }},
      {"GetLayeredWindowAttributes",
       [](HWND h) {
         // Only the alpha output is asked for; the colour key and flags pointers may be null. The
         // byte is not read, as the call is expected to fail.
         BYTE a;
         return GetLayeredWindowAttributes(h, nullptr, &a, nullptr);
       }},
      {"InvalidateRect", [](HWND h) { return InvalidateRect(h, nullptr, TRUE); }, true},
      {"ValidateRect", [](HWND h) { return ValidateRect(h, nullptr); }, true},
      {"RedrawWindow", [](HWND h) { return RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE); },
       true},
      {"UpdateWindow", [](HWND h) { return UpdateWindow(h); }},
      {"GetUpdateRect", [](HWND h) { return GetUpdateRect(h, &rect, FALSE); }},
      {"GetWindowThreadProcessId",
       [](HWND h) {
         // The process id is ignored. A thread id of 0 is the sign of failure.
         DWORD pid;
         return LONG_PTR{GetWindowThreadProcessId(h, &pid)};
       }},
      {"BeginPaint",
       [](HWND h) {
         // There is no matching EndPaint, because a failing BeginPaint hands out no device
         // context.
         PAINTSTRUCT ps;
         return reinterpret_cast<LONG_PTR>(BeginPaint(h, &ps));
       }},
      {"SendMessageA",
       [](HWND h) { return SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")); }},
      {"DefWindowProcA", [](HWND h) { return DefWindowProcA(h, WM_CLOSE, 0, 0); }, false, false},
  };
}

// Runs each row of WindowCalls with each bad handle, then checks that the live window and its
// child still have the state they were created with. Many rows would visibly change a window, so a
// handle resolved wrongly shows up either in its own row or in the checks after the loops.
TEST_F(BadInputTest, BadWindowHandlesFailWithoutEffect) {
  // Position, text, visibility and procedure of this window are the baseline for the closing
  // checks.
  const HWND live =
      CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, {1, 2, 300, 200}, 0, "live");
  const HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, live);
  // Created and then destroyed, so that the value really was a window handle once and is not
  // merely an invented number.
  const HWND stale = CreateTestWindow(WS_POPUP);
  DestroyWindow(stale);
  const auto foreign = MakeHandleOfAnotherKind();
  // Each entry tests a different way for a lookup to go wrong. Adding 0x100000 to the live value
  // keeps its low 20 bits, for instance, so a lookup that went by those alone would arrive at the
  // live window.
  const std::pair<const char*, HWND> badHandles[] = {
      {"null", nullptr},
      {"stale", stale},
      {"forged", reinterpret_cast<HWND>(0x7FFFFFF0)},
      {"forged small", reinterpret_cast<HWND>(0x10)},
      {"forged next generation",
       reinterpret_cast<HWND>(reinterpret_cast<ULONG_PTR>(live) + 0x100000)},
      {"another kind", foreign},
  };
  // Taken before the loops because MoveWindow and SetWindowPos are among the calls tried.
  RECT before;
  GetWindowRect(live, &before);
  for (const Call& call : WindowCalls()) {
    for (const auto& [kind, hwnd] : badHandles) {
      if (!hwnd && call.nullIsValid) continue;
      // All failures are reported from the same few lines, so the trace has to name both the
      // function and the kind of handle.
      SCOPED_TRACE(std::string(call.name) + " with a " + kind + " handle");
      // Clears what the previous call left behind; otherwise its ERROR_INVALID_WINDOW_HANDLE would
      // satisfy the check for a call that sets no error at all.
      SetLastError(0);
      EXPECT_EQ(call.call(hwnd), 0);
      if (call.setsError) {
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
      }
    }
  }
  // DestroyWindow, and WM_CLOSE through DefWindowProcA, are the rows that could have ended this
  // window.
  EXPECT_TRUE(IsWindow(live));
  EXPECT_TRUE(IsWindow(child));
  // IsWindowVisible also looks at the ancestors, so this covers the parent's visible bit too,
  // which the SetWindowLongA row would clear by writing a style of 0.
  EXPECT_TRUE(IsWindowVisible(child));
  // Would fail if EnableWindow with FALSE had reached the window.
  EXPECT_TRUE(IsWindowEnabled(live));
  RECT after;
  GetWindowRect(live, &after);
  EXPECT_EQ(after, before);
  // Eight bytes hold "live" and its terminator. The SetWindowTextA and WM_SETTEXT rows would have
  // left "x" here.
  char text[8];
  GetWindowTextA(live, text, sizeof text);
  EXPECT_STREQ(text, "live");
  EXPECT_EQ(GetWindowLongPtrA(live, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&TestProcedure));
}

// Here the window is good and another argument is bad. Each row expects 0 and its own error code,
// and the handle count shows that a failing call leaves no object behind.
TEST_F(BadInputTest, BadIndicesAndPointers) {
  // The rows capture this handle by reference and share the window, so none of them may destroy or
  // change it.
  const HWND hwnd = CreateTestWindow(WS_POPUP);
  // A row runs when the loop calls it and not when the table is built, so the setup inside a
  // lambda happens after the count of live handles has been taken.
  struct Case {
    const char* name;
    std::function<LONG_PTR()> call;
    DWORD error;
  } cases[] = {
      {"GetWindowLongA past the extra bytes", [&] { return LONG_PTR{GetWindowLongA(hwnd, 0)}; },
       ERROR_INVALID_INDEX},
      {"SetWindowLongPtrA past the extra bytes", [&] { return SetWindowLongPtrA(hwnd, 4, 1); },
       ERROR_INVALID_INDEX},
      {"GetWindowLongPtrA unknown index", [&] { return GetWindowLongPtrA(hwnd, -100); },
       ERROR_INVALID_INDEX},
      {"GetClassLongA past the class bytes", [&] { return LONG_PTR{GetClassLongA(hwnd, 0)}; },
       ERROR_INVALID_INDEX},
      {"SetClassLongA unknown index", [&] { return LONG_PTR{SetClassLongA(hwnd, -3, 0)}; },
       ERROR_INVALID_INDEX},
      {"SetClassLongA atom", [&] { return LONG_PTR{SetClassLongA(hwnd, GCW_ATOM, 5)}; },
       ERROR_INVALID_INDEX},
      {"GetWindow unknown relation",
       [&] { return reinterpret_cast<LONG_PTR>(GetWindow(hwnd, 99)); }, ERROR_INVALID_PARAMETER},
      {"GetAncestor unknown flag", [&] { return reinterpret_cast<LONG_PTR>(GetAncestor(hwnd, 9)); },
       ERROR_INVALID_PARAMETER},
      {"GetWindowRect null", [&] { return LONG_PTR{GetWindowRect(hwnd, nullptr)}; },
       ERROR_INVALID_PARAMETER},
      {"GetClientRect null", [&] { return LONG_PTR{GetClientRect(hwnd, nullptr)}; },
       ERROR_INVALID_PARAMETER},
      {"ClientToScreen null", [&] { return LONG_PTR{ClientToScreen(hwnd, nullptr)}; },
       ERROR_INVALID_PARAMETER},
      {"AdjustWindowRectEx null",
       [&] { return LONG_PTR{AdjustWindowRectEx(nullptr, 0, FALSE, 0)}; }, ERROR_INVALID_PARAMETER},
      {"RegisterClassExA null", [&] { return LONG_PTR{RegisterClassExA(nullptr)}; },
       ERROR_INVALID_PARAMETER},
      {"EnumChildWindows null procedure",
       [&] { return LONG_PTR{EnumChildWindows(hwnd, nullptr, 0)}; }, ERROR_INVALID_PARAMETER},
      {"SetPropA null name", [&] { return LONG_PTR{SetPropA(hwnd, nullptr, nullptr)}; },
       ERROR_INVALID_PARAMETER},
      {"GetClassNameA null buffer", [&] { return LONG_PTR{GetClassNameA(hwnd, nullptr, 8)}; },
       ERROR_INVALID_PARAMETER},
      {"CreateWindowExA unknown class",
       [&] {
         // Every other argument is acceptable, so the class name alone can cause the failure.
         return reinterpret_cast<LONG_PTR>(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1,
                                                           nullptr, nullptr, nullptr, nullptr));
       },
       ERROR_CANNOT_FIND_WND_CLASS},
      {"CreateWindowExA null class",
       [&] {
         return reinterpret_cast<LONG_PTR>(
             CreateWindowExA(0, nullptr, "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
       },
       ERROR_CANNOT_FIND_WND_CLASS},
      {"CreateWindowExA child without parent",
       [&] { return reinterpret_cast<LONG_PTR>(CreateTestWindow(WS_CHILD)); },
       ERROR_TLW_WITH_WSCHILD},
      {"CreateWindowExA stale parent",
       [&] {
         // The row makes its own stale parent and destroys it at once, which brings the handle
         // count back to where it was.
         const HWND gone = CreateTestWindow(WS_POPUP);
         DestroyWindow(gone);
         return reinterpret_cast<LONG_PTR>(CreateTestWindow(WS_CHILD, gone));
       },
       ERROR_INVALID_WINDOW_HANDLE},
      {"CreateWindowExA forged menu",
       [&] {
         // A pop-up's menu argument has to be a menu handle, so the number is refused. On a plain
         // child it would pass as an identifier, as ChildWithPopupStyleTakesAMenuAsAPopupDoes
         // shows.
         return reinterpret_cast<LONG_PTR>(CreateTestWindow(WS_POPUP, nullptr, {0, 0, 1, 1}, 0, "",
                                                            reinterpret_cast<HMENU>(0x777)));
       },
       ERROR_INVALID_MENU_HANDLE},
      {"DestroyWindow desktop", [&] { return LONG_PTR{DestroyWindow(GetDesktopWindow())}; },
       ERROR_ACCESS_DENIED},
      {"SetWindowPos foreign insert-after",
       [&] {
         // The window to be placed is valid and only the insert-after handle is not, so the
         // expected error speaks of a parameter and not of a window handle. The two flags leave
         // the stacking order as the only thing to change.
         return LONG_PTR{SetWindowPos(hwnd, reinterpret_cast<HWND>(0x7FFFFFF0), 0, 0, 0, 0,
                                      SWP_NOMOVE | SWP_NOSIZE)};
       },
       ERROR_INVALID_PARAMETER},
  };
  // Taken after the shared window exists, so any growth must come from the rows.
  const std::size_t live = layer::GetProcess().handles.LiveCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLastError(0);
    EXPECT_EQ(c.call(), 0);
    EXPECT_EQ(GetLastError(), c.error);
  }
  // A creation that fails half-way, as with the forged menu, must give back whatever it had
  // already entered in the table.
  EXPECT_EQ(layer::GetProcess().handles.LiveCount(), live);
  // Stands outside the table because only the result is checked here, not the last error.
  EXPECT_EQ(GetWindowTextA(hwnd, nullptr, 5), 0);
}

// Point mapping wraps in 32 bits as Windows' does, however far the points lie.
TEST_F(BadInputTest, PointsAtTheEdgesOfIntMapWithoutOverflow) {
  // A pop-up with no border or caption has its client origin at the window's corner, here (100,
  // 50), so mapping adds or subtracts exactly those numbers.
  const HWND form = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr, {100, 50, 300, 200});
  POINT p{INT_MAX, INT_MIN};
  EXPECT_TRUE(ClientToScreen(form, &p));
  // INT_MAX + 100 passes the top by 100 and wraps to INT_MIN + 99. The vertical sum, INT_MIN + 50,
  // stays in range.
  EXPECT_EQ(p.x, LONG(INT_MIN + 99));
  // Taking 100 off INT_MIN + 99 wraps back to INT_MAX, so the round trip loses nothing although it
  // overflows both ways.
  EXPECT_TRUE(ScreenToClient(form, &p));
  EXPECT_EQ(p.x, INT_MAX);
  EXPECT_EQ(p.y, INT_MIN);
  POINT points[] = {{INT_MIN, INT_MAX}};
  // A null source means screen coordinates, so the form's origin is subtracted: INT_MIN - 100
  // wraps to INT_MAX - 99, while INT_MAX - 50 needs no wrapping.
  MapWindowPoints(nullptr, form, points, 1);
  EXPECT_EQ(points[0].x, LONG(INT_MAX - 99));
  EXPECT_EQ(points[0].y, LONG(INT_MAX - 50));
}

// The foreign window is alive, yet calls tied to the calling thread's windows or messages must
// treat it as an invalid handle and must not disturb the calling thread's activation and focus.
TEST_F(BadInputTest, WindowsOfAnotherThreadAreRefusedWhereTheCallActsOnTheThread) {
  // Being visible and overlapped, it takes activation and focus, which the last two checks expect
  // to find unmoved.
  const HWND form = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND foreign = nullptr;
  DWORD foreignThread = 0;
  // The join comes before either variable is read, so no lock is needed. The thread has ended by
  // the time the calls run, and the test counts on its window still existing.
  std::thread([&] {
    foreign = CreateTestWindow(WS_POPUP);
    foreignThread = GetCurrentThreadId();
  }).join();
  // A null handle would change the meaning of later rows, since SetFocus and SetActiveWindow
  // accept null.
  ASSERT_NE(foreign, nullptr);
  struct Case {
    const char* name;
    std::function<LONG_PTR()> call;
    // Kept per row because GetMessageA reports an error as -1; its 0 is reserved for WM_QUIT.
    LONG_PTR failure;
  } cases[] = {
      {"DestroyWindow", [&] { return LONG_PTR{DestroyWindow(foreign)}; }, FALSE},
      {"SetFocus", [&] { return reinterpret_cast<LONG_PTR>(SetFocus(foreign)); }, 0},
      {"SetActiveWindow", [&] { return reinterpret_cast<LONG_PTR>(SetActiveWindow(foreign)); }, 0},
      {"GetMessageA",
       [&] {
         MSG msg;
         return LONG_PTR{GetMessageA(&msg, foreign, 0, 0)};
       },
       -1},
      {"PeekMessageA",
       [&] {
         MSG msg;
         return LONG_PTR{PeekMessageA(&msg, foreign, 0, 0, PM_REMOVE)};
       },
       FALSE},
  };
  // Started after both windows exist, so creation and activation messages are not counted.
  testing::StartJournal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLastError(0);
    EXPECT_EQ(c.call(), c.failure);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_WINDOW_HANDLE});
  }
  // The refusal has to come before any notification: a SetFocus that sent WM_KILLFOCUS to the form
  // and only then failed would be caught here.
  EXPECT_TRUE(DeliveredMessages().empty());
  EXPECT_TRUE(IsWindow(foreign));
  // The process pointer may be null. The window still belongs to the thread that made it, although
  // that thread has finished.
  EXPECT_EQ(GetWindowThreadProcessId(foreign, nullptr), foreignThread);
  EXPECT_EQ(GetActiveWindow(), form);
  EXPECT_EQ(GetFocus(), form);
}

}  // namespace
}  // namespace quenkar::test_support
