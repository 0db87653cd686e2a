/*
 * Routes the change notices of an icon, a cursor and a bitmap to the one listener of the picture
 * that owns them.
 */
#include "graphics/picture.h"

namespace quenkar {
namespace {

template <typename Member>
void Forward(Member& member, std::int32_t kind) {
  TPicture* picture = member.Owner;
  if (!picture) return;
  // Set before the call, so the listener can already read it.
  picture->Kind = kind;
  if (picture->OnChange) picture->OnChange(*picture, &member);
}

}  // namespace

TPicture::TPicture() {
  Icon.Owner = this;
  Cursor.Owner = this;
  Bitmap.Owner = this;
  Icon.OnChange = [](TIcon& icon) { Forward(icon, 1); };
  Cursor.OnChange = [](TCursor& cursor) { Forward(cursor, 2); };
  Bitmap.OnChange = [](TBitmap& bitmap) { Forward(bitmap, 0); };
}

TPicture& TPicture::operator=(const TPicture& source) {
  Kind = source.Kind;
  Assign(Icon, source.Icon);
  Assign(Cursor, source.Cursor);
  Assign(Bitmap, source.Bitmap);
  // Copied last: notices raised by the assignments above reach the previous listener.
  OnChange = source.OnChange;
  return *this;
}

}  // namespace quenkar
