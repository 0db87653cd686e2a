// What every toolkit test starts from: the fresh layer of the test main with the form class
// registered on it, and a plain window class for child windows and foreign windows.
#pragma once

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "window/form_class.h"

namespace quenkar {

inline constexpr char kPlainClassName[] = "QuenkarTestPlain";

// Registers a window class of the test program with the given procedure.
inline ATOM RegisterTestClass(const char* name, WNDPROC procedure) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(WNDCLASSEXA);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.lpszClassName = name;
  return ::RegisterClassExA(&windowClass);
}

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(RegisterFormClass(kFormClassName), 0);
    ASSERT_NE(RegisterTestClass(kPlainClassName, ::DefWindowProcA), 0);
  }
};

}  // namespace quenkar
