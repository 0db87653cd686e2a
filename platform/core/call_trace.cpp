/*
 * Turns a Win32 call and its arguments into one line of text and files it in the process's
 * journal. Each argument becomes a string first, JoinCall strings them together, and RecordCall
 * wraps the result in an entry.
 */
#include "platform/core/call_trace.h"

#include <cinttypes>
#include <cstdio>

namespace quenkar::layer {

std::string FormatTraceArgument(long long value) {
  return std::to_string(value);
}

std::string FormatTraceArgument(const void* pointer) {
  if (!pointer) return "NULL";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%" PRIXPTR, reinterpret_cast<std::uintptr_t>(pointer));
  return buffer;
}

std::string FormatTraceArgument(const POINT& point) {
  return '{' + std::to_string(point.x) + ", " + std::to_string(point.y) + '}';
}

std::string FormatTraceString(const char* text) {
  if (!text) return "NULL";
  const auto value = reinterpret_cast<std::uintptr_t>(text);
  // An address under 0x10000 is an integer resource name and must not be read as text: 101 gives
  // #101.
  if (value >> 16 == 0) {
    std::string name(1, '#');
    name += std::to_string(value);
    return name;
  }
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

std::string JoinCall(const char* name, const std::string* arguments, std::size_t count) {
  std::string text = name;
  text += '(';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ", ";
    text += arguments[i];
  }
  text += ')';
  return text;
}

void RecordCall(HWND hwnd, std::string text) {
  Journal& journal = GetProcess().journal;
  JournalEntry entry;
  entry.kind = JournalEntry::Kind::Call;
  entry.hwnd = hwnd;
  // The current nesting places the call among the messages recorded around it.
  entry.depth = journal.depth;
  entry.call = std::move(text);
  journal.Record(std::move(entry));
}

}  // namespace quenkar::layer
