// A growable list of untyped references: it owns its storage, never what the entries point to.
#pragma once

#include <cstdint>
#include <vector>

namespace quenkar {

struct TList {
  std::int32_t Count = 0;    // always Items.size()
  std::vector<void*> Items;  // no storage while the list is empty
};

std::int32_t Count(const TList& list);
void SetCount(TList& list, std::int32_t count);  // read-only: stores nothing

// Each change below is refused, leaving the list as it was, when storage cannot be had.
// Appends; a null reference is ignored.
void Add(TList& list, void* item);
// Only at an existing position, so it never appends; a null reference is stored like any other.
void Insert(TList& list, std::int32_t position, void* item);
// Removes the first entry equal to the reference.
void Remove(TList& list, void* item);
void Delete(TList& list, std::int32_t position);
std::int32_t IndexOf(const TList& list, void* item);
void Exchange(TList& list, std::int32_t a, std::int32_t b);
void Clear(TList& list);

}  // namespace quenkar
