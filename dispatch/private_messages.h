// The toolkit's private window messages: reflections to child controls and the post-create
// message.
#pragma once

#include "platform/win32.h"

namespace quenkar {

inline constexpr UINT FM_CTLCOLOR = 0x8001;
inline constexpr UINT FM_CREATED = 0x8002;
inline constexpr UINT FM_COMMAND = 0x8003;
inline constexpr UINT FM_NOTIFY = 0x8004;
inline constexpr UINT FM_VSCROLL = 0x8005;
inline constexpr UINT FM_HSCROLL = 0x8006;
inline constexpr UINT FM_OWNERDRAW = 0x8007;

}  // namespace quenkar
