/*
 * Keeps an array of untyped pointers and a Count field in step: each function that grows or
 * shrinks the array checks its arguments first, changes Items, and then lets Recount copy the new
 * size. A position outside the list or a failed allocation ends the call before Recount, with
 * nothing changed.
 */
#include "containers/pointer_list.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

namespace quenkar {
namespace {

bool Holds(const TList& list, std::int32_t position) {
  return position >= 0 && position < list.Count;
}

bool Full(const TList& list) {
  return list.Count == std::numeric_limits<std::int32_t>::max();
}

// Every change of the entries ends here, so Count never disagrees with them.
void Recount(TList& list) {
  // Erasing and clearing keep a vector's capacity; swapping with a fresh vector is what really
  // frees it.
  if (list.Items.empty()) std::vector<void*>().swap(list.Items);
  list.Count = static_cast<std::int32_t>(list.Items.size());
}

}  // namespace

std::int32_t Count(const TList& list) {
  return list.Count;
}

void SetCount(TList&, std::int32_t) {}

void Add(TList& list, void* item) {
  if (!item || Full(list)) return;
  try {
    list.Items.push_back(item);
  } catch (const std::bad_alloc&) {
    return;
  }
  Recount(list);
}

void Insert(TList& list, std::int32_t position, void* item) {
  if (!Holds(list, position) || Full(list)) return;
  try {
    list.Items.insert(list.Items.begin() + position, item);
  } catch (const std::bad_alloc&) {
    return;
  }
  Recount(list);
}

void Remove(TList& list, void* item) {
  // An absent item gives -1, which Delete turns away. A null that Insert stored can be found and
  // removed here.
  Delete(list, IndexOf(list, item));
}

void Delete(TList& list, std::int32_t position) {
  if (!Holds(list, position)) return;
  list.Items.erase(list.Items.begin() + position);
  Recount(list);
}

std::int32_t IndexOf(const TList& list, void* item) {
  const auto found = std::ranges::find(list.Items, item);
  return found == list.Items.end() ? -1 : static_cast<std::int32_t>(found - list.Items.begin());
}

void Exchange(TList& list, std::int32_t a, std::int32_t b) {
  if (a == b || !Holds(list, a) || !Holds(list, b)) return;
  std::swap(list.Items[a], list.Items[b]);
}

void Clear(TList& list) {
  list.Items.clear();
  Recount(list);
}

}  // namespace quenkar
