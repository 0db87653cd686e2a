// A cursor handle with its size and hot spot; starts as the system arrow.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "graphics/image_handle.h"
#include "platform/win32.h"

namespace quenkar {

struct TPicture;

struct TCursor {
  TCursor();
  TCursor(const TCursor&) = delete;
  TCursor& operator=(const TCursor& source);  // Assign

  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t HotSpotX = 0;
  std::int32_t HotSpotY = 0;
  TPicture* Owner = nullptr;
  HCURSOR Handle = nullptr;
  std::function<void(TCursor&)> OnChange;
  LoadedImage Loaded;  // set while Handle is a cursor a toolkit object loaded
};

std::int32_t Width(const TCursor& cursor);
void SetWidth(TCursor& cursor, std::int32_t width);
std::int32_t Height(const TCursor& cursor);
void SetHeight(TCursor& cursor, std::int32_t height);
std::int32_t HotSpotX(const TCursor& cursor);
void SetHotSpotX(TCursor& cursor, std::int32_t x);
std::int32_t HotSpotY(const TCursor& cursor);
void SetHotSpotY(TCursor& cursor, std::int32_t y);

void LoadFromFile(TCursor& cursor, const std::string& name);
void LoadFromResource(TCursor& cursor, const std::string& name);
// The program's RT_GROUP_CURSOR resource of that name if there is one, else the file.
void Load(TCursor& cursor, const std::string& name);
void SetHandle(TCursor& cursor, HCURSOR handle);
void Assign(TCursor& cursor, const TCursor& source);

}  // namespace quenkar
