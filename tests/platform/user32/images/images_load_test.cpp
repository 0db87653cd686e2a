// LoadImageA from files written to a scratch folder and from registered resources.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/testing.h"
#include "platform/testing/module.h"
#include "tests/platform/user32/images/images_fixture.h"

namespace quenkar::test_support {
namespace {

using image_files::BmpFile;
using image_files::Bytes;
using image_files::DibLayout;
using image_files::IconDib;
using image_files::IconFile;
using image_files::PackRows;

// Writes small BMP, ICO, CUR and PNG-based images, or registers them as resources, loads them
// through LoadImageA and its LoadIconA and LoadCursorA relatives, and inspects the result by size,
// depth, hot spot or pixel. The layout helpers describe a picture, the image_files functions
// encode it, and ScratchFolder holds the file for the length of a test. Tests based on
// ImagesResources share one set of resources that SetUp registers before the test body runs.
// Handles from plain loads are destroyed by the tests, while shared ones are expected to outlive
// that.
HBITMAP LoadBitmapFile(const std::string& path, UINT flags = 0, int cx = 0, int cy = 0) {
  return static_cast<HBITMAP>(
      LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, cx, cy, flags | LR_LOADFROMFILE));
}

// 2 x 2 at 8 bpp; the file's first pixel (bottom left) uses entry 2.
DibLayout EightBitLayout() {
  DibLayout layout;
  layout.bitCount = 8;
  layout.palette = {0x112233, 0x808080, 0x0000FF, 0xC0C0C0};
  // Row 0 is the bottom one, so seen from the top the picture is entries 0, 3 over 2, 1: 0x112233
  // and 0xC0C0C0 above 0x0000FF and 0x808080. The pixel checks in the tests below follow from
  // this.
  layout.pixels = PackRows(
      2, 2, 8, [](int x, int row) { return row == 0 ? (x == 0 ? 2u : 1u) : (x == 0 ? 0u : 3u); });
  return layout;
}

// The byte 0x80 makes the first pixel entry 1 and the second entry 0; the three zero bytes pad the
// row to 4. The caller's two colours decide whether the image counts as black and white.
DibLayout OneBitLayout(std::vector<std::uint32_t> palette) {
  DibLayout layout;
  layout.bitCount = 1;
  layout.width = 2;
  layout.height = 1;
  layout.palette = std::move(palette);
  layout.pixels = image_files::FromBytes({0x80, 0, 0, 0});
  return layout;
}

TEST(ImagesLoad, BitmapFileGivesA32BitBitmapWithTopRowFirst) {
  ScratchFolder folder;
  const Bytes red = image_files::FromBytes(
      {0x42, 0x4D, 0x3A, 0, 0, 0, 0, 0, 0,    0, 0x36, 0, 0, 0, 0x28, 0, 0,    0, 1, 0,
       0,    0,    1,    0, 0, 0, 1, 0, 0x18, 0, 0,    0, 0, 0, 4,    0, 0,    0, 0, 0,
       0,    0,    0,    0, 0, 0, 0, 0, 0,    0, 0,    0, 0, 0, 0,    0, 0xFF, 0});
  HBITMAP bitmap = LoadBitmapFile(folder.Write("red.bmp", red));
  ASSERT_NE(bitmap, nullptr);
  const BITMAP bm = BitmapInfo(bitmap);
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  // A COLORREF has red in its low byte, so this value is pure red.
  EXPECT_EQ(PixelOf(bitmap, 0, 0), 0x000000FFu);
  DeleteObject(bitmap);

  HBITMAP eight = LoadBitmapFile(folder.Write("eight.bmp", BmpFile(EightBitLayout())));
  EXPECT_EQ(PixelOf(eight, 0, 0), RGB(0x11, 0x22, 0x33));  // top left: the file's second row
  EXPECT_EQ(PixelOf(eight, 0, 1), RGB(0, 0, 0xFF));
  DeleteObject(eight);
}

TEST(ImagesLoad, BitmapDepthFollowsTheFileAndTheFlags) {
  ScratchFolder folder;
  const std::string blackWhite =
      folder.Write("bw.bmp", BmpFile(OneBitLayout({0xFFFFFF, 0x000000})));
  const std::string twoColour = folder.Write("rg.bmp", BmpFile(OneBitLayout({0xFF0000, 0x00FF00})));
  const std::string eight = folder.Write("eight.bmp", BmpFile(EightBitLayout()));
  struct Case {
    std::string path;
    UINT flags;
    int bits;
  };
  // Without flags, a 1 bpp file stays at 1 bpp if its table is black and white, whichever comes
  // first; red and green would be lost at that depth, so that file becomes 32 bpp. LR_MONOCHROME
  // forces 1 bpp, and LR_CREATEDIBSECTION keeps the file's 8 bpp.
  for (const Case& c : {Case{blackWhite, 0, 1}, Case{twoColour, 0, 32}, Case{eight, 0, 32},
                        Case{eight, LR_MONOCHROME, 1}, Case{eight, LR_CREATEDIBSECTION, 8}}) {
    HBITMAP bitmap = LoadBitmapFile(c.path, c.flags);
    ASSERT_NE(bitmap, nullptr) << c.path;
    EXPECT_EQ(BitmapInfo(bitmap).bmBitsPixel, c.bits) << c.path << " flags " << c.flags;
    DeleteObject(bitmap);
  }
  // The black-and-white file keeps its colours: entry 0 (white) where the bit is 1... here the
  // first pixel's bit is 1, so it is black.
  HBITMAP bitmap = LoadBitmapFile(blackWhite);
  EXPECT_EQ(PixelOf(bitmap, 0, 0), RGB(0, 0, 0));
  // The second pixel's bit is 0 and entry 0 is white. Ignoring the table's order would swap these
  // two results.
  EXPECT_EQ(PixelOf(bitmap, 1, 0), RGB(255, 255, 255));
  DeleteObject(bitmap);
}

TEST(ImagesLoad, LoadTransparentReplacesTheFirstPixelsColourTableEntry) {
  ScratchFolder folder;
  const std::string path = folder.Write("eight.bmp", BmpFile(EightBitLayout()));
  HBITMAP bitmap = LoadBitmapFile(path, LR_LOADTRANSPARENT);
  EXPECT_EQ(PixelOf(bitmap, 0, 1), GetSysColor(COLOR_WINDOW));  // the bottom-left pixel
  EXPECT_EQ(PixelOf(bitmap, 0, 0), RGB(0x11, 0x22, 0x33));      // top-left is not it
  // Entry 1 is 0x808080 and keeps its colour, because LR_LOADTRANSPARENT touches one entry and
  // grey mapping was not asked for.
  EXPECT_EQ(PixelOf(bitmap, 1, 1), RGB(0x80, 0x80, 0x80));
  DeleteObject(bitmap);

  bitmap = LoadBitmapFile(path, LR_LOADTRANSPARENT | LR_LOADMAP3DCOLORS);
  // With both flags the first pixel's entry becomes the 3-D face colour instead of the window
  // colour.
  EXPECT_EQ(PixelOf(bitmap, 0, 1), GetSysColor(COLOR_3DFACE));
  EXPECT_EQ(PixelOf(bitmap, 1, 1), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(PixelOf(bitmap, 1, 0), GetSysColor(COLOR_3DFACE));  // 192 grey
  DeleteObject(bitmap);

  // Without a colour table nothing changes.
  DibLayout direct;
  direct.width = 1;
  direct.height = 1;
  direct.pixels = image_files::FromBytes({0x01, 0x02, 0x03, 0});
  bitmap = LoadBitmapFile(folder.Write("direct.bmp", BmpFile(direct)), LR_LOADTRANSPARENT);
  // Direct-colour bytes are stored blue, green, red, so 1, 2, 3 reads back as RGB(3, 2, 1).
  EXPECT_EQ(PixelOf(bitmap, 0, 0), RGB(3, 2, 1));
  DeleteObject(bitmap);
}

TEST(ImagesLoad, BitmapIsStretchedToTheGivenSize) {
  ScratchFolder folder;
  // From 2 x 2 to 4 x 6, a source pixel covers 2 columns and 3 rows. (1, 2) is the last corner of
  // the top-left block and (3, 5) that of the bottom-right one.
  HBITMAP bitmap = LoadBitmapFile(folder.Write("eight.bmp", BmpFile(EightBitLayout())), 0, 4, 6);
  const BITMAP bm = BitmapInfo(bitmap);
  EXPECT_EQ(bm.bmWidth, 4);
  EXPECT_EQ(bm.bmHeight, 6);
  EXPECT_EQ(PixelOf(bitmap, 1, 2), RGB(0x11, 0x22, 0x33));
  EXPECT_EQ(PixelOf(bitmap, 3, 5), RGB(0x80, 0x80, 0x80));
  DeleteObject(bitmap);
}

TEST(ImagesLoad, MissingOrDamagedFilesGiveNull) {
  ScratchFolder folder;
  Bytes damaged = BmpFile(EightBitLayout());
  // Dropping a single byte is the smallest possible truncation, so a loader that pads or ignores a
  // short read would be noticed.
  damaged.resize(damaged.size() - 1);
  const std::string damagedPath = folder.Write("damaged.bmp", damaged);
  EXPECT_EQ(LoadBitmapFile(damagedPath), nullptr);
  EXPECT_EQ(LoadBitmapFile((folder.path() / "missing.bmp").string()), nullptr);
  EXPECT_EQ(LoadBitmapFile(folder.path().string()), nullptr);  // a folder
  const std::string pipe = (folder.path() / "pipe.bmp").string();
  // Opening a pipe for reading normally blocks until a writer appears, so a plain open would hang
  // the whole test run instead of failing.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(LoadBitmapFile(pipe), nullptr);  // read without waiting for a writer
  EXPECT_EQ(LoadImageA(nullptr, nullptr, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
  const std::string icon = folder.Write(
      "x.ico",
      IconFile(1, {{IconDib(
                        2, 2, 24, {}, [](int, int) { return 0u; }, [](int, int) { return false; }),
                    2, 2}}));
  // An icon file is refused as a bitmap; the type asked for must match the file's content.
  EXPECT_EQ(LoadBitmapFile(icon), nullptr);
  EXPECT_EQ(LoadImageA(nullptr, damagedPath.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr);
  EXPECT_EQ(LoadImageA(nullptr, icon.c_str(), IMAGE_ENHMETAFILE, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST(ImagesLoad, BackslashesSeparateFolders) {
  ScratchFolder folder;
  // The folder must exist before Write is called: Write creates no folders and does not report a
  // failed open.
  std::filesystem::create_directories(folder.path() / "sub");
  folder.Write("sub/eight.bmp", BmpFile(EightBitLayout()));
  // The path is built with the system's separators first and then rewritten, so the load has to
  // translate them back to find the file.
  std::string path = (folder.path() / "sub" / "eight.bmp").string();
  for (char& c : path)
    if (c == '/') c = '\\';
  HBITMAP bitmap = LoadBitmapFile(path);
  EXPECT_NE(bitmap, nullptr);
  DeleteObject(bitmap);
}

// An image whose every pixel has colour `size`, so the chosen image can be told by its pixels.
Bytes SizedImage(int size) {
  return IconDib(
      size, size, 24, {}, [size](int, int) { return static_cast<std::uint32_t>(size); },
      [](int, int) { return false; });
}

// Measures the colour bitmap and frees both copies that GetIconInfo made. An invalid handle gives
// 0 x 0, and so does a monochrome icon, which has no colour bitmap.
SIZE IconSize(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return {0, 0};
  const BITMAP bm = BitmapInfo(info.hbmColor);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return {bm.bmWidth, bm.bmHeight};
}

TEST(ImagesLoad, IconFileSizeComesFromTheFirstImageTheFlagsOrTheCaller) {
  ScratchFolder folder;
  const std::string path =
      folder.Write("multi.ico", IconFile(1, {{SizedImage(16), 16, 16}, {SizedImage(32), 32, 32}}));
  struct Case {
    int cx, cy;
    UINT flags;
    LONG size;
  };
  // With no size and no flag the first image's size (16) counts; LR_DEFAULTSIZE asks for the
  // system size (32). For 48 and 20 the file has no exact match, so an image must be scaled to the
  // requested size.
  for (const Case& c : {Case{0, 0, 0, 16}, Case{0, 0, LR_DEFAULTSIZE, 32}, Case{48, 48, 0, 48},
                        Case{20, 20, 0, 20}}) {
    HICON icon = static_cast<HICON>(
        LoadImageA(nullptr, path.c_str(), IMAGE_ICON, c.cx, c.cy, c.flags | LR_LOADFROMFILE));
    ASSERT_NE(icon, nullptr);
    const SIZE size = IconSize(icon);
    EXPECT_EQ(size.cx, c.size) << c.cx << " " << c.flags;
    EXPECT_EQ(size.cy, c.size) << c.cx << " " << c.flags;
    EXPECT_TRUE(DestroyIcon(icon));  // file loads are never shared
  }
}

TEST(ImagesLoad, CursorFilesCarryTheirHotSpot) {
  ScratchFolder folder;
  const Bytes mono = IconDib(
      8, 8, 1, {0x000000, 0xFFFFFF}, [](int x, int) { return x % 2u; },
      [](int, int) { return false; });
  const std::string cur = folder.Write("pointer.cur", IconFile(2, {{mono, 8, 8, 3, 6}}));
  const std::string ico = folder.Write("pointer.ico", IconFile(1, {{mono, 8, 8}}));
  struct Case {
    std::string path;
    UINT type;
    DWORD x, y;
    BOOL fIcon;
  };
  // The type asked for decides what the handle is, whatever the file says. A .cur loaded as an
  // icon loses its (3, 6) for the centre 8 / 2 = 4, and an .ico loaded as a cursor has no hot spot
  // of its own and gets the centre too.
  for (const Case& c : {Case{cur, IMAGE_CURSOR, 3, 6, FALSE}, Case{cur, IMAGE_ICON, 4, 4, TRUE},
                        Case{ico, IMAGE_CURSOR, 4, 4, FALSE}}) {
    HICON handle =
        static_cast<HICON>(LoadImageA(nullptr, c.path.c_str(), c.type, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(handle, nullptr) << c.path;
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(handle, &info));
    EXPECT_EQ(info.fIcon, c.fIcon);
    EXPECT_EQ(info.xHotspot, c.x) << c.path;
    EXPECT_EQ(info.yHotspot, c.y) << c.path;
    EXPECT_EQ(info.hbmColor, nullptr);  // a 1-bpp image is monochrome
    // Two stacked halves of 8 rows.
    EXPECT_EQ(BitmapInfo(info.hbmMask).bmHeight, 16);
    DeleteObject(info.hbmMask);
    DestroyCursor(handle);
  }
}

TEST(ImagesLoad, IconFlagsRecolourAndMonochrome) {
  ScratchFolder folder;
  // 2 x 2 at 4 bpp; the bottom-left pixel (the first in the data) uses entry 1.
  std::vector<std::uint32_t> palette(16, 0);
  palette[1] = 0xFF0000;
  palette[2] = 0x00FF00;
  // Here y counts from the top, unlike the rows given to PackRows, so y == 1 is the bottom row and
  // the first one in the stored data.
  const Bytes dib = IconDib(
      2, 2, 4, palette, [](int x, int y) { return y == 1 && x == 0 ? 1u : 2u; },
      [](int, int) { return false; });
  const std::string path = folder.Write("four.ico", IconFile(1, {{dib, 2, 2}}));
  HICON icon = static_cast<HICON>(
      LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_LOADTRANSPARENT));
  ASSERT_NE(icon, nullptr);
  // The fill colour differs from both expected results, so a pixel that was not drawn cannot pass.
  DrawTarget target(2, 2, RGB(1, 2, 3));
  ASSERT_TRUE(DrawIconEx(target.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(target.At(0, 1), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(target.At(1, 1), RGB(0, 255, 0));
  DestroyIcon(icon);

  HICON mono = static_cast<HICON>(
      LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_MONOCHROME));
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(mono, &info));
  EXPECT_EQ(info.hbmColor, nullptr);
  EXPECT_EQ(BitmapInfo(info.hbmMask).bmHeight, 4);
  DeleteObject(info.hbmMask);
  DestroyIcon(mono);
}

TEST(ImagesLoad, PngIconFromAFileBlendsItsAlpha) {
  ScratchFolder folder;
  // The second pixel has alpha 0x80, so white over the black target gives 128 per channel.
  const Bytes png = image_files::PngStream(2, 1, {0xFFFF0000, 0x80FFFFFF});
  const std::string path = folder.Write("alpha.ico", IconFile(1, {{png, 2, 1}}));
  HICON icon =
      static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(icon, nullptr);
  DrawTarget target(2, 1, RGB(0, 0, 0));
  ASSERT_TRUE(DrawIconEx(target.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(target.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(target.At(1, 0), RGB(128, 128, 128));
  DestroyIcon(icon);
}

// A group directory naming RT_ICON (or RT_CURSOR) entries by identifier.
Bytes GroupDirectory(bool icon, const std::vector<std::pair<int, WORD>>& sizesAndIds) {
  // The layout is a three-word header (0, type, count) followed by 14 bytes per entry. Type 1 is
  // for icons and 2 for cursors, and the first four bytes of an entry differ between the two.
  image_files::ByteWriter out;
  out.U16(0);
  out.U16(icon ? 1 : 2);
  out.U16(static_cast<std::uint32_t>(sizesAndIds.size()));
  for (auto [size, id] : sizesAndIds) {
    if (icon) {
      // Icon entries hold width and height as single bytes, then the colour count and a reserved
      // byte.
      out.U8(static_cast<std::uint32_t>(size));
      out.U8(static_cast<std::uint32_t>(size));
      out.U8(0);
      out.U8(0);
    } else {
      out.U16(static_cast<std::uint32_t>(size));
      // Cursor entries use words, and their height counts the XOR and AND halves together, so an
      // 8-pixel cursor says 16.
      out.U16(static_cast<std::uint32_t>(2 * size));
    }
    out.U16(1);
    out.U16(24);
    // The byte size is the same 100 for each entry and does not match the data: 16 x 16 at 24 bpp
    // needs 768 bytes for its colours alone. These tests therefore depend on the length being
    // taken from the resource itself.
    out.U32(100);
    out.U16(id);
  }
  return out.Take();
}

// Converts std::byte to BYTE, since AddResource takes a vector of BYTE.
std::vector<BYTE> AsBytes(const Bytes& bytes) {
  std::vector<BYTE> out;
  for (std::byte b : bytes) out.push_back(static_cast<BYTE>(b));
  return out;
}

// Registers an icon group, a cursor group and a bitmap in the program's module before each test.
// Groups are directories that name their images by identifier, so the images are registered under
// the same numbers. Icon 1 and cursor 1 do not clash, because identifiers are separate for each
// resource type. A failed ASSERT in SetUp keeps the test body from running.
class ImagesResources : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::AddResource(RT_ICON, MAKEINTRESOURCE(1), AsBytes(SizedImage(16))));
    ASSERT_TRUE(testing::AddResource(RT_ICON, MAKEINTRESOURCE(2), AsBytes(SizedImage(32))));
    // Names entry 9, which does not exist: it is skipped.
    ASSERT_TRUE(testing::AddResource(RT_GROUP_ICON, "APP",
                                     AsBytes(GroupDirectory(true, {{48, 9}, {16, 1}, {32, 2}}))));
    image_files::ByteWriter cursor;
    // A cursor resource starts with two words for the hot spot, (5, 2), and the image follows
    // directly.
    cursor.U16(5);
    cursor.U16(2);
    cursor.Append(SizedImage(8));
    ASSERT_TRUE(testing::AddResource(RT_CURSOR, MAKEINTRESOURCE(1), AsBytes(cursor.Take())));
    ASSERT_TRUE(testing::AddResource(RT_GROUP_CURSOR, MAKEINTRESOURCE(300),
                                     AsBytes(GroupDirectory(false, {{8, 1}}))));
    ASSERT_TRUE(
        testing::AddResource(RT_BITMAP, "LOGO", AsBytes(image_files::PackedDib(EightBitLayout()))));
  }
  HINSTANCE module = GetModuleHandleA(nullptr);
};

TEST_F(ImagesResources, IconGroupChoosesAmongItsImages) {
  // The name was registered as "APP", so this also checks that resource names ignore case.
  HICON first =
      static_cast<HICON>(LoadImageA(module, "app", IMAGE_ICON, 0, 0, LR_COPYFROMRESOURCE));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(IconSize(first).cx, 16);  // the first image that exists
  HICON big = static_cast<HICON>(LoadImageA(module, "APP", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  EXPECT_EQ(IconSize(big).cx, 32);
  EXPECT_NE(big, first);
  EXPECT_TRUE(DestroyIcon(first));  // not shared
  EXPECT_TRUE(DestroyIcon(big));
  // The first DestroyIcon really removed the handle, in contrast to the shared icons in the next
  // test.
  EXPECT_FALSE(DestroyIcon(big));
}

TEST_F(ImagesResources, SharedLoadsReturnOneHandleThatSurvivesDestroyIcon) {
  HANDLE a = LoadImageA(module, "APP", IMAGE_ICON, 0, 0, LR_SHARED);
  HANDLE b = LoadImageA(module, "app", IMAGE_ICON, 0, 0, LR_SHARED);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  // DestroyIcon reports success on a shared icon but leaves it in place, which the size check that
  // follows proves.
  EXPECT_TRUE(DestroyIcon(static_cast<HICON>(a)));
  EXPECT_EQ(IconSize(static_cast<HICON>(a)).cx, 16);
  // LoadIconA asks for the system size, so it picks the 32-pixel image and not the 16-pixel one
  // behind the shared handle above.
  HICON viaLoadIcon = LoadIconA(module, "APP");
  EXPECT_EQ(viaLoadIcon, LoadIconA(module, "app"));
  EXPECT_EQ(IconSize(viaLoadIcon).cx, 32);  // the system icon size
  EXPECT_TRUE(DestroyIcon(viaLoadIcon));
  EXPECT_EQ(IconSize(viaLoadIcon).cx, 32);
}

TEST_F(ImagesResources, CursorGroupGivesTheResourceHotSpot) {
  HCURSOR cursor = static_cast<HCURSOR>(LoadImageA(module, "#300", IMAGE_CURSOR, 0, 0, 0));
  ASSERT_NE(cursor, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(cursor, &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 5u);
  EXPECT_EQ(info.yHotspot, 2u);
  EXPECT_EQ(BitmapInfo(info.hbmColor).bmWidth, 8);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  // A name of "#300" means identifier 300. LoadCursorA shares its result, so both spellings must
  // give one handle, and neither is destroyed here.
  EXPECT_EQ(LoadCursorA(module, MAKEINTRESOURCE(300)), LoadCursorA(module, "#300"));
  DestroyCursor(cursor);
}

TEST_F(ImagesResources, TypesAreDistinct) {
  EXPECT_EQ(LoadImageA(module, "APP", IMAGE_CURSOR, 0, 0, 0), nullptr);
  // Identifier 1 exists as a single image, but IMAGE_ICON looks for a group.
  EXPECT_EQ(LoadImageA(module, MAKEINTRESOURCE(1), IMAGE_ICON, 0, 0, 0), nullptr);  // bare RT_ICON
  EXPECT_EQ(LoadImageA(module, "LOGO", IMAGE_ICON, 0, 0, 0), nullptr);
  EXPECT_EQ(LoadImageA(module, "NONE", IMAGE_BITMAP, 0, 0, 0), nullptr);
  EXPECT_EQ(LoadImageA(reinterpret_cast<HINSTANCE>(0x1234000), "APP", IMAGE_ICON, 0, 0, 0),
            nullptr);
}

TEST_F(ImagesResources, BitmapResourceIsAPackedDib) {
  HBITMAP bitmap =
      static_cast<HBITMAP>(LoadImageA(module, "logo", IMAGE_BITMAP, 0, 0, LR_COPYFROMRESOURCE));
  ASSERT_NE(bitmap, nullptr);
  // The bottom-left pixel uses entry 2, 0x0000FF, as in the file tests.
  EXPECT_EQ(PixelOf(bitmap, 0, 1), RGB(0, 0, 0xFF));
  EXPECT_TRUE(DeleteObject(bitmap));
  HBITMAP shared = static_cast<HBITMAP>(LoadImageA(module, "LOGO", IMAGE_BITMAP, 0, 0, LR_SHARED));
  EXPECT_EQ(shared, LoadImageA(module, "LOGO", IMAGE_BITMAP, 0, 0, LR_SHARED));
  // DeleteObject must not remove a shared bitmap, so its return value is left alone and the pixel
  // is read again afterwards.
  DeleteObject(shared);
  EXPECT_EQ(PixelOf(shared, 0, 1), RGB(0, 0, 0xFF));  // still there
}

}  // namespace
}  // namespace quenkar::test_support
