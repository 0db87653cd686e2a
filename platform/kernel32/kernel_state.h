// KERNEL32's process state: the module and its resources.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/kernel32/resource_entry.h"

namespace quenkar::layer {

struct KernelState {
  std::optional<std::string> moduleFileName;  // set by tests; else the executable's path
  // The embedded table followed by what tests registered. A deque keeps every entry's address
  // stable, since HRSRC values point at entries.
  std::deque<ResourceEntry> resources;
  bool embeddedResourcesLoaded = false;
};

KernelState& Kernel32();

}  // namespace quenkar::layer
