// Menus as Windows stores them in a module, the layout LoadMenuIndirectA reads: the MENU
// template (MENUITEMTEMPLATEHEADER, then each entry's MF_ options, identifier and UTF-16 text,
// MF_END on the last of each level) and the MENUEX template (MENUEX_TEMPLATE_HEADER, then
// DWORD-aligned entries with type, state, identifier and a help identifier for drop-downs).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/resource_generator/resource_script.h"

namespace quenkar::tools {

std::vector<std::uint8_t> MenuTemplate(const std::vector<MenuNode>& menu);
std::vector<std::uint8_t> MenuExTemplate(const std::vector<MenuNode>& menu);

}  // namespace quenkar::tools
