// Answering message boxes and reading what they showed.
#pragma once

#include <string>
#include <vector>

#include "platform/user32/dialogs/message_box_state.h"

namespace quenkar::testing {

using MessageBoxRecord = layer::MessageBoxRecord;

// The next box is answered at once by pressing the button with this identifier (IDYES, ...).
void ScriptMessageBoxAnswer(int buttonId);
// The next box is answered by Escape.
void ScriptMessageBoxEscape();

// Every box shown since the reset: owner (the top-level window it was shown for), text,
// caption ("Error" for none), flags and answer (0 for a failed box).
const std::vector<MessageBoxRecord>& MessageBoxLog();

// Script entries a box could not take (a button it lacks, Escape where Escape does nothing).
const std::vector<std::string>& MessageBoxScriptErrors();

// The innermost box whose loop runs now, or null: for tests that answer through input from
// the idle hook.
HWND OpenMessageBox();

}  // namespace quenkar::testing
