// What the user's mouse and keys do to a running menu loop.
#include <cctype>

#include "platform/core/geometry.h"
#include "platform/user32/menus/menu_bar_place.h"
#include "platform/user32/menus/menu_loop_steps.h"
#include "platform/win32/user32_input.h"

namespace quenkar::layer {

namespace {

// Where a screen point falls: an entry of an open drop-down, the bar, or nothing.
struct Spot {
  enum class Kind { Nothing, Level, Bar };
  Kind kind = Kind::Nothing;
  // Meaningful only with Kind::Level; a bar spot carries 0 here.
  std::size_t level = 0;
  int index = -1;  // the entry, -1 for the drop-down's border
};

// Drop-downs are tested before the bar and from the deepest up, so where a cascade overlaps the
// menu it came from, the point belongs to the cascade.
Spot SpotAt(const MenuLoop& loop, POINT screen) {
  for (std::size_t i = loop.levels.size(); i-- > 0;) {
    const MenuLevel& level = loop.levels[i];
    if (!Contains(LevelRect(level), screen)) continue;
    const POINT inside{screen.x - level.origin.x, screen.y - level.origin.y};
    return {Spot::Kind::Level, i, EntryAt(level.layout.items, inside)};
  }
  if (!loop.onBar) return {};
  if (Contains(SystemIconOnScreen(loop.owner), screen) &&
      BarEntryMenu(loop, MenuLoop::kSystemEntry)) {
    // The icon counts only while the system menu exists; without one the point is still tested
    // against the bar.
    return {Spot::Kind::Bar, 0, MenuLoop::kSystemEntry};
  }
  if (!Contains(MenuBarBandOnScreen(loop.owner), screen)) return {};
  const int entry = EntryAt(MenuBarEntriesOnScreen(loop.owner, loop.bar), screen);
  // A stretch of the bar with no entry under it is Nothing, so a press there ends the loop like
  // one outside.
  return entry < 0 ? Spot{} : Spot{Spot::Kind::Bar, 0, entry};
}

// The pointer leads into the menu's own item list and holds only until that list changes. It is
// null for a closed level, a negative or too large index, or a handle that no longer names a menu.
const MenuItem* ItemOf(const MenuLoop& loop, std::size_t level, int index) {
  if (level >= loop.levels.size() || index < 0) return nullptr;
  const Menu* menu = FindMenuObject(loop.levels[level].menu);
  if (!menu || static_cast<std::size_t>(index) >= menu->items.size()) return nullptr;
  return &menu->items[static_cast<std::size_t>(index)];
}

bool IsSeparator(const MenuItem* item) {
  return item && (item->type & MFT_SEPARATOR);
}

POINT ScreenPoint(const MSG& msg) {
  // The macros keep the sign, which matters for points left of or above the client area.
  POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  ClientToScreen(msg.hwnd, &point);
  return point;
}

// Moving over an entry highlights it and opens its cascade; deeper drop-downs of other entries
// close.
void TrackOver(MenuLoop& loop, const Spot& spot) {
  if (spot.kind == Spot::Kind::Bar) {
    // Without an open drop-down the pointer leaves the bar's selection alone, so a position chosen
    // by keyboard stays.
    if (spot.index != loop.barSelected && (loop.barOpen || !loop.levels.empty())) {
      SelectBarEntry(loop, spot.index, true, true);
    }
    return;
  }
  // A drop-down's border, like a point outside, leaves the highlight and the open cascades as they
  // are.
  if (spot.kind != Spot::Kind::Level || spot.index < 0) return;
  if (IsSeparator(ItemOf(loop, spot.level, spot.index))) {
    SelectEntry(loop, spot.level, -1, true);
    return;
  }
  SelectEntry(loop, spot.level, spot.index, true);
  // With levels 0, 1 and 2 open, moving to an entry of level 0 that opens nothing closes 1 and 2
  // and keeps 0.
  if (!OpenCascade(loop, spot.level, false)) CloseLevelsFrom(loop, spot.level + 1);
}

bool ButtonChooses(const MenuLoop& loop, UINT message) {
  if (message == WM_LBUTTONUP) return true;
  // The right button chooses in every bar loop, but in a pop-up menu only when TPM_RIGHTBUTTON was
  // passed.
  return message == WM_RBUTTONUP && (loop.onBar || (loop.flags & TPM_RIGHTBUTTON));
}

void OnPress(MenuLoop& loop, const Spot& spot) {
  // A press outside that the loop's own retrieval took from the display ends the loop as one
  // found waiting does; having been taken already, it goes no further.
  if (spot.kind == Spot::Kind::Nothing) {
    loop.ended = true;
    return;
  }
  if (spot.kind == Spot::Kind::Bar) {
    // A press on the open entry closes the menu; on another one it opens that one.
    if (spot.index == loop.barSelected && loop.barOpen) {
      loop.ended = true;
      return;
    }
    // Stays set until OnRelease sees a left or right button come up.
    loop.keepOpen = true;
    SelectBarEntry(loop, spot.index, true, true);
    return;
  }
  // A press only highlights or opens a cascade; the choice waits for the release, so the user can
  // still drag to another entry.
  TrackOver(loop, spot);
}

void OnRelease(MenuLoop& loop, const Spot& spot, const MSG& msg) {
  // Cleared before the tests below, because a release that chooses nothing also ends the press.
  loop.keepOpen = false;
  if (spot.kind != Spot::Kind::Level || spot.index < 0 || !ButtonChooses(loop, msg.message)) return;
  const MenuItem* item = ItemOf(loop, spot.level, spot.index);
  if (!item || SubMenuOf(*item)) return;
  const POINT screen = ScreenPoint(msg);
  // The x goes in the low word and the y in the high one: (300, 200) becomes 0x00C8012C.
  ChooseEntry(loop, spot.level, spot.index,
              MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}

// The next entry up or down that is not a separator, wrapping round; greyed entries count.
int Step(const MenuLoop& loop, std::size_t level, int from, int direction) {
  // The level must be open, as it is not checked here; FirstSelectable checks it and OnUpDown
  // passes the deepest one.
  const Menu* menu = FindMenuObject(loop.levels[level].menu);
  if (!menu || menu->items.empty()) return -1;
  const int count = static_cast<int>(menu->items.size());
  int index = from;
  // One try per entry is enough to come back to the start, so a menu of separators alone yields -1
  // instead of looping forever.
  for (int tries = 0; tries < count; ++tries) {
    // From no selection, down starts at the first entry and up at the last. Adding count keeps the
    // remainder from going negative: up from 0 among 5 entries gives (0 - 1 + 5) % 5 = 4.
    index = index < 0 ? (direction > 0 ? 0 : count - 1) : (index + direction + count) % count;
    if (!IsSeparator(&menu->items[static_cast<std::size_t>(index)])) return index;
  }
  return -1;
}

// Bar positions wrap round through the system menu, when the window has one.
int StepBar(const MenuLoop& loop, int direction) {
  // With a system menu and three entries the positions are -1 to 2: right from 2 goes to -1, and
  // left from -1 goes to 2.
  const int first = BarEntryMenu(loop, MenuLoop::kSystemEntry) ? MenuLoop::kSystemEntry : 0;
  const int last = BarEntryCount(loop) - 1;
  if (last < first) return loop.barSelected;
  int next = loop.barSelected + direction;
  if (next > last) next = first;
  if (next < first) next = last;
  return next;
}

void MoveAlongBar(MenuLoop& loop, int direction) {
  if (!loop.onBar) return;
  // Read before the selection changes, so that an open bar stays open on the next entry and a
  // closed one stays closed.
  const bool open = loop.barOpen;
  SelectBarEntry(loop, StepBar(loop, direction), open, false);
  if (open && !loop.levels.empty()) SelectEntry(loop, 0, FirstSelectable(loop, 0), false);
}

void OpenSelectedBarEntry(MenuLoop& loop) {
  SelectBarEntry(loop, loop.barSelected, true, false);
  // The bar entry may have opened no drop-down, so the list is checked before its first entry is
  // highlighted.
  if (!loop.levels.empty()) SelectEntry(loop, 0, FirstSelectable(loop, 0), false);
}

// A letter chooses the one entry whose mnemonic it is, or moves to the next of several.
void OnMnemonic(MenuLoop& loop, char key) {
  if (loop.levels.empty()) {
    const int entry = BarEntryWithMnemonic(loop, key);
    if (entry < 0) return;
    loop.barSelected = MenuLoop::kNone;
    SelectBarEntry(loop, entry, true, false);
    if (!loop.levels.empty()) SelectEntry(loop, 0, FirstSelectable(loop, 0), false);
    return;
  }
  // Letters go to the deepest open drop-down only, not to the menus above it or the bar.
  const std::size_t level = loop.levels.size() - 1;
  const Menu* menu = FindMenuObject(loop.levels[level].menu);
  if (!menu) return;
  std::vector<int> matches;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    if (!IsSeparator(&item) && Mnemonic(SplitEntryText(item).label) == key) {
      matches.push_back(static_cast<int>(i));
    }
  }
  if (matches.empty()) return;
  if (matches.size() == 1) {
    ChooseEntry(loop, level, matches.front(), 0);
    return;
  }
  // The matches are in ascending order, so the first one past the selection is next, and otherwise
  // the first of all. With matches 1, 4 and 6, a selection of 4 moves to 6, and 6 goes back to 1.
  const int current = loop.levels[level].selected;
  int next = matches.front();
  for (const int match : matches) {
    if (match > current) {
      next = match;
      break;
    }
  }
  SelectEntry(loop, level, next, false);
}

void OnEnter(MenuLoop& loop) {
  if (loop.levels.empty()) {
    OpenSelectedBarEntry(loop);
    return;
  }
  const std::size_t level = loop.levels.size() - 1;
  const int selected = loop.levels[level].selected;
  const MenuItem* item = ItemOf(loop, level, selected);
  // With nothing highlighted Enter does nothing and the menu stays open.
  if (!item) return;
  if (item->state & MFS_GRAYED) {
    loop.ended = true;  // Enter on a greyed entry closes the menu without a choice
    return;
  }
  ChooseEntry(loop, level, selected, 0);
}

// Each press undoes one step: a cascade closes first, then an open bar menu falls back to the bar,
// then the loop ends. A pop-up menu has no bar and ends from its first drop-down.
void OnEscape(MenuLoop& loop) {
  if (loop.levels.size() > 1) {
    CloseLevelsFrom(loop, loop.levels.size() - 1);
  } else if (!loop.levels.empty() && loop.onBar) {
    SelectBarEntry(loop, loop.barSelected, false, false);  // back to the bar
  } else {
    loop.ended = true;
  }
}

void OnRight(MenuLoop& loop) {
  if (loop.levels.empty()) {
    MoveAlongBar(loop, 1);
    return;
  }
  // In a pop-up menu MoveAlongBar returns at once, so Right on an entry without a cascade has no
  // effect.
  if (!OpenCascade(loop, loop.levels.size() - 1, true)) MoveAlongBar(loop, 1);
}

void OnLeft(MenuLoop& loop) {
  if (loop.levels.size() > 1) {
    CloseLevelsFrom(loop, loop.levels.size() - 1);
  } else {
    MoveAlongBar(loop, -1);
  }
}

void OnUpDown(MenuLoop& loop, int direction) {
  if (loop.levels.empty()) {
    // Up and Down both just open the menu here; the direction counts only once a drop-down is
    // open.
    OpenSelectedBarEntry(loop);
    return;
  }
  const std::size_t level = loop.levels.size() - 1;
  SelectEntry(loop, level, Step(loop, level, loop.levels[level].selected, direction), false);
}

char KeyCharacter(WPARAM key) {
  // Virtual-key codes of letters and digits equal their upper-case ASCII characters, so no
  // translation is needed; 0 means the key is no mnemonic.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<char>(key);
  return 0;
}

}  // namespace

void HandleMenuMouse(MenuLoop& loop, const MSG& msg) {
  // Found once, before the handlers below open or close anything.
  const Spot spot = SpotAt(loop, ScreenPoint(msg));
  switch (msg.message) {
    case WM_MOUSEMOVE:
      TrackOver(loop, spot);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      OnPress(loop, spot);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      OnRelease(loop, spot, msg);
      break;
    default:
      break;
  }
}

void HandleMenuKey(MenuLoop& loop, WPARAM key) {
  switch (key) {
    case VK_ESCAPE:
      OnEscape(loop);
      return;
    case VK_RETURN:
      OnEnter(loop);
      return;
    case VK_UP:
      OnUpDown(loop, -1);
      return;
    case VK_DOWN:
      OnUpDown(loop, 1);
      return;
    case VK_LEFT:
      OnLeft(loop);
      return;
    case VK_RIGHT:
      OnRight(loop);
      return;
    case VK_MENU:
    case VK_F10:
      loop.ended = true;  // Alt or F10 again leaves menu mode
      return;
    default:
      break;
  }
  if (const char character = KeyCharacter(key)) OnMnemonic(loop, character);
}

bool IsOutsideMenus(const MenuLoop& loop, POINT screen) {
  // A drop-down's border is a Level spot with index -1 and therefore counts as inside.
  return SpotAt(loop, screen).kind == Spot::Kind::Nothing;
}

int FirstSelectable(const MenuLoop& loop, std::size_t level) {
  if (level >= loop.levels.size()) return -1;
  // Starting from -1 makes Step try entry 0 first; if that is a separator, the result is 1 or
  // later.
  return Step(loop, level, -1, 1);
}

int BarEntryWithMnemonic(const MenuLoop& loop, char key) {
  const Menu* bar = FindMenuObject(loop.bar);
  if (!bar) return -1;
  // The cast to unsigned char is required, since toupper is undefined for negative values other
  // than EOF, which characters above 0x7F can be.
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  for (std::size_t i = 0; i < bar->items.size(); ++i) {
    if (Mnemonic(SplitEntryText(bar->items[i]).label) == wanted) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace quenkar::layer
