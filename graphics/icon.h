// An icon handle with its size; starts as the system's IDI_WINLOGO icon.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "graphics/image_handle.h"
#include "platform/win32.h"

namespace quenkar {

struct TPicture;

struct TIcon {
  TIcon();
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon& source);  // Assign

  std::int32_t Width = 0;
  std::int32_t Height = 0;
  TPicture* Owner = nullptr;
  HICON Handle = nullptr;
  std::function<void(TIcon&)> OnChange;
  LoadedImage Loaded;  // set while Handle is an icon a toolkit object loaded
};

std::int32_t Width(const TIcon& icon);
void SetWidth(TIcon& icon, std::int32_t width);  // read-only: stores nothing
std::int32_t Height(const TIcon& icon);
void SetHeight(TIcon& icon, std::int32_t height);  // read-only: stores nothing

void LoadFromFile(TIcon& icon, const std::string& name);
void LoadFromResource(TIcon& icon, const std::string& name);
// The program's RT_GROUP_ICON resource of that name if there is one, else the file.
void Load(TIcon& icon, const std::string& name);
void SetHandle(TIcon& icon, HICON handle);
void Assign(TIcon& icon, const TIcon& source);

}  // namespace quenkar
