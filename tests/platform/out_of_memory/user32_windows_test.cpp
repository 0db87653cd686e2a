// The window calls with no memory to be had.
#include <cstring>

#include "tests/platform/out_of_memory/starved_calls.h"

namespace quenkar::test_support {
namespace {

// Puts the window calls through starvation: classes and the window tree, then text and properties,
// then placement and state. This callback serves the enumeration entries; it counts through the
// pointer passed as LPARAM and returns TRUE so that the enumeration goes on. The fixture makes a
// titled top-level window, its child and a separate layered window for each test. Entries that
// change something lasting often carry a check that the old state survives a failure and that the
// new state is in place after a success.
BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

class StarvedWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    // The caption is what the SetWindowTextA check expects to find again after a failed change.
    top = PlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, "Before");
    child = PlainWindow(WS_CHILD | WS_VISIBLE, top, 0, "Child");
    // WS_EX_LAYERED is needed by SetLayeredWindowAttributes, which fails on a window without that
    // style. Being outside the tree of top, this window can also act as a second parent and be
    // destroyed last.
    other = PlainWindow(WS_OVERLAPPED, nullptr, WS_EX_LAYERED, "Other");
    ASSERT_TRUE(top && child && other);
    // A property set beforehand shows whether a failed SetPropA disturbs those already stored. The
    // handle is just a value here and names no object.
    ASSERT_TRUE(SetPropA(top, "Kept", HANDLE(1)));
  }

  // The buffer starts empty, so a GetWindowTextA that writes nothing compares as "" and not as
  // stray memory. It holds 63 characters and the terminator, more than the captions compared here
  // need.
  bool TextIs(HWND hwnd, const char* expected) {
    char text[64] = "";
    GetWindowTextA(hwnd, text, sizeof(text));
    return std::strcmp(text, expected) == 0;
  }

  HWND top = nullptr;
  HWND child = nullptr;
  HWND other = nullptr;
};

TEST_F(StarvedWindows, ClassesAndTheTree) {
  WNDCLASSEXA fresh{};
  // RegisterClassExA checks the structure size and refuses the class when it is not set.
  fresh.cbSize = sizeof(fresh);
  fresh.lpfnWndProc = DefWindowProcA;
  fresh.lpszClassName = "Fresh";
  WNDCLASSA fresher{};
  fresher.lpfnWndProc = DefWindowProcA;
  fresher.lpszClassName = "Fresher";
  // Copies the procedure from fresher, so only the name has to change. No window is made of this
  // class, which matters because UnregisterClassA fails while a window of the class exists.
  WNDCLASSA spare = fresher;
  spare.lpszClassName = "Spare";
  ASSERT_NE(RegisterClassA(&spare), 0);
  WNDCLASSEXA info{};
  // The size has to be set for reading as well, or GetClassInfoExA may fail for a reason other
  // than memory.
  info.cbSize = sizeof(info);
  WNDCLASSA infoA{};
  char name[32];
  int count = 0;
  // SetParent returns the previous parent, so null means failure for a child window. "SetParent
  // back" puts child under top again, since GetParent, IsChild and EnumChildWindows go on to use
  // that tree. UnregisterClassA and DestroyWindow come last, on a class and a window that no later
  // entry needs.
  ExpectEachSurvivesStarvation({
      {"RegisterClassExA", [&] { return RegisterClassExA(&fresh) == 0; },
       [&](bool failed) { return GetClassInfoExA(nullptr, "Fresh", &info) != failed; }},
      {"RegisterClassA", [&] { return RegisterClassA(&fresher) == 0; }},
      {"GetClassInfoExA", [&] { return !GetClassInfoExA(nullptr, "Plain", &info); }},
      {"GetClassInfoA", [&] { return !GetClassInfoA(nullptr, "Plain", &infoA); }},
      {"GetClassNameA", [&] { return GetClassNameA(top, name, sizeof(name)) == 0; }},
      {"GetClassLongPtrA", [&] { return GetClassLongPtrA(top, GCLP_WNDPROC) == 0; }},
      {"GetClassLongA", [&] { return GetClassLongA(top, GCL_CBWNDEXTRA) == 0; }},
      {"SetClassLongPtrA", Returns([&] { SetClassLongPtrA(top, GCLP_HCURSOR, 0); })},
      {"SetClassLongA", Returns([&] { SetClassLongA(top, GCL_STYLE, CS_HREDRAW); })},
      {"CreateWindowExA",
       [&] {
         // New child windows go below their siblings, and child starts with none after it. A next
         // sibling must therefore appear on success and be absent on failure, which is what the
         // check compares.
         return CreateWindowExA(0, "Plain", "New", WS_CHILD, 0, 0, 10, 10, top, nullptr, nullptr,
                                nullptr) == nullptr;
       },
       [&](bool failed) { return (GetWindow(child, GW_HWNDNEXT) == nullptr) == failed; }},
      {"SetParent", [&] { return SetParent(child, other) == nullptr; },
       [&](bool failed) { return GetParent(child) == (failed ? top : other); }},
      {"SetParent back", [&] { return SetParent(child, top) == nullptr; }},
      {"GetParent", [&] { return GetParent(child) == nullptr; }},
      {"GetAncestor", [&] { return GetAncestor(child, GA_ROOT) == nullptr; }},
      {"GetWindow", [&] { return GetWindow(top, GW_CHILD) == nullptr; }},
      {"IsChild", [&] { return !IsChild(top, child); }},
      {"GetDesktopWindow", [&] { return GetDesktopWindow() == nullptr; }},
      {"GetDlgItem", [&] { return GetDlgItem(top, 7) == nullptr; }},
      {"GetDlgCtrlID", [&] { return GetDlgCtrlID(child) == 0; }},
      {"EnumChildWindows", [&] { return !EnumChildWindows(top, CountWindow, LPARAM(&count)); }},
      {"EnumWindows", [&] { return !EnumWindows(CountWindow, LPARAM(&count)); }},
      {"EnumThreadWindows",
       [&] { return !EnumThreadWindows(GetCurrentThreadId(), CountWindow, LPARAM(&count)); }},
      {"GetWindowThreadProcessId", [&] { return GetWindowThreadProcessId(top, nullptr) == 0; }},
      {"UnregisterClassA", [&] { return !UnregisterClassA("Spare", nullptr); }},
      {"DestroyWindow", [&] { return !DestroyWindow(other); },
       [&](bool failed) { return IsWindow(other) == failed; }},
  });
}

TEST_F(StarvedWindows, TextPropertiesAndWords) {
  char text[64];
  // "Kept" is read by the SetPropA check and by GetPropA, so RemovePropA may take it away only
  // after both. SetWindowLongPtrA stores 5 at offset 0, so that zero from the GetWindowLongPtrA
  // after it can stand for failure.
  ExpectEachSurvivesStarvation({
      {"SetWindowTextA", [&] { return !SetWindowTextA(top, "A new and longer caption text"); },
       [&](bool failed) {
         // The caption must be entirely old or entirely new; a partly copied one matches neither
         // string.
         return TextIs(top, failed ? "Before" : "A new and longer caption text");
       }},
      {"GetWindowTextA", [&] { return GetWindowTextA(top, text, sizeof(text)) == 0; }},
      {"GetWindowTextLengthA", [&] { return GetWindowTextLengthA(top) == 0; }},
      {"SetPropA", [&] { return !SetPropA(top, "Added", HANDLE(2)); },
       [&](bool failed) {
         // "Kept" must still be 1 whatever the outcome. "Added" reads as null after a failure and
         // as 2 after a success, so a name stored without its value is noticed as well.
         return GetPropA(top, "Kept") == HANDLE(1) &&
                GetPropA(top, "Added") == (failed ? nullptr : HANDLE(2));
       }},
      {"GetPropA", [&] { return GetPropA(top, "Kept") == nullptr; }},
      {"RemovePropA", [&] { return RemovePropA(top, "Kept") == nullptr; },
       [&](bool failed) { return GetPropA(top, "Kept") == (failed ? HANDLE(1) : nullptr); }},
      {"SetWindowLongPtrA", [&] { return SetWindowLongPtrA(top, 0, 5) != 0; }},
      {"GetWindowLongPtrA", [&] { return GetWindowLongPtrA(top, 0) == 0; }},
      {"SetWindowLongA", [&] { return SetWindowLongA(top, GWL_ID, 3) != 0; }},
      {"GetWindowLongA", [&] { return GetWindowLongA(top, GWL_STYLE) == 0; }},
      {"SetLayeredWindowAttributes",
       [&] { return !SetLayeredWindowAttributes(other, 0, 128, LWA_ALPHA); }},
      {"GetLayeredWindowAttributes",
       Returns([&] { GetLayeredWindowAttributes(other, nullptr, nullptr, nullptr); })},
  });
}

TEST_F(StarvedWindows, PlacementAndState) {
  RECT rect{};
  POINT point{1, 1};
  WINDOWPLACEMENT placement{};
  // The length must be set before the structure is passed in, for reading and for setting alike.
  placement.length = sizeof(placement);
  GetWindowPlacement(top, &placement);
  WINDOWPLACEMENT moved = placement;
  // Moves the normal position by 5 each way, so that SetWindowPlacement is given a rectangle other
  // than the one just read.
  OffsetRect(&moved.rcNormalPosition, 5, 5);
  // Once SetWindowRgn succeeds the system owns this region, and the caller must neither use nor
  // delete it. That is why only copy is deleted at the end.
  const HRGN region = CreateRectRgn(0, 0, 20, 20);
  // GetWindowRgn copies into an existing region and does not create one, so it is given an empty
  // region to fill.
  const HRGN copy = CreateRectRgn(0, 0, 0, 0);
  // ShowWindow and EnableWindow return the earlier state and not success, so they are wrapped in
  // Returns. SetWindowRgn comes before GetWindowRgn, which returns ERROR for a window without a
  // region. Only child is disabled, so IsWindowEnabled on top still expects true.
  ExpectEachSurvivesStarvation({
      {"SetWindowPos", [&] { return !SetWindowPos(top, nullptr, 20, 20, 640, 480, SWP_NOZORDER); }},
      {"MoveWindow", [&] { return !MoveWindow(top, 30, 30, 700, 500, TRUE); }},
      {"BringWindowToTop", [&] { return !BringWindowToTop(other); }},
      {"ShowWindow maximise", Returns([&] { ShowWindow(top, SW_MAXIMIZE); })},
      {"ShowWindow restore", Returns([&] { ShowWindow(top, SW_RESTORE); })},
      {"ShowWindow other", Returns([&] { ShowWindow(other, SW_SHOW); })},
      {"GetWindowRect", [&] { return !GetWindowRect(top, &rect); }},
      {"GetClientRect", [&] { return !GetClientRect(top, &rect); }},
      {"ClientToScreen", [&] { return !ClientToScreen(child, &point); }},
      {"ScreenToClient", [&] { return !ScreenToClient(child, &point); }},
      {"MapWindowPoints", Returns([&] { MapWindowPoints(child, top, &point, 1); })},
      {"GetWindowPlacement", [&] { return !GetWindowPlacement(top, &placement); }},
      {"SetWindowPlacement", [&] { return !SetWindowPlacement(top, &moved); }},
      {"SetWindowRgn", [&] { return SetWindowRgn(child, region, TRUE) == 0; }},
      {"GetWindowRgn", [&] { return GetWindowRgn(child, copy) == ERROR; }},
      {"EnableWindow", Returns([&] { EnableWindow(child, FALSE); })},
      {"IsWindow", [&] { return !IsWindow(top); }},
      {"IsWindowVisible", [&] { return !IsWindowVisible(top); }},
      {"IsWindowEnabled", [&] { return !IsWindowEnabled(top); }},
      {"IsIconic", Returns([&] { IsIconic(top); })},
      {"IsZoomed", Returns([&] { IsZoomed(top); })},
      {"ArrangeIconicWindows", Returns([&] { ArrangeIconicWindows(GetDesktopWindow()); })},
  });
  DeleteObject(copy);
}

}  // namespace
}  // namespace quenkar::test_support
