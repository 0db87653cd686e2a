// Writing a whole file with the system's own calls. The C++ file streams would bring their
// locale machinery along, which is larger than the rest of a program linked statically.
#pragma once

#include <string>
#include <string_view>

namespace quenkar::layer {

// Creates or truncates the file at `path` (mode 0600) and writes `bytes`; false when any step
// fails.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace quenkar::layer
