// What every toolkit test starts from: the fresh layer of the test main with the form class
// registered on it, and a plain window class for child windows and foreign windows.
#pragma once

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "window/form_class.h"

namespace quenkar {

inline constexpr char kPlainClassName[] = "QuenkarTestPlain";

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(RegisterFormClass(kFormClassName), 0);
    WNDCLASSEXA plain{};
    plain.cbSize = sizeof(WNDCLASSEXA);
    plain.lpfnWndProc = ::DefWindowProcA;
    plain.hInstance = ::GetModuleHandleA(nullptr);
    plain.lpszClassName = kPlainClassName;
    ASSERT_NE(::RegisterClassExA(&plain), 0);
  }
};

}  // namespace quenkar
