/*
 * Turns the type bits of a message box's flags into its row of buttons and the answer for Escape,
 * then picks from that row the button that Enter presses first.
 */
#include "platform/user32/dialogs/message_box_buttons.h"

#include "platform/win32/user32_dialogs.h"

namespace quenkar::layer {

bool ButtonSetFor(UINT flags, MessageBoxButtonSet& set) {
  switch (flags & MB_TYPEMASK) {
    case MB_OK:
      set = {{{IDOK, "OK"}}, IDOK};
      return true;
    case MB_OKCANCEL:
      set = {{{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, IDCANCEL};
      return true;
    case MB_ABORTRETRYIGNORE:
      set = {{{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}}, 0};
      return true;
    case MB_YESNOCANCEL:
      set = {{{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}}, IDCANCEL};
      return true;
    case MB_YESNO:
      set = {{{IDYES, "&Yes"}, {IDNO, "&No"}}, 0};
      return true;
    case MB_RETRYCANCEL:
      set = {{{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}}, IDCANCEL};
      return true;
    case MB_CANCELTRYCONTINUE:
      set = {{{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"}},
             IDCANCEL};
      return true;
    default:
      return false;
  }
}

int DefaultButtonFor(UINT flags, const MessageBoxButtonSet& set) {
  // MB_DEFBUTTON3 is 0x200, which gives index 2, the third button; in a set of two, that index
  // falls back to the first.
  const size_t index = (flags & MB_DEFMASK) >> 8;
  // The set needs at least one button, because the fallback reads entry 0 unchecked.
  return set.buttons[index < set.buttons.size() ? index : 0].id;
}

}  // namespace quenkar::layer
