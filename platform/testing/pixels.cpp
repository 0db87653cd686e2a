/*
 * Reads single pixels and writes BMP files, either from the composed screen or from the surface of
 * a window's top-level ancestor. Child windows have their pixels in that shared surface, so their
 * rectangles are first converted to its coordinates. Lookups that fail give kInvalid or false.
 */
#include "platform/testing/pixels.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi32/draw/colors.h"
#include "platform/user32/paint/screen.h"
#include "platform/user32/paint/window_canvas.h"

#include "platform/user32/windows/window_lookup.h"

namespace quenkar::testing {

namespace {

using layer::Surface;

constexpr COLORREF kInvalid = 0xFFFFFFFF;

COLORREF SurfacePixelAt(HWND hwnd, int x, int y, bool client) {
  layer::Window* window = layer::FindWindowObject(hwnd);
  if (!window) return kInvalid;
  const layer::Window* top = layer::TopLevelOf(*window);
  if (!top->surface) return kInvalid;
  const RECT area =
      client ? layer::ClientRectInSurface(*window) : layer::WindowRectInSurface(*window);
  const POINT p{area.left + x, area.top + y};
  // The point must lie in the window and also in the surface, since a child may reach past the
  // edge of its top-level window.
  if (!layer::Contains(area, p) || p.x < 0 || p.y < 0 || p.x >= top->surface->width ||
      p.y >= top->surface->height)
    return kInvalid;
  return layer::PixelToRgb(top->surface->Row(p.y)[p.x]);
}

// Appends the lowest byte first whatever the host's byte order: 0x4D42 in 2 bytes becomes 42 4D.
void PutLE(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back((unsigned char)(value >> (8 * i)));
}

// The area must already lie inside the image, because rows are read without bounds checks. An
// empty area is refused.
bool WriteBitmap(const Surface& image, const RECT& area, const std::string& path) {
  const int w = area.right - area.left, h = area.bottom - area.top;
  if (w <= 0 || h <= 0) return false;
  // Each row is padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
  const std::uint32_t stride = (std::uint32_t(w) * 3 + 3) & ~3u;
  const std::uint32_t imageSize = stride * std::uint32_t(h);
  std::vector<unsigned char> out;
  out.reserve(54 + imageSize);
  PutLE(out, 0x4D42, 2);  // "BM"
  // The headers take 54 bytes, so this is the whole file's size and the pixels start at offset 54.
  PutLE(out, 54 + imageSize, 4);
  PutLE(out, 0, 4);
  PutLE(out, 54, 4);
  PutLE(out, 40, 4);
  PutLE(out, std::uint32_t(w), 4);
  PutLE(out, std::uint32_t(h), 4);  // bottom-up
  PutLE(out, 1, 2);
  PutLE(out, 24, 2);
  PutLE(out, 0, 4);
  PutLE(out, imageSize, 4);
  PutLE(out, 3780, 4);  // 96 dpi
  PutLE(out, 3780, 4);
  PutLE(out, 0, 4);
  PutLE(out, 0, 4);
  // A positive height in the header means the last row is stored first.
  for (int y = h - 1; y >= 0; --y) {
    const std::uint32_t* row = image.Row(area.top + y) + area.left;
    for (int x = 0; x < w; ++x) {
      // Low byte first gives blue, green, red; the pixel's top byte is dropped.
      out.push_back((unsigned char)row[x]);
      out.push_back((unsigned char)(row[x] >> 8));
      out.push_back((unsigned char)(row[x] >> 16));
    }
    for (std::uint32_t pad = std::uint32_t(w) * 3; pad < stride; ++pad) out.push_back(0);
  }
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  return file && std::fwrite(out.data(), 1, out.size(), file.get()) == out.size();
}

}  // namespace

COLORREF ScreenPixel(int x, int y) {
  std::uint32_t pixel = 0;
  return layer::ComposedScreenPixel(x, y, pixel) ? layer::PixelToRgb(pixel) : kInvalid;
}

COLORREF WindowPixel(HWND hwnd, int x, int y) {
  return SurfacePixelAt(hwnd, x, y, false);
}

COLORREF ClientPixel(HWND hwnd, int x, int y) {
  return SurfacePixelAt(hwnd, x, y, true);
}

bool SaveScreenBitmap(const std::string& path) {
  const Surface screen = layer::ComposeScreen();
  return WriteBitmap(screen, {0, 0, screen.width, screen.height}, path);
}

bool SaveWindowBitmap(HWND hwnd, const std::string& path) {
  layer::Window* window = layer::FindWindowObject(hwnd);
  if (!window) return false;
  const layer::Window* top = layer::TopLevelOf(*window);
  if (!top->surface) return false;
  // Clipping to the surface keeps WriteBitmap's unchecked row reads within it.
  const RECT area = layer::Intersection(layer::WindowRectInSurface(*window),
                                        {0, 0, top->surface->width, top->surface->height});
  return WriteBitmap(*top->surface, area, path);
}

}  // namespace quenkar::testing
