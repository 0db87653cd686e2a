// LoadMenuIndirectA and LoadMenuA: a menu bar and its drop-downs made from a menu template, in
// the MENU form (MENUITEMTEMPLATEHEADER, MF_ options, MF_END closing each level) or the
// extended form (version 1: DWORD-aligned entries with MFT_ type, MFS_ state and identifier).
// Entry texts are UTF-16 in both; the layer's strings are Windows-1252.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/core/windows_1252.h"
#include "platform/win32/kernel32.h"
#include "platform/win32/user32_menus.h"

using namespace quenkar::layer;

namespace {

// Drop-downs nested deeper than any menu a person could open; a template going further is
// refused rather than followed down the stack.
constexpr int kMaxDepth = 32;

constexpr WORD kExPopup = 0x01, kExEnd = 0x80;

// Reads a template front to back. A resource's size bounds it; LoadMenuIndirectA's template is
// the caller's memory, read as far as its MF_END marks, as Windows reads it.
class TemplateReader {
 public:
  TemplateReader(const BYTE* data, std::size_t size) : data_(data), size_(size) {}

  std::optional<WORD> Word() {
    if (!Has(2)) return std::nullopt;
    const WORD value = static_cast<WORD>(data_[at_] | data_[at_ + 1] << 8);
    at_ += 2;
    return value;
  }
  std::optional<DWORD> Dword() {
    auto low = Word();
    auto high = low ? Word() : std::nullopt;
    if (!high) return std::nullopt;
    return static_cast<DWORD>(*low | static_cast<DWORD>(*high) << 16);
  }
  // A NUL-terminated UTF-16 text, in Windows-1252.
  std::optional<std::string> Text() {
    std::u16string text;
    for (auto unit = Word(); unit; unit = Word()) {
      if (*unit == 0) return Utf16ToWindows1252(text);
      text += static_cast<char16_t>(*unit);
    }
    return std::nullopt;
  }
  bool Skip(std::size_t count) {
    if (!Has(count)) return false;
    at_ += count;
    return true;
  }
  bool AlignToDword() { return Skip((4 - at_ % 4) % 4); }

 private:
  bool Has(std::size_t count) const { return count <= size_ - at_; }

  const BYTE* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

struct Entry {
  MENUITEMINFOA info{};
  std::string text;
  bool popup = false;
  bool last = false;
};

bool Insert(HMENU menu, Entry& entry) {
  entry.info.cbSize = sizeof entry.info;
  entry.info.fMask |= MIIM_FTYPE | MIIM_STATE | MIIM_ID;
  if (!(entry.info.fType & MFT_SEPARATOR)) {
    entry.info.fMask |= MIIM_STRING;
    entry.info.dwTypeData = entry.text.data();
  }
  return InsertMenuItemA(menu, static_cast<UINT>(-1), TRUE, &entry.info) != FALSE;
}

// One entry of the MENU form. A separator is written as no options, identifier 0 and no text.
std::optional<Entry> ReadEntry(TemplateReader& in) {
  auto option = in.Word();
  if (!option) return std::nullopt;
  Entry entry;
  entry.popup = (*option & MF_POPUP) != 0;
  entry.last = (*option & MF_END) != 0;
  if (!entry.popup) {
    auto id = in.Word();
    if (!id) return std::nullopt;
    entry.info.wID = *id;
  }
  auto text = in.Text();
  if (!text) return std::nullopt;
  entry.text = std::move(*text);
  entry.info.fType =
      *option & (MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_OWNERDRAW | MFT_RIGHTJUSTIFY);
  entry.info.fState = *option & (MFS_GRAYED | MFS_CHECKED);
  const bool separator = !entry.popup && entry.text.empty() && entry.info.wID == 0;
  if (separator || (*option & MF_SEPARATOR)) entry.info.fType |= MFT_SEPARATOR;
  return entry;
}

// One entry of the extended form; a drop-down's help identifier follows its text.
std::optional<Entry> ReadExEntry(TemplateReader& in) {
  if (!in.AlignToDword()) return std::nullopt;
  auto type = in.Dword(), state = type ? in.Dword() : std::nullopt;
  auto id = state ? in.Dword() : std::nullopt;
  auto flags = id ? in.Word() : std::nullopt;
  auto text = flags ? in.Text() : std::nullopt;
  if (!text) return std::nullopt;
  Entry entry;
  entry.popup = (*flags & kExPopup) != 0;
  entry.last = (*flags & kExEnd) != 0;
  entry.text = std::move(*text);
  // A template has no bitmap handle to give, so MFT_BITMAP entries show their text.
  entry.info.fType = *type & ~static_cast<UINT>(MFT_BITMAP);
  entry.info.fState = *state;
  entry.info.wID = *id;
  if (entry.popup && !(in.AlignToDword() && in.Dword())) return std::nullopt;
  return entry;
}

// Fills `menu` with one level of entries and the drop-downs below them; false, with the error
// set (a damaged template, or a menu call's own), leaves the entries made so far for the caller
// to destroy with the menu.
bool ReadLevel(TemplateReader& in, HMENU menu, bool extended, int depth) {
  if (depth > kMaxDepth) return Fail(ERROR_INVALID_DATA, false);
  for (;;) {
    std::optional<Entry> entry = extended ? ReadExEntry(in) : ReadEntry(in);
    if (!entry) return Fail(ERROR_INVALID_DATA, false);
    if (entry->popup) {
      HMENU sub = CreatePopupMenu();
      if (!sub) return false;
      entry->info.fMask = MIIM_SUBMENU;
      entry->info.hSubMenu = sub;
      const bool filled =
          FailWhenMemoryRunsOut(false, [&] { return ReadLevel(in, sub, extended, depth + 1); });
      if (!filled || !Insert(menu, *entry)) {
        DestroyMenu(sub);
        return false;
      }
    } else if (!Insert(menu, *entry)) {
      return false;
    }
    if (entry->last) return true;
  }
}

HMENU LoadTemplate(const BYTE* data, std::size_t size) {
  TemplateReader in(data, size);
  auto version = in.Word(), offset = version ? in.Word() : std::nullopt;
  if (!offset || (*version != 0 && *version != 1) || !in.Skip(*offset))
    return Fail(ERROR_INVALID_DATA, HMENU{});
  HMENU menu = CreateMenu();
  if (!menu) return nullptr;
  if (!FailWhenMemoryRunsOut(false, [&] { return ReadLevel(in, menu, *version == 1, 1); })) {
    const DWORD error = GetLastError();
    DestroyMenu(menu);
    return Fail(error, HMENU{});
  }
  return menu;
}

}  // namespace

extern "C" {

HMENU WINAPI LoadMenuIndirectA(const MENUTEMPLATEA* lpMenuTemplate) {
  const JournalledEntryCall entryCall(nullptr, "LoadMenuIndirectA", lpMenuTemplate);
  if (!lpMenuTemplate) return Fail(ERROR_INVALID_PARAMETER, HMENU{});
  return LoadTemplate(static_cast<const BYTE*>(lpMenuTemplate), static_cast<std::size_t>(-1));
}

HMENU WINAPI LoadMenuA(HINSTANCE hInstance, LPCSTR lpMenuName) {
  const JournalledEntryCall entryCall(nullptr, "LoadMenuA", hInstance, lpMenuName);
  HRSRC resource = FindResourceA(hInstance, lpMenuName, RT_MENU);
  if (!resource) return nullptr;
  const void* data = LockResource(LoadResource(hInstance, resource));
  if (!data) return Fail(ERROR_INVALID_DATA, HMENU{});  // an empty resource
  return LoadTemplate(static_cast<const BYTE*>(data), SizeofResource(hInstance, resource));
}
}
