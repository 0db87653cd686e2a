// Fixtures for the icon, cursor and image-loading tests: a memory DC to draw icons on, bitmaps
// from pixel rows, and a scratch folder for image files.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/win32.h"
#include "tests/support/image_files.h"
#include "tests/support/memory_canvas.h"

namespace quenkar::test_support {

using DrawTarget = quenkar::test_support::MemoryCanvas;

// A 32-bpp bitmap of 0xAARRGGBB pixels, top row first.
inline HBITMAP ColorBitmap(int w, int h, const std::vector<std::uint32_t>& pixels) {
  std::vector<BYTE> bits;
  for (std::uint32_t p : pixels)
    for (int i = 0; i < 4; ++i) bits.push_back(static_cast<BYTE>(p >> (8 * i)));
  return CreateBitmap(w, h, 1, 32, bits.data());
}

// A monochrome bitmap from rows of '#' (1) and '.' (0).
inline HBITMAP MaskBitmap(const std::vector<std::string>& rows) {
  const int w = static_cast<int>(rows.at(0).size()), h = static_cast<int>(rows.size());
  const int stride = (w + 15) / 16 * 2;
  std::vector<BYTE> bits(std::size_t(stride) * std::size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (rows[std::size_t(y)][std::size_t(x)] == '#')
        bits[std::size_t(y * stride + x / 8)] |= static_cast<BYTE>(0x80 >> (x % 8));
  return CreateBitmap(w, h, 1, 1, bits.data());
}

// Pixel (x, y) of a bitmap that no DC holds.
inline COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  const COLORREF color = GetPixel(dc, x, y);
  SelectObject(dc, previous);
  DeleteDC(dc);
  return color;
}

inline BITMAP BitmapInfo(HBITMAP h) {
  BITMAP bm{};
  GetObjectA(h, sizeof bm, &bm);
  return bm;
}

// A fresh folder under the system's temporary directory, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("quenkar-images-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Writes `bytes` to `name` inside the folder and returns the full path.
  std::string Write(const std::string& name, const image_files::Bytes& bytes) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quenkar::test_support
