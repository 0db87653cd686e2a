#include "window/form_class.h"

#include <new>

#include "application/application.h"
#include "dispatch/form_dispatcher.h"
#include "window/window.h"

namespace quenkar {
namespace {

// The record of a window that is not linked yet: the one being created, if it is a form.
TWindow* RecordBeingCreated() {
  TWindow* record = Application.CreatingObject;
  if (!record || !IsFormClassName(record->ClassName.c_str())) return nullptr;
  return record;
}

}  // namespace

ATOM RegisterFormClass(const std::string& className) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(WNDCLASSEXA);
  windowClass.style = 0;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.cbClsExtra = 0;
  // One pointer-sized word: the address of the form record.
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.hIcon = nullptr;
  windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszMenuName = nullptr;
  windowClass.lpszClassName = className.c_str();
  windowClass.hIconSm = nullptr;
  return ::RegisterClassExA(&windowClass);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A linked window always finds its own record, also while another window is being created
  // (a child's creation notifies its parent).
  TWindow* record = RecordOfWindow(window);
  if (!record) record = RecordBeingCreated();
  TWindowMessage windowMessage{window, message, wParam, lParam, 0};
  if (!record) {
    // The last message of a window whose heap form was released with it needs no record.
    if (message == WM_NCDESTROY) return ::DefWindowProcA(window, message, wParam, lParam);
    ::MessageBoxA(nullptr, "Unlinked object.", "TForm", MB_ICONERROR);
    return 0;
  }
  if ((record->MouseBlocked & 1) && IsMouseMessage(message)) return 0;
  // No exception may leave a window procedure: a handler that runs out of memory answers 0.
  try {
    DispatchFormMessage(static_cast<TForm&>(*record), windowMessage);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return windowMessage.Result;
}

BOOL IsMouseMessage(UINT message) {
  return message == WM_SETCURSOR || (message >= WM_MOUSEMOVE && message <= WM_XBUTTONDBLCLK);
}

}  // namespace quenkar
