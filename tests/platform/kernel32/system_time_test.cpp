// GetSystemTime and GetLocalTime read the wall clock; Sleep and GetTickCount64 the layer's.
#include <gtest/gtest.h>

#include <time.h>

#include "platform/testing.h"
#include "platform/win32.h"

namespace {

TEST(SystemTime, LocalAndUniversalTimeMatchTheCLibrary) {
  SYSTEMTIME utc{}, local{};
  GetSystemTime(&utc);
  GetLocalTime(&local);
  // Read separately from the two calls above, so the comparison goes no finer than the hour.
  const time_t now = time(nullptr);
  struct tm expectedUtc {
  }, expectedLocal{};
  gmtime_r(&now, &expectedUtc);
  localtime_r(&now, &expectedLocal);
  for (const auto& [got, expected] :
       {std::pair{utc, expectedUtc}, std::pair{local, expectedLocal}}) {
    // struct tm counts years from 1900 and months from 0, SYSTEMTIME from the year 0 and month 1.
    EXPECT_EQ(got.wYear, expected.tm_year + 1900);
    EXPECT_EQ(got.wMonth, expected.tm_mon + 1);  // January is 1
    EXPECT_EQ(got.wDay, expected.tm_mday);
    EXPECT_EQ(got.wDayOfWeek, expected.tm_wday);  // Sunday is 0
    EXPECT_EQ(got.wHour, expected.tm_hour);
    EXPECT_LT(got.wMilliseconds, 1000);
  }
}

TEST(SystemTime, SleepMovesTheVirtualClockAndTickCount64Follows) {
  const ULONGLONG before = GetTickCount64();
  EXPECT_EQ(DWORD(before), GetTickCount());
  Sleep(1500);
  // Exact equality holds because Sleep advances the virtual clock by its argument.
  EXPECT_EQ(GetTickCount64(), before + 1500);
  // At least 1500 ms are already counted, so adding 2^32 - 1 must cross 2^32: the 64-bit count
  // goes on while GetTickCount keeps its low half.
  quenkar::testing::AdvanceClock(0xFFFFFFFF);  // past the 32-bit wrap
  EXPECT_EQ(GetTickCount64(), before + 1500 + 0xFFFFFFFFull);
  EXPECT_EQ(GetTickCount(), DWORD(GetTickCount64()));
}

}  // namespace
