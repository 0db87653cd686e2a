// USER32's images: the shared system icons and cursors, shared resource images and the
// current cursor.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/win32/base.h"

namespace quenkar::layer {

// A resource image loaded with LR_SHARED: the same module, type, name and requested size give
// the same handle.
struct SharedImageKey {
  HINSTANCE module = nullptr;
  UINT type = 0;
  WORD id = 0;
  std::string name;
  int cx = 0;
  int cy = 0;
  bool defaultSize = false;

  friend bool operator<(const SharedImageKey& a, const SharedImageKey& b) {
    return std::tie(a.module, a.type, a.id, a.name, a.cx, a.cy, a.defaultSize) <
           std::tie(b.module, b.type, b.id, b.name, b.cx, b.cy, b.defaultSize);
  }
};

struct ImageState {
  std::map<WORD, HICON> systemIcons;  // by IDI_ value, made on first use
  std::map<WORD, HCURSOR> systemCursors;
  std::map<SharedImageKey, HANDLE> shared;
  bool cursorChosen = false;  // before the first SetCursor or GetCursor the arrow is current
  HCURSOR cursor = nullptr;
  int cursorShowCount = 0;  // ShowCursor's counter: the pointer shows while it is 0 or more
};

}  // namespace quenkar::layer
