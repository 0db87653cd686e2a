// The pointer list: positions, refusals, and growth that stays linear.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "containers/pointer_list.h"
#include "tests/support/failing_allocations.h"

namespace quenkar {
namespace {

// Each test builds a small list, applies one operation and compares the whole contents with an
// expected vector. ListOf fills the list through Add, and Entries reads it back while checking the
// Count field against the stored size. A refused position must leave the list unchanged. The four
// integers serve only as distinct addresses, and their values are never read.
int a, b, c, x;

TList ListOf(std::initializer_list<void*> items) {
  TList list;
  for (void* item : items) Add(list, item);
  return list;
}

std::vector<void*> Entries(const TList& list) {
  EXPECT_EQ(list.Count, static_cast<std::int32_t>(list.Items.size()));
  return list.Items;
}

struct Case {
  const char* name;
  void (*change)(TList&);
  std::vector<void*> expected;
};

TEST(PointerList, ChangesTheEntriesAsTheirPositionsAllow) {
  // Every case starts from three entries, so position 3 is one past the end. Insert refuses it,
  // and Insert stores a null that Add ignores.
  const Case cases[] = {
      {"add null", [](TList& l) { Add(l, nullptr); }, {&a, &b, &c}},
      {"insert at 0", [](TList& l) { Insert(l, 0, &x); }, {&x, &a, &b, &c}},
      {"insert null", [](TList& l) { Insert(l, 1, nullptr); }, {&a, nullptr, &b, &c}},
      {"insert at Count", [](TList& l) { Insert(l, 3, &x); }, {&a, &b, &c}},
      {"insert at -1", [](TList& l) { Insert(l, -1, &x); }, {&a, &b, &c}},
      {"remove absent", [](TList& l) { Remove(l, &x); }, {&a, &b, &c}},
      {"delete -1", [](TList& l) { Delete(l, -1); }, {&a, &b, &c}},
      {"delete Count", [](TList& l) { Delete(l, 3); }, {&a, &b, &c}},
      {"delete middle", [](TList& l) { Delete(l, 1); }, {&a, &c}},
      {"exchange with itself", [](TList& l) { Exchange(l, 1, 1); }, {&a, &b, &c}},
      {"exchange 0 and Count", [](TList& l) { Exchange(l, 0, 3); }, {&a, &b, &c}},
      {"exchange 0 and 2", [](TList& l) { Exchange(l, 0, 2); }, {&c, &b, &a}},
      {"clear then add",
       [](TList& l) {
         Clear(l);
         Add(l, &x);
       },
       {&x}},
      {"set Count", [](TList& l) { SetCount(l, 1); }, {&a, &b, &c}},
  };
  for (const Case& test : cases) {
    TList list = ListOf({&a, &b, &c});
    test.change(list);
    EXPECT_EQ(Entries(list), test.expected) << test.name;
  }
}

TEST(PointerList, RemoveTakesOnlyTheFirstEqualEntry) {
  TList list = ListOf({&a, &b, &c, &b});
  Remove(list, &b);
  // The second equal entry survives and moves from position 3 to 2.
  EXPECT_EQ(Entries(list), (std::vector<void*>{&a, &c, &b}));
  EXPECT_EQ(IndexOf(list, &b), 2);
}

TEST(PointerList, AnEmptyListRefusesInsertsAndFindsNothing) {
  TList list;
  Insert(list, 0, &a);
  EXPECT_EQ(Count(list), 0);
  Add(list, &a);
  Delete(list, 0);
  EXPECT_EQ(Count(list), 0);
  // Deleting the last entry must also release the storage, not just bring Count to zero.
  EXPECT_EQ(list.Items.capacity(), 0u);
  EXPECT_EQ(IndexOf(list, &a), -1);
}

// A million entries take a handful of reallocations, not one for each entry.
TEST(PointerList, AddingAMillionEntriesGrowsTheStorageGeometrically) {
  TList list;
  int reallocations = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    const void* before = list.Items.data();
    // Adding 1 keeps the first value from being null, which Add would ignore. The made-up pointers
    // are never dereferenced.
    Add(list, reinterpret_cast<void*>(std::uintptr_t(i) + 1));
    // A changed data address counts as one reallocation. Doubling from one entry passes a million
    // after 20 steps, so the limit of 64 also admits slower geometric growth.
    reallocations += list.Items.data() != before;
  }
  EXPECT_EQ(Count(list), 1'000'000);
  EXPECT_LT(reallocations, 64);
}

TEST(PointerList, StorageThatCannotGrowLeavesTheListAsItWas) {
  TList list = ListOf({&a});
  // Without spare capacity, the calls below have to allocate.
  list.Items.shrink_to_fit();
  {
    // The scope ends before the comparison, because building the expected vector allocates too.
    FailingAllocations failing;
    Add(list, &b);
    Insert(list, 0, &b);
  }
  EXPECT_EQ(Entries(list), (std::vector<void*>{&a}));
}

}  // namespace
}  // namespace quenkar
