/*
 * Keeps a GDI bitmap, its cached size and transparent colour, and a monochrome mask in step, and
 * loads, copies, draws and saves the picture. Loading and copying both end in TakeMadeBitmap,
 * which takes ownership of the new handle; SetHandle only borrows one and does not call OnChange.
 * Either way Refresh must run before BuildMask, because it reads the transparent colour that the
 * mask is made from. BuildMask also turns the transparent pixels of the bitmap itself black, and
 * transparent drawing relies on that.
 */
#include "graphics/bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace quenkar {
namespace {

// A memory device context with one bitmap selected, for the length of a scope.
class SelectedBitmap {
 public:
  // A null reference gives a context compatible with the screen. If the selection fails, as with a
  // null bitmap, previous_ stays null and there is nothing to put back.
  SelectedBitmap(HDC reference, HBITMAP bitmap) : dc_(::CreateCompatibleDC(reference)) {
    if (dc_) previous_ = ::SelectObject(dc_, bitmap);
  }
  // The bitmap has to leave the context first: GDI will not delete a bitmap that is still
  // selected, nor select it into a second context.
  ~SelectedBitmap() {
    if (previous_) ::SelectObject(dc_, previous_);
    if (dc_) ::DeleteDC(dc_);
  }
  SelectedBitmap(const SelectedBitmap&) = delete;
  SelectedBitmap& operator=(const SelectedBitmap&) = delete;

  HDC dc() const { return dc_; }
  void Select(HBITMAP bitmap) const { ::SelectObject(dc_, bitmap); }

 private:
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

BITMAP Describe(HBITMAP handle) {
  // Zeroed first, so a null handle reads as 0 x 0.
  BITMAP info{};
  ::GetObjectA(handle, sizeof(BITMAP), &info);
  return info;
}

void ReplaceMask(TBitmap& bitmap, HBITMAP mask) {
  if (bitmap.MaskHandle && bitmap.MaskHandle != mask) ::DeleteObject(bitmap.MaskHandle);
  bitmap.MaskHandle = mask;
}

// The bitmap lets go of its handle, releasing it when it made it.
void ReleaseHandle(TBitmap& bitmap) {
  if (bitmap.OwnsHandle && bitmap.Handle) ::DeleteObject(bitmap.Handle);
  bitmap.Handle = nullptr;
  bitmap.OwnsHandle = false;
}

void TakeHandle(TBitmap& bitmap, HBITMAP handle, bool owns) {
  if (handle == bitmap.Handle) {
    // Releasing here would delete the very handle being stored. Ownership can be gained on this
    // path but not lost, so passing the object's own made bitmap to SetHandle does not leak it.
    bitmap.OwnsHandle = bitmap.OwnsHandle || owns;
    return;
  }
  ReleaseHandle(bitmap);
  bitmap.Handle = handle;
  bitmap.OwnsHandle = owns && handle;
}

// A bitmap the object made: its fields and mask follow it, and the listener hears of it.
void TakeMadeBitmap(TBitmap& bitmap, HBITMAP made) {
  // A failed load arrives as null: the old bitmap is released if owned, the size becomes 0 x 0,
  // the mask goes, and OnChange is still called.
  TakeHandle(bitmap, made, true);
  Refresh(bitmap);
  BuildMask(bitmap, nullptr);
  if (bitmap.OnChange) bitmap.OnChange(bitmap);
}

constexpr long long kFileHeaderBytes = 54;

// Rows are padded to four bytes: width 5 gives 15 bytes, rounded up to 16; width 4 gives 12 and
// stays.
long long RowBytes(long long width) {
  return (width * 3 + 3) / 4 * 4;
}

// Writes the low byte first and moves the caller's pointer on, so 0x4D42 becomes 0x42, 0x4D.
void Put(BYTE*& at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) *at++ = static_cast<BYTE>(value >> (8 * i));
}

// The file header and the BITMAPINFOHEADER of a 24-bit bottom-up file.
void WriteFileHeader(BYTE* at, std::int32_t width, std::int32_t height, std::uint32_t imageBytes) {
  Put(at, 0x4D42, 2);  // "BM"
  Put(at, std::uint32_t(kFileHeaderBytes) + imageBytes, 4);
  Put(at, 0, 4);
  Put(at, std::uint32_t(kFileHeaderBytes), 4);
  Put(at, 40, 4);
  Put(at, std::uint32_t(width), 4);
  Put(at, std::uint32_t(height), 4);
  Put(at, 1, 2);
  Put(at, 24, 2);
  Put(at, BI_RGB, 4);
  Put(at, imageBytes, 4);
  for (int i = 0; i < 4; ++i) Put(at, 0, 4);  // resolutions and colour counts
}

// The bitmap's rows, bottom row first, as a 24-bit bottom-up DIB has them: one GetDIBits call.
void ReadBottomUpRows(HDC reference, HBITMAP handle, const BITMAP& info, BYTE* out) {
  BITMAPINFO request{};
  request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  request.bmiHeader.biWidth = info.bmWidth;
  request.bmiHeader.biHeight = info.bmHeight;
  request.bmiHeader.biPlanes = 1;
  request.bmiHeader.biBitCount = 24;
  request.bmiHeader.biCompression = BI_RGB;
  ::GetDIBits(reference, handle, 0, UINT(info.bmHeight), out, &request, DIB_RGB_COLORS);
}

// Width x height pixels from the top-left of the bitmap into the file's rows, bottom row first.
// Pixels outside the bitmap are white, the bytes GetPixel's CLR_INVALID would give.
void ReadFileRows(HBITMAP handle, long long width, long long height, BYTE* out) {
  HDC reference = ::CreateCompatibleDC(nullptr);
  const BITMAP info = Describe(handle);
  const long long stride = RowBytes(width);
  // The sizes differ when SetWidth or SetHeight changed the fields, since those leave the pixels
  // alone.
  if (info.bmWidth == width && info.bmHeight == height) {
    ReadBottomUpRows(reference, handle, info, out);
  } else {
    const long long ownStride = RowBytes(info.bmWidth);
    std::vector<BYTE> own(std::size_t(ownStride * info.bmHeight));
    ReadBottomUpRows(reference, handle, info, own.data());
    const long long shared = std::min<long long>(width, info.bmWidth) * 3;
    for (long long row = 0; row < height; ++row) {
      BYTE* to = out + stride * row;
      std::fill(to, to + width * 3, BYTE{0xFF});
      // With a bitmap 2 rows high saved as 3, file row 0 has y = 2 and stays white, row 1 takes
      // own row 0, and row 2 takes own row 1.
      const long long y = height - 1 - row;  // counted from the top
      if (y < info.bmHeight)
        std::memcpy(to, own.data() + ownStride * (info.bmHeight - 1 - y), std::size_t(shared));
    }
  }
  ::DeleteDC(reference);
}

UINT ExtraLoadFlags(const TBitmap& bitmap) {
  return bitmap.LoadTransparent ? LR_LOADTRANSPARENT : 0;
}

// The mask ANDed onto the target, then the bitmap, whose transparent pixels are black, ORed.
void MaskedBlit(TBitmap& bitmap, HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                std::int32_t height, const BITMAP& size) {
  if (!bitmap.MaskHandle) BuildMask(bitmap, dc);
  // The mask is 1 where transparent, so AND keeps the target there and blackens the rest for the
  // OR to fill. GDI expands a monochrome source with the target's text colour for 0 and its
  // background colour for 1, so this needs dc to have black text on a white background.
  const SelectedBitmap memory(dc, bitmap.MaskHandle);
  ::StretchBlt(dc, x, y, width, height, memory.dc(), 0, 0, size.bmWidth, size.bmHeight, SRCAND);
  memory.Select(bitmap.Handle);
  ::StretchBlt(dc, x, y, width, height, memory.dc(), 0, 0, size.bmWidth, size.bmHeight, SRCPAINT);
}

}  // namespace

TBitmap::~TBitmap() {
  ReleaseHandle(*this);
  ReplaceMask(*this, nullptr);
}

TBitmap& TBitmap::operator=(const TBitmap& source) {
  Assign(*this, source);
  return *this;
}

std::int32_t BitsPerPixel(TBitmap& bitmap) {
  Refresh(bitmap);
  return bitmap.BitsPerPixel;
}
void SetBitsPerPixel(TBitmap& bitmap, std::int32_t bitsPerPixel) {
  bitmap.BitsPerPixel = bitsPerPixel;
}
std::int32_t Width(TBitmap& bitmap) {
  Refresh(bitmap);
  return bitmap.Width;
}
// Changes only the field. SaveToFile takes the picture's width from it, cropping or adding white,
// until a Refresh sets it back to the bitmap's own.
void SetWidth(TBitmap& bitmap, std::int32_t width) {
  bitmap.Width = width;
}
std::int32_t Height(TBitmap& bitmap) {
  Refresh(bitmap);
  return bitmap.Height;
}
void SetHeight(TBitmap& bitmap, std::int32_t height) {
  bitmap.Height = height;
}
COLORREF TransparentColor(TBitmap& bitmap) {
  Refresh(bitmap);
  return bitmap.TransparentColor;
}
// Leaves the existing mask as it is; the colour is used at the next BuildMask, unless a Refresh
// replaces it first.
void SetTransparentColor(TBitmap& bitmap, COLORREF color) {
  bitmap.TransparentColor = color;
}
std::int32_t LoadTransparent(const TBitmap& bitmap) {
  return bitmap.LoadTransparent;
}
void SetLoadTransparent(TBitmap& bitmap, std::int32_t loadTransparent) {
  bitmap.LoadTransparent = loadTransparent;
}
HBITMAP MaskHandle(const TBitmap& bitmap) {
  return bitmap.MaskHandle;
}
void SetMaskHandle(TBitmap& bitmap, HBITMAP mask) {
  ReplaceMask(bitmap, mask);
}
HBITMAP Handle(const TBitmap& bitmap) {
  return bitmap.Handle;
}

// The handle stays the caller's to delete and must outlive its use here, yet its pixels are still
// changed by BuildMask.
void SetHandle(TBitmap& bitmap, HBITMAP handle) {
  TakeHandle(bitmap, handle, false);
  Refresh(bitmap);
  BuildMask(bitmap, nullptr);
}

void Refresh(TBitmap& bitmap) {
  const BITMAP info = Describe(bitmap.Handle);
  bitmap.BitsPerPixel = info.bmBitsPixel;
  bitmap.Width = info.bmWidth;
  bitmap.Height = info.bmHeight;
  const SelectedBitmap memory(nullptr, bitmap.Handle);
  // The top-left pixel sets the colour. After BuildMask that pixel is black, so later calls report
  // black.
  bitmap.TransparentColor = ::GetPixel(memory.dc(), 0, 0);
}

void BuildMask(TBitmap& bitmap, HDC dc) {
  if (!bitmap.Handle) {  // no bitmap, no mask
    ReplaceMask(bitmap, nullptr);
    return;
  }
  HDC screen = dc ? nullptr : ::GetDC(nullptr);
  const BITMAP info = Describe(bitmap.Handle);
  HBITMAP mask = ::CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr);
  {
    const SelectedBitmap image(dc ? dc : screen, bitmap.Handle);
    const SelectedBitmap masked(dc ? dc : screen, mask);
    if (screen) ::ReleaseDC(nullptr, screen);
    // Colour to monochrome against the background colour: white where the transparent colour
    // is. Back into the bitmap with XOR, white expanding to that colour, which turns it black.
    ::SetBkColor(image.dc(), bitmap.TransparentColor);
    ::BitBlt(masked.dc(), 0, 0, info.bmWidth, info.bmHeight, image.dc(), 0, 0, SRCCOPY);
    ::BitBlt(image.dc(), 0, 0, info.bmWidth, info.bmHeight, masked.dc(), 0, 0, SRCINVERT);
  }
  // Both memory contexts are gone by now, so the mask is free to be selected for drawing.
  ReplaceMask(bitmap, mask);
}

void LoadFromFile(TBitmap& bitmap, const std::string& name) {
  TakeMadeBitmap(bitmap,
                 static_cast<HBITMAP>(::LoadImageA(nullptr, name.c_str(), IMAGE_BITMAP, 0, 0,
                                                   LR_LOADFROMFILE | ExtraLoadFlags(bitmap))));
}

void LoadFromResource(TBitmap& bitmap, const std::string& name) {
  TakeMadeBitmap(bitmap, static_cast<HBITMAP>(
                             ::LoadImageA(::GetModuleHandleA(nullptr), name.c_str(), IMAGE_BITMAP,
                                          0, 0, LR_COPYFROMRESOURCE | ExtraLoadFlags(bitmap))));
}

void Load(TBitmap& bitmap, const std::string& name) {
  if (::FindResourceA(::GetModuleHandleA(nullptr), name.c_str(), RT_BITMAP)) {
    LoadFromResource(bitmap, name);
  } else {
    LoadFromFile(bitmap, name);
  }
}

void AssignHandle(TBitmap& bitmap, HBITMAP source) {
  const BITMAP info = Describe(source);
  AssignHandle(bitmap, source, RECT{0, 0, info.bmWidth, info.bmHeight});
}

void AssignHandle(TBitmap& bitmap, HBITMAP source, const RECT& part) {
  if (!source) return;
  BITMAP info = Describe(source);
  // The part that lies inside the source.
  const RECT copied{std::max(part.left, LONG{0}), std::max(part.top, LONG{0}),
                    std::min(part.right, info.bmWidth), std::min(part.bottom, info.bmHeight)};
  // A part wholly outside gives a negative difference, held at 0: left 40 in a source 32 wide
  // gives 32 - 40 = -8.
  info.bmWidth = std::max(copied.right - copied.left, LONG{0});
  info.bmHeight = std::max(copied.bottom - copied.top, LONG{0});
  // For a DIB section bmBits points at the pixels, and CreateBitmapIndirect would fill the copy
  // from their start; the BitBlt below does the copying instead.
  info.bmBits = nullptr;
  HBITMAP copy = ::CreateBitmapIndirect(&info);
  {
    const SelectedBitmap from(nullptr, source);
    const SelectedBitmap to(nullptr, copy);
    ::BitBlt(to.dc(), 0, 0, info.bmWidth, info.bmHeight, from.dc(), copied.left, copied.top,
             SRCCOPY);
  }
  // The copy is complete before the old bitmap is released, so source may be the object's own
  // handle. The scope above has also deselected the copy, which Refresh needs in order to select
  // it again.
  TakeMadeBitmap(bitmap, copy);
}

void Assign(TBitmap& bitmap, const TBitmap& source) {
  // An empty source leaves the target as it is, rather than clearing it.
  if (source.Handle) AssignHandle(bitmap, source.Handle);
}

void Draw(const TBitmap& bitmap, HDC dc, std::int32_t x, std::int32_t y) {
  const SelectedBitmap memory(dc, bitmap.Handle);
  // The size comes from the handle, so values stored by SetWidth and SetHeight do not affect
  // drawing.
  const BITMAP info = Describe(bitmap.Handle);
  ::BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory.dc(), 0, 0, SRCCOPY);
}

void StretchDraw(const TBitmap& bitmap, HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                 std::int32_t height) {
  const SelectedBitmap memory(dc, bitmap.Handle);
  const BITMAP info = Describe(bitmap.Handle);
  ::StretchBlt(dc, x, y, width, height, memory.dc(), 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
}

void DrawTransparent(TBitmap& bitmap, HDC dc, std::int32_t x, std::int32_t y) {
  const BITMAP info = Describe(bitmap.Handle);
  MaskedBlit(bitmap, dc, x, y, info.bmWidth, info.bmHeight, info);
}

void StretchDrawTransparent(TBitmap& bitmap, HDC dc, std::int32_t x, std::int32_t y,
                            std::int32_t width, std::int32_t height) {
  MaskedBlit(bitmap, dc, x, y, width, height, Describe(bitmap.Handle));
}

void SaveToFile(const TBitmap& bitmap, const std::string& name) {
  if (!bitmap.Handle) return;
  const long long width = std::max(bitmap.Width, 0), height = std::max(bitmap.Height, 0);
  const long long imageBytes = RowBytes(width) * height;
  if (kFileHeaderBytes + imageBytes > 0xFFFFFFFFll) return;  // sizes a file header cannot hold
  std::vector<BYTE> file;
  try {
    file.resize(std::size_t(kFileHeaderBytes + imageBytes));
    ReadFileRows(bitmap.Handle, width, height, file.data() + kFileHeaderBytes);
  } catch (const std::bad_alloc&) {
    return;
  }
  WriteFileHeader(file.data(), bitmap.Width, bitmap.Height, std::uint32_t(imageBytes));
  // Opened only once all the bytes are ready, so running out of memory leaves an existing file
  // untouched.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(name.c_str(), "wb"), std::fclose);
  if (out) std::fwrite(file.data(), 1, file.size(), out.get());
}

}  // namespace quenkar
