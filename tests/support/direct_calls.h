// The Win32 calls that the code under test made itself, as the layer traces them. Calls made
// inside a window procedure (the dispatcher answering the messages those calls send) are left
// out, so a test sees exactly what a setter or an operation asked of Win32.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/call_trace.h"
#include "platform/testing.h"

namespace quenkar {

// "Name(arg, ...)" texts, optionally only those of one function.
inline std::vector<std::string> DirectCalls(std::string_view name = {}) {
  std::vector<std::string> calls;
  for (const auto& entry : testing::JournalEntries()) {
    if (entry.kind != testing::JournalEntry::Kind::Call || entry.depth != 0) continue;
    if (!name.empty() && entry.call.compare(0, name.size() + 1, std::string(name) + "(") != 0) {
      continue;
    }
    calls.push_back(entry.call);
  }
  return calls;
}

// The text the layer traces for a call with these arguments; text arguments are quoted.
template <class... Args>
std::string TracedCall(const char* name, const Args&... args) {
  return layer::FormatCall(name, std::decay_t<const Args&>(args)...);
}

}  // namespace quenkar
