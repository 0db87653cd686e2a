// RegisterClassExA, UnregisterClassA, GetClassInfoExA, the class words and GetClassNameA.
#include <algorithm>
#include <cstring>

#include "platform/core/call_trace.h"
#include "platform/core/extra_bytes.h"
#include "platform/core/out_of_memory.h"
#include "platform/kernel32/module.h"
#include "platform/user32/paint/window_dc.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/class_lookup.h"
#include "platform/user32/windows/long_ladder.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

namespace {

// "#32770" is the integer atom 32770, as Windows reads such names.
ATOM IntegerAtomOf(const std::string& name) {
  // Accepts '#' and one to five digits. The length limit also keeps the sum below at 99999 or
  // less, so it cannot overflow.
  if (name.size() < 2 || name.size() > 6 || name[0] != '#') return 0;
  unsigned value = 0;
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    // Builds the number digit by digit: "#32770" goes through 3, 32, 327 and 3277 to 32770.
    value = value * 10 + unsigned(name[i] - '0');
  }
  // Integer atoms end below 0xC000 (49152), so "#49151" is accepted while "#49152" and "#0" give
  // 0. Zero tells RegisterClassExA to take an atom from its counter instead.
  return value > 0 && value < 0xC000 ? ATOM(value) : ATOM{0};
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

namespace {

// The class is shared by its windows, so a word written through one window's handle is seen
// through the others of that class. Null makes the callers return 0.
WindowClass* ClassOfWindow(HWND hwnd) {
  const Window* window = ValidWindow(hwnd);
  return window ? window->windowClass : nullptr;
}

// Marks the indices whose value is a pointer or handle. ClassWords passes the answer to the long
// ladder, so a new pointer-valued index in ReadClassWord belongs in this list too.
bool IsPointerClassIndex(int index) {
  switch (index) {
    case GCLP_MENUNAME:
    case GCLP_HBRBACKGROUND:
    case GCLP_HCURSOR:
    case GCLP_HICON:
    case GCLP_HMODULE:
    case GCLP_WNDPROC:
    case GCLP_HICONSM:
      return true;
    default:
      return false;
  }
}

// Reads a class word other than the extra bytes; false for an unknown index.
bool ReadClassWord(const WindowClass& c, int index, ULONG_PTR& value) {
  // An unknown index leaves `value` untouched, so callers must look at the result first.
  switch (index) {
    case GCL_STYLE:
      value = c.ReportedStyle();
      return true;
    case GCL_CBWNDEXTRA:
      value = static_cast<ULONG_PTR>(c.windowExtraBytes);
      return true;
    case GCL_CBCLSEXTRA:
      value = c.extra.size();
      return true;
    case GCW_ATOM:
      value = c.atom;
      return true;
    case GCLP_MENUNAME:
      // A resource ID is returned as the number itself, no menu as 0, and a name as a pointer into
      // the class's own string. That pointer holds only until the menu name changes or the class
      // is unregistered.
      value = c.menuResource       ? c.menuResource
              : c.menuName.empty() ? 0
                                   : reinterpret_cast<ULONG_PTR>(c.menuName.c_str());
      return true;
    case GCLP_HBRBACKGROUND:
      value = reinterpret_cast<ULONG_PTR>(c.background);
      return true;
    case GCLP_HCURSOR:
      value = reinterpret_cast<ULONG_PTR>(c.cursor);
      return true;
    case GCLP_HICON:
      value = reinterpret_cast<ULONG_PTR>(c.icon);
      return true;
    case GCLP_HICONSM:
      value = reinterpret_cast<ULONG_PTR>(c.smallIcon);
      return true;
    case GCLP_HMODULE:
      value = reinterpret_cast<ULONG_PTR>(c.instance);
      return true;
    case GCLP_WNDPROC:
      value = reinterpret_cast<ULONG_PTR>(c.procedure);
      return true;
    default:
      return false;
  }
}

void SetMenuName(WindowClass& c, LPCSTR name) {
  // Both forms are cleared first, so at most one of them is set afterwards and the readers need no
  // further rule to choose.
  c.menuName.clear();
  c.menuResource = 0;
  if (!name) return;
  // A value that fits in 16 bits is an ID, not an address: 101 is stored as a number and never
  // read as a string. A real name is copied, so the caller's buffer need not outlive the call.
  if (IS_INTRESOURCE(name)) {
    c.menuResource = reinterpret_cast<ULONG_PTR>(name);
  } else {
    c.menuName = name;
  }
}

// Writes a class word other than the extra bytes; false (with the error set) when refused.
bool WriteClassWord(WindowClass& c, int index, LONG_PTR value) {
  switch (index) {
    case GCL_STYLE:
      c.style = static_cast<UINT>(value);
      return true;
    case GCL_CBWNDEXTRA:
      // The same bounds as at registration, 0 to 0x10000, so a class cannot be given a size here
      // that RegisterClassExA would have refused.
      if (value < 0 || value > 0x10000) return Fail(ERROR_INVALID_PARAMETER, false);
      c.windowExtraBytes = static_cast<int>(value);
      return true;
    case GCL_CBCLSEXTRA:
      // The class bytes are allocated once; Windows refuses to resize them as well.
      return Fail(ERROR_INVALID_PARAMETER, false);
    case GCLP_MENUNAME:
      SetMenuName(c, reinterpret_cast<LPCSTR>(value));
      return true;
    case GCLP_HBRBACKGROUND:
      c.background = reinterpret_cast<HBRUSH>(value);
      return true;
    case GCLP_HCURSOR:
      c.cursor = reinterpret_cast<HCURSOR>(value);
      return true;
    case GCLP_HICON:
      c.icon = reinterpret_cast<HICON>(value);
      return true;
    case GCLP_HICONSM:
      c.smallIcon = reinterpret_cast<HICON>(value);
      return true;
    case GCLP_HMODULE:
      c.instance = reinterpret_cast<HINSTANCE>(value);
      return true;
    case GCLP_WNDPROC:
      // Registration demands a procedure, and this keeps a class from losing it later.
      if (!value) return Fail(ERROR_INVALID_PARAMETER, false);
      c.procedure = reinterpret_cast<WNDPROC>(value);
      return true;
    default:
      return Fail(ERROR_INVALID_INDEX, false);
  }
}

// The class's side of the long ladder.
struct ClassWords {
  using Value = ULONG_PTR;
  // Only a reference: the adapter is made for a single call and must not outlive the class.
  WindowClass& c;

  ExtraBytes& Extra() { return c.extra; }
  static bool IsPointerIndex(int index) { return IsPointerClassIndex(index); }
  bool Read(int index, ULONG_PTR& value) const { return ReadClassWord(c, index, value); }

  template <class Word>
  ULONG_PTR Write(int index, LONG_PTR value, const char* caller) {
    ULONG_PTR previous = 0;
    // Reading first serves two ends: it fetches the old value to return and rejects unknown
    // indices. The atom can be read but never changed, so it is refused by name.
    if (index == GCW_ATOM || !ReadClassWord(c, index, previous))
      return Fail(ERROR_INVALID_INDEX, ULONG_PTR{0}, caller);
    // A refused write returns 0, the same as an old value of 0; only the error code tells them
    // apart. Changing GCL_CBWNDEXTRA from 4 to 8 returns 4, while asking for -1 returns 0 with
    // ERROR_INVALID_PARAMETER.
    return WriteClassWord(c, index, value) ? previous : 0;
  }
};

}  // namespace

extern "C" {

// The try block spans the whole body, so an allocation that throws ends as a 0 result with an
// error and no exception leaves the API call.
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* lpwcx) try {
  const EntryCall entryCall("RegisterClassExA", lpwcx);
  // The order matters: the null test comes before any field is read, and the size test before the
  // other fields are relied on.
  if (!lpwcx || lpwcx->cbSize != sizeof(WNDCLASSEXA) || !lpwcx->lpszClassName ||
      !lpwcx->lpfnWndProc || lpwcx->cbClsExtra < 0 || lpwcx->cbWndExtra < 0 ||
      lpwcx->cbClsExtra > 0x10000 || lpwcx->cbWndExtra > 0x10000)
    return Fail(ERROR_INVALID_PARAMETER, ATOM{0});
  // The integer test must come first, since an atom passed in place of a name is not an address
  // that can be read for its first character.
  if (IS_INTRESOURCE(lpwcx->lpszClassName) || !*lpwcx->lpszClassName)
    return Fail(ERROR_INVALID_PARAMETER, ATOM{0});
  TraceCall(nullptr, "RegisterClassExA", lpwcx->lpszClassName);
  WindowState& state = User32().windows;
  // Atom 0 means failure to callers, so a counter standing at 0 has nothing left to give.
  if (state.nextAtom == 0) return Fail(ERROR_NOT_ENOUGH_MEMORY, ATOM{0});
  for (const auto& existing : state.classes) {
    // A name is taken only within its module; two modules may each register a class of the same
    // name.
    if (NameMatches(*existing, lpwcx->lpszClassName) &&
        SameModule(existing->instance, lpwcx->hInstance))
      return Fail(ERROR_CLASS_ALREADY_EXISTS, ATOM{0});
  }
  // Filled in completely before it joins the list, so a failed allocation on the way leaves no
  // half-made class behind.
  auto windowClass = std::make_unique<WindowClass>();
  windowClass->name = lpwcx->lpszClassName;
  windowClass->atom = IntegerAtomOf(windowClass->name);
  if (!windowClass->atom) windowClass->atom = state.nextAtom++;
  windowClass->style = lpwcx->style;
  windowClass->procedure = lpwcx->lpfnWndProc;
  windowClass->windowExtraBytes = lpwcx->cbWndExtra;
  windowClass->instance = lpwcx->hInstance ? lpwcx->hInstance : ExecutableModule();
  windowClass->icon = lpwcx->hIcon;
  windowClass->smallIcon = lpwcx->hIconSm;
  windowClass->cursor = lpwcx->hCursor;
  windowClass->background = lpwcx->hbrBackground;
  SetMenuName(*windowClass, lpwcx->lpszMenuName);
  windowClass->extra.assign(static_cast<std::size_t>(lpwcx->cbClsExtra), 0);
  // Only the owning pointer moves; the class object keeps its address, which Window::windowClass
  // depends on.
  state.classes.push_back(std::move(windowClass));
  return state.classes.back()->atom;
} catch (...) {
  return FailForLackOfMemory(ATOM{0});
}

BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE hInstance) {
  const EntryCall entryCall("UnregisterClassA", lpClassName, hInstance);
  if (!lpClassName) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  auto& classes = User32().windows.classes;
  const auto found = std::find_if(classes.begin(), classes.end(), [&](const auto& c) {
    return NameMatches(*c, lpClassName) && SameModule(c->instance, hInstance);
  });
  if (found == classes.end()) return Fail(ERROR_CLASS_DOES_NOT_EXIST, FALSE);
  // Windows point straight at their class, so it must stay until the last of them is gone.
  if ((*found)->windowCount > 0) return Fail(ERROR_CLASS_HAS_WINDOWS, FALSE);
  // Has to precede the erase, which destroys the class it is given.
  FreeClassDC(**found);
  classes.erase(found);
  return TRUE;
}

BOOL WINAPI GetClassInfoExA(HINSTANCE hInstance, LPCSTR lpszClass, LPWNDCLASSEXA lpwcx) {
  const EntryCall entryCall("GetClassInfoExA", hInstance, lpszClass, lpwcx);
  if (!lpwcx) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const WindowClass* c = FindClass(lpszClass, hInstance);
  if (!c) return Fail(ERROR_CLASS_DOES_NOT_EXIST, FALSE);
  // cbSize stays as the caller set it.
  *lpwcx = {lpwcx->cbSize,
            c->ReportedStyle(),
            c->procedure,
            static_cast<int>(c->extra.size()),
            c->windowExtraBytes,
            c->instance,
            c->icon,
            c->cursor,
            c->background,
            c->menuResource       ? reinterpret_cast<LPCSTR>(c->menuResource)
            : c->menuName.empty() ? nullptr
                                  : c->menuName.c_str(),
            c->name.c_str(),
            c->smallIcon};
  // The atom is never 0, so it serves as the success value. The name pointers handed out above
  // belong to the class and end with it.
  return c->atom;
}

DWORD WINAPI GetClassLongA(HWND hWnd, int nIndex) {
  const EntryCall entryCall("GetClassLongA", hWnd, nIndex);
  WindowClass* c = ClassOfWindow(hWnd);
  if (!c) return 0;
  ClassWords words{*c};
  return GetLong<DWORD>(words, nIndex);
}

ULONG_PTR WINAPI GetClassLongPtrA(HWND hWnd, int nIndex) {
  const EntryCall entryCall("GetClassLongPtrA", hWnd, nIndex);
  WindowClass* c = ClassOfWindow(hWnd);
  if (!c) return 0;
  ClassWords words{*c};
  return GetLong<ULONG_PTR>(words, nIndex);
}

DWORD WINAPI SetClassLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
  const EntryCall entryCall("SetClassLongA", hWnd, nIndex, dwNewLong);
  WindowClass* c = ClassOfWindow(hWnd);
  if (!c) return 0;
  // Traced only once the handle has led to a class; a call on an invalid window returns before
  // this.
  TraceCall(hWnd, "SetClassLongA", hWnd, nIndex, dwNewLong);
  ClassWords words{*c};
  return SetLong<DWORD>(words, nIndex, dwNewLong);
}

ULONG_PTR WINAPI SetClassLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  const EntryCall entryCall("SetClassLongPtrA", hWnd, nIndex, dwNewLong);
  WindowClass* c = ClassOfWindow(hWnd);
  if (!c) return 0;
  TraceCall(hWnd, "SetClassLongPtrA", hWnd, nIndex, dwNewLong);
  ClassWords words{*c};
  return SetLong<ULONG_PTR>(words, nIndex, dwNewLong);
}

int WINAPI GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
  const EntryCall entryCall("GetClassNameA", hWnd, lpClassName, nMaxCount);
  const WindowClass* c = ClassOfWindow(hWnd);
  if (!c) return 0;
  if (!lpClassName) return Fail(ERROR_INVALID_PARAMETER, 0);
  // Must come before the subtraction below, where a count of 0 would become -1 and turn into a
  // huge unsigned size.
  if (nMaxCount <= 0) return Fail(ERROR_INSUFFICIENT_BUFFER, 0);
  // Leaves room for the terminator: "Button" with a count of 4 copies "But" and returns 3. A
  // shortened name is not an error, and the result leaves out the terminator.
  const std::size_t count = std::min(c->name.size(), static_cast<std::size_t>(nMaxCount - 1));
  std::memcpy(lpClassName, c->name.data(), count);
  lpClassName[count] = '\0';
  return static_cast<int>(count);
}
}
