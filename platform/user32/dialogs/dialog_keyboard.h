// The keyboard interface of dialogs, shared by IsDialogMessageA and the message box: focus
// movement between controls, Enter, Escape and mnemonics.
#pragma once

#include "platform/win32/user32_messages.h"

namespace quenkar::layer {

// Tab: the next (or previous) visible, enabled tab stop among the dialog's descendants.
void MoveTabFocus(HWND dialog, bool backward);
// Arrows: the next (or previous) visible, enabled control of the focus window's group.
void MoveGroupFocus(HWND dialog, bool backward);
// Enter: the focused default push button, else DM_GETDEFID's button, else IDOK.
void PressDialogEnter(HWND dialog);
// Escape: WM_COMMAND IDCANCEL.
void PressDialogEscape(HWND dialog);
// A control of the dialog whose text underlines `character` takes the focus (and a button of any
// kind but a group box is clicked); a static's mnemonic gives the focus to the control after it.
// False when no control has that mnemonic.
bool ChooseMnemonic(HWND dialog, char character);

// Gives `control` the focus; in a dialog box a push button that gets it becomes the default.
void SetDialogFocus(HWND dialog, HWND control);

}  // namespace quenkar::layer
