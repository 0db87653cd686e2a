/*
 * Checks how the running program and the system DLLs are found as modules, and how the program's
 * path is reported. A null name or module stands for the executable itself. Tests that need a
 * known name or length install one through SetModuleFileName, while the real path is compared with
 * what the kernel reports. Where success must leave the last error alone, it is set to 0 before
 * the call.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <string>

#include "platform/testing.h"
#include "platform/win32.h"

namespace {

std::string ExecutablePath() {
  char buffer[PATH_MAX] = {};
  // readlink writes no terminator, so the string is built from the returned length. A failure
  // returns -1 and gives an empty string, which the caller asserts against.
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

TEST(GetModuleHandleA, NullGivesTheSameExecutableHandleEveryTime) {
  const HMODULE module = GetModuleHandleA(nullptr);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(GetModuleHandleA(nullptr), module);
  // The handle must not fit in 16 bits, or it could be mistaken for an integer resource name.
  EXPECT_FALSE(IS_INTRESOURCE(module));
}

TEST(GetModuleHandleA, KnowsTheExecutableByItsFileNameOnly) {
  quenkar::testing::SetModuleFileName("C:\\apps\\My.Tool.exe");
  const HMODULE module = GetModuleHandleA(nullptr);
  struct Case {
    const char* name;
    bool found;
  };
  // Case is ignored and only a final ".exe" may be left out: "MY.TOOL" matches, but "my" does not,
  // as the inner dot belongs to the name. An empty name is not treated like null.
  const Case cases[] = {
      {"My.Tool.exe", true}, {"my.tool.EXE", true}, {"MY.TOOL", true}, {"my", false},
      {"My.Tool.ex", false}, {"", false},           {"user", false},   {"kernel32.exe", false},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    const HMODULE found = GetModuleHandleA(c.name);
    EXPECT_EQ(found, c.found ? module : nullptr) << c.name;
    EXPECT_EQ(GetLastError(), c.found ? 0u : DWORD{ERROR_MOD_NOT_FOUND}) << c.name;
  }
}

TEST(GetModuleFileNameA, ReportsTheRunningExecutablesRealPath) {
  const std::string expected = ExecutablePath();
  ASSERT_FALSE(expected.empty());
  char buffer[PATH_MAX + 1];
  // The returned length leaves out the terminator.
  EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, sizeof buffer), expected.size());
  EXPECT_EQ(std::string(buffer), expected);
  EXPECT_EQ(GetModuleFileNameA(GetModuleHandleA(nullptr), buffer, sizeof buffer), expected.size());
  EXPECT_EQ(std::string(buffer), expected);
}

TEST(GetModuleFileNameA, TruncatesAsWindowsDoes) {
  quenkar::testing::SetModuleFileName("/home/user/demo");  // 15 characters
  struct Case {
    DWORD size;
    DWORD result;
    const char* text;
    DWORD error;
  };
  // When the name does not fit, the result is the buffer size and the text is one character
  // shorter: size 15 holds 14 characters and the terminator.
  const Case cases[] = {
      {64, 15, "/home/user/demo", 0},
      {16, 15, "/home/user/demo", 0},  // exactly room for the terminator
      {15, 15, "/home/user/dem", ERROR_INSUFFICIENT_BUFFER},
      {2, 2, "/", ERROR_INSUFFICIENT_BUFFER},
      {1, 1, "", ERROR_INSUFFICIENT_BUFFER},
  };
  for (const Case& c : cases) {
    char buffer[80];
    // The filler makes a write past the given size visible. The largest size is 64, so the byte
    // checked after it stays inside the 80.
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, c.size), c.result) << c.size;
    EXPECT_STREQ(buffer, c.text) << c.size;
    EXPECT_EQ(GetLastError(), c.error) << c.size;
    EXPECT_EQ(buffer[c.size], 'x') << "wrote past the buffer of " << c.size;
  }
}

TEST(GetModuleFileNameA, RefusesOtherModulesEmptyAndNullBuffers) {
  char buffer[8] = "keep";
  EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(0x12345678), buffer, sizeof buffer), 0u);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_MOD_NOT_FOUND});
  // A zero size returns 0 and must leave the buffer's old text alone.
  EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, 0), 0u);
  EXPECT_STREQ(buffer, "keep");
  EXPECT_EQ(GetModuleFileNameA(nullptr, nullptr, 100), 0u);
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER});
}

TEST(GetCurrentThreadId, IsNonzeroAndStable) {
  const DWORD id = GetCurrentThreadId();
  EXPECT_NE(id, 0u);
  EXPECT_EQ(GetCurrentThreadId(), id);
  EXPECT_EQ(GetCurrentProcessId(), static_cast<DWORD>(getpid()));
}

TEST(GetModuleHandleA, TheSystemDllsAreModulesOfTheirOwn) {
  HMODULE user32 = GetModuleHandleA("user32.dll");
  // System modules are also found without an extension and in either case.
  HMODULE kernel32 = GetModuleHandleA("KERNEL32");
  EXPECT_NE(user32, nullptr);
  EXPECT_NE(kernel32, nullptr);
  EXPECT_NE(user32, kernel32);
  EXPECT_NE(user32, GetModuleHandleA(nullptr));
  EXPECT_EQ(GetModuleHandleA("USER32"), user32);
  EXPECT_EQ(GetModuleHandleA("nosuch.dll"), nullptr);
}

}  // namespace
