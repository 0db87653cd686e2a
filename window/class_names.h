// Win32 compares window class names without regard to case, and so does the toolkit.
#pragma once

#include <string_view>

namespace quenkar {

bool SameClassName(std::string_view name, std::string_view other);

}  // namespace quenkar
