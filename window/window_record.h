// Finding the toolkit record of a window: the last pointer-sized word of its extra bytes, trusted
// only for windows of the toolkit's own class.
#pragma once

#include "platform/win32.h"

namespace quenkar {

struct TWindow;
struct TForm;

inline constexpr char kFormClassName[] = "TForm";

// Class names compare without regard to case.
BOOL IsFormClassName(const char* name);

// None for windows of other classes, whose last word holds data of their own (or, without extra
// bytes, would be read at a negative index).
TWindow* RecordOfWindow(HWND window);
TForm* FormOfWindow(HWND window);
// Writes the record into the last word; none unlinks the window from its record.
void LinkRecord(HWND window, TWindow* record);

}  // namespace quenkar
