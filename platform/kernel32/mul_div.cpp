// MulDiv: a 64-bit product divided with rounding to nearest, halves away from zero.
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/core/call_trace.h"
#include "platform/win32/kernel32.h"

extern "C" {

int WINAPI MulDiv(int number, int numerator, int denominator) {
  const quenkar::layer::EntryCall entryCall("MulDiv", number, numerator, denominator);
  if (denominator == 0) return -1;
  const std::int64_t product = std::int64_t{number} * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  // |product| <= 2^62 and |denominator| <= 2^31, so the sum below cannot overflow.
  const std::uint64_t magnitude = static_cast<std::uint64_t>(std::llabs(product));
  const std::uint64_t divisor = static_cast<std::uint64_t>(std::llabs(std::int64_t{denominator}));
  const std::uint64_t quotient = (magnitude + divisor / 2) / divisor;
  const std::int64_t result =
      negative ? -static_cast<std::int64_t>(quotient) : static_cast<std::int64_t>(quotient);
  if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) {
    return -1;
  }
  return static_cast<int>(result);
}
}
