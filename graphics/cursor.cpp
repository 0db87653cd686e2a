/*
 * Holds a cursor handle together with its size and hot spot. The load functions end in
 * TakeLoadedCursor, which reads the measurements from the new cursor, while SetHandle and Assign
 * pass on a handle that already exists. Each of these paths hands ReplaceHandle the cursor along
 * with the LoadedImage that goes with it.
 */
#include "graphics/cursor.h"

namespace quenkar {
namespace {

void TakeLoadedCursor(TCursor& cursor, HANDLE loaded) {
  const auto handle = static_cast<HCURSOR>(loaded);
  const ImageInfo info = ReadImageInfo(handle);
  cursor.Width = info.Width;
  cursor.Height = info.Height;
  cursor.HotSpotX = info.HotSpotX;
  cursor.HotSpotY = info.HotSpotY;
  ReplaceHandle(cursor, handle, OwnLoadedCursor(handle));
}

}  // namespace

// The arrow is a shared system cursor that must not be destroyed, so Loaded keeps its default.
TCursor::TCursor() : Handle(::LoadCursorA(nullptr, IDC_ARROW)) {}

TCursor& TCursor::operator=(const TCursor& source) {
  Assign(*this, source);
  return *this;
}

std::int32_t Width(const TCursor& cursor) {
  return cursor.Width;
}
void SetWidth(TCursor& cursor, std::int32_t width) {
  // Only the field changes; the cursor itself is not resized.
  cursor.Width = width;
}
std::int32_t Height(const TCursor& cursor) {
  return cursor.Height;
}
void SetHeight(TCursor& cursor, std::int32_t height) {
  cursor.Height = height;
}
std::int32_t HotSpotX(const TCursor& cursor) {
  return cursor.HotSpotX;
}
void SetHotSpotX(TCursor& cursor, std::int32_t x) {
  cursor.HotSpotX = x;
}
std::int32_t HotSpotY(const TCursor& cursor) {
  return cursor.HotSpotY;
}
void SetHotSpotY(TCursor& cursor, std::int32_t y) {
  cursor.HotSpotY = y;
}

void LoadFromFile(TCursor& cursor, const std::string& name) {
  TakeLoadedCursor(cursor,
                   ::LoadImageA(nullptr, name.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE));
}

void LoadFromResource(TCursor& cursor, const std::string& name) {
  TakeLoadedCursor(cursor, ::LoadImageA(::GetModuleHandleA(nullptr), name.c_str(), IMAGE_CURSOR, 0,
                                        0, LR_COPYFROMRESOURCE));
}

void Load(TCursor& cursor, const std::string& name) {
  // The resource wins over a file of the same name, and a failed resource load does not fall back
  // to the file.
  if (::FindResourceA(::GetModuleHandleA(nullptr), name.c_str(), RT_GROUP_CURSOR)) {
    LoadFromResource(cursor, name);
  } else {
    LoadFromFile(cursor, name);
  }
}

void SetHandle(TCursor& cursor, HCURSOR handle) {
  ReplaceHandle(cursor, handle, ShareLoadedImage(handle));
}

void Assign(TCursor& cursor, const TCursor& source) {
  ReplaceHandle(cursor, source.Handle, source.Loaded);
}

}  // namespace quenkar
