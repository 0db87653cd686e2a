// GetSysColor: the classic "Windows Standard" scheme.
#include <array>

#include "platform/core/call_trace.h"
#include "platform/win32/user32_system.h"

namespace {

// Seven a row, in COLOR_ index order.
// clang-format off
constexpr std::array<DWORD, 31> kSystemColors = {
    0x00C8D0D4, 0x00A56E3A, 0x006A240A, 0x00808080, 0x00C8D0D4, 0x00FFFFFF, 0x00000000,
    0x00000000, 0x00000000, 0x00FFFFFF, 0x00C8D0D4, 0x00C8D0D4, 0x00808080, 0x006A240A,
    0x00FFFFFF, 0x00C8D0D4, 0x00808080, 0x00808080, 0x00000000, 0x00C8D0D4, 0x00FFFFFF,
    0x00404040, 0x00C8D0D4, 0x00000000, 0x00E1FFFF, 0x00B5B5B5, 0x00800000, 0x00F0CAA6,
    0x00C0C0C0, 0x006A240A, 0x00C8D0D4,
};
// clang-format on

}  // namespace

extern "C" DWORD WINAPI GetSysColor(int nIndex) {
  const quenkar::layer::EntryCall entryCall("GetSysColor", nIndex);
  return nIndex >= 0 && nIndex < int(kSystemColors.size()) ? kSystemColors[std::size_t(nIndex)] : 0;
}
