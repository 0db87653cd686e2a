// Every menu call given a handle that names no live menu, a bad structure or a missing item
// fails as Windows does and changes nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/process.h"
#include "platform/win32.h"
#include "tests/platform/user32/menus/menus_fixture.h"

namespace quenkar::test_support {
namespace {

// An object that lives in the process handle table under another kind. Its handle is live, so a
// menu call can refuse it just by checking the kind.
struct NotAMenu : layer::HandleObject {
  static constexpr layer::HandleKind kKind = layer::HandleKind::Pen;
};

// Gives one handle for each way of being wrong: null, destroyed, live but of another kind, and
// values that were not handed out by any call here, up to all bits set.
std::vector<HMENU> BadMenuHandles() {
  const HMENU stale = CreatePopupMenu();
  DestroyMenu(stale);
  const auto otherKind =
      layer::MakeHandle<HMENU>(layer::GetProcess().handles.Add(std::make_unique<NotAMenu>()));
  return {nullptr,
          stale,
          otherKind,
          reinterpret_cast<HMENU>(0x12345),
          reinterpret_cast<HMENU>(0x7FFFFFFF),
          reinterpret_cast<HMENU>(~UINT_PTR{0})};
}

TEST(MenusBadInput, HandlesThatNameNoLiveMenuAreRefused) {
  const HMENU good = CreatePopupMenu();
  Append(good, "keep", 1);
  // The structure itself is valid, so a refusal below can come from the handle alone.
  MENUITEMINFOA info = ItemInfo(MIIM_ID);
  for (const HMENU bad : BadMenuHandles()) {
    SCOPED_TRACE(reinterpret_cast<UINT_PTR>(bad));
    SetLastError(0);
    EXPECT_FALSE(DestroyMenu(bad));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_MENU_HANDLE});
    EXPECT_FALSE(IsMenu(bad));
    EXPECT_FALSE(InsertMenuItemA(bad, 0, TRUE, &info));
    EXPECT_FALSE(SetMenuItemInfoA(bad, 0, TRUE, &info));
    EXPECT_FALSE(GetMenuItemInfoA(bad, 0, TRUE, &info));
    EXPECT_FALSE(RemoveMenu(bad, 0, MF_BYPOSITION));
    EXPECT_FALSE(DeleteMenu(bad, 0, MF_BYPOSITION));
    // The calls fail in different shapes: -1 for a count, 0xFFFFFFFF for identifiers and states,
    // null for a drop-down.
    EXPECT_EQ(GetMenuItemCount(bad), -1);
    EXPECT_EQ(GetMenuItemID(bad, 0), 0xFFFFFFFFu);
    EXPECT_EQ(GetSubMenu(bad, 0), nullptr);
    EXPECT_EQ(GetMenuState(bad, 0, MF_BYPOSITION), 0xFFFFFFFFu);
    EXPECT_EQ(EnableMenuItem(bad, 0, MF_BYPOSITION | MF_GRAYED), -1);
    EXPECT_EQ(CheckMenuItem(bad, 0, MF_BYPOSITION | MF_CHECKED), 0xFFFFFFFFu);
    EXPECT_FALSE(CheckMenuRadioItem(bad, 0, 0, 0, MF_BYPOSITION));
    // The error is read again after the whole run, which shows that the later calls did not leave
    // a different code behind.
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_MENU_HANDLE});
    // Nor may a bad handle become a drop-down.
    if (bad) {
      // Null is left out because Append takes it to mean no drop-down and would add an ordinary
      // item 2.
      EXPECT_FALSE(Append(good, "bad", 2, bad));
    }
  }
  // The one item still there shows that none of the refused drop-downs left an entry behind.
  EXPECT_EQ(Ids(good), "1");
}

TEST(MenusBadInput, StructureSizesOfOtherBuildsAndMixedMasksAreRefused) {
  const HMENU menu = CreatePopupMenu();
  Append(menu, "keep", 1);
  // The accepted sizes are 72, up to hbmpItem, and 80, the full structure. The table tries the
  // neighbours 71, 73 and 81, and 44 and 48, which are the same two forms in a 32-bit build.
  const UINT sizes[] = {0,
                        44,
                        48,
                        offsetof(MENUITEMINFOA, hbmpItem) - 1,
                        offsetof(MENUITEMINFOA, hbmpItem) + 1,
                        sizeof(MENUITEMINFOA) + 1,
                        1000};
  for (const UINT size : sizes) {
    MENUITEMINFOA info = ItemInfo(MIIM_ID);
    info.cbSize = size;
    // The menu's item has identifier 1, so a 9 still in place after the calls shows that the
    // refused read wrote nothing.
    info.wID = 9;
    SetLastError(0);
    EXPECT_FALSE(InsertMenuItemA(menu, 0, TRUE, &info)) << size;
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER});
    EXPECT_FALSE(SetMenuItemInfoA(menu, 0, TRUE, &info)) << size;
    EXPECT_FALSE(GetMenuItemInfoA(menu, 0, TRUE, &info)) << size;
    EXPECT_EQ(info.wID, 9u);
  }
  // MIIM_TYPE is the older flag that covers type, text and bitmap at once, so it may not be
  // combined with the flags that name them separately.
  for (const UINT mixed :
       {MIIM_TYPE | MIIM_FTYPE, MIIM_TYPE | MIIM_STRING, MIIM_TYPE | MIIM_BITMAP}) {
    MENUITEMINFOA info = ItemInfo(mixed);
    // Valid text is supplied so that the mask is what the calls have to refuse.
    info.dwTypeData = const_cast<char*>("x");
    EXPECT_FALSE(InsertMenuItemA(menu, 0, TRUE, &info));
    EXPECT_FALSE(SetMenuItemInfoA(menu, 0, TRUE, &info));
  }
  EXPECT_FALSE(InsertMenuItemA(menu, 0, TRUE, nullptr));
  EXPECT_FALSE(SetMenuItemInfoA(menu, 0, TRUE, nullptr));
  EXPECT_FALSE(GetMenuItemInfoA(menu, 0, TRUE, nullptr));
  // The item is unchanged in number, identifier and text after the refused inserts and sets.
  EXPECT_EQ(Ids(menu), "1");
  EXPECT_EQ(Text(menu, 0), "keep");
}

TEST(MenusBadInput, BothAcceptedSizesWorkAndTheShortOneNeverTouchesHbmpItem) {
  const HMENU menu = CreatePopupMenu();
  Append(menu, "item", 1);
  // A caller that allocated only the short form: the bytes after it must stay untouched.
  static_assert(offsetof(MENUITEMINFOA, hbmpItem) == 72 && sizeof(MENUITEMINFOA) == 80);
  // The storage has the full 80 bytes although the caller claims 72, which lets the test look at
  // the eight bytes a short caller would not own.
  alignas(MENUITEMINFOA) unsigned char storage[sizeof(MENUITEMINFOA)];
  std::fill(std::begin(storage), std::end(storage), 0xAB);
  auto* info = reinterpret_cast<MENUITEMINFOA*>(storage);
  info->cbSize = offsetof(MENUITEMINFOA, hbmpItem);
  // The mask asks for the bitmap even though the stated size ends before hbmpItem. The call must
  // succeed and leave that member alone.
  info->fMask = MIIM_ID | MIIM_BITMAP;
  ASSERT_TRUE(GetMenuItemInfoA(menu, 0, TRUE, info));
  EXPECT_EQ(info->wID, 1u);
  for (std::size_t i = offsetof(MENUITEMINFOA, hbmpItem); i < sizeof storage; ++i) {
    EXPECT_EQ(storage[i], 0xAB) << i;
  }
  // The same short structure is used for setting, and the identifier must still take effect with
  // the bitmap flag in the mask.
  info->wID = 2;
  EXPECT_TRUE(SetMenuItemInfoA(menu, 0, TRUE, info));
  EXPECT_EQ(GetMenuItemID(menu, 0), 2u);
}

TEST(MenusBadInput, MissingItemsAreNotFound) {
  const HMENU menu = CreatePopupMenu();
  Append(menu, "only", 5);
  MENUITEMINFOA info = ItemInfo(MIIM_ID);
  struct Case {
    UINT item;
    BOOL byPosition;
  };
  // The menu holds one item, identifier 5 at position 0. Position 1 is just past the end, and
  // 0xFFFFFFFF, which means append when inserting, finds nothing here. Identifiers 6 and 0 match
  // no item.
  const Case cases[] = {{1, TRUE}, {0xFFFFFFFF, TRUE}, {6, FALSE}, {0, FALSE}};
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_FALSE(SetMenuItemInfoA(menu, c.item, c.byPosition, &info));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_MENU_ITEM_NOT_FOUND});
    EXPECT_FALSE(GetMenuItemInfoA(menu, c.item, c.byPosition, &info));
    // The older calls take the choice between position and identifier as a flag, so the BOOL is
    // translated for them.
    const UINT flags = c.byPosition ? MF_BYPOSITION : MF_BYCOMMAND;
    EXPECT_FALSE(RemoveMenu(menu, c.item, flags));
    EXPECT_EQ(GetMenuState(menu, c.item, flags), 0xFFFFFFFFu);
  }
  EXPECT_EQ(Ids(menu), "5");
}

}  // namespace
}  // namespace quenkar::test_support
