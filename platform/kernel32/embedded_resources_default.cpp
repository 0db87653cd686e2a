// Programs that embed no resources link this empty table; a generated table replaces it.
#include "platform/kernel32/embedded_resources.h"

namespace quenkar::layer {

__attribute__((weak)) std::span<const EmbeddedResource> EmbeddedResources() {
  return {};
}

}  // namespace quenkar::layer
