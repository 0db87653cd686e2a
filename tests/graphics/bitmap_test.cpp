// Bitmaps and pictures: loads with their mask, opaque and transparent draws on known pixels, who
// releases which handle, and the 24-bit files SaveToFile writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/canvas.h"
#include "graphics/picture.h"
#include "tests/platform/user32/images/images_fixture.h"
#include "tests/support/image_files.h"
#include "tests/support/memory_canvas.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

using image_files::BmpFile;
using image_files::Bytes;
using image_files::DibLayout;
using image_files::PackRows;
using test_support::ColorBitmap;
using test_support::MemoryCanvas;
using test_support::PixelOf;
using test_support::ScratchFolder;

constexpr COLORREF kMagenta = RGB(255, 0, 255), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);
// COLORREF keeps red in the low byte, so kBackdrop is red 0x99, green 0x66, blue 0x33. The pixel
// and palette values given to DibLayout run the other way, 0xRRGGBB.
constexpr COLORREF kWhite = RGB(255, 255, 255), kBackdrop = 0x00336699;

// The 2 x 2 bitmap of the worked example, top row magenta and red, bottom row magenta and green,
// as a 24-bit file (rows bottom-up, B G R bytes).
Bytes TwoByTwoFile() {
  DibLayout layout;
  // fileRow counts from the bottom: fileRow 0 puts green at the bottom right and fileRow 1 puts
  // red at the top right.
  layout.pixels = PackRows(2, 2, 24, [](int x, int fileRow) -> std::uint32_t {
    if (x == 0) return 0xFF00FF;
    return fileRow == 0 ? 0x00FF00 : 0xFF0000;
  });
  return BmpFile(layout);
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// which then fails the comparison with a header.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Low byte first, as BMP headers store integers: 86 becomes 56 00 00 00 in hex.
std::string Le32(std::uint32_t v) {
  return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

// The 54-byte header SaveToFile writes for w x h pixels with `image` bytes of rows.
std::string Header(std::uint32_t w, std::uint32_t h, std::uint32_t image) {
  // The explicit length 4 keeps the zero bytes of the plane and bit counts, where a plain literal
  // would end at the first one. For 5 x 2 pixels `image` is 32, so the file size field holds 86.
  return "BM" + Le32(54 + image) + Le32(0) + Le32(54) + Le32(40) + Le32(w) + Le32(h) +
         std::string("\x01\x00\x18\x00", 4) + Le32(0) + Le32(image) + std::string(16, '\0');
}

class BitmapTest : public ToolkitTest {
 protected:
  // Builds a path inside the scratch folder and creates nothing, so a test can also check that no
  // file appeared there.
  std::string Saved(const std::string& name) { return (folder.path() / name).string(); }
  ScratchFolder folder;
};

TEST_F(BitmapTest, ANewBitmapHasNoGdiBitmapAndReadsZeroSize) {
  TBitmap bitmap;
  // The field and the getter differ here: the Width field starts at 16, while Width(bitmap)
  // answers for the GDI bitmap and gives 0 without one.
  EXPECT_EQ(bitmap.Width, 16);
  EXPECT_EQ(Handle(bitmap), nullptr);
  EXPECT_EQ(Width(bitmap), 0);
  EXPECT_EQ(Height(bitmap), 0);
  EXPECT_EQ(BitsPerPixel(bitmap), 0);
  EXPECT_EQ(MaskHandle(bitmap), nullptr);
}

TEST_F(BitmapTest, ALoadMasksTheTopLeftColourAndTurnsItBlack) {
  TBitmap bitmap;
  int changes = 0;
  // Adds 1 when the listener is handed this very bitmap and 0 for another object, so the count
  // checks the argument as well as the number of calls.
  bitmap.OnChange = [&](TBitmap& changed) { changes += &changed == &bitmap; };
  LoadFromFile(bitmap, folder.Write("two.bmp", TwoByTwoFile()));
  EXPECT_EQ(changes, 1);
  ASSERT_NE(Handle(bitmap), nullptr);
  EXPECT_EQ(bitmap.TransparentColor, kMagenta);
  EXPECT_EQ(bitmap.BitsPerPixel, 32);
  EXPECT_EQ(bitmap.Width, 2);
  // Magenta is the top-left colour, so column 0 turns black here and white in the mask. Red and
  // green keep their colour and get a black mask. A transparent draw needs this pair: AND with the
  // mask, then add the colours.
  const COLORREF pixels[2][2] = {{0, kRed}, {0, kGreen}};
  const COLORREF mask[2][2] = {{kWhite, 0}, {kWhite, 0}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      EXPECT_EQ(PixelOf(bitmap.Handle, x, y), pixels[y][x]) << x << "," << y;
      EXPECT_EQ(PixelOf(bitmap.MaskHandle, x, y), mask[y][x]) << x << "," << y;
    }
  // The getter reads the top-left pixel again, which is black now.
  EXPECT_EQ(TransparentColor(bitmap), 0u);
}

TEST_F(BitmapTest, DrawsOpaqueTransparentAndStretchedOnKnownPixels) {
  TBitmap bitmap;
  LoadFromFile(bitmap, folder.Write("two.bmp", TwoByTwoFile()));
  MemoryCanvas target(40, 40, kBackdrop);
  // The opaque draw ignores the mask, so the former magenta pixels arrive as black rather than
  // leaving the backdrop.
  Draw(bitmap, target.dc(), 10, 20);
  EXPECT_EQ(target.At(10, 20), 0u);
  EXPECT_EQ(target.At(11, 20), kRed);
  EXPECT_EQ(target.At(11, 21), kGreen);
  EXPECT_EQ(target.At(12, 20), kBackdrop);

  // Through the mask built at load, whatever TransparentColor says now.
  target.Fill(kBackdrop);
  DrawTransparent(bitmap, target.dc(), 10, 20);
  EXPECT_EQ(target.At(10, 20), kBackdrop);
  EXPECT_EQ(target.At(10, 21), kBackdrop);
  EXPECT_EQ(target.At(11, 20), kRed);
  EXPECT_EQ(target.At(11, 21), kGreen);

  target.Fill(kBackdrop);
  // Doubling to 4 x 4 gives each source pixel a 2 x 2 block: target (3, 1) comes from source (1,
  // 0) and target (3, 3) from source (1, 1). The pixel at (4, 4) lies just outside.
  StretchDraw(bitmap, target.dc(), 0, 0, 4, 4);
  EXPECT_EQ(target.At(1, 1), 0u);
  EXPECT_EQ(target.At(3, 1), kRed);
  EXPECT_EQ(target.At(3, 3), kGreen);
  EXPECT_EQ(target.At(4, 4), kBackdrop);

  target.Fill(kBackdrop);
  // The mask has to be stretched along with the colours: (1, 3) falls in the block of source (0,
  // 1), which is transparent, and (2, 0) in the block of the red pixel.
  StretchDrawTransparent(bitmap, target.dc(), 0, 0, 4, 4);
  EXPECT_EQ(target.At(1, 3), kBackdrop);
  EXPECT_EQ(target.At(2, 0), kRed);
  EXPECT_EQ(target.At(3, 2), kGreen);

  // The AND step takes the target DC's background colour under the transparent pixels.
  target.Fill(kBackdrop);
  ::SetBkColor(target.dc(), 0x00C8D0D4);
  DrawTransparent(bitmap, target.dc(), 10, 20);
  // Worked by byte: 0x33 & 0xC8 is 0, 0x66 & 0xD0 is 0x40 and 0x99 & 0xD4 is 0x90, giving
  // 0x00004090. A white background has all bits set and would leave the backdrop unchanged.
  EXPECT_EQ(target.At(10, 20), kBackdrop & 0x00C8D0D4);
}

TEST_F(BitmapTest, TheCanvasDrawsBitmapsOnItsWindow) {
  TForm form;
  SetParent(form, nullptr);
  SetVisible(form, TRUE);
  ::UpdateWindow(form.Handle);
  SetColor(form.Canvas.Brush, kBackdrop);
  // Filled after the window is shown and updated, so a pending first paint cannot wipe the
  // backdrop that the transparent pixel at (5, 5) must show.
  FillRect(form.Canvas, RECT{0, 0, 50, 50});
  TBitmap bitmap;
  LoadFromFile(bitmap, folder.Write("two.bmp", TwoByTwoFile()));
  Draw(form.Canvas, 1, 1, bitmap);
  // The offset keeps the two draws apart: the opaque one covers (1, 1) to (2, 2), this one (5, 5)
  // to (6, 6).
  DrawTransparent(form.Canvas, 5, 5, bitmap);
  EXPECT_EQ(testing::ClientPixel(form.Handle, 1, 1), 0u);
  EXPECT_EQ(testing::ClientPixel(form.Handle, 2, 2), kGreen);
  EXPECT_EQ(testing::ClientPixel(form.Handle, 5, 5), kBackdrop);
  EXPECT_EQ(testing::ClientPixel(form.Handle, 6, 5), kRed);
}

TEST_F(BitmapTest, LoadTakesTheBitmapResourceBeforeAFile) {
  DibLayout layout;
  layout.width = 3;
  layout.height = 1;
  layout.pixels = PackRows(3, 1, 24, [](int, int) -> std::uint32_t { return 0x0000FF; });
  const Bytes dib = image_files::PackedDib(layout);
  // Registered as "BLUE" and loaded as "blue", so the test also covers that resource names match
  // without regard to case.
  ASSERT_TRUE(testing::AddResource(
      RT_BITMAP, "BLUE",
      std::vector<BYTE>(reinterpret_cast<const BYTE*>(dib.data()),
                        reinterpret_cast<const BYTE*>(dib.data()) + dib.size())));
  TBitmap bitmap;
  Load(bitmap, "blue");
  EXPECT_EQ(Width(bitmap), 3);
  EXPECT_EQ(PixelOf(bitmap.Handle, 2, 0), 0u);  // all of it the transparent colour, now black
  EXPECT_EQ(PixelOf(bitmap.MaskHandle, 2, 0), kWhite);
  // No resource of that name: the file.
  const std::string file = folder.Write("two.bmp", TwoByTwoFile());
  Load(bitmap, file);
  EXPECT_EQ(Width(bitmap), 2);
  // A failed load does not keep the earlier bitmap: the 2 x 2 one is gone and both handles read
  // null.
  Load(bitmap, file + ".missing");
  EXPECT_EQ(Handle(bitmap), nullptr);
  EXPECT_EQ(MaskHandle(bitmap), nullptr);
}

// With LoadTransparent the colour-table entry of the first pixel in the file (the bottom-left
// one) becomes the window colour.
TEST_F(BitmapTest, LoadTransparentGivesTheFirstPixelsEntryTheWindowColour) {
  DibLayout layout;
  layout.bitCount = 8;
  layout.palette = {0xFF0000, 0x00FF00};
  // Entry 0, red, is used by the bottom-left pixel alone and the other three are green. The first
  // pixel in the file and the top-left one therefore differ, which tells the two rules apart.
  layout.pixels = PackRows(
      2, 2, 8, [](int x, int fileRow) -> std::uint32_t { return x == 0 && fileRow == 0 ? 0 : 1; });
  const std::string file = folder.Write("eight.bmp", BmpFile(layout));
  TBitmap plain, transparent;
  SetLoadTransparent(transparent, 1);
  LoadFromFile(plain, file);
  LoadFromFile(transparent, file);
  const COLORREF window = ::GetSysColor(COLOR_WINDOW);
  // The transparent colour still comes from the top-left pixel, green in both bitmaps, whatever
  // LoadTransparent says.
  EXPECT_EQ(plain.TransparentColor, kGreen);
  EXPECT_EQ(transparent.TransparentColor, kGreen);
  // Row 1 counted from the top is the bottom row, so (0, 1) is the pixel that uses entry 0.
  EXPECT_EQ(PixelOf(plain.Handle, 0, 1), kRed);
  EXPECT_EQ(PixelOf(transparent.Handle, 0, 1), window);
}

// A black-and-white 1-bpp file is a monochrome bitmap: the mask copies its bits and the bitmap
// turns all black.
TEST_F(BitmapTest, AMonochromeBitmapKeepsItsBitsInTheMask) {
  DibLayout layout;
  layout.bitCount = 1;
  layout.palette = {0x000000, 0xFFFFFF};
  // The index is the column, so column 0 is black and column 1 white in both rows.
  layout.pixels = PackRows(2, 2, 1, [](int x, int) -> std::uint32_t { return x; });
  TBitmap bitmap;
  LoadFromFile(bitmap, folder.Write("mono.bmp", BmpFile(layout)));
  EXPECT_EQ(BitsPerPixel(bitmap), 1);
  EXPECT_EQ(PixelOf(bitmap.Handle, 1, 0), 0u);
  // The top-left colour rule would make this mask pixel white, since black is the top-left colour.
  // It is black because the file's own bits are copied.
  EXPECT_EQ(PixelOf(bitmap.MaskHandle, 0, 0), 0u);
  EXPECT_EQ(PixelOf(bitmap.MaskHandle, 1, 0), kWhite);
}

TEST_F(BitmapTest, AssignCopiesIntoABitmapOfItsOwn) {
  TBitmap source, copy;
  int changes = 0;
  copy.OnChange = [&](TBitmap&) { ++changes; };
  copy = source;  // no GDI bitmap: nothing happens
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Handle(copy), nullptr);
  // ColorBitmap takes 0x00RRGGBB values, the reverse of COLORREF, so 0x0000FF00 reads back as
  // kGreen and 0x000000FF as blue.
  HBITMAP colours = ColorBitmap(2, 1, {0x000000FF, 0x0000FF00});  // blue, green
  SetHandle(source, colours);
  // The listener belongs to `copy`, so giving `source` a handle does not reach it.
  EXPECT_EQ(changes, 0);
  copy = source;
  EXPECT_EQ(changes, 1);
  // Two bitmaps sharing one handle would both depend on whoever deletes it, so the copy needs a
  // GDI bitmap of its own with the same pixels.
  EXPECT_NE(Handle(copy), Handle(source));
  EXPECT_EQ(Width(copy), 2);
  EXPECT_EQ(PixelOf(copy.Handle, 1, 0), kGreen);
  EXPECT_EQ(PixelOf(source.Handle, 1, 0), kGreen);
  ::DeleteObject(colours);
}

// A bitmap releases what it made, never a handle given to it, and the last mask with itself.
TEST_F(BitmapTest, ReleasesTheBitmapsItMadeAndNoOther) {
  HBITMAP foreign = ColorBitmap(1, 1, {0x00FF0000});
  HBITMAP loaded = nullptr, mask = nullptr;
  {
    TBitmap bitmap;
    LoadFromFile(bitmap, folder.Write("two.bmp", TwoByTwoFile()));
    loaded = bitmap.Handle;
    HBITMAP firstMask = bitmap.MaskHandle;
    SetHandle(bitmap, foreign);
    // GetObjectA returns 0 for a handle that no longer names an object, which makes it the test
    // for "released" throughout this case.
    EXPECT_EQ(::GetObjectA(loaded, sizeof(BITMAP), nullptr), 0);  // replaced: released
    EXPECT_EQ(::GetObjectA(firstMask, sizeof(BITMAP), nullptr), 0);
    SetHandle(bitmap, foreign);  // the same handle again stays usable
    // Read after the last SetHandle, so this is the mask the destructor has to release at the end
    // of the block.
    mask = bitmap.MaskHandle;
  }
  EXPECT_NE(::GetObjectA(foreign, sizeof(BITMAP), nullptr), 0);
  EXPECT_EQ(::GetObjectA(mask, sizeof(BITMAP), nullptr), 0);
  // Deleting succeeds just if the bitmap has not already been deleted, which confirms that the
  // foreign handle outlived its user.
  EXPECT_TRUE(::DeleteObject(foreign));
  {
    // The first block released a loaded bitmap by replacing it. Here it is still held at the end
    // of the block, so the destructor must do it.
    TBitmap bitmap;
    LoadFromFile(bitmap, folder.Write("two.bmp", TwoByTwoFile()));
    loaded = bitmap.Handle;
  }
  EXPECT_EQ(::GetObjectA(loaded, sizeof(BITMAP), nullptr), 0);
}

// Pixels 0x00010203 * i, i counted from the top-left; that one is black, so building the mask
// changes nothing in the bitmap.
std::vector<std::uint32_t> Ramp(int count) {
  std::vector<std::uint32_t> pixels;
  // The largest ramp here has i up to 20, giving 0x0014283C. No byte overflows into the next, so
  // all pixels differ and a swapped row, column or channel shows up.
  for (int i = 0; i < count; ++i) pixels.push_back(0x00010203u * std::uint32_t(i));
  return pixels;
}

void PaintPixel(HBITMAP bitmap, int x, int y, COLORREF color) {
  MemoryCanvas scratch(1, 1);
  // A bitmap can be selected into one memory DC at a time, so the previous one must go back before
  // other code selects this bitmap to read it.
  HGDIOBJ previous = ::SelectObject(scratch.dc(), bitmap);
  ::SetPixel(scratch.dc(), x, y, color);
  ::SelectObject(scratch.dc(), previous);
}

TEST_F(BitmapTest, SavesOneByOneAndFiveByTwoFilesByteForByte) {
  // Without a GDI bitmap the save must not leave even an empty file behind.
  TBitmap none;
  SaveToFile(none, Saved("none.bmp"));
  EXPECT_FALSE(std::filesystem::exists(Saved("none.bmp")));

  HBITMAP one = ColorBitmap(1, 1, {0});
  TBitmap red;
  SetHandle(red, one);
  // Painted after SetHandle, because building the mask turns the top-left colour black and would
  // have wiped a pixel that was red beforehand.
  PaintPixel(one, 0, 0, kRed);
  // The temporary stream closes at the end of this statement, so the 500 bytes are on disk before
  // the save opens the file.
  std::ofstream(Saved("one.bmp")) << std::string(500, 'x');  // truncated by the save
  SaveToFile(red, Saved("one.bmp"));
  // One pixel is three bytes, B G R, padded with a zero to the 4-byte row boundary, hence an image
  // size of 4.
  EXPECT_EQ(ReadFile(Saved("one.bmp")), Header(1, 1, 4) + std::string("\x00\x00\xFF\x00", 4));

  const std::vector<std::uint32_t> pixels = Ramp(10);
  HBITMAP five = ColorBitmap(5, 2, pixels);
  TBitmap wide;
  SetHandle(wide, five);
  SaveToFile(wide, Saved("five.bmp"));
  std::string rows;
  // The bottom row comes first in the file, so y runs 1, then 0.
  for (int y : {1, 0}) {
    for (int x = 0; x < 5; ++x) {
      const std::uint32_t p = pixels[std::size_t(y * 5 + x)];
      // The low byte of a 0x00RRGGBB value is blue, so shifting upward yields the file's B G R
      // order.
      rows += {char(p), char(p >> 8), char(p >> 16)};
    }
    // Five pixels take 15 bytes and one zero pads them to 16. Two rows make 32, and with the
    // 54-byte header the file is 86 bytes long.
    rows += '\0';
  }
  const std::string file = ReadFile(Saved("five.bmp"));
  EXPECT_EQ(file.size(), 86u);
  EXPECT_EQ(file, Header(5, 2, 32) + rows);
  ::DeleteObject(one);
  ::DeleteObject(five);
}

// Width and Height as the fields stand: past the bitmap the file holds white, as GetPixel's
// CLR_INVALID gives.
TEST_F(BitmapTest, SavesTheFieldsSizeWithWhiteBeyondTheBitmap) {
  HBITMAP one = ColorBitmap(1, 1, {0});
  TBitmap bitmap;
  SetHandle(bitmap, one);
  PaintPixel(one, 0, 0, kRed);
  // The two setters change the size to save while the GDI bitmap stays 1 x 1, leaving three pixels
  // with nothing behind them.
  SetWidth(bitmap, 2);
  SetHeight(bitmap, 2);
  SaveToFile(bitmap, Saved("grown.bmp"));
  const std::string white(3, '\xFF');
  // A row is 6 bytes plus 2 of padding, so the image takes 16. The bottom row, all white, comes
  // first; the top row is the red pixel followed by a white one.
  EXPECT_EQ(ReadFile(Saved("grown.bmp")), Header(2, 2, 16) + white + white + std::string(2, '\0') +
                                              std::string("\x00\x00\xFF", 3) + white +
                                              std::string(2, '\0'));
  ::DeleteObject(one);
}

TEST_F(BitmapTest, ASavedFileLoadsBackThroughOurReaderAndImageMagicks) {
  // Seven pixels take 21 bytes and need 3 of padding, so a reader and writer that disagree on row
  // length would shear the picture.
  HBITMAP source = ColorBitmap(7, 3, Ramp(21));
  TBitmap bitmap;
  SetHandle(bitmap, source);
  const std::string path = Saved("seven.bmp");
  SaveToFile(bitmap, path);

  // Loaded directly rather than through a TBitmap, so no mask is built and the pixels compare as
  // they stand in the file.
  HBITMAP loaded = static_cast<HBITMAP>(
      ::LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(loaded, nullptr);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(PixelOf(loaded, x, y), PixelOf(source, x, y));
  ::DeleteObject(loaded);

  // The skip ends the test here, after the comparison with our own reader has already run.
  if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick";
  // One line a pixel: "x,y: (r,g,b) ...".
  const std::string command = "convert '" + path + "' -depth 8 txt:- 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string text;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, n);
  // A nonzero exit status stops the test before the pixel checks. Standard error was merged into
  // the output, so the failure message shows what convert said.
  ASSERT_EQ(::pclose(pipe), 0) << text;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) {
      const COLORREF c = PixelOf(source, x, y);
      char expected[64];
      // Pixel 1 of the ramp is 0x00010203, so the line looked for is "1,0: (1,2,3)".
      std::snprintf(expected, sizeof expected, "%d,%d: (%d,%d,%d)", x, y, GetRValue(c),
                    GetGValue(c), GetBValue(c));
      EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
  ::DeleteObject(source);
}

TEST_F(BitmapTest, APictureReportsWhichMemberChangedLast) {
  TPicture picture;
  std::vector<std::pair<std::int32_t, void*>> heard;
  picture.OnChange = [&](TPicture& changed, void* member) {
    // Kind is read inside the callback, so the test requires the picture to update it before
    // calling the listener.
    heard.emplace_back(changed.Kind, member);
  };
  // The file is created with no bytes in it. Even this load has to report a change of the icon,
  // Kind 1.
  LoadFromFile(picture.Icon, folder.Write("missing.ico", Bytes{}));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], std::make_pair(1, static_cast<void*>(&picture.Icon)));

  TPicture source;
  LoadFromFile(source.Bitmap, folder.Write("two.bmp", TwoByTwoFile()));
  int sourceListener = 0;
  source.OnChange = [&](TPicture&, void*) { ++sourceListener; };
  heard.clear();
  picture = source;
  // Each member's Assign reports through the old listener; the bitmap comes last.
  ASSERT_EQ(heard.size(), 3u);
  // The icon reports first and the cursor second, so the final bitmap report leaves Kind at 0.
  EXPECT_EQ(heard[0].first, 1);
  EXPECT_EQ(heard[1].first, 2);
  EXPECT_EQ(heard[2], std::make_pair(0, static_cast<void*>(&picture.Bitmap)));
  EXPECT_EQ(picture.Kind, 0);
  // The source's listener stays silent during the assignment, which shows that it replaces the old
  // one after the members are copied.
  EXPECT_EQ(sourceListener, 0);
  // The owner must stay the target picture; a copied owner would send the bitmap's later changes
  // to `source`.
  EXPECT_EQ(picture.Bitmap.Owner, &picture);
  LoadFromFile(picture.Cursor, "missing.cur");
  EXPECT_EQ(sourceListener, 1);  // the listener was copied
  EXPECT_EQ(picture.Kind, 2);
}

}  // namespace
}  // namespace quenkar
