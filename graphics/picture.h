// An icon, a cursor and a bitmap held together, with one listener told which of them changed.
#pragma once

#include <cstdint>
#include <functional>

#include "graphics/bitmap.h"
#include "graphics/cursor.h"
#include "graphics/icon.h"

namespace quenkar {

struct TPicture {
  TPicture();
  TPicture(const TPicture&) = delete;
  // Kind, then the icon, cursor and bitmap through their Assign, then the listener.
  TPicture& operator=(const TPicture& source);

  std::int32_t Kind = 0;  // the member that changed last: 0 bitmap, 1 icon, 2 cursor
  TIcon Icon;
  TCursor Cursor;
  TBitmap Bitmap;
  std::function<void(TPicture&, void* member)> OnChange;
};

}  // namespace quenkar
