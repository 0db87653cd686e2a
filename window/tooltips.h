// Every created window's own tooltip control and the hint it shows.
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

}  // namespace quenkar
