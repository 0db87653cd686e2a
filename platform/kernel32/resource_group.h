// Reading an RT_GROUP_ICON or RT_GROUP_CURSOR resource without trusting it: the directory is
// checked, and only images that exist as RT_ICON / RT_CURSOR entries are returned.
#pragma once

#include <vector>

#include "platform/win32/base.h"

namespace quenkar::layer {

struct GroupImage {
  WORD id = 0;  // the RT_ICON or RT_CURSOR entry's number
  int width = 0;
  int height = 0;  // of the image, halved for cursor groups (whose directory doubles it)
  WORD planes = 0;
  WORD bitCount = 0;
  BYTE colourCount = 0;         // icons only
  POINT hotSpot{};              // cursors only, from the entry's LOCALHEADER
  const BYTE* image = nullptr;  // the DIB or PNG bytes, after the LOCALHEADER for cursors
  DWORD imageSize = 0;
};

// The images of a group, in directory order. Empty when the group data is malformed (shorter
// than its header, reserved not 0, wrong type, no entries, or a directory longer than the data).
// Entries naming no existing image, and cursor entries shorter than their LOCALHEADER, are
// skipped.
std::vector<GroupImage> ReadResourceGroup(const BYTE* data, DWORD size, bool cursors);

}  // namespace quenkar::layer
