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
#include "window/create_handle.h"
#include "window/form_properties.h"
#include "window/window.h"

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

constexpr std::size_t kFileHeaderBytes = 22;  // directory header and its one entry

// An icon (type 1) or cursor (type 2) file with one size x size image of `bits` per pixel (32,
// or 1 for a monochrome image).
std::vector<std::uint8_t> ImageFileBytes(unsigned type, unsigned size, unsigned hotX = 0,
                                         unsigned hotY = 0, unsigned bits = 32) {
  const unsigned maskRow = ((size + 31) / 32) * 4;
  const unsigned colourRow = ((size * bits + 31) / 32) * 4;
  const unsigned paletteBytes = bits == 1 ? 8 : 0;
  const unsigned imageBytes = 40 + paletteBytes + colourRow * size + maskRow * size;
  std::vector<std::uint8_t> file;
  Put16(file, 0);
  Put16(file, type);
  Put16(file, 1);
  file.push_back(static_cast<std::uint8_t>(size));
  file.push_back(static_cast<std::uint8_t>(size));
  file.push_back(0);
  file.push_back(0);
  Put16(file, type == 2 ? hotX : 1);
  Put16(file, type == 2 ? hotY : bits);
  Put32(file, imageBytes);
  Put32(file, kFileHeaderBytes);
  Put32(file, 40);
  Put32(file, size);
  Put32(file, size * 2);
  Put16(file, 1);
  Put16(file, bits);
  for (int i = 0; i < 6; ++i) Put32(file, 0);
  if (bits == 1) {
    Put32(file, 0x00000000);
    Put32(file, 0x00FFFFFF);
  }
  for (unsigned i = 0; i < colourRow * size; ++i) file.push_back(bits == 1 ? 0x55 : 0xCC);
  for (unsigned i = 0; i < maskRow * size; ++i) file.push_back(0);
  return file;
}

std::string WriteImageFile(const std::string& name, unsigned type, unsigned size, unsigned hotX = 0,
                           unsigned hotY = 0, unsigned bits = 32) {
  const std::vector<std::uint8_t> file = ImageFileBytes(type, size, hotX, hotY, bits);
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return path;
}

// Registers a one-image RT_GROUP_ICON resource of that name, as the build would embed it.
void AddIconResource(const std::string& name, unsigned size) {
  const std::vector<std::uint8_t> file = ImageFileBytes(1, size);
  const std::vector<BYTE> image(file.begin() + kFileHeaderBytes, file.end());
  std::vector<BYTE> group;
  Put16(group, 0);
  Put16(group, 1);
  Put16(group, 1);
  group.push_back(static_cast<BYTE>(size));
  group.push_back(static_cast<BYTE>(size));
  group.push_back(0);
  group.push_back(0);
  Put16(group, 1);
  Put16(group, 32);
  Put32(group, static_cast<unsigned>(image.size()));
  Put16(group, 1);
  ASSERT_TRUE(testing::AddResource(RT_ICON, MAKEINTRESOURCE(1), image));
  ASSERT_TRUE(testing::AddResource(RT_GROUP_ICON, name.c_str(), group));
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

// Width and height come from the colour bitmap, which a monochrome image lacks.
TEST_F(IconCursorTest, MonochromeCursorHasNoSizeButItsHotSpot) {
  TCursor cursor;
  Load(cursor, WriteImageFile("quenkar_test_mono.cur", 2, 32, 4, 6, 1));
  ASSERT_NE(cursor.Handle, nullptr);
  EXPECT_EQ(cursor.Width, 0);
  EXPECT_EQ(cursor.Height, 0);
  EXPECT_EQ(cursor.HotSpotX, 4);
  EXPECT_EQ(cursor.HotSpotY, 6);
}

// One name: an icon group of the program and a cursor file. The icon takes the resource; the
// cursor looks for a cursor group only and so reads the file.
TEST_F(IconCursorTest, LoadTakesOnlyAResourceOfItsOwnType) {
  const std::string path = WriteImageFile("quenkar_test_named.cur", 2, 32, 5, 7);
  AddIconResource(path, 24);
  TIcon icon;
  Load(icon, path);
  EXPECT_EQ(icon.Width, 24);
  TCursor cursor;
  Load(cursor, path);
  EXPECT_EQ(cursor.Width, 32);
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

// However a loaded handle reaches a second object, it lives until its last holder lets go, and a
// reload releases the handle it replaces once nothing holds it any more.
TEST_F(IconCursorTest, EveryHolderOfALoadedCursorKeepsItAlive) {
  const std::string path = WriteImageFile("quenkar_test_holders.cur", 2, 32, 1, 1);
  struct Case {
    const char* name;
    void (*handOn)(TCursor& from, TCursor& to);
  };
  const Case cases[] = {
      {"Assign", [](TCursor& from, TCursor& to) { to = from; }},
      {"SetHandle", [](TCursor& from, TCursor& to) { SetHandle(to, from.Handle); }},
      {"SetHandle of its own handle",
       [](TCursor& from, TCursor& to) {
         SetHandle(from, from.Handle);
         to = from;
       }},
  };
  for (const Case& c : cases) {
    HCURSOR loaded = nullptr;
    {
      TCursor holder;
      {
        TCursor first;
        LoadFromFile(first, path);
        loaded = first.Handle;
        c.handOn(first, holder);
        LoadFromFile(first, path);
        const HCURSOR reloaded = first.Handle;
        LoadFromFile(first, path);
        EXPECT_FALSE(IsLiveImage(reloaded)) << c.name;  // nobody else held it
      }
      EXPECT_EQ(holder.Handle, loaded) << c.name;
      EXPECT_TRUE(IsLiveImage(loaded)) << c.name;
    }
    EXPECT_FALSE(IsLiveImage(loaded)) << c.name;
  }
}

// The pointer never shows a cursor that has been destroyed: it falls back to the arrow, unless
// another object still holds the cursor shown.
TEST_F(IconCursorTest, TheCursorShownIsNotDestroyedUnderThePointer) {
  const HCURSOR arrow = ::LoadCursorA(nullptr, IDC_ARROW);
  const std::string path = WriteImageFile("quenkar_test_shown.cur", 2, 32, 3, 3);
  TCursor cursor;
  LoadFromFile(cursor, path);
  {
    TCursor other;
    other = cursor;
    ::SetCursor(cursor.Handle);
  }
  EXPECT_EQ(::GetCursor(), cursor.Handle);
  const HCURSOR shown = cursor.Handle;
  LoadFromFile(cursor, path);
  EXPECT_FALSE(IsLiveImage(shown));
  EXPECT_EQ(::GetCursor(), arrow);
}

HICON ShownIcon(HWND window, WPARAM kind) {
  return reinterpret_cast<HICON>(::SendMessageA(window, WM_GETICON, kind, 0));
}

// A window keeps its icon while any object holds it; when the last one lets go, the window is
// left with no icon rather than a destroyed one.
TEST_F(IconCursorTest, AWindowIsNotLeftShowingADestroyedIcon) {
  const std::string path = WriteImageFile("quenkar_test_caption.ico", 1, 16);
  TForm form;
  SetParent(form, nullptr);
  HICON shown = nullptr;
  {
    TIcon icon;
    LoadFromFile(icon, path);
    shown = icon.Handle;
    SetIcon(form, icon);
    ::SendMessageA(form.Handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(shown));
  }
  EXPECT_EQ(ShownIcon(form.Handle, ICON_BIG), shown);
  LoadFromFile(form.Icon, path);
  EXPECT_FALSE(IsLiveImage(shown));
  EXPECT_EQ(ShownIcon(form.Handle, ICON_BIG), nullptr);
  EXPECT_EQ(ShownIcon(form.Handle, ICON_SMALL), nullptr);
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
