// wsprintfA: the formats USER32 knows, with Windows' sizes and its 1024-byte limit.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <string>

#include "platform/win32.h"

namespace {

// The text wvsprintfA wrote; its return value must be that text's length.
std::string Format(const char* format, ...) {
  // wvsprintfA writes at most 1024 bytes with the terminating zero, so this holds any result.
  char out[1024];
  va_list args;
  va_start(args, format);
  const int written = wvsprintfA(out, format, args);
  va_end(args);
  EXPECT_EQ(written, int(std::string(out).size())) << format;
  return out;
}

TEST(Wsprintf, FormatsAsDocumented) {
  // Spelled out as 16-bit units because wchar_t can be wider on the host. 0x263A has no
  // Windows-1252 character and becomes '?'.
  const std::uint16_t wide[] = {'W', 'i', 'd', 'e', 0x263A, 0};
  // %hd and %hu keep the low 16 bits: 70000 - 65536 = 4464. An unknown letter such as q is printed
  // without its percent sign.
  const std::pair<std::string, const char*> cases[] = {
      {Format("%d|%i|%u", -5, 42, 7u), "-5|42|7"},
      {Format("%5d|%-5d|%05d", 42, 42, 42), "   42|42   |00042"},
      {Format("%x|%X|%#x|%.4x", 255, 255, 255, 10), "ff|FF|0xff|000a"},
      // l is Windows' 32-bit long
      {Format("%ld|%lu|%lx", LONG{-1}, DWORD{4000000000u}, DWORD{0xABCDEF}),
       "-1|4000000000|abcdef"},
      {Format("%hd|%hu", 70000, 70000), "4464|4464"},
      {Format("%I64d|%I64u|%I64X", -5000000000LL, 10000000000ULL, 0x1234567890ULL),
       "-5000000000|10000000000|1234567890"},
      {Format("%s|%10s|%-6s|%.3s", "one", "right", "left", "truncated"),
       "one|     right|left  |tru"},
      {Format("%s", static_cast<const char*>(nullptr)), "(null)"},
      {Format("%S|%ls", wide, wide), "Wide?|Wide?"},
      {Format("%c%c|%3c", 'o', 'k', 'x'), "ok|  x"},
      {Format("100%%|%q|%f", 1.5), "100%|q|f"},  // no floating point: the letter itself
      {Format("%p", reinterpret_cast<void*>(0xBEEF)), "000000000000BEEF"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  char out[32];
  EXPECT_EQ(wsprintfA(out, "%s=%d", "x", 3), 3);
  EXPECT_STREQ(out, "x=3");
}

TEST(Wsprintf, StopsAt1023CharactersAndTheZero) {
  // Larger than the limit but smaller than the 1500 characters of input, so the stop at 1023 comes
  // from the function and not from the text's length.
  char out[1100];
  std::string big(1500, 'a');
  EXPECT_EQ(wsprintfA(out, "%s", big.c_str()), 1023);
  EXPECT_EQ(std::string(out).size(), 1023u);
  // A null buffer gives -1, which cannot be mistaken for a length.
  EXPECT_EQ(wsprintfA(nullptr, "%d", 1), -1);
}

}  // namespace
