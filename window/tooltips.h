// Every created window's own tooltip control, the hint it shows, and attaching a record to a
// window that already exists.
#pragma once

#include <string>

#include "platform/win32.h"
#include "window/window.h"

namespace quenkar {

void CreateTooltip(TWindow& window);
std::string Hint(const TWindow& window);
void SetHint(TWindow& window, const std::string& hint);
BOOL ShowHint(const TWindow& window);
void SetShowHint(TWindow& window, BOOL show);
// Fills the record from an existing window; its messages do not come to the toolkit.
void AttachHandle(TWindow& window, HWND handle);

}  // namespace quenkar
