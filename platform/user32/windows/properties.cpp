// SetPropA, GetPropA and RemovePropA: named pointer-sized values on a window. Names are strings
// compared without regard to case, or atoms; an atom and the string "#n" name the same entry.
#include <strings.h>
#include <algorithm>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/user32/windows/window_lookup.h"

using namespace quenkar::layer;

namespace {

// The key a property name is kept under; false for a null name or atom 0.
bool PropertyKey(LPCSTR name, std::string& key) {
  if (!name) return false;
  if (IS_INTRESOURCE(name)) {
    const auto atom = reinterpret_cast<ULONG_PTR>(name);
    if (!atom) return false;
    key.assign(1, '#');
    key += std::to_string(atom);
    return true;
  }
  key = name;
  return true;
}

std::vector<WindowProperty>::iterator FindProperty(Window& window, const std::string& key) {
  return std::find_if(
      window.properties.begin(), window.properties.end(),
      [&](const WindowProperty& p) { return strcasecmp(p.name.c_str(), key.c_str()) == 0; });
}

}  // namespace

extern "C" {

BOOL WINAPI SetPropA(HWND hWnd, LPCSTR lpString, HANDLE hData) try {
  const JournalledEntryCall entryCall(hWnd, "SetPropA", hWnd, lpString, hData);
  Window* window = ValidWindow(hWnd);
  if (!window) return FALSE;
  std::string key;
  if (!PropertyKey(lpString, key)) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  const auto found = FindProperty(*window, key);
  if (found != window->properties.end()) {
    found->value = hData;
  } else {
    window->properties.push_back({std::move(key), hData});
  }
  return TRUE;
} catch (...) {
  return FailForLackOfMemory(FALSE);
}

HANDLE WINAPI GetPropA(HWND hWnd, LPCSTR lpString) {
  const EntryCall entryCall("GetPropA", hWnd, lpString);
  Window* window = ValidWindow(hWnd);
  std::string key;
  if (!window || !PropertyKey(lpString, key)) return nullptr;
  const auto found = FindProperty(*window, key);
  return found != window->properties.end() ? found->value : nullptr;
}

HANDLE WINAPI RemovePropA(HWND hWnd, LPCSTR lpString) {
  const EntryCall entryCall("RemovePropA", hWnd, lpString);
  Window* window = ValidWindow(hWnd);
  std::string key;
  if (!window || !PropertyKey(lpString, key)) return nullptr;
  const auto found = FindProperty(*window, key);
  if (found == window->properties.end()) return nullptr;
  HANDLE value = found->value;
  window->properties.erase(found);
  return value;
}
}
