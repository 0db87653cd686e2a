// The layer tests' fixture: a window procedure tests steer, the test window class, the journal
// read back as delivered messages and traced calls, and the window test base.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/process.h"
#include "platform/testing.h"
#include "platform/win32.h"

namespace quenkar::test_support {

// Answers a message instead of DefWindowProcA when it returns a value.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

inline Handler& CurrentHandler() {
  static Handler handler;
  return handler;
}

// A window procedure tests steer: it answers through the current handler and leaves the rest to
// DefWindowProcA.
inline LRESULT CALLBACK TestProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const Handler& handler = CurrentHandler()) {
    if (const std::optional<LRESULT> answer = handler(hwnd, message, wParam, lParam))
      return *answer;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

inline constexpr const char* kTestClass = "TestWindow";

// A window class for a test; the fields left out are zero.
struct TestClass {
  const char* name = kTestClass;
  WNDPROC procedure = TestProcedure;
  UINT style = 0;
  int windowExtra = 0;
  HBRUSH background = nullptr;
  HINSTANCE instance = nullptr;
};

inline ATOM RegisterTestClass(const TestClass& c = {}) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(WNDCLASSEXA);
  wc.style = c.style;
  wc.lpfnWndProc = c.procedure;
  wc.cbWndExtra = c.windowExtra;
  wc.hInstance = c.instance;
  wc.hbrBackground = c.background;
  wc.lpszClassName = c.name;
  return RegisterClassExA(&wc);
}

inline HWND CreateTestWindow(DWORD style, HWND parent = nullptr, RECT rect = {10, 20, 310, 220},
                             DWORD exStyle = 0, const char* text = "", HMENU menu = nullptr) {
  return CreateWindowExA(exStyle, kTestClass, text, style, rect.left, rect.top,
                         rect.right - rect.left, rect.bottom - rect.top, parent, menu, nullptr,
                         nullptr);
}

std::string MessageName(UINT message);

// A message delivered to a window procedure, as the journal saw it.
struct Delivered {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  int depth;
};

inline std::vector<Delivered> DeliveredMessages() {
  std::vector<Delivered> out;
  for (const auto& entry : testing::JournalEntries()) {
    if (entry.kind == layer::JournalEntry::Kind::Message)
      out.push_back({entry.hwnd, entry.message, entry.wParam, entry.lParam, entry.depth});
  }
  return out;
}

// Names of the messages `hwnd` received (every window when null), in order, leaving out `skip`.
inline std::vector<std::string> NamesFor(HWND hwnd, std::vector<UINT> skip = {}) {
  std::vector<std::string> names;
  for (const Delivered& m : DeliveredMessages()) {
    if (hwnd && m.hwnd != hwnd) continue;
    if (std::find(skip.begin(), skip.end(), m.message) != skip.end()) continue;
    names.push_back(MessageName(m.message));
  }
  return names;
}

// The first message `message` that `hwnd` received, if any.
inline std::optional<Delivered> FirstOf(HWND hwnd, UINT message) {
  for (const Delivered& m : DeliveredMessages()) {
    if (m.hwnd == hwnd && m.message == message) return m;
  }
  return std::nullopt;
}

// The traced calls, as their "Name(args)" text.
inline std::vector<std::string> TracedCalls() {
  std::vector<std::string> calls;
  for (const auto& entry : testing::JournalEntries()) {
    if (entry.kind == layer::JournalEntry::Kind::Call) calls.push_back(entry.call);
  }
  return calls;
}

// Fixture: registers the test class and clears the handler; the layer itself is fresh already.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CurrentHandler() = nullptr;
    ASSERT_NE(RegisterTestClass(), 0);
  }
  void TearDown() override {
    testing::StopJournal();
    CurrentHandler() = nullptr;
  }
  void Handle(Handler handler) { CurrentHandler() = std::move(handler); }
};

}  // namespace quenkar::test_support
