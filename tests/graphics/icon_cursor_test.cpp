// Icons and cursors: the system defaults, loading from files, sharing, and who releases what.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/cursor.h"
#include "graphics/icon.h"
#include "tests/support/toolkit_test.h"

namespace quenkar {
namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, unsigned value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// A 32-bit icon (type 1) or cursor (type 2) file with one size x size image.
std::string WriteImageFile(const std::string& name, unsigned type, unsigned size, unsigned hotX = 0,
                           unsigned hotY = 0) {
  const unsigned maskRow = ((size + 31) / 32) * 4;
  const unsigned imageBytes = 40 + size * size * 4 + maskRow * size;
  std::vector<std::uint8_t> file;
  Put16(file, 0);
  Put16(file, type);
  Put16(file, 1);
  file.push_back(static_cast<std::uint8_t>(size));
  file.push_back(static_cast<std::uint8_t>(size));
  file.push_back(0);
  file.push_back(0);
  Put16(file, type == 2 ? hotX : 1);
  Put16(file, type == 2 ? hotY : 32);
  Put32(file, imageBytes);
  Put32(file, 22);
  Put32(file, 40);
  Put32(file, size);
  Put32(file, size * 2);
  Put16(file, 1);
  Put16(file, 32);
  for (int i = 0; i < 6; ++i) Put32(file, 0);
  for (unsigned i = 0; i < size * size; ++i) Put32(file, 0xFF3366CC);
  for (unsigned i = 0; i < maskRow * size; ++i) file.push_back(0);
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return path;
}

bool IsLiveImage(HICON image) {
  ICONINFO info{};
  if (!::GetIconInfo(image, &info)) return false;
  if (info.hbmColor) ::DeleteObject(info.hbmColor);
  if (info.hbmMask) ::DeleteObject(info.hbmMask);
  return true;
}

using IconCursorTest = ToolkitTest;

TEST_F(IconCursorTest, DefaultsAreTheSystemImages) {
  TCursor cursor;
  EXPECT_EQ(cursor.Handle, ::LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(cursor.Width, 0);
  EXPECT_EQ(cursor.Height, 0);
  EXPECT_EQ(cursor.HotSpotX, 0);
  EXPECT_EQ(cursor.HotSpotY, 0);
  TIcon icon;
  EXPECT_EQ(icon.Handle, ::LoadIconA(nullptr, IDI_WINLOGO));
  EXPECT_EQ(icon.Width, 0);
  EXPECT_EQ(icon.Height, 0);
}

TEST_F(IconCursorTest, SizeSetters) {
  TIcon icon;
  SetWidth(icon, 40);
  SetHeight(icon, 40);
  EXPECT_EQ(Width(icon), 0);
  EXPECT_EQ(Height(icon), 0);
  TCursor cursor;
  const HCURSOR handle = cursor.Handle;
  SetWidth(cursor, 40);
  EXPECT_EQ(Width(cursor), 40);
  EXPECT_EQ(cursor.Handle, handle);
}

TEST_F(IconCursorTest, LoadingFromFilesReadsSizeAndHotSpot) {
  TIcon icon;
  int iconChanges = 0;
  icon.OnChange = [&](TIcon&) { ++iconChanges; };
  Load(icon, WriteImageFile("quenkar_test_icon.ico", 1, 16));
  ASSERT_NE(icon.Handle, nullptr);
  EXPECT_EQ(icon.Width, 16);
  EXPECT_EQ(icon.Height, 16);
  EXPECT_EQ(iconChanges, 1);

  TCursor cursor;
  Load(cursor, WriteImageFile("quenkar_test_cursor.cur", 2, 32, 5, 7));
  ASSERT_NE(cursor.Handle, nullptr);
  EXPECT_EQ(cursor.Width, 32);
  EXPECT_EQ(cursor.Height, 32);
  EXPECT_EQ(cursor.HotSpotX, 5);
  EXPECT_EQ(cursor.HotSpotY, 7);
}

TEST_F(IconCursorTest, FailedLoadLeavesNothingAndStillNotifies) {
  TCursor cursor;
  int changes = 0;
  cursor.OnChange = [&](TCursor&) { ++changes; };
  Load(cursor, "no such file.cur");
  EXPECT_EQ(cursor.Handle, nullptr);
  EXPECT_EQ(cursor.Width, 0);
  EXPECT_EQ(changes, 1);
}

TEST_F(IconCursorTest, AssignSharesTheHandleAndNotifiesOnlyTheDestination) {
  TCursor source;
  TCursor cursor;
  int sourceChanges = 0;
  int changes = 0;
  source.OnChange = [&](TCursor&) { ++sourceChanges; };
  cursor.OnChange = [&](TCursor&) { ++changes; };
  SetHandle(source, ::LoadCursorA(nullptr, IDC_CROSS));
  sourceChanges = 0;
  cursor = source;
  EXPECT_EQ(cursor.Handle, source.Handle);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sourceChanges, 0);
}

// A loaded image lives as long as any icon object holds it, and no longer.
TEST_F(IconCursorTest, LoadedImagesAreReleasedByTheirLastHolderOnly) {
  const std::string path = WriteImageFile("quenkar_test_shared.ico", 1, 16);
  HICON loaded = nullptr;
  {
    TIcon first;
    LoadFromFile(first, path);
    loaded = first.Handle;
    {
      TIcon second;
      second = first;
      LoadFromFile(first, path);  // replaces first's handle; second still holds the old one
      EXPECT_NE(first.Handle, loaded);
      EXPECT_TRUE(IsLiveImage(loaded));
    }
    EXPECT_FALSE(IsLiveImage(loaded));
    loaded = first.Handle;
  }
  EXPECT_FALSE(IsLiveImage(loaded));
}

TEST_F(IconCursorTest, SystemAndForeignImagesAreNeverReleased) {
  const HICON system = ::LoadIconA(nullptr, IDI_WINLOGO);
  const std::string path = WriteImageFile("quenkar_test_foreign.ico", 1, 16);
  const HICON foreign =
      static_cast<HICON>(::LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
  {
    TIcon icon;
    LoadFromFile(icon, path);
    SetHandle(icon, foreign);
  }
  EXPECT_TRUE(IsLiveImage(system));
  EXPECT_TRUE(IsLiveImage(foreign));
  ::DestroyIcon(foreign);
}

}  // namespace
}  // namespace quenkar
