// State of the common controls: registered control classes and image lists.
#pragma once

namespace quenkar::layer {

struct ComctlState {};

}  // namespace quenkar::layer
