#include "platform/core/handle_table.h"

#include <gtest/gtest.h>

namespace quenkar::layer {
namespace {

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
  EXPECT_EQ(c & (HandleTable::kMaxSlots - 1), a & (HandleTable::kMaxSlots - 1));
  EXPECT_EQ(table.LiveCount(), 1u);
}

TEST(HandleTable, GenerationsCycleWithoutReachingZeroOrTheSignBit) {
  HandleTable table;
  std::uint32_t first = table.Add(std::make_unique<Thing>());
  std::uint32_t value = first;
  for (std::uint32_t i = 1; i < HandleTable::kGenerationLimit - 1; ++i) {
    table.Remove(value);
    value = table.Add(std::make_unique<Thing>());
    ASSERT_NE(value, first);
    ASSERT_LT(value, 0x80000000u);
  }
  table.Remove(value);
  EXPECT_EQ(table.Add(std::make_unique<Thing>()), first);  // full cycle
}

}  // namespace
}  // namespace quenkar::layer
