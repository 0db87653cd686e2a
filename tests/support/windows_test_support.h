// Shared by the window tests: a steerable window procedure, class registration, and the
// journal read back as message names.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/process.h"
#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/support/test_procedure.h"

namespace quenkar::test_support {

inline constexpr const char* kTestClass = "TestWindow";

inline ATOM RegisterTestClass(const char* name = kTestClass, UINT style = 0, int windowExtra = 0,
                              HBRUSH background = nullptr, WNDPROC procedure = TestProcedure) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(WNDCLASSEXA);
  wc.style = style;
  wc.lpfnWndProc = procedure;
  wc.cbWndExtra = windowExtra;
  wc.hbrBackground = background;
  wc.lpszClassName = name;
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
