// An item's properties: each setter stores the value, then repeats the change on the Win32 menu
// that holds the entry. An item in no menu only stores.
#include <cstddef>

#include "menus/menu_item.h"

namespace quenkar {
namespace {

// Flags are 0 or 1; any other value counts as on, as the entry description reads it.
std::int32_t AsFlag(std::int32_t value) {
  return value != 0 ? 1 : 0;
}

UINT Position(const TMenuItem& item) {
  return static_cast<UINT>(item.Index);
}

// The drop-down's handle stands for an entry that opens one, in calls that take a command.
UINT DropDownIdentifier(const TMenuItem& item) {
  return static_cast<UINT>(reinterpret_cast<UINT_PTR>(item.SubMenu));
}

}  // namespace

const std::string& Caption(const TMenuItem& item) {
  return item.Caption;
}

// The whole description is rewritten, so "-" makes the entry a separator.
void SetCaption(TMenuItem& item, const std::string& caption) {
  item.Caption = caption;
  const HMENU holding = HoldingMenu(item);
  if (!holding) return;
  MENUITEMINFOA info = FillMenuItemInfo(item);
  ::SetMenuItemInfoA(holding, Position(item), TRUE, &info);
}

std::int32_t Visible(const TMenuItem& item) {
  return item.Visible;
}

// The previous value is not looked at: showing a shown entry inserts it a second time.
void SetVisible(TMenuItem& item, std::int32_t visible) {
  item.Visible = visible;
  const HMENU holding = HoldingMenu(item);
  if (!holding) return;
  if (visible == 0) {
    ::RemoveMenu(holding, Position(item), MF_BYPOSITION);
    return;
  }
  MENUITEMINFOA info = FillMenuItemInfo(item);
  ::InsertMenuItemA(holding, Position(item), TRUE, &info);
}

std::int32_t Enabled(const TMenuItem& item) {
  return item.Enabled;
}

void SetEnabled(TMenuItem& item, std::int32_t enabled) {
  item.Enabled = AsFlag(enabled);
  const HMENU holding = HoldingMenu(item);
  if (!holding) return;
  const UINT flags = item.Enabled ? MF_ENABLED : MF_GRAYED | MF_DISABLED;
  if (item.SubMenu) {
    ::EnableMenuItem(holding, DropDownIdentifier(item), flags | MF_POPUP);
  } else {
    ::EnableMenuItem(holding, static_cast<UINT>(item.CommandId), flags | MF_BYCOMMAND);
  }
}

std::int32_t CheckMark(const TMenuItem& item) {
  return item.CheckMark;
}

// A top-level entry shows its mark the next time it is written.
void SetCheckMark(TMenuItem& item, std::int32_t checked) {
  item.CheckMark = AsFlag(checked);
  if (!item.Parent || !item.Parent->SubMenu) return;
  const UINT flags = item.CheckMark ? MF_CHECKED : MF_UNCHECKED;
  if (item.SubMenu) {
    ::CheckMenuItem(item.Parent->SubMenu, DropDownIdentifier(item), flags | MF_POPUP);
  } else {
    ::CheckMenuItem(item.Parent->SubMenu, Position(item), flags | MF_BYPOSITION);
  }
}

std::int32_t RadioCheck(const TMenuItem& item) {
  return item.RadioCheck;
}

// Whatever the value, the item becomes the marked one of the group its siblings form.
void SetRadioCheck(TMenuItem& item, std::int32_t value) {
  item.RadioCheck = value;
  const TMenuItem* parent = item.Parent;
  if (!parent || !parent->SubMenu || parent->Count == 0) return;
  const TMenuItem* first = parent->Items.front();
  const TMenuItem* last = parent->Items[static_cast<std::size_t>(parent->Count - 1)];
  if (!first || !last) return;
  ::CheckMenuRadioItem(parent->SubMenu, Position(*first), Position(*last), Position(item),
                       MF_BYPOSITION);
}

TMenuItem* Parent(const TMenuItem& item) {
  return item.Parent;
}

void SetParent(TMenuItem& item, TMenuItem* parent) {
  item.Parent = parent;
}

std::int32_t Index(const TMenuItem& item) {
  return item.Index;
}

void SetIndex(TMenuItem& item, std::int32_t index) {
  item.Index = index;
}

}  // namespace quenkar
