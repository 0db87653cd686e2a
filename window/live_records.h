// The window records and forms that exist. Records point at each other (parent, children, a
// form's active control) without owning one another, so a record going away must be taken out
// of every record that still names it.
#pragma once

#include "window/window.h"

namespace quenkar {

void RegisterRecord(TWindow& window);
// Unregisters the record; no live record keeps it as a child or as its parent afterwards, and no
// live form as its active control.
void ForgetRecord(TWindow& window);
// Whether the address is that of a record that exists now; it is compared, never read.
BOOL IsLiveRecord(const void* address);
// The live record whose window this is, if any.
TWindow* LiveRecordOfWindow(HWND window);
void RegisterForm(TForm& form);
void ForgetForm(TForm& form);

}  // namespace quenkar
