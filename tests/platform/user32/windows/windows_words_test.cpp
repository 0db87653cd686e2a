// Window words, class words, classes, text, properties, layering and the tree queries.
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

using ::testing::ElementsAre;
using WordsTest = WindowTest;

// An access is valid when offset plus value size stays within the 12 extra bytes. A 4-byte value
// fits up to offset 8 and an 8-byte one up to 4. Offset 5 separates the two: 5 + 4 = 9 fits, 5 + 8
// = 13 does not. Offset 3 shows that alignment is not required.
TEST_F(WordsTest, ExtraBytesAreBoundsCheckedForBothWordSizes) {
  ASSERT_NE(RegisterTestClass({.name = "Extra12", .windowExtra = 12}), 0);
  const HWND hwnd =
      CreateWindowExA(0, "Extra12", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  struct Case {
    int offset;
    bool longOk, pointerOk;
  } cases[] = {{0, true, true},  {3, true, true},   {4, true, true},    {5, true, false},
               {8, true, false}, {9, false, false}, {12, false, false}, {1000, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    // The error is cleared first because a return of 0 is ambiguous: it may be a failure or simply
    // the earlier contents.
    SetLastError(0);
    SetWindowLongA(hwnd, c.offset, 0x11223344);
    EXPECT_EQ(GetLastError(), c.longOk ? 0u : static_cast<DWORD>(ERROR_INVALID_INDEX));
    // Cases overlap in the same bytes, so each value is read back straight after its write. A
    // refused read yields 0.
    EXPECT_EQ(GetWindowLongA(hwnd, c.offset), c.longOk ? 0x11223344 : 0);
    SetLastError(0);
    SetWindowLongPtrA(hwnd, c.offset, 0x0102030405060708);
    EXPECT_EQ(GetLastError(), c.pointerOk ? 0u : static_cast<DWORD>(ERROR_INVALID_INDEX));
    EXPECT_EQ(GetWindowLongPtrA(hwnd, c.offset), c.pointerOk ? 0x0102030405060708 : 0);
  }
  ASSERT_EQ(static_cast<int>(GetClassLongA(hwnd, GCL_CBWNDEXTRA)), 12);
  // In little-endian order the low half, 0x05060708, sits at offset 0. The 4-byte write returns
  // that half and replaces it with 5, while the upper half, 0x01020304, stays as it was.
  SetWindowLongPtrA(hwnd, 0, 0x0102030405060708);
  EXPECT_EQ(SetWindowLongA(hwnd, 0, 5), 0x05060708);  // both forms share the bytes
  EXPECT_EQ(GetWindowLongPtrA(hwnd, 0), 0x0102030400000005);
}

TEST_F(WordsTest, PointerIndicesOnlyThroughThePointerForms) {
  const HWND owner = CreateTestWindow(WS_POPUP);
  const HWND hwnd = CreateTestWindow(WS_POPUP, owner);
  // The first three are real indices whose values are pointer-sized in a 64-bit build, so the
  // 32-bit form refuses them exactly as it does the unknown -1 and -30.
  for (int index : {GWLP_WNDPROC, GWLP_HINSTANCE, GWLP_HWNDPARENT, -1, -30}) {
    SCOPED_TRACE(index);
    SetLastError(0);
    EXPECT_EQ(GetWindowLongA(hwnd, index), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  }
  EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(owner));
  EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&TestProcedure));
  // User data is pointer-sized too, yet the 32-bit form accepts it and works on the low half.
  // Reading 0x1234567890 gives 0x34567890, and writing 1 keeps the 0x12 above it, giving
  // 0x1200000001.
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0x1234567890);
  EXPECT_EQ(GetWindowLongA(hwnd, GWLP_USERDATA), 0x34567890);
  SetWindowLongA(hwnd, GWLP_USERDATA, 1);
  EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_USERDATA), 0x1200000001);
  SetWindowLongA(hwnd, GWL_ID, 1001);
  EXPECT_EQ(GetWindowLongA(hwnd, GWL_ID), 1001);
}

TEST_F(WordsTest, StyleWritesAreSilentApartFromTheStyleMessages) {
  const HWND hwnd = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  RECT before;
  // Measured before the style change, to show later that losing the frame bits does not by itself
  // recalculate the client area.
  GetClientRect(hwnd, &before);
  std::vector<STYLESTRUCT> styles;
  // The structure behind lParam belongs to the sender and is good for the duration of the message,
  // so it is copied rather than kept by pointer.
  Handle([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_STYLECHANGING || message == WM_STYLECHANGED)
      styles.push_back(*reinterpret_cast<STYLESTRUCT*>(lParam));
    return std::nullopt;
  });
  testing::StartJournal();
  // This clears WS_VISIBLE and sets WS_DISABLED by writing bits. The window then counts as hidden
  // and disabled, but the journal holds just the two style messages: no WM_SHOWWINDOW and no
  // WM_ENABLE.
  const LONG old = SetWindowLongA(hwnd, GWL_STYLE, WS_POPUP | WS_DISABLED);
  EXPECT_EQ(static_cast<DWORD>(old),
            static_cast<DWORD>(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPSIBLINGS));
  EXPECT_THAT(NamesFor(hwnd), ElementsAre("WM_STYLECHANGING", "WM_STYLECHANGED"));
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_FALSE(IsWindowEnabled(hwnd));
  // WS_CLIPSIBLINGS was not in the written value; a top-level window keeps it regardless.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)),
            static_cast<DWORD>(WS_POPUP | WS_DISABLED | WS_CLIPSIBLINGS));
  // The window edge follows from the frame styles, so it goes when they do, without a write to the
  // extended style.
  EXPECT_EQ(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_WINDOWEDGE, 0);
  ASSERT_EQ(styles.size(), 2u);
  // Index 1 is WM_STYLECHANGED, which reports the style as stored, with WS_CLIPSIBLINGS put back.
  EXPECT_EQ(styles[1].styleNew, static_cast<DWORD>(WS_POPUP | WS_DISABLED | WS_CLIPSIBLINGS));
  RECT after;
  GetClientRect(hwnd, &after);
  EXPECT_EQ(after.right, before.right);  // until SWP_FRAMECHANGED
  // Two bits are adjusted on the way in: WS_EX_TOPMOST is dropped, because topmost state is not
  // set through this word, and WS_EX_DLGMODALFRAME brings WS_EX_WINDOWEDGE with it.
  SetWindowLongA(hwnd, GWL_EXSTYLE, WS_EX_TOPMOST | WS_EX_DLGMODALFRAME);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)),
            static_cast<DWORD>(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE));
}

TEST_F(WordsTest, SubclassingThroughTheProcedureWord) {
  // Static because the replacement procedure must be a plain function pointer, so its lambda
  // cannot capture locals.
  static WNDPROC previous = nullptr;
  static int subclassCalls = 0;
  // Reset by hand, as a static keeps its count when the test is repeated in one process.
  subclassCalls = 0;
  const HWND hwnd = CreateTestWindow(WS_POPUP);
  // The call returns the procedure it replaces, and the new one forwards to it. `previous` is set
  // when the call returns, so no message may reach the window before then. The unary plus turns
  // the lambda into the function pointer that the cast needs.
  previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      hwnd, GWLP_WNDPROC,
      reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        ++subclassCalls;
        return CallWindowProcA(previous, h, m, w, l);
      })));
  EXPECT_EQ(previous, &TestProcedure);
  SetWindowTextA(hwnd, "through");
  // Checked before the length is asked for, since that query is itself a message and would raise
  // the count.
  EXPECT_EQ(subclassCalls, 1);
  EXPECT_EQ(GetWindowTextLengthA(hwnd), 7);
  SetLastError(0);
  // A null procedure is refused, with 0 returned and the reason in the last error.
  EXPECT_EQ(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, 0), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(WordsTest, ClassWordsApplyToEveryWindowOfTheClass) {
  ASSERT_NE(RegisterTestClass({.name = "TForm",
                               .style = CS_DBLCLKS,
                               .windowExtra = sizeof(LONG_PTR),
                               .background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)}),
            0);
  const HWND a =
      CreateWindowExA(0, "TForm", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  // The different case in the name is deliberate: class lookup ignores it, so both windows share
  // one class.
  const HWND b =
      CreateWindowExA(0, "tform", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(b, nullptr);
  // Written through `a` and read through `b`, which shows that the word belongs to the class. The
  // call returns the former style.
  EXPECT_EQ(SetClassLongA(a, GCL_STYLE, CS_BYTEALIGNWINDOW | CS_SAVEBITS),
            static_cast<DWORD>(CS_DBLCLKS));
  EXPECT_EQ(GetClassLongA(b, GCL_STYLE), static_cast<DWORD>(CS_BYTEALIGNWINDOW | CS_SAVEBITS));
  // COLOR_BTNFACE is 15, and a system colour is given as a class brush as its index plus one,
  // hence 16.
  EXPECT_EQ(GetClassLongPtrA(b, GCLP_HBRBACKGROUND), 16u);
  SetLastError(0);
  // The brush is a pointer-sized word, so the 32-bit form refuses it, as it does for window words.
  EXPECT_EQ(GetClassLongA(b, GCLP_HBRBACKGROUND), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  EXPECT_EQ(GetClassLongA(b, GCL_CBWNDEXTRA), sizeof(LONG_PTR));
  char name[8];
  EXPECT_EQ(GetClassNameA(b, name, sizeof name), 5);
  EXPECT_STREQ(name, "TForm");
  // The size includes the terminator: 3 bytes hold "TF" and a zero, and the return value counts
  // the 2 characters.
  EXPECT_EQ(GetClassNameA(b, name, 3), 2);
  EXPECT_STREQ(name, "TF");
}

TEST_F(WordsTest, ClassRegistrationRules) {
  WNDCLASSEXA wc{};
  wc.cbSize = 48;  // the 32-bit size is refused in a 64-bit build
  wc.lpfnWndProc = TestProcedure;
  wc.lpszClassName = "Sized";
  SetLastError(0);
  EXPECT_EQ(RegisterClassExA(&wc), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  wc.cbSize = sizeof(WNDCLASSEXA);
  // With the size now right, the negative extra byte count is the remaining reason for refusal.
  wc.cbWndExtra = -1;
  EXPECT_EQ(RegisterClassExA(&wc), 0);
  wc.cbWndExtra = 0;
  const ATOM atom = RegisterClassExA(&wc);
  // Atoms for string names start at 0xC000; lower values are integer atoms.
  EXPECT_GE(atom, 0xC000);
  // Names differing in case alone are the same class, so this is a duplicate.
  wc.lpszClassName = "SIZED";
  EXPECT_EQ(RegisterClassExA(&wc), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  const HWND byAtom = CreateWindowExA(0, MAKEINTATOM(atom), "", WS_POPUP, 0, 0, 1, 1, nullptr,
                                      nullptr, nullptr, nullptr);
  EXPECT_NE(byAtom, nullptr);
  // A class cannot be unregistered while a window of it exists. Once that window is destroyed, the
  // same call succeeds.
  EXPECT_FALSE(UnregisterClassA("sized", nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
  DestroyWindow(byAtom);
  EXPECT_TRUE(UnregisterClassA("sized", nullptr));
  EXPECT_EQ(
      CreateWindowExA(0, "Sized", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
      nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WordsTest, TextGoesThroughTheProcedureAndTruncates) {
  const HWND hwnd = CreateTestWindow(WS_POPUP);
  testing::StartJournal();
  EXPECT_TRUE(SetWindowTextA(hwnd, "Wellcome"));
  // Four bytes leave room for three characters and the terminator, so "Wellcome" comes back as
  // "Wel".
  char small[4] = "xxx";
  EXPECT_EQ(GetWindowTextA(hwnd, small, sizeof small), 3);
  EXPECT_STREQ(small, "Wel");
  // A zero size is answered without asking the window: the trace below has one WM_GETTEXT, from
  // the earlier read.
  EXPECT_EQ(GetWindowTextA(hwnd, small, 0), 0);
  EXPECT_EQ(GetWindowTextLengthA(hwnd), 8);
  EXPECT_THAT(NamesFor(hwnd), ElementsAre("WM_SETTEXT", "WM_GETTEXT", "WM_GETTEXTLENGTH"));
  // Null text is accepted and means empty.
  SetWindowTextA(hwnd, nullptr);
  EXPECT_EQ(GetWindowTextLengthA(hwnd), 0);
  // A procedure can supply its own text. wParam is the buffer size, which bounds the write, and
  // the returned count becomes the result of GetWindowTextA.
  Handle([](HWND, UINT message, WPARAM size, LPARAM buffer) -> std::optional<LRESULT> {
    if (message != WM_GETTEXT) return std::nullopt;
    std::snprintf(reinterpret_cast<char*>(buffer), size, "own");
    return 3;
  });
  char text[16];
  EXPECT_EQ(GetWindowTextA(hwnd, text, sizeof text), 3);
  EXPECT_STREQ(text, "own");
}

TEST_F(WordsTest, PropertiesByNameIgnoringCaseAndByAtom) {
  const HWND hwnd = CreateTestWindow(WS_POPUP);
  EXPECT_TRUE(SetPropA(hwnd, "ModalResult", reinterpret_cast<HANDLE>(6)));
  EXPECT_EQ(GetPropA(hwnd, "modalresult"), reinterpret_cast<HANDLE>(6));
  // Another spelling of the same name replaces the value instead of adding a second entry: one
  // removal returns 7 and leaves nothing behind.
  EXPECT_TRUE(SetPropA(hwnd, "MODALRESULT", reinterpret_cast<HANDLE>(7)));
  EXPECT_EQ(GetPropA(hwnd, "ModalResult"), reinterpret_cast<HANDLE>(7));
  // An integer atom is a key of its own, and stays apart from the string-named property.
  EXPECT_TRUE(SetPropA(hwnd, MAKEINTATOM(42), reinterpret_cast<HANDLE>(8)));
  EXPECT_EQ(GetPropA(hwnd, MAKEINTATOM(42)), reinterpret_cast<HANDLE>(8));
  EXPECT_EQ(RemovePropA(hwnd, "modalResult"), reinterpret_cast<HANDLE>(7));
  EXPECT_EQ(GetPropA(hwnd, "ModalResult"), nullptr);
  EXPECT_EQ(RemovePropA(hwnd, "ModalResult"), nullptr);
  EXPECT_FALSE(SetPropA(hwnd, nullptr, nullptr));
}

TEST_F(WordsTest, LayeredAttributesNeedTheLayeredStyle) {
  const HWND plain = CreateTestWindow(WS_POPUP);
  SetLastError(0);
  EXPECT_FALSE(SetLayeredWindowAttributes(plain, 0, 128, LWA_ALPHA));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  const HWND layered = CreateTestWindow(WS_POPUP, nullptr, {0, 0, 5, 5}, WS_EX_LAYERED);
  BYTE alpha = 0;
  // The style alone is not enough: there are no attributes to read until they have been set once.
  EXPECT_FALSE(GetLayeredWindowAttributes(layered, nullptr, &alpha, nullptr));
  EXPECT_TRUE(SetLayeredWindowAttributes(layered, 0x123456, 128, LWA_ALPHA));
  COLORREF key = 0;
  DWORD flags = 0;
  EXPECT_TRUE(GetLayeredWindowAttributes(layered, &key, &alpha, &flags));
  EXPECT_EQ(alpha, 128);
  // The colour key is stored even though the flags apply alpha alone.
  EXPECT_EQ(key, 0x123456u);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
  // Taking away WS_EX_LAYERED makes the attributes unreadable again.
  SetWindowLongA(layered, GWL_EXSTYLE, 0);
  EXPECT_FALSE(GetLayeredWindowAttributes(layered, &key, &alpha, &flags));
}

TEST_F(WordsTest, TreeQueriesAndEnumeration) {
  const HWND top = CreateTestWindow(WS_POPUP);
  const HWND a = CreateTestWindow(WS_CHILD, top, {0, 0, 1, 1});
  const HWND a1 = CreateTestWindow(WS_CHILD, a, {0, 0, 1, 1});
  const HWND b = CreateTestWindow(WS_CHILD, top, {0, 0, 1, 1});
  // The owner given is a child window; ownership moves up to its top-level window, so the checks
  // below expect `top`, not `a`.
  const HWND tip = CreateTestWindow(WS_POPUP, a, {0, 0, 1, 1});
  SetWindowLongA(a, GWL_ID, 1001);
  SetWindowLongA(b, GWL_ID, 1002);
  // Deliberately the same ID as `b`. GetDlgItem looks at direct children, so the grandchild must
  // not be found in its place.
  SetWindowLongA(a1, GWL_ID, 1002);
  EXPECT_EQ(GetDlgItem(top, 1002), b);
  EXPECT_EQ(GetDlgItem(top, 7), nullptr);
  EXPECT_EQ(GetDlgCtrlID(a), 1001);
  // IsChild follows parents to any depth but not ownership, so `a1` counts and the owned pop-up
  // `tip` does not.
  EXPECT_TRUE(IsChild(top, a1));
  EXPECT_FALSE(IsChild(a1, top));
  EXPECT_FALSE(IsChild(top, tip));
  EXPECT_EQ(GetParent(a1), a);
  EXPECT_EQ(GetParent(tip), top);  // the owner of a pop-up
  EXPECT_EQ(GetAncestor(a1, GA_ROOT), top);
  EXPECT_EQ(GetAncestor(tip, GA_ROOTOWNER), top);
  EXPECT_EQ(GetAncestor(top, GA_PARENT), GetDesktopWindow());

  std::vector<HWND> visited;
  // Captures nothing, so it converts to the callback type; the vector travels through lParam.
  // Returning TRUE keeps the enumeration going.
  auto collect = [](HWND hwnd, LPARAM lParam) -> BOOL {
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
    return TRUE;
  };
  EnumChildWindows(top, collect, reinterpret_cast<LPARAM>(&visited));
  // Descendants come depth first, each child followed by its own children before the next sibling.
  EXPECT_THAT(visited, ElementsAre(a, a1, b));
  visited.clear();
  EXPECT_TRUE(EnumWindows(collect, reinterpret_cast<LPARAM>(&visited)));
  // Top-level windows come from the top of the z-order down, so the newer `tip` is first. The
  // exact match also requires that no other top-level window is left over.
  EXPECT_THAT(visited, ElementsAre(tip, top));
  // A callback that returns FALSE stops the walk, and that becomes the result of EnumWindows.
  EXPECT_FALSE(EnumWindows([](HWND, LPARAM) -> BOOL { return FALSE; }, 0));
}

TEST_F(WordsTest, SetParentKeepsNumbersAndStyles) {
  const HWND first = CreateTestWindow(WS_POPUP, nullptr, {100, 100, 300, 300});
  const HWND second = CreateTestWindow(WS_POPUP, nullptr, {400, 400, 600, 600});
  const HWND child = CreateTestWindow(WS_CHILD | WS_VISIBLE, first, {10, 10, 20, 20});
  // Returns the former parent. The child keeps its position of 10 relative to whichever parent it
  // has, so under `second` its screen position is 400 + 10 = 410.
  EXPECT_EQ(SetParent(child, second), first);
  EXPECT_EQ(GetParent(child), second);
  RECT r;
  GetWindowRect(child, &r);
  EXPECT_EQ(r.left, 410);
  EXPECT_EQ(GetWindowLongA(child, GWL_STYLE) & WS_CHILD, WS_CHILD);
  // A null parent means the desktop. The same 10 is now a screen position, and WS_CHILD is not
  // touched.
  EXPECT_EQ(SetParent(child, nullptr), second);
  EXPECT_EQ(GetAncestor(child, GA_PARENT), GetDesktopWindow());
  GetWindowRect(child, &r);
  EXPECT_EQ(r.left, 10);
  // `first` was top-level, so its former parent is the desktop. It now lies under `child`, which
  // is why the reverse move is refused.
  EXPECT_EQ(SetParent(first, child), GetDesktopWindow());
  EXPECT_EQ(SetParent(child, first), nullptr);  // would make a loop
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

// A style with the top bit set reads back as itself through the pointer-sized forms: Windows
// zero-extends the 32-bit styles.
TEST_F(WordsTest, PointerSizedStyleWordsAreNotSignExtended) {
  // WS_POPUP is the top bit of the style, 0x80000000; sign extension to 64 bits would turn it into
  // a negative number.
  HWND hwnd = CreateTestWindow(WS_POPUP | WS_VISIBLE, nullptr);
  struct {
    int index;
    LONG_PTR next;
  } cases[] = {{GWL_STYLE, LONG_PTR{WS_POPUP | WS_DISABLED}},
               {GWL_EXSTYLE, LONG_PTR{WS_EX_TOOLWINDOW}}};
  for (const auto& c : cases) {
    const LONG_PTR now = GetWindowLongPtrA(hwnd, c.index);
    EXPECT_GE(now, 0) << c.index;
    // The cast to DWORD comes before the widening, so the expected value has zeros in its upper
    // half.
    EXPECT_EQ(ULONG_PTR(now), ULONG_PTR(DWORD(GetWindowLongA(hwnd, c.index)))) << c.index;
    const LONG_PTR previous = SetWindowLongPtrA(hwnd, c.index, c.next);
    EXPECT_EQ(previous, now) << c.index;
  }
  // WS_VISIBLE is gone because the write replaced it, while WS_CLIPSIBLINGS stays although it was
  // not written.
  EXPECT_EQ(GetWindowLongPtrA(hwnd, GWL_STYLE), LONG_PTR{WS_POPUP | WS_DISABLED | WS_CLIPSIBLINGS});
}

// The word macros take pointer-sized values, handles included, as the system's do.
TEST(WordMacros, TakePointerSizedArguments) {
  // The four words all differ, so taking the wrong one shows. The low 32 bits are 0xABCD1234,
  // giving 0x1234 and 0xABCD; what lies above is ignored.
  const auto value = static_cast<LONG_PTR>(0x7FFF0000ABCD1234LL);
  EXPECT_EQ(LOWORD(value), 0x1234);
  EXPECT_EQ(HIWORD(value), 0xABCD);
  HWND handle = reinterpret_cast<HWND>(std::uintptr_t{0x00050006});
  EXPECT_EQ(LOWORD(handle), 6);
  EXPECT_EQ(HIWORD(handle), 5);
  // The low word comes from the first argument, 0x0006, and the high word from the second, 0x1234.
  EXPECT_EQ(MAKELONG(handle, value), LONG(0x12340006));
  EXPECT_EQ(LOBYTE(value), 0x34);
  EXPECT_EQ(HIBYTE(value), 0x12);
  // Coordinates are signed: the low word 0xFFFF must read as -1, not 65535, or positions left of
  // the origin would be lost.
  EXPECT_EQ(GET_X_LPARAM(LPARAM{-1}), -1);
}

// Which module a class belongs to, as Windows reads instance handles.
TEST_F(WordsTest, ClassesBelongToModulesByTheirBaseAddress) {
  HINSTANCE self = GetModuleHandleA(nullptr);
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(WNDCLASSEXA);
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "ModuleClass";
  ASSERT_NE(RegisterClassExA(&wc), 0);  // no instance: the program's own
  // Makes a handle that differs from the module's base in its low 16 bits. Modules are loaded on
  // 64 KB boundaries, so those bits do not select another module.
  const auto offset = [&](ULONG_PTR low) {
    return reinterpret_cast<HINSTANCE>(reinterpret_cast<ULONG_PTR>(self) + low);
  };
  struct {
    const char* name;
    HINSTANCE instance;
  } lookups[] = {{"null", nullptr}, {"module", self}, {"low bits", offset(0x1234)}};
  for (const auto& l : lookups) {
    WNDCLASSEXA info{};
    // An odd size is used on purpose: the lookup neither refuses it nor overwrites it.
    info.cbSize = 7;  // left alone
    EXPECT_NE(GetClassInfoExA(l.instance, "ModuleClass", &info), 0) << l.name;
    EXPECT_EQ(info.cbSize, 7u) << l.name;
    // The class was registered without an instance, yet reports the program's module, whichever
    // form of handle was used to look it up.
    EXPECT_EQ(info.hInstance, self) << l.name;
  }
  EXPECT_EQ(RegisterClassExA(&wc), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_CLASS_ALREADY_EXISTS));
  EXPECT_TRUE(UnregisterClassA("ModuleClass", offset(0x10)));
}

TEST_F(WordsTest, SystemClassesHideTheirGlobalStyleAndTheDialogAtomExists) {
  for (const char* name : {"Button", "Static", "#32770"}) {
    WNDCLASSEXA info{};
    info.cbSize = sizeof(WNDCLASSEXA);
    ASSERT_NE(GetClassInfoExA(nullptr, name, &info), 0) << name;
    // These classes are available to every module, but the style reported to callers leaves that
    // bit out.
    EXPECT_EQ(info.style & CS_GLOBALCLASS, 0u) << name;
  }
  WNDCLASSEXA info{};
  info.cbSize = sizeof(WNDCLASSEXA);
  // 32770 is the integer atom of the dialog class, and "#32770" is the same atom written as text.
  // The lookup returns the atom itself.
  EXPECT_EQ(GetClassInfoExA(nullptr, MAKEINTATOM(32770), &info), ATOM{32770});
  HWND dialog = CreateWindowExA(0, MAKEINTATOM(32770), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(GetClassLongA(dialog, GCL_STYLE) & CS_GLOBALCLASS, 0u);
  char name[16] = {};
  GetClassNameA(dialog, name, sizeof name);
  EXPECT_STREQ(name, "#32770");
}

// GetParent and GA_ROOTOWNER read the style bits as they are now; GWLP_HWNDPARENT moves a child
// and changes a top-level window's owner.
TEST_F(WordsTest, ParentAndOwnerFollowTheCurrentStyle) {
  HWND owner = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  HWND popup = CreateTestWindow(WS_POPUP, owner);
  HWND overlapped = CreateTestWindow(WS_OVERLAPPED, owner);  // owned, yet no pop-up
  HWND child = CreateTestWindow(WS_CHILD, owner);
  HWND desktopChild = CreateTestWindow(WS_CHILD, GetDesktopWindow());
  ASSERT_NE(desktopChild, nullptr);
  // GetParent gives a child its parent and a pop-up its owner, but an overlapped window null even
  // when owned. GA_ROOTOWNER climbs by the same rule, so `overlapped` is its own root. The climb
  // stops below the desktop, so `desktopChild` is its own root as well.
  struct {
    const char* name;
    HWND hwnd, parent, rootOwner;
  } cases[] = {
      {"pop-up", popup, owner, owner},
      {"owned overlapped", overlapped, nullptr, overlapped},
      {"child", child, owner, owner},
      {"child of the desktop", desktopChild, GetDesktopWindow(), desktopChild},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetParent(c.hwnd), c.parent) << c.name;
    EXPECT_EQ(GetAncestor(c.hwnd, GA_ROOTOWNER), c.rootOwner) << c.name;
  }
  // Ownership is not changed here, just the style; without WS_POPUP the owner is no longer
  // reported and the climb ends at the window itself.
  SetWindowLongA(popup, GWL_STYLE, WS_OVERLAPPED);
  EXPECT_EQ(GetParent(popup), nullptr);
  EXPECT_EQ(GetAncestor(popup, GA_ROOTOWNER), popup);

  HWND other = CreateTestWindow(WS_OVERLAPPEDWINDOW);
  const auto word = [](HWND h) { return reinterpret_cast<LONG_PTR>(h); };
  // For a child this index sets the parent and returns the former one, much as SetParent does.
  EXPECT_EQ(SetWindowLongPtrA(child, GWLP_HWNDPARENT, word(other)), word(owner));
  EXPECT_EQ(GetParent(child), other);
  EXPECT_TRUE(IsChild(other, child));
  // For a top-level window the same index sets the owner instead. The result is read with
  // GW_OWNER, because GetParent would give null for an overlapped window.
  EXPECT_EQ(SetWindowLongPtrA(overlapped, GWLP_HWNDPARENT, word(other)), word(owner));
  EXPECT_EQ(GetWindow(overlapped, GW_OWNER), other);
}

}  // namespace
}  // namespace quenkar::test_support
