// Writes laid-out resources as a C++ source defining the executable's resource table.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/resource_generator/module_layout.h"

namespace quenkar::tools {

void WriteResourceTable(std::ostream& out, const std::vector<LaidOutResource>& resources,
                        const std::string& scriptName);

}  // namespace quenkar::tools
