// A GDI bitmap with its size and depth, a transparent colour and the monochrome mask built from
// it; it loads, copies, draws opaque or transparent, and saves as a 24-bit bitmap file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/win32.h"

namespace quenkar {

struct TPicture;

struct TBitmap {
  TBitmap() = default;
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap& source);  // Assign

  std::int32_t BitsPerPixel = 0;
  std::int32_t Width = 16;
  std::int32_t Height = 16;
  std::int32_t LoadTransparent = 0;  // 1 loads with LR_LOADTRANSPARENT
  COLORREF TransparentColor = 0;
  HBITMAP MaskHandle = nullptr;  // always the object's own
  HBITMAP Handle = nullptr;
  TPicture* Owner = nullptr;
  std::function<void(TBitmap&)> OnChange;
  // Set while Handle is a bitmap this object made (a load or a copy), which it releases when it
  // lets go of it; a handle given to SetHandle stays its owner's.
  bool OwnsHandle = false;
};

// The getters refresh the fields from the GDI bitmap first; the setters only store.
std::int32_t BitsPerPixel(TBitmap& bitmap);
void SetBitsPerPixel(TBitmap& bitmap, std::int32_t bitsPerPixel);
std::int32_t Width(TBitmap& bitmap);
void SetWidth(TBitmap& bitmap, std::int32_t width);
std::int32_t Height(TBitmap& bitmap);
void SetHeight(TBitmap& bitmap, std::int32_t height);
COLORREF TransparentColor(TBitmap& bitmap);
void SetTransparentColor(TBitmap& bitmap, COLORREF color);
std::int32_t LoadTransparent(const TBitmap& bitmap);
void SetLoadTransparent(TBitmap& bitmap, std::int32_t loadTransparent);
HBITMAP MaskHandle(const TBitmap& bitmap);
// The object takes the mask over and releases the one it replaces.
void SetMaskHandle(TBitmap& bitmap, HBITMAP mask);
HBITMAP Handle(const TBitmap& bitmap);
// Uses a bitmap that stays its owner's; builds the mask (which blackens the transparent colour
// in that bitmap). OnChange does not fire.
void SetHandle(TBitmap& bitmap, HBITMAP handle);

// Size and depth from the GDI bitmap, the transparent colour from its top-left pixel.
void Refresh(TBitmap& bitmap);
// A new mask, white where the bitmap has the transparent colour, which turns black in the
// bitmap. `dc` is the reference device context, 0 for the screen's.
void BuildMask(TBitmap& bitmap, HDC dc);

void LoadFromFile(TBitmap& bitmap, const std::string& name);
void LoadFromResource(TBitmap& bitmap, const std::string& name);
// The program's RT_BITMAP resource of that name if there is one, else the file.
void Load(TBitmap& bitmap, const std::string& name);
// Becomes a copy of `source`, which stays as it was; a null source changes nothing.
void AssignHandle(TBitmap& bitmap, HBITMAP source);
// Becomes a copy of the `part` of `source`.
void AssignHandle(TBitmap& bitmap, HBITMAP source, const RECT& part);
void Assign(TBitmap& bitmap, const TBitmap& source);

void Draw(const TBitmap& bitmap, HDC dc, std::int32_t x, std::int32_t y);
void StretchDraw(const TBitmap& bitmap, HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                 std::int32_t height);
// Through the mask built when the bitmap was loaded or assigned: the target shows where the
// transparent colour was, under the target DC's background colour.
void DrawTransparent(TBitmap& bitmap, HDC dc, std::int32_t x, std::int32_t y);
void StretchDrawTransparent(TBitmap& bitmap, HDC dc, std::int32_t x, std::int32_t y,
                            std::int32_t width, std::int32_t height);

// Writes Width x Height pixels (as the fields stand) as a 24-bit bottom-up bitmap file.
void SaveToFile(const TBitmap& bitmap, const std::string& name);

}  // namespace quenkar
