// Test entry: every test starts from a fresh layer on the headless screen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/testing.h"

namespace {

class FreshLayer : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { quenkar::testing::ResetLayer(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QUENKAR_FONT_CACHE", "0", 1);      // fonts come from fontconfig, never a user's cache
  setenv("QUENKAR_DISPLAY", "headless", 1);  // a layer opened without a reset stays quiet
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshLayer);
  return RUN_ALL_TESTS();
}
