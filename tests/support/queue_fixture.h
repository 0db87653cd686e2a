// A small world for queue, input and dialog tests: two window classes whose procedure answers
// through the current handler, windows made ready for input, and the queue drained.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {

// Test names from the cases' `name` members.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    std::string name = info.param.name;
    for (char& ch : name)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
  }
};

class QueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CurrentHandler() = nullptr;
    Register("QueueTest", 0);
    Register("QueueTestDbl", CS_DBLCLKS);
  }
  void TearDown() override { CurrentHandler() = nullptr; }

  static void Register(const char* name, UINT style) {
    ASSERT_NE(
        RegisterTestClass({.name = name, .style = style, .instance = GetModuleHandleA(nullptr)}),
        0);
  }

  static HWND TopLevel(RECT rect = {100, 100, 400, 300}, DWORD style = WS_OVERLAPPEDWINDOW,
                       const char* className = "QueueTest", HWND owner = nullptr) {
    HWND hwnd =
        CreateWindowExA(0, className, "test", style, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(hwnd, nullptr);
    return hwnd;
  }

  static HWND Child(HWND parent, RECT rect, DWORD style = WS_VISIBLE, int id = 100,
                    const char* className = "QueueTest") {
    HWND hwnd = CreateWindowExA(0, className, "child", WS_CHILD | style, rect.left, rect.top,
                                rect.right - rect.left, rect.bottom - rect.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(hwnd, nullptr);
    return hwnd;
  }

  // A shown, active, focused top-level window with nothing left to paint or pending.
  static HWND ReadyWindow(RECT rect = {100, 100, 400, 300}, const char* className = "QueueTest") {
    HWND hwnd = TopLevel(rect, WS_OVERLAPPEDWINDOW, className);
    ShowWindow(hwnd, SW_SHOW);
    Drain();
    return hwnd;
  }

  // Dispatches everything pending, validating what asks for paint.
  static void Drain() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
      DispatchMessageA(&msg);
    }
  }

  // Messages received by window procedures since the journal started, in order.
  static std::vector<Delivered> Received() { return DeliveredMessages(); }

  // Only the messages of `kinds`, in order.
  static std::vector<UINT> ReceivedOf(std::initializer_list<UINT> kinds) {
    std::vector<UINT> result;
    for (const Delivered& d : Received())
      for (UINT kind : kinds)
        if (d.message == kind) result.push_back(d.message);
    return result;
  }

  static std::optional<Delivered> FirstReceived(UINT message) {
    for (const Delivered& d : Received())
      if (d.message == message) return d;
    return std::nullopt;
  }
};

}  // namespace quenkar::test_support
