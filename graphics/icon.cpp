/*
 * Holds an icon handle with its size. The loaders end in TakeLoadedIcon, which measures the new
 * icon before handing it to ReplaceHandle, while SetHandle and Assign pass on a handle that
 * already exists.
 */
#include "graphics/icon.h"

namespace quenkar {
namespace {

void TakeLoadedIcon(TIcon& icon, HANDLE loaded) {
  const auto handle = static_cast<HICON>(loaded);
  const ImageInfo info = ReadImageInfo(handle);
  icon.Width = info.Width;
  icon.Height = info.Height;
  ReplaceHandle(icon, handle, OwnLoadedIcon(handle));
}

}  // namespace

// A shared system icon, which must not be destroyed.
TIcon::TIcon() : Handle(::LoadIconA(nullptr, IDI_WINLOGO)) {}

TIcon& TIcon::operator=(const TIcon& source) {
  Assign(*this, source);
  return *this;
}

std::int32_t Width(const TIcon& icon) {
  return icon.Width;
}
// The value is ignored, as in SetHeight: here the size is written only when an icon is loaded.
void SetWidth(TIcon&, std::int32_t) {}
std::int32_t Height(const TIcon& icon) {
  return icon.Height;
}
void SetHeight(TIcon&, std::int32_t) {}

void LoadFromFile(TIcon& icon, const std::string& name) {
  TakeLoadedIcon(icon, ::LoadImageA(nullptr, name.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
}

void LoadFromResource(TIcon& icon, const std::string& name) {
  TakeLoadedIcon(icon, ::LoadImageA(::GetModuleHandleA(nullptr), name.c_str(), IMAGE_ICON, 0, 0,
                                    LR_COPYFROMRESOURCE));
}

void Load(TIcon& icon, const std::string& name) {
  // Icon resources are found by their group, hence RT_GROUP_ICON; without a match the name is
  // taken as a file path.
  if (::FindResourceA(::GetModuleHandleA(nullptr), name.c_str(), RT_GROUP_ICON)) {
    LoadFromResource(icon, name);
  } else {
    LoadFromFile(icon, name);
  }
}

void SetHandle(TIcon& icon, HICON handle) {
  ReplaceHandle(icon, handle, ShareLoadedImage(handle));
}

void Assign(TIcon& icon, const TIcon& source) {
  ReplaceHandle(icon, source.Handle, source.Loaded);
}

}  // namespace quenkar
