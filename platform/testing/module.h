// The executable module as tests stage it: its file name and extra resources.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/base.h"

namespace quenkar::testing {

// GetModuleFileNameA reports `path` until the next reset.
void SetModuleFileName(std::string path);

// Registers a resource as the build would have embedded it: `type` and `name` are
// MAKEINTRESOURCE values, "#123" forms or strings, and `bytes` must already have the layout
// Windows gives that type (a packed DIB for RT_BITMAP, a directory for RT_GROUP_ICON ...).
// Returns false when type or name names nothing.
bool AddResource(LPCSTR type, LPCSTR name, std::vector<BYTE> bytes);

}  // namespace quenkar::testing
