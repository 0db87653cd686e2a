// A growable list of texts with a whole-list text form, loaded from and saved to text files with
// one item per line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quenkar {

struct TStringList {
  std::int32_t Count = 0;          // always Items.size()
  std::vector<std::string> Items;  // no storage while the list is empty
  std::string Text;                // the last text built or assigned, not kept in step
};

// An item is stored as a zero-terminated text: whatever follows a NUL is not kept. Each change
// below is refused, leaving the list as it was, when storage cannot be had.

std::int32_t Count(const TStringList& list);
void SetCount(TStringList& list, std::int32_t count);  // read-only: stores nothing
// Empty text for a position outside the list.
std::string Items(const TStringList& list, std::int32_t position);
// An empty text leaves the item as it was.
void SetItems(TStringList& list, std::int32_t position, const std::string& text);
void Add(TStringList& list, const std::string& text);
// At 0 ... Count, where Count appends; refused on an empty list.
void Insert(TStringList& list, std::int32_t position, const std::string& text);
void Delete(TStringList& list, std::int32_t position);
// Swaps only when a != b, 1 <= a <= Count - 1 and 0 <= b <= Count - 2.
void Exchange(TStringList& list, std::int32_t a, std::int32_t b);
std::int32_t IndexOf(const TStringList& list, const std::string& text);
void Clear(TStringList& list);

// The items joined by line feeds, a NUL after the last one; the result is also kept in Text.
std::string Text(TStringList& list);
// Keeps the text in Text and appends its lines (split at line feeds) as items.
void SetText(TStringList& list, const std::string& text);

// Replaces the items by the file's lines (LF or CR LF); a file that cannot be opened leaves the
// list empty.
void LoadFromFile(TStringList& list, const std::string& name);
// Writes each item and CR LF; a file that cannot be opened is not written.
void SaveToFile(const TStringList& list, const std::string& name);

}  // namespace quenkar
