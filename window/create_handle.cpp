#include "window/create_handle.h"

#include "application/application.h"
#include "dispatch/private_messages.h"
#include "window/alignment.h"
#include "window/class_names.h"
#include "window/tooltips.h"
#include "window/window_record.h"

namespace quenkar {
namespace {

constexpr UINT kMdiFirstChild = 0xFF00;
constexpr UINT_PTR kMdiClientId = 0xCAC;
constexpr std::int32_t kFirstControlId = 1001;

bool IsMdiClient(const TWindow& window) {
  return SameClassName(window.BaseClassName, "MDICLIENT");
}

// An MDI client also gets its child identifier and the description of its children.
HWND CreateWindowOf(TWindow& window) {
  CLIENTCREATESTRUCT client{};
  HMENU childId = nullptr;
  LPVOID createParam = nullptr;
  if (IsMdiClient(window)) {
    client.hWindowMenu = nullptr;
    client.idFirstChild = kMdiFirstChild;
    childId = reinterpret_cast<HMENU>(kMdiClientId);
    createParam = &client;
  }
  return ::CreateWindowExA(window.ExStyle, window.ClassName.c_str(), window.Caption.c_str(),
                           window.Style, window.Left, window.Top, window.Width, window.Height,
                           window.ParentHandle, childId, ::GetModuleHandleA(nullptr), createParam);
}

}  // namespace

void CreateHandle(TWindow& window) {
  if (window.ClassName.empty()) return;
  Application.CreatingObject = &window;
  window.Handle = CreateWindowOf(window);
  // Only a form's WM_CREATE clears the slot; after a failure, or for a window of another class,
  // it would still name this record when the next window gets its first messages.
  if (Application.CreatingObject == &window) Application.CreatingObject = nullptr;
  if (!window.Handle) return;

  if (window.ID == 0) {
    window.ID = kFirstControlId + (window.Parent ? window.Parent->ChildCount : 0);
  }
  ::SetWindowLongA(window.Handle, GWL_ID, window.ID);
  ::SendMessageA(window.Handle, FM_CREATED, 0, 0);
  ::EnableWindow(window.Handle, window.Enabled);
  ::ShowWindow(window.Handle, window.Visible ? SW_SHOW : SW_HIDE);
  if (window.Parent) Realign(*window.Parent);
  Realign(window);
  CreateTooltip(window);
  ::UpdateWindow(window.Handle);
}

void DestroyHandle(TWindow& window) {
  if (!window.Handle) return;
  // A heap form released with its window is gone once DestroyWindow returns.
  const bool released = IsReleasedWithWindow(window.Handle, window);
  ::DestroyWindow(window.Handle);
  if (!released) window.Handle = nullptr;
}

// A heap form released with its window lives on in the new window, and is released with that.
void RecreateHandle(TWindow& window) {
  const bool releasedWithWindow = IsReleasedWithWindow(window.Handle, window);
  KeepPastWindow(window.Handle, window);
  DestroyHandle(window);
  CreateHandle(window);
  if (releasedWithWindow && window.Handle) {
    ::SetPropA(window.Handle, kHeapFormProperty, &window);
  }
}

TWindow* Parent(const TWindow& window) {
  return window.Parent;
}

void SetParent(TWindow& window, TWindow* parent) {
  if (parent && IsWithin(*parent, window)) return;
  TWindow* oldParent = window.Parent;
  window.Parent = parent;
  window.ParentHandle = parent ? parent->Handle : nullptr;
  if (window.Handle) {
    ::SetParent(window.Handle, window.ParentHandle);
    if (parent) {
      AddChild(*parent, &window);
      Realign(*parent);
    }
    if (oldParent && oldParent != parent) RemoveChild(*oldParent, &window);
    Realign(window);
    return;
  }
  CreateHandle(window);
  if (parent && window.Handle) {
    AddChild(*parent, &window);
    // Creation realigned the parent before the window joined its children.
    Realign(*parent);
  }
}

void SetParent(TForm& form, TWindow* parent) {
  if (parent && IsWithin(*parent, form)) return;
  SetParent(static_cast<TWindow&>(form), parent);
  SetWindow(form.Menu, form.Handle);
  form.PopupMenu.Window = form.Handle;
}

}  // namespace quenkar
