// CreateWindowExA: class lookup, parent and owner, style fixes, size limits, then the creation
// messages WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE/WM_MOVE and
// WM_PARENTNOTIFY, and the final show.
#include <algorithm>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/display/display.h"
#include "platform/user32/nonclient/nonclient.h"
#include "platform/user32/paint/window_dc.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/class_lookup.h"
#include "platform/user32/windows/parent_notify.h"
#include "platform/user32/windows/style_rules.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_display.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/user32/windows/z_order.h"
#include "platform/win32/kernel32.h"
#include "platform/win32/user32_menus.h"
#include "platform/win32/user32_system.h"

namespace quenkar::layer {

namespace {

struct Placement {
  int x, y, width, height;
};

// The next default position: the cascade steps right and down and starts again at the top or
// the left where the window would leave the work area, on its own count each way, so windows
// land on the same place only after many of them.
POINT CascadePosition(int width, int height) {
  const RECT work = GetDisplay().WorkArea();
  const int dx = GetSystemMetrics(SM_CXSIZE), dy = GetSystemMetrics(SM_CYSIZE);
  const unsigned columns = static_cast<unsigned>(std::max(1, (Width(work) - width) / dx));
  const unsigned rows = static_cast<unsigned>(std::max(1, (Height(work) - height) / dy));
  const unsigned slot = User32().windows.cascadeStep++;
  return {work.left + static_cast<int>(slot % columns + 1) * dx,
          work.top + static_cast<int>(slot % rows + 1) * dy};
}

// CW_USEDEFAULT picks three quarters of the work area and a cascading position for overlapped
// windows; elsewhere it means 0.
Placement ResolveDefaults(Placement p, DWORD style) {
  const bool overlapped = !(style & (WS_CHILD | WS_POPUP));
  if (p.width == CW_USEDEFAULT) {
    if (overlapped) {
      const RECT work = GetDisplay().WorkArea();
      p.width = Width(work) * 3 / 4;
      p.height = Height(work) * 3 / 4;
    } else {
      p.width = p.height = 0;
    }
  }
  p.width = std::max(p.width, 0);
  p.height = std::max(p.height, 0);
  if (p.x == CW_USEDEFAULT) {
    const POINT at = overlapped ? CascadePosition(p.width, p.height) : POINT{0, 0};
    p.x = at.x;
    p.y = at.y;
  }
  return p;
}

RECT RectOf(const Placement& p) {
  return {p.x, p.y, static_cast<LONG>(static_cast<long long>(p.x) + p.width),
          static_cast<LONG>(static_cast<long long>(p.y) + p.height)};
}

// Allocates the window object; from here on the handle is valid.
Window* AllocateWindow(WindowClass& windowClass, DWORD exStyle, DWORD style, const RECT& rect,
                       HWND parent, HWND owner, HMENU menu, HINSTANCE instance) {
  auto object = std::make_unique<Window>();
  Window* window = object.get();
  const std::uint32_t value = GetProcess().handles.Add(std::move(object));
  if (!value) return nullptr;
  window->handle = MakeHandle<HWND>(value);
  window->windowClass = &windowClass;
  window->procedure = windowClass.procedure;
  window->style = style;
  window->exStyle = exStyle;
  window->parent = parent;
  window->owner = owner;
  if (Window* ownerWindow = FindWindowObject(owner)) ++ownerWindow->ownedWindows;
  if (HasChildStyle(style)) {
    window->id = static_cast<LONG_PTR>(reinterpret_cast<ULONG_PTR>(menu));
  } else {
    window->menu = menu;
  }
  window->instance = instance;
  window->threadId = GetCurrentThreadId();
  window->windowRect = window->normalRect = rect;
  window->clientRect = rect;
  window->extraBytes.assign(static_cast<std::size_t>(windowClass.windowExtraBytes), 0);
  ++windowClass.windowCount;
  return window;
}

// False when a top-level window's surface cannot be had. A child goes below its siblings, or
// above them when it is to be maximised.
bool LinkIntoTree(Window& window, bool maximized) {
  if (Window* parent = FindWindowObject(window.parent)) {
    auto& children = parent->children;
    children.insert(maximized ? children.begin() : children.end(), window.handle);
    return true;
  }
  WindowList& list = User32().windows.topLevel;
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(
                                 TopPlace(list, (window.exStyle & WS_EX_TOPMOST) != 0)),
              window.handle);
  return AttachToDisplay(window);
}

// Unlinks and frees a window whose creation was refused by WM_NCCREATE.
void DiscardWindow(HWND hwnd) {
  Window* window = FindWindowObject(hwnd);
  if (!window) return;
  FreeWindowDCs(*window);
  --window->windowClass->windowCount;
  GetProcess().handles.Remove(HandleValue(hwnd));
}

int ShowCommandAtCreation(DWORD style) {
  if (style & WS_MINIMIZE) return SW_SHOWMINIMIZED;
  if (style & WS_MAXIMIZE) return SW_SHOWMAXIMIZED;
  return SW_SHOW;
}

// A top-level window created without a menu takes its class's, loaded from the class's module;
// a class menu that does not load leaves the window without one.
HMENU ClassMenu(const WindowClass& windowClass) {
  if (windowClass.menuResource)
    return LoadMenuA(windowClass.instance, reinterpret_cast<LPCSTR>(windowClass.menuResource));
  if (windowClass.menuName.empty()) return nullptr;
  return LoadMenuA(windowClass.instance, windowClass.menuName.c_str());
}

}  // namespace

HWND CreateWindowUntraced(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                          int y, int width, int height, HWND parentArgument, HMENU menu,
                          HINSTANCE instance, LPVOID param) {
  WindowClass* windowClass = FindClass(className, instance);
  if (!windowClass) return Fail(ERROR_CANNOT_FIND_WND_CLASS, HWND{});

  HWND parent = nullptr, owner = nullptr;
  HWND given = WithoutDesktop(parentArgument);
  if (given && !ValidWindow(given)) return nullptr;
  if (style & WS_CHILD) {
    if (!parentArgument) return Fail(ERROR_TLW_WITH_WSCHILD, HWND{});
    parent = given;
  } else if (given) {
    owner = TopLevelAncestor(FindWindowObject(given))->handle;
  }
  if (!HasChildStyle(style) && menu &&
      GetProcess().handles.KindOf(HandleValue(menu)) != HandleKind::Menu)
    return Fail(ERROR_INVALID_MENU_HANDLE, HWND{});
  if (Window* parentWindow = FindWindowObject(parent); parentWindow && parentWindow->beingDestroyed)
    return Fail(ERROR_INVALID_WINDOW_HANDLE, HWND{});
  const HMENU classMenu = !(style & WS_CHILD) && !menu ? ClassMenu(*windowClass) : nullptr;
  if (classMenu) menu = classMenu;

  const DWORD requestedStyle = WithCreationStyleRule(style);
  exStyle = WithWindowEdgeRule(requestedStyle, exStyle);
  const DWORD initialStyle =
      requestedStyle & ~static_cast<DWORD>(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  // The creation messages see the size asked for; the window gets it within its tracking limits.
  const Placement requested = ResolveDefaults({x, y, width, height}, requestedStyle);
  Placement placement = requested;

  Window* window = AllocateWindow(*windowClass, exStyle, initialStyle, RectOf(placement), parent,
                                  owner, menu, instance);
  if (!window) {
    if (classMenu) DestroyMenu(classMenu);
    return Fail(ERROR_NOT_ENOUGH_MEMORY, HWND{});
  }
  const HWND hwnd = window->handle;

  // A window to be maximised asks for its limits whatever its frame: it needs the maximised size.
  const bool limited = HasTrackingLimits(requestedStyle);
  if (limited || (requestedStyle & WS_MAXIMIZE)) {
    const MINMAXINFO limits = QueryMinMaxInfo(hwnd);
    if (limited) {
      placement.width = std::clamp<int>(placement.width, limits.ptMinTrackSize.x,
                                        std::max(limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x));
      placement.height =
          std::clamp<int>(placement.height, limits.ptMinTrackSize.y,
                          std::max(limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y));
    }
    window = Refind(hwnd);
    if (!window) return nullptr;
    window->windowRect = window->normalRect = window->clientRect = RectOf(placement);
  }

  CREATESTRUCTA create{param,          instance,         menu,
                       parentArgument, requested.height, requested.width,
                       requested.y,    requested.x,      static_cast<LONG>(requestedStyle),
                       windowName,     className,        exStyle};
  if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
    if (FindWindowObject(hwnd)) SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
    DiscardWindow(hwnd);
    return nullptr;
  }
  window = Refind(hwnd);
  if (!window) return nullptr;
  if (!LinkIntoTree(*window, requestedStyle & WS_MAXIMIZE)) {
    DestroyWindowUntraced(hwnd);
    return Fail(ERROR_NOT_ENOUGH_MEMORY, HWND{});
  }

  RECT client = window->windowRect;
  window = SendAndRefind(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
  if (!window) return nullptr;
  window->clientRect = client;

  if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindowUntraced(hwnd);
    return nullptr;
  }
  window = Refind(hwnd);
  if (!window || window->beingDestroyed) return nullptr;

  if (window->style & (WS_CHILD | WS_POPUP)) {
    window = SendAndRefind(hwnd, WM_SIZE, SIZE_RESTORED,
                           MAKELPARAM(Width(window->clientRect), Height(window->clientRect)));
    if (!window) return nullptr;
    SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(window->clientRect.left, window->clientRect.top));
  } else {
    window->sizeMessagesPending = true;
  }

  window = Refind(hwnd);
  if (!window) return nullptr;
  SendParentNotify(*window, WM_CREATE);

  if (requestedStyle & WS_VISIBLE) {
    if (!FindWindowObject(hwnd)) return nullptr;
    ShowWindowUntraced(hwnd, ShowCommandAtCreation(requestedStyle));
  }
  window = Refind(hwnd);
  return window && !window->beingDestroyed ? hwnd : nullptr;
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle,
                            int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                            HINSTANCE hInstance, LPVOID lpParam) {
  const JournalledEntryCall entryCall(hWndParent, "CreateWindowExA", dwExStyle, lpClassName,
                                      lpWindowName, dwStyle, X, Y, nWidth, nHeight, hWndParent,
                                      hMenu, hInstance, lpParam);
  return FailWhenMemoryRunsOut(HWND{}, [&] {
    return CreateWindowUntraced(dwExStyle, lpClassName, lpWindowName, dwStyle, X, Y, nWidth,
                                nHeight, hWndParent, hMenu, hInstance, lpParam);
  });
}
}
