/*
 * Moves the focus and presses buttons for dialog keys, learning what a control is from its answer
 * to WM_GETDLGCODE. Tab, arrow and mnemonic moves all end in SetDialogFocus, which sets the focus
 * and, in a "#32770" window, then moves the default button style to match. Enter relies on that: a
 * focused button with the default style is pressed, otherwise the dialog is asked through
 * DM_GETDEFID. Sent messages can run application code that destroys windows, so handles are kept
 * across them and window objects are looked up again.
 */
#include "platform/user32/dialogs/dialog_keyboard.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/user32/windows/window_class.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/user32_dialogs.h"
#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

namespace {

bool Usable(HWND hwnd) {
  Window* window = FindWindowObject(hwnd);
  return window && IsVisibleOnScreen(*window) && !(window->style & WS_DISABLED);
}

LRESULT DialogCode(HWND control) {
  return SendMessageA(control, WM_GETDLGCODE, 0, 0);
}

bool IsPushButtonCode(LRESULT code) {
  return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void CollectTabStops(HWND parent, std::vector<HWND>& stops) {
  Window* window = FindWindowObject(parent);
  if (!window) return;
  const std::vector<HWND> children = window->children;
  for (HWND child : children) {
    Window* childWindow = FindWindowObject(child);
    if (!childWindow) continue;
    // A WS_EX_CONTROLPARENT child is a container: the stops inside it join the list at its place,
    // and it is not a stop itself.
    if (childWindow->exStyle & WS_EX_CONTROLPARENT) {
      CollectTabStops(child, stops);
    } else if ((childWindow->style & WS_TABSTOP) && Usable(child)) {
      stops.push_back(child);
    }
  }
}

// The entry of `list` that is `focus` or holds it, or end.
std::vector<HWND>::const_iterator FindHolder(const std::vector<HWND>& list, HWND focus) {
  return std::find_if(list.begin(), list.end(),
                      [&](HWND hwnd) { return IsSelfOrDescendant(FindWindowObject(focus), hwnd); });
}

// Wraps at both ends. The list must not be empty and `at` must point into it. With three entries,
// going back from index 0 gives (0 + 2) % 3 = 2, and going forward from index 2 gives (2 + 1) % 3
// = 0.
HWND Neighbour(const std::vector<HWND>& list, std::vector<HWND>::const_iterator at, bool backward) {
  const auto size = static_cast<std::ptrdiff_t>(list.size());
  const std::ptrdiff_t index = at - list.begin();
  return list[static_cast<size_t>((index + (backward ? size - 1 : 1)) % size)];
}

// The run of the dialog's children from a WS_GROUP child up to the next one, holding `child`.
std::vector<HWND> GroupOf(const std::vector<HWND>& children, HWND child) {
  const auto starts = [](HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    return window && (window->style & WS_GROUP);
  };
  // `child` must be one of `children`, or the step to at + 1 below would pass the end.
  auto at = std::find(children.begin(), children.end(), child);
  // With children A, B, C, D where A and D have WS_GROUP, B walks back to A and forward to D, so
  // the group is A, B, C.
  auto first = at;
  while (first != children.begin() && !starts(*first)) --first;
  auto last = at + 1;
  while (last != children.end() && !starts(*last)) ++last;
  std::vector<HWND> group;
  // `child` stays in the group even when it is hidden or disabled, because MoveGroupFocus looks it
  // up there and steps on from its position.
  for (auto it = first; it != last; ++it)
    if (*it == child || Usable(*it)) group.push_back(*it);
  return group;
}

bool IsDialogBox(HWND hwnd) {
  Window* window = FindWindowObject(hwnd);
  return window && window->windowClass && window->windowClass->name == "#32770";
}

void SetButtonStyle(HWND button, DWORD type) {
  SendMessageA(button, BM_SETSTYLE, type, TRUE);
}

// In a dialog box the push button with the focus is the default one; when the focus leaves
// the push buttons, DM_GETDEFID's button is the default again.
void MoveDefaultButton(HWND dialog, HWND focus) {
  const bool focusIsButton = IsPushButtonCode(DialogCode(focus));
  HWND wanted = focus;
  if (!focusIsButton) {
    const LRESULT defId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    // A dialog that names no default button keeps its button styles as they are.
    if (HIWORD(defId) != DC_HASDEFID) return;
    wanted = GetDlgItem(dialog, LOWORD(defId));
  }
  // The walk covers the whole subtree, so a default style left on another button is taken away and
  // at most the wanted one keeps it. Buttons already in the right state get no message.
  for (HWND control : SubtreePreOrder(dialog)) {
    if (control == dialog) continue;
    const LRESULT code = DialogCode(control);
    if (control == wanted && (code & DLGC_UNDEFPUSHBUTTON))
      SetButtonStyle(control, BS_DEFPUSHBUTTON);
    if (control != wanted && (code & DLGC_DEFPUSHBUTTON)) SetButtonStyle(control, BS_PUSHBUTTON);
  }
}

char Mnemonic(const std::string& text) {
  // The bound leaves a character after each ampersand tested, so a lone one at the end is ignored.
  // "Save && &Exit" skips the pair and gives 'e'; text without a mnemonic gives 0.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&')
      return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    ++i;  // "&&" is a literal ampersand
  }
  return 0;
}

}  // namespace

void SetDialogFocus(HWND dialog, HWND control) {
  SetFocus(control);
  // SetFocus sends messages whose handlers may destroy the control, hence the check after it.
  if (IsDialogBox(dialog) && FindWindowObject(control)) MoveDefaultButton(dialog, control);
}

void MoveTabFocus(HWND dialog, bool backward) {
  std::vector<HWND> stops;
  CollectTabStops(dialog, stops);
  if (stops.empty()) return;
  const HWND focus = GetFocus();
  // When no stop holds the focus, Tab starts at the first stop and Shift+Tab at the last.
  const auto at = focus == dialog ? stops.end() : FindHolder(stops, focus);
  const HWND next = at == stops.end() ? (backward ? stops.back() : stops.front())
                                      : Neighbour(stops, at, backward);
  SetDialogFocus(dialog, next);
}

void MoveGroupFocus(HWND dialog, bool backward) {
  Window* window = FindWindowObject(dialog);
  const HWND focus = GetFocus();
  if (!window || window->children.empty() || focus == dialog) return;
  const std::vector<HWND> children = window->children;
  const auto holder = FindHolder(children, focus);
  if (holder == children.end()) return;
  const std::vector<HWND> group = GroupOf(children, *holder);
  const HWND next = Neighbour(group, std::find(group.begin(), group.end(), *holder), backward);
  const LRESULT code = DialogCode(next);
  SetDialogFocus(dialog, next);
  Window* nextWindow = FindWindowObject(next);
  // An automatic radio button is also clicked, so the selection follows the arrow keys; other
  // controls only get the focus.
  if ((code & DLGC_RADIOBUTTON) && nextWindow &&
      (nextWindow->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
    SendMessageA(next, BM_CLICK, 0, 0);
}

void PressDialogEnter(HWND dialog) {
  const HWND focus = GetFocus();
  if (focus && focus != dialog && IsSelfOrDescendant(FindWindowObject(focus), dialog) &&
      (DialogCode(focus) & DLGC_DEFPUSHBUTTON)) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED),
                 reinterpret_cast<LPARAM>(focus));
    return;
  }
  const LRESULT defId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
  if (HIWORD(defId) == DC_HASDEFID) {
    const WORD id = LOWORD(defId);
    const HWND button = GetDlgItem(dialog, id);
    // A disabled default button swallows Enter, with no fallback to IDOK. An id without a control
    // is still sent, with a null handle.
    if (button && !IsWindowEnabled(button)) return;
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return;
  }
  SendMessageA(dialog, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

void PressDialogEscape(HWND dialog) {
  // The bare id leaves the high word zero, which equals BN_CLICKED, so DialogProcedure takes it as
  // a button press. It is sent even when the dialog has no Cancel button.
  SendMessageA(dialog, WM_COMMAND, IDCANCEL,
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
}

// A static's mnemonic labels the control after it: the next usable control that is no static.
HWND LabelledControl(const std::vector<HWND>& controls, std::size_t label) {
  for (std::size_t i = label + 1; i < controls.size(); ++i) {
    if (Usable(controls[i]) && !(DialogCode(controls[i]) & DLGC_STATIC)) return controls[i];
  }
  return nullptr;
}

// An SS_NOPREFIX static shows its ampersands and has no mnemonic.
bool HasPrefix(const Window& window) {
  // The class is checked first because the low style bits mean something different in each control
  // class.
  const bool isStatic = window.windowClass && window.windowClass->name == "Static";
  return !(isStatic && (window.style & SS_NOPREFIX));
}

bool ChooseMnemonic(HWND dialog, char character) {
  const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  // Zero is also Mnemonic's answer for text without one, so it would match every unmarked control.
  if (!wanted) return false;
  const std::vector<HWND> controls = SubtreePreOrder(dialog);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const HWND control = controls[i];
    Window* window = FindWindowObject(control);
    if (control == dialog || !window || !Usable(control) || !HasPrefix(*window) ||
        Mnemonic(window->text) != wanted)
      continue;
    const LRESULT code = DialogCode(control);
    if (code & DLGC_STATIC) {
      const HWND labelled = LabelledControl(controls, i);
      // A label with nothing usable after it does not end the search; a later control may have the
      // same letter.
      if (!labelled) continue;
      SetDialogFocus(dialog, labelled);
      return true;
    }
    SetDialogFocus(dialog, control);
    // Push buttons, check boxes and radio buttons are clicked; other controls only take the focus.
    if (code & (DLGC_BUTTON | DLGC_RADIOBUTTON)) SendMessageA(control, BM_CLICK, 0, 0);
    return true;
  }
  return false;
}

}  // namespace quenkar::layer
