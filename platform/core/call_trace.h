// Records a traced Win32 call as "Name(arg, arg, ...)" in the journal. The arguments are only
// formatted while the journal is active, so tracing costs one test otherwise.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/process.h"

namespace quenkar::layer {

// Argument formatting: integers in decimal, pointers and handles as 0x hex (NULL for null),
// strings quoted ("NULL" for a null string, #n for an integer resource name).
std::string FormatTraceArgument(long long value);
std::string FormatTraceArgument(const void* pointer);
std::string FormatTraceString(const char* text);

template <class T>
std::string TraceArgument(const T& value) {
  if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return FormatTraceString(value);
  } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    return FormatTraceArgument(static_cast<const void*>(value));
  } else {
    return FormatTraceArgument(static_cast<long long>(value));
  }
}

void RecordCall(HWND hwnd, std::string text);

template <class... Args>
std::string FormatCall(const char* name, const Args&... args) {
  std::string text = name;
  text += '(';
  bool first = true;
  ((text += (first ? "" : ", ") + TraceArgument(args), first = false), ...);
  text += ')';
  return text;
}

// `hwnd` is the window the call is about (may be null); it goes into the entry's hwnd field.
// With QUENKAR_TRACE=1 the call is also kept, for the report if it fails.
template <class... Args>
void TraceCall(HWND hwnd, const char* name, const Args&... args) {
  Process& process = GetProcess();
  if (!process.journal.Active() && !process.failureTrace.enabled) return;
  std::string text = FormatCall(name, args...);
  if (process.failureTrace.enabled) process.failureTrace.lastCall = text;
  if (process.journal.Active()) RecordCall(hwnd, std::move(text));
}

}  // namespace quenkar::layer
