// Calls that change something, run out of memory at each of their allocations in turn: a call
// that fails part of the way leaves what it found, one that succeeds did all of its work.
#include <cstring>

#include "tests/platform/out_of_memory/starved_calls.h"

namespace quenkar::test_support {
namespace {

bool TextIs(HWND hwnd, const char* expected) {
  // Starts empty, so if GetWindowTextA writes nothing, the comparison is against "" and not
  // against stray bytes.
  char text[64] = "";
  GetWindowTextA(hwnd, text, sizeof(text));
  return std::strcmp(text, expected) == 0;
}

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  // TRUE keeps the enumeration going; FALSE would end it after the first window.
  return TRUE;
}

// EnumChildWindows also visits grandchildren, so this equals the number of direct children only
// while none of them has children of its own, as with top below.
int ChildrenOf(HWND parent) {
  int count = 0;
  EnumChildWindows(parent, CountWindow, LPARAM(&count));
  return count;
}

TEST(ShortagesOnTheWay, Windows) {
  const HWND top = PlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, "Before");
  const HWND child = PlainWindow(WS_CHILD | WS_VISIBLE, top);
  const HWND other = PlainWindow();
  // A separate pair for the DestroyWindow row, so that destroying it does not disturb the windows
  // the other rows check. Parent and child must both survive a failure and both be gone after a
  // success.
  const HWND doomed = PlainWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND doomedChild = PlainWindow(WS_CHILD | WS_VISIBLE, doomed);
  ASSERT_TRUE(top && child && other && doomed && doomedChild);
  WNDCLASSEXA fresh{};
  fresh.cbSize = sizeof(fresh);
  fresh.lpfnWndProc = DefWindowProcA;
  fresh.lpszClassName = "Fresh";
  WNDCLASSEXA info{};
  info.cbSize = sizeof(info);
  // The order matters: CreateWindowExA expects top to have one child before it and two after, so
  // it has to come before SetParent moves child to other. SetPropA stores a non-null handle
  // because GetPropA returns null for a property that is not there.
  ExpectEachShortageOnTheWayKeepsWhatWasThere({
      {"SetWindowTextA", [&] { return !SetWindowTextA(top, "A caption long enough"); },
       [&](bool failed) { return TextIs(top, failed ? "Before" : "A caption long enough"); }},
      {"SetPropA", [&] { return !SetPropA(top, "Added", HANDLE(2)); },
       [&](bool failed) { return GetPropA(top, "Added") == (failed ? nullptr : HANDLE(2)); }},
      {"RegisterClassExA", [&] { return RegisterClassExA(&fresh) == 0; },
       [&](bool failed) { return GetClassInfoExA(nullptr, "Fresh", &info) != failed; }},
      {"CreateWindowExA",
       [&] {
         return CreateWindowExA(0, "Plain", "New", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top,
                                nullptr, nullptr, nullptr) == nullptr;
       },
       [&](bool failed) { return ChildrenOf(top) == (failed ? 1 : 2); }},
      {"SetParent", [&] { return SetParent(child, other) == nullptr; },
       [&](bool failed) { return GetParent(child) == (failed ? top : other); }},
      {"DestroyWindow", [&] { return !DestroyWindow(doomed); },
       [&](bool failed) { return IsWindow(doomed) == failed && IsWindow(doomedChild) == failed; }},

  });
}

TEST(ShortagesOnTheWay, Menus) {
  const HWND window = PlainWindow();
  const HMENU bar = CreateMenu();
  const HMENU popup = CreatePopupMenu();
  // Attached to nothing, so the DestroyMenu row can destroy it without touching bar or popup.
  const HMENU spare = CreatePopupMenu();
  ASSERT_TRUE(AppendMenuA(popup, MF_STRING, 10, "&Open"));
  ASSERT_TRUE(AppendMenuA(bar, MF_POPUP, UINT_PTR(popup), "&File"));
  MENUITEMINFOA renamed{};
  renamed.cbSize = sizeof(renamed);
  renamed.fMask = MIIM_STRING;
  renamed.dwTypeData = const_cast<char*>("&A much longer name");
  // Copies the size and the text pointer from renamed, then adds an identifier, so the new item
  // has the same text under number 20.
  MENUITEMINFOA added = renamed;
  added.fMask = MIIM_STRING | MIIM_ID;
  added.wID = 20;
  char text[64];
  const auto nameOf = [&](UINT id) {
    // Cleared on each call because the buffer is shared; an item that is not found gives an empty
    // name and not the last one read.
    text[0] = '\0';
    GetMenuStringA(popup, id, text, sizeof(text), MF_BYCOMMAND);
    return std::string(text);
  };
  // The counts build on each other: popup starts with one item, AppendMenuA makes two and
  // InsertMenuItemA three. The insertion at position 0 shifts "&Open", but SetMenuItemInfoA finds
  // it by its identifier 10 and not by position.
  ExpectEachShortageOnTheWayKeepsWhatWasThere({
      {"AppendMenuA", [&] { return !AppendMenuA(popup, MF_STRING, 11, "&Save"); },
       [&](bool failed) { return GetMenuItemCount(popup) == (failed ? 1 : 2); }},
      {"InsertMenuItemA", [&] { return !InsertMenuItemA(popup, 0, TRUE, &added); },
       [&](bool failed) { return GetMenuItemCount(popup) == (failed ? 2 : 3); }},
      {"SetMenuItemInfoA", [&] { return !SetMenuItemInfoA(popup, 10, FALSE, &renamed); },
       [&](bool failed) { return nameOf(10) == (failed ? "&Open" : "&A much longer name"); }},
      {"SetMenu", [&] { return !SetMenu(window, bar); },
       [&](bool failed) { return GetMenu(window) == (failed ? nullptr : bar); }},
      {"DestroyMenu", [&] { return !DestroyMenu(spare); },
       [&](bool failed) { return IsMenu(spare) == failed; }},
  });
}

TEST(ShortagesOnTheWay, RegionsClipsAndImageLists) {
  const HRGN target = CreateRectRgn(0, 0, 10, 10);
  const HRGN ellipse = CreateEllipticRgn(5, 5, 40, 30);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateBitmap(64, 64, 1, 32, nullptr);
  SelectObject(dc, bitmap);
  const HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
  // 48 by 16 pixels hold three images of 16 by 16, more than the one the list was created with
  // room for, so adding them makes it grow.
  const HBITMAP strip = CreateBitmap(48, 16, 1, 32, nullptr);
  const auto boxOf = [](HRGN region) {
    RECT box{};
    GetRgnBox(region, &box);
    return box;
  };
  const auto clipRight = [&] {
    RECT box{};
    GetClipBox(dc, &box);
    return box.right;
  };
  // Each retry starts from what the failed attempt left, so target must still end at 10 and the
  // clip at the bitmap's 64. Once it succeeds, the clip ends at 40, the ellipse's right edge.
  ExpectEachShortageOnTheWayKeepsWhatWasThere({
      {"CombineRgn", [&] { return CombineRgn(target, target, ellipse, RGN_XOR) == ERROR; },
       [&](bool failed) { return !failed || boxOf(target).right == 10; }},
      {"SelectClipRgn", [&] { return SelectClipRgn(dc, ellipse) == ERROR; },
       [&](bool failed) { return clipRight() == (failed ? 64 : 40); }},
      {"ImageList_Add", [&] { return ImageList_Add(list, strip, nullptr) == -1; },
       [&](bool failed) {
         // A second add must return index 3, just behind the first three images. It runs only
         // after a success, since adding after a failure would break the count of 0 expected by
         // the next attempt.
         return ImageList_GetImageCount(list) == (failed ? 0 : 3) &&
                (failed || ImageList_Add(list, strip, nullptr) == 3);
       }},
  });
  ImageList_Destroy(list);
  DeleteDC(dc);
}

}  // namespace
}  // namespace quenkar::test_support
