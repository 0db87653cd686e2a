// GetWindowLongA, SetWindowLongA and their pointer-sized forms: the style words (with
// WM_STYLECHANGING/WM_STYLECHANGED), the identifier, the procedure, user data, instance, owner,
// and the window's extra bytes, bounds-checked for both word sizes.
#include "platform/core/call_trace.h"
#include "platform/core/extra_bytes.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/long_ladder.h"
#include "platform/user32/windows/style_rules.h"
#include "platform/user32/windows/window_calls.h"
#include "platform/user32/windows/window_display.h"
#include "platform/user32/windows/window_tree.h"

namespace quenkar::layer {

namespace {

// These three words hold a code pointer or a handle. GWLP_USERDATA and GWLP_ID are stored just as
// wide but are not listed; a 32-bit write of the user data gets its own handling in
// WindowWords::Write.
bool IsPointerWindowIndex(int index) {
  return index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT;
}

// The word at a negative index; false for an unknown index.
bool ReadWindowWord(const Window& window, int index, LONG_PTR& value) {
  switch (index) {
    case GWL_STYLE:  // the pointer-sized forms zero-extend the styles, as Windows does
      value = LONG_PTR{window.style};
      return true;
    case GWL_EXSTYLE:
      // The styles are unsigned, so 0x80000000 reads back as 0x0000000080000000 and not as a
      // negative LONG_PTR.
      value = LONG_PTR{window.exStyle};
      return true;
    case GWLP_ID:
      value = window.id;
      return true;
    case GWLP_USERDATA:
      value = window.userData;
      return true;
    case GWLP_WNDPROC:
      value = reinterpret_cast<LONG_PTR>(window.procedure);
      return true;
    case GWLP_HINSTANCE:
      value = reinterpret_cast<LONG_PTR>(window.instance);
      return true;
    case GWLP_HWNDPARENT:
      // One index serves two relations: a window with a parent reports the parent, one without
      // reports its owner, and one with neither reads as 0.
      value = reinterpret_cast<LONG_PTR>(window.parent ? window.parent : window.owner);
      return true;
    default:
      // The value is left untouched here, so callers must test the result before using it.
      return false;
  }
}

// Takes GWL_STYLE or GWL_EXSTYLE; any other index would be treated as the extended style. The
// handle must name a live window, since the first lookup is used without a null check.
LONG_PTR SetStyleWord(HWND hwnd, int index, DWORD value) {
  Window* window = FindWindowObject(hwnd);
  const DWORD old = index == GWL_STYLE ? window->style : window->exStyle;
  STYLESTRUCT change{old, value};
  // The window's procedure runs here. It may rewrite styleNew through the pointer or destroy the
  // window, so the window is looked up again before anything is stored.
  window = SendAndRefind(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index),
                         reinterpret_cast<LPARAM>(&change));
  if (!window) return 0;
  DWORD next = change.styleNew;
  if (index == GWL_STYLE) {
    // A top-level window cannot lose WS_CLIPSIBLINGS through a style write.
    if (IsTopLevel(*window)) next |= WS_CLIPSIBLINGS;
    // Leaving WS_MINIMIZE out of the new value does not clear it on a minimized window.
    if (window->style & WS_MINIMIZE) next |= WS_MINIMIZE;
    // Compared with the current style and not with the earlier copy, which the handler may have
    // made stale. It has to be worked out before the next line overwrites the style.
    const bool visibilityChanged = (next ^ window->style) & WS_VISIBLE;
    window->style = next;
    window->exStyle = WithWindowEdgeRule(window->style, window->exStyle);
    if (visibilityChanged) ShowOnDisplay(*window, next & WS_VISIBLE);
  } else {
    next = WithWindowEdgeRule(window->style, next);
    // Must run before exStyle is replaced, because it compares the stored bit with the new one.
    if ((window->exStyle & WS_EX_LAYERED) && !(next & WS_EX_LAYERED))
      window->layeredAttributesSet = false;
    // The z-order band changes only through SetWindowPos.
    next = (next & ~static_cast<DWORD>(WS_EX_TOPMOST)) | (window->exStyle & WS_EX_TOPMOST);
    window->exStyle = next;
  }
  // WM_STYLECHANGED reports what was really stored, with the forced bits and the edge rule
  // applied, not what the caller asked for.
  change.styleNew = index == GWL_STYLE ? window->style : window->exStyle;
  SendMessageA(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(&change));
  return LONG_PTR{old};
}

// Keeps ownedWindows equal to the number of windows naming that owner; the z-order code skips
// lifting when the count is 0. Setting the same owner again is harmless: 2 drops to 1 and returns
// to 2.
void ChangeOwner(Window& window, HWND owner) {
  if (Window* old = FindWindowObject(window.owner)) --old->ownedWindows;
  window.owner = owner;
  if (Window* next = FindWindowObject(owner)) ++next->ownedWindows;
}

// Returns the previous owner. A 0 can mean that there was none or that the change was refused.
LONG_PTR SetOwner(Window& window, HWND owner) {
  const LONG_PTR previous = reinterpret_cast<LONG_PTR>(window.owner);
  if (!owner) {
    ChangeOwner(window, nullptr);
    return previous;
  }
  // A child window passed as owner stands for its top-level ancestor.
  Window* ownerWindow = TopLevelAncestor(ValidWindow(owner));
  if (!ownerWindow) return 0;
  // An owner chain must not loop back to the window.
  for (Window* w = ownerWindow; w; w = FindWindowObject(w->owner)) {
    // The walk starts at the new owner itself, so a window cannot own itself either. If B is owned
    // by A, giving A the owner B visits B, then A, and stops here. Loops that follow owners
    // upwards, as in CarryTopmostStatus, would otherwise never end.
    if (w == &window) return Fail(ERROR_INVALID_PARAMETER, LONG_PTR{0});
  }
  ChangeOwner(window, ownerWindow->handle);
  UpdateOnDisplay(window);
  return previous;
}

// Writes a word at a negative index; the previous value, or 0 with the error set.
LONG_PTR WriteWindowWord(HWND hwnd, int index, LONG_PTR value) {
  Window* window = FindWindowObject(hwnd);
  LONG_PTR previous = 0;
  switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE:
      return SetStyleWord(hwnd, index, static_cast<DWORD>(value));
    case GWLP_ID:
      previous = window->id;
      window->id = value;
      return previous;
    case GWLP_USERDATA:
      previous = window->userData;
      window->userData = value;
      return previous;
    case GWLP_WNDPROC:
      // A null procedure is refused before anything changes, so the window keeps the one it has.
      if (!value) return Fail(ERROR_INVALID_PARAMETER, LONG_PTR{0});
      previous = reinterpret_cast<LONG_PTR>(window->procedure);
      window->procedure = reinterpret_cast<WNDPROC>(value);
      return previous;
    case GWLP_HINSTANCE:
      previous = reinterpret_cast<LONG_PTR>(window->instance);
      window->instance = reinterpret_cast<HINSTANCE>(value);
      return previous;
    case GWLP_HWNDPARENT:
      // A child moves to the new parent, as SetParent moves it; a top-level window changes owner.
      if (!IsTopLevel(*window))
        return reinterpret_cast<LONG_PTR>(SetParent(hwnd, reinterpret_cast<HWND>(value)));
      return SetOwner(*window, WithoutDesktop(reinterpret_cast<HWND>(value)));
    default:
      return Fail(ERROR_INVALID_INDEX, LONG_PTR{0});
  }
}

// The gate for both setters. The desktop can be read through the getters, which use ValidWindow
// alone, but not written.
Window* WritableWindow(HWND hwnd) {
  Window* window = ValidWindow(hwnd);
  if (window && hwnd == User32().windows.desktop) return Fail(ERROR_ACCESS_DENIED, nullptr);
  return window;
}

// The window's side of the long ladder.
struct WindowWords {
  using Value = LONG_PTR;
  // Kept beside the reference because style writes and reparenting work from the handle and look
  // the window up again.
  HWND hwnd;
  Window& window;

  ExtraBytes& Extra() { return window.extraBytes; }
  static bool IsPointerIndex(int index) { return IsPointerWindowIndex(index); }
  bool Read(int index, LONG_PTR& value) const { return ReadWindowWord(window, index, value); }

  template <class Word>
  LONG_PTR Write(int index, LONG_PTR value, const char*) {
    if (kNarrowWord<Word> && index == GWLP_USERDATA) {
      // The 32-bit form reaches the low half of the pointer-sized word.
      const LONG_PTR previous = static_cast<LONG>(window.userData);
      // With user data 0x1111111122222222, writing 0x33333333 stores 0x1111111133333333 and
      // returns 0x22222222. The DWORD cast matters for negative values: without it the sign bits
      // of -1 would overwrite the upper half.
      window.userData =
          static_cast<LONG_PTR>((static_cast<ULONG_PTR>(window.userData) & ~ULONG_PTR{0xFFFFFFFF}) |
                                static_cast<DWORD>(value));
      return previous;
    }
    return WriteWindowWord(hwnd, index, value);
  }
};

}  // namespace

// Does the work of SetWindowLongPtrA without opening a trace entry of its own.
LONG_PTR SetWindowLongPtrUntraced(HWND hwnd, int index, LONG_PTR value) {
  Window* window = WritableWindow(hwnd);
  if (!window) return 0;
  WindowWords words{hwnd, *window};
  return SetLong<LONG_PTR>(words, index, value);
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex) {
  const EntryCall entryCall("GetWindowLongA", hWnd, nIndex);
  Window* window = ValidWindow(hWnd);
  if (!window) return 0;
  WindowWords words{hWnd, *window};
  return GetLong<LONG>(words, nIndex);
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex) {
  const EntryCall entryCall("GetWindowLongPtrA", hWnd, nIndex);
  Window* window = ValidWindow(hWnd);
  if (!window) return 0;
  WindowWords words{hWnd, *window};
  return GetLong<LONG_PTR>(words, nIndex);
}

// The named entryCall object lives until the function returns, so it also spans the messages that
// a style change sends.
LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
  const JournalledEntryCall entryCall(hWnd, "SetWindowLongA", hWnd, nIndex, dwNewLong);
  Window* window = WritableWindow(hWnd);
  if (!window) return 0;
  WindowWords words{hWnd, *window};
  return SetLong<LONG>(words, nIndex, dwNewLong);
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  const JournalledEntryCall entryCall(hWnd, "SetWindowLongPtrA", hWnd, nIndex, dwNewLong);
  return SetWindowLongPtrUntraced(hWnd, nIndex, dwNewLong);
}
}
