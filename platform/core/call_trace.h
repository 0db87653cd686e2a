// Records a traced Win32 call as "Name(arg, arg, ...)" in the journal, and notes each entry point
// with its arguments for the failure trace. The arguments are only formatted while the journal
// is active or for a failure reported, so tracing costs a test or two otherwise.
#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/process.h"

namespace quenkar::layer {

// Argument formatting: integers in decimal, pointers and handles as 0x hex (NULL for null),
// strings quoted ("NULL" for a null string, #n for an integer resource name), points as {x, y}.
// A writable character pointer is a buffer to be filled, shown by its address.
std::string FormatTraceArgument(long long value);
std::string FormatTraceArgument(const void* pointer);
std::string FormatTraceArgument(const POINT& point);
std::string FormatTraceString(const char* text);

template <class T>
std::string TraceArgument(const T& value) {
  if constexpr (std::is_same_v<T, const char*>) {
    return FormatTraceString(value);
  } else if constexpr (std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>) {
    return FormatTraceArgument(reinterpret_cast<const void*>(value));
  } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    return FormatTraceArgument(static_cast<const void*>(value));
  } else if constexpr (std::is_same_v<T, POINT>) {
    return FormatTraceArgument(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return std::to_string(value);
  } else {
    return FormatTraceArgument(static_cast<long long>(value));
  }
}

void RecordCall(HWND hwnd, std::string text);

// "Name(arg, arg, ...)" from the arguments already formatted.
std::string JoinCall(const char* name, const std::string* arguments, std::size_t count);

// Cold, as only a journal or a failure report needs it: hundreds of these stay out of the pages
// a running program touches.
template <class... Args>
[[gnu::cold]] std::string FormatCall(const char* name, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return JoinCall(name, nullptr, 0);
  } else {
    const std::string arguments[] = {TraceArgument(args)...};
    return JoinCall(name, arguments, sizeof...(Args));
  }
}

// `hwnd` is the window the call is about (may be null); it goes into the entry's hwnd field.
template <class... Args>
void TraceCall(HWND hwnd, const char* name, const Args&... args) {
  Journal& journal = GetProcess().journal;
  if (journal.Active()) RecordCall(hwnd, FormatCall(name, args...));
}

// The first line of every entry point, `const EntryCall entryCall("Name", arg, ...);`: with
// QUENKAR_TRACE=1 it is the call a failure inside it is reported as, until it returns. It keeps
// references to the arguments, the entry point's own parameters, so the report shows them as
// the call has left them.
template <class... Args>
class EntryCall : public CallNote {
 public:
  explicit EntryCall(const char* name, const Args&... args)
      : CallNote{&Format}, name_(name), arguments_(args...) {
    Process& process = GetProcess();
    ++process.entriesBegun;
    ++process.entryDepth;
    FailureTrace& trace = process.failureTrace;
    if (!trace.enabled) return;
    outer = trace.call;
    trace.call = this;
    trace_ = &trace;
  }
  ~EntryCall() {
    if (trace_) trace_->call = outer;
    Process& process = GetProcess();
    if (process.entryReturns) process.entryReturns(process.entryDepth);
    if (process.entryDepth > 0) --process.entryDepth;
  }
  EntryCall(const EntryCall&) = delete;
  EntryCall& operator=(const EntryCall&) = delete;

 private:
  [[gnu::cold]] static std::string Format(const CallNote& note) {
    const auto& call = static_cast<const EntryCall&>(note);
    return std::apply([&call](const Args&... args) { return FormatCall(call.name_, args...); },
                      call.arguments_);
  }

  const char* name_;
  std::tuple<const Args&...> arguments_;
  FailureTrace* trace_ = nullptr;
};

template <class... Args>
EntryCall(const char*, const Args&...) -> EntryCall<Args...>;

// The first line of an entry point the journal records as well: an EntryCall that also records
// the call against `hwnd`, the window it is about (may be null), while the journal is active.
template <class... Args>
class JournalledEntryCall : public EntryCall<Args...> {
 public:
  JournalledEntryCall(HWND hwnd, const char* name, const Args&... args)
      : EntryCall<Args...>(name, args...) {
    TraceCall(hwnd, name, args...);
  }
};

template <class... Args>
JournalledEntryCall(HWND, const char*, const Args&...) -> JournalledEntryCall<Args...>;

}  // namespace quenkar::layer
