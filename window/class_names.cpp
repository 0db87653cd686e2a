/*
 * Compares two names bytewise through tolower, taking bytes as unsigned char because tolower does
 * not accept negative char values.
 */
#include "window/class_names.h"

#include <algorithm>
#include <cctype>

namespace quenkar {

bool SameClassName(std::string_view name, std::string_view other) {
  return std::ranges::equal(name, other, [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  });
}

}  // namespace quenkar
