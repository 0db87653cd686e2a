// Finding the toolkit record of a window: the last pointer-sized word of its extra bytes, trusted
// only for windows of the toolkit's own class.
#pragma once

#include "platform/win32.h"

namespace quenkar {

struct TWindow;
struct TForm;

inline constexpr char kFormClassName[] = "TForm";

BOOL IsFormClassName(const char* name);

// None for windows of other classes, whose last word holds data of their own (or, without extra
// bytes, would be read at a negative index).
TWindow* RecordOfWindow(HWND window);
TForm* FormOfWindow(HWND window);
// The record of a control: the last word of a class that keeps its record there counts only when
// it is the address of a live record whose window is this one, so a foreign class's own data is
// never taken for a record; a standard control, whose word is always 0, is found among the live
// records by its window.
TWindow* RecordOfControl(HWND window);
// Writes the record into the last word; none unlinks the window from its record.
void LinkRecord(HWND window, TWindow* record);

// A heap form its creator wants released together with its window names itself under this
// window property; the form dispatcher releases it at WM_DESTROY.
inline constexpr char kHeapFormProperty[] = "TForm";
// Whether destroying the window releases the record: a form window linked to it that names it.
BOOL IsReleasedWithWindow(HWND window, const TWindow& record);
// The window no longer releases the record when it is destroyed.
void KeepPastWindow(HWND window, const TWindow& record);

}  // namespace quenkar
