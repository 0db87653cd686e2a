/*
 * Checks that InitCommonControlsEx refuses a null pointer or a wrong dwSize, and pins the
 * structure sizes, field offsets and notification codes that a 64-bit Windows build expects.
 */
#include <gtest/gtest.h>

#include "platform/win32.h"

namespace {

TEST(InitCommonControlsEx, AcceptsItsOwnSizeOnly) {
  InitCommonControls();
  INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES | ICC_TAB_CLASSES};
  EXPECT_TRUE(InitCommonControlsEx(&init));
  // Only dwSize changes, so the refusal comes from the size and not from the class bits.
  init.dwSize = 4;
  EXPECT_FALSE(InitCommonControlsEx(&init));
  EXPECT_FALSE(InitCommonControlsEx(nullptr));
}

TEST(CommonControlStructures, HaveTheSizesOfA64BitBuild) {
  // V1 ends with lpszText at 56 bytes; lParam adds 8 for V2 and the reserved pointer 8 more for
  // V3.
  EXPECT_EQ(TTTOOLINFOA_V1_SIZE, 56u);
  EXPECT_EQ(TTTOOLINFOA_V2_SIZE, 64u);
  EXPECT_EQ(TTTOOLINFOA_V3_SIZE, 72u);
  EXPECT_EQ(sizeof(TCITEMA), 40u);
  EXPECT_EQ(offsetof(TCITEMA, pszText), 16u);
  EXPECT_EQ(offsetof(TCITEMA, lParam), 32u);
  EXPECT_EQ(sizeof(CLIENTCREATESTRUCT), 16u);
  EXPECT_EQ(sizeof(NMHDR), 24u);
  EXPECT_EQ(static_cast<int>(TTN_SHOW), -521);
  EXPECT_EQ(static_cast<int>(TCN_SELCHANGING), -552);
}

}  // namespace
