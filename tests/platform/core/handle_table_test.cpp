/*
 * Checks the table that owns handle objects and names each by a 32-bit value made of a slot number
 * and a generation. Add returns the value, Get resolves it only for the matching kind, and Remove
 * ends it. A freed slot is used again under a new generation, so an old value stays refused until
 * that slot has run through its whole cycle.
 */
#include "platform/core/handle_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quenkar::layer {
namespace {

// Two empty types that differ only in kKind, so a refused lookup can be put down to the kind
// alone.
struct Thing : HandleObject {
  static constexpr HandleKind kKind = HandleKind::Menu;
};
struct Other : HandleObject {
  static constexpr HandleKind kKind = HandleKind::Pen;
};

TEST(HandleTable, ValuesAreLargeNonzeroAndBelowTwoToThe31) {
  HandleTable table;
  const auto value = table.Add(std::make_unique<Thing>());
  EXPECT_GE(value, 0x10000u);
  // Below 2^31 the sign bit is clear, so a value stays positive when held in a signed 32-bit
  // integer.
  EXPECT_LT(value, 0x80000000u);
  EXPECT_NE(table.Get<Thing>(value), nullptr);
}

TEST(HandleTable, StaleWrongKindAndForgedValuesAreRefused) {
  HandleTable table;
  const auto stale = table.Add(std::make_unique<Thing>());
  table.Remove(stale);
  const auto fresh = table.Add(std::make_unique<Thing>());  // reuses the slot
  EXPECT_NE(fresh, stale);
  EXPECT_EQ(table.Get<Thing>(stale), nullptr);
  EXPECT_EQ(table.Remove(stale), nullptr);
  EXPECT_EQ(table.Get<Other>(fresh), nullptr);
  EXPECT_EQ(table.Get<Thing>(0), nullptr);
  // The low bits hold the slot, so adding 1 keeps the generation but names the next slot, where
  // nothing was added.
  EXPECT_EQ(table.Get<Thing>(fresh + 1), nullptr);
  EXPECT_EQ(table.Get<Thing>(0xFFFFFFFFu), nullptr);
}

TEST(HandleTable, OldestFreedSlotIsReusedFirst) {
  HandleTable table;
  const auto a = table.Add(std::make_unique<Thing>());
  const auto b = table.Add(std::make_unique<Thing>());
  table.Remove(a);
  table.Remove(b);
  const auto c = table.Add(std::make_unique<Thing>());
  // The mask keeps the slot bits only. Both slots were free, and the one released first, that of
  // a, must be taken.
  EXPECT_EQ(c & (HandleTable::kMaxSlots - 1), a & (HandleTable::kMaxSlots - 1));
  EXPECT_EQ(table.LiveCount(), 1u);
}

TEST(HandleTable, GenerationsCycleWithoutReachingZeroOrTheSignBit) {
  HandleTable table;
  std::uint32_t first = table.Add(std::make_unique<Thing>());
  std::uint32_t value = first;
  // Zero is skipped, so a slot has kGenerationLimit - 1 generations. With a limit of 4, first plus
  // two passes use up all three, and the next Add repeats first.
  for (std::uint32_t i = 1; i < HandleTable::kGenerationLimit - 1; ++i) {
    table.Remove(value);
    value = table.Add(std::make_unique<Thing>());
    ASSERT_NE(value, first);
    ASSERT_LT(value, 0x80000000u);
  }
  table.Remove(value);
  EXPECT_EQ(table.Add(std::make_unique<Thing>()), first);  // full cycle
}

// A burst of handles gives its slots back once gone, wherever the live ones sit, and no value
// from before names anything made after.
TEST(HandleTable, SlotsOfABurstAreGivenBackAndTheirValuesStayDead) {
  struct Case {
    const char* name;
    bool removeNewestFirst;
    bool keepNewest;
  };
  const Case cases[] = {
      {"newest first", true, false},
      {"oldest first", false, false},
      {"newest kept", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandleTable table;
    const auto first = table.Add(std::make_unique<Thing>());
    std::vector<std::uint32_t> burst;
    for (int i = 0; i < 1000; ++i) burst.push_back(table.Add(std::make_unique<Thing>()));
    const std::uint32_t newest = burst.back();
    // Taking the newest value off the list keeps it out of the removal loop, so it stays alive in
    // the highest slot.
    if (c.keepNewest) burst.pop_back();
    if (c.removeNewestFirst) std::reverse(burst.begin(), burst.end());
    for (auto value : burst) table.Remove(value);

    EXPECT_NE(table.Get<Thing>(first), nullptr);
    if (c.keepNewest) {
      EXPECT_NE(table.Get<Thing>(newest), nullptr);
      continue;
    }
    // The burst had pushed the table past 1000 slots; with only first alive, it must shrink to at
    // most 16.
    EXPECT_LE(table.SlotCount(), 16u);
    EXPECT_EQ(table.LiveCount(), 1u);
    std::vector<std::uint32_t> again;
    // Refilling takes the same slot numbers again, so a table that forgot the generations of slots
    // it gave back would hand out a dead value here.
    for (int i = 0; i < 1000; ++i) again.push_back(table.Add(std::make_unique<Thing>()));
    for (auto value : burst) {
      ASSERT_EQ(table.Get<Thing>(value), nullptr);
      ASSERT_EQ(std::count(again.begin(), again.end(), value), 0);
    }
  }
}

}  // namespace
}  // namespace quenkar::layer
