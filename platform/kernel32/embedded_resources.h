// The resource table the build generates and links into the executable.
#pragma once

#include <cstddef>
#include <span>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct EmbeddedResource {
  WORD type;         // an RT_ identifier
  WORD id;           // nonzero for an integer name
  const char* name;  // upper-case string name when id is 0
  const unsigned char* data;
  std::size_t size;
};

// Defined by the generated source of a program with resources; the layer's weak default gives
// an empty table to programs without.
std::span<const EmbeddedResource> EmbeddedResources();

}  // namespace quenkar::layer
