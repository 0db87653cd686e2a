// A window procedure tests steer: it answers through a replaceable handler and leaves the rest
// to DefWindowProcA.
#pragma once

#include <functional>
#include <optional>

#include "platform/win32.h"

namespace quenkar::test_support {

// Answers a message instead of DefWindowProcA when it returns a value.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

inline Handler& CurrentHandler() {
  static Handler handler;
  return handler;
}

inline LRESULT CALLBACK TestProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const Handler& handler = CurrentHandler()) {
    if (const std::optional<LRESULT> answer = handler(hwnd, message, wParam, lParam))
      return *answer;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace quenkar::test_support
