#include "graphics/icon.h"

namespace quenkar {
namespace {

void TakeLoadedIcon(TIcon& icon, HANDLE loaded) {
  icon.Handle = static_cast<HICON>(loaded);
  icon.Loaded = OwnLoadedIcon(icon.Handle);
  const ImageInfo info = ReadImageInfo(icon.Handle);
  icon.Width = info.Width;
  icon.Height = info.Height;
  if (icon.OnChange) icon.OnChange(icon);
}

}  // namespace

TIcon::TIcon() : Handle(::LoadIconA(nullptr, IDI_WINLOGO)) {}

TIcon& TIcon::operator=(const TIcon& source) {
  Assign(*this, source);
  return *this;
}

std::int32_t Width(const TIcon& icon) {
  return icon.Width;
}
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
  if (::FindResourceA(::GetModuleHandleA(nullptr), name.c_str(), RT_GROUP_ICON)) {
    LoadFromResource(icon, name);
  } else {
    LoadFromFile(icon, name);
  }
}

void SetHandle(TIcon& icon, HICON handle) {
  // A handle another object loaded stays alive while this one holds it.
  icon.Loaded = ShareLoadedImage(handle);
  icon.Handle = handle;
  if (icon.OnChange) icon.OnChange(icon);
}

void Assign(TIcon& icon, const TIcon& source) {
  icon.Handle = source.Handle;
  icon.Loaded = source.Loaded;
  if (icon.OnChange) icon.OnChange(icon);
}

}  // namespace quenkar
