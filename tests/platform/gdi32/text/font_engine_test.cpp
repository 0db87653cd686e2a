// Font matching, realisation and metrics, below the Win32 surface.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "platform/core/windows_1252.h"
#include "platform/gdi32/text/font_engine.h"
#include "platform/gdi32/text/font_match.h"
#include "platform/gdi32/text/freetype.h"

namespace quenkar::layer {
namespace {

// Takes Windows font descriptions through the stages of text set-up: face name to class, class to
// font file, and description plus DPI to a realised font whose metrics and widths can be read. A
// negative height asks for the em height and a positive one for the whole cell, so both signs
// occur throughout. Each test that realises fonts builds its own engine, so no test sees fonts
// left by another. Expected values are mostly relations between metrics rather than fixed pixel
// counts, but the matching test does need the DejaVu fonts to be installed. The last tests cover
// the Windows-1252 table and the opening and closing of font files.
FontDescription Described(const char* face, LONG height, LONG weight = FW_NORMAL) {
  FontDescription d;
  d.face = face;
  d.height = height;
  d.weight = weight;
  return d;
}

// A path without a slash comes back whole: find_last_of gives npos, and npos + 1 wraps round to 0.
std::string FileName(const std::string& path) {
  return path.substr(path.find_last_of('/') + 1);
}

TEST(FaceClass, WindowsNamesFallIntoTheirClass) {
  struct Case {
    const char* face;
    BYTE pitchAndFamily;
    FaceClass expected;
  };
  // An empty or unknown name falls back to Sans, and COURIER in capitals still counts as Mono.
  // FIXED_PITCH outweighs the name, turning Tahoma into Mono, while VARIABLE_PITCH with FF_SWISS
  // leaves it Sans.
  const Case cases[] = {
      {"Tahoma", 0, FaceClass::Sans},
      {"MS Sans Serif", 0, FaceClass::Sans},
      {"System", 0, FaceClass::Sans},
      {"", 0, FaceClass::Sans},
      {"No Such Face", 0, FaceClass::Sans},
      {"Courier New", 0, FaceClass::Mono},
      {"COURIER", 0, FaceClass::Mono},
      {"Fixedsys", 0, FaceClass::Mono},
      {"Tahoma", FIXED_PITCH, FaceClass::Mono},
      {"Times New Roman", 0, FaceClass::Serif},
      {"Tahoma", VARIABLE_PITCH | FF_SWISS, FaceClass::Sans},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyFace(c.face, c.pitchAndFamily), c.expected) << c.face;
  }
}

TEST(FontMatch, WindowsFacesRenderWithTheDejaVuFaceOfTheirClass) {
  struct Case {
    const char* face;
    const char* file;  // the regular face of the class; bold picks the bold file
    const char* boldFile;
  };
  const Case cases[] = {
      {"Tahoma", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
      {"MS Sans Serif", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
      {"System", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
      {"Courier New", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"},
      {"Times New Roman", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"},
  };
  for (const Case& c : cases) {
    const auto regular = MatchFontFile(Described(c.face, -11));
    const auto bold = MatchFontFile(Described(c.face, -11, FW_BOLD));
    // Both results are dereferenced below, so a machine without a match has to stop here.
    ASSERT_TRUE(regular && bold) << c.face;
    EXPECT_EQ(FileName(regular->path), c.file) << c.face;
    EXPECT_EQ(FileName(bold->path), c.boldFile) << c.face;
  }
}

TEST(RealizedFont, HeightsFollowTheWindowsRules) {
  FontEngine engine;
  // The em height is the cell height less the internal leading. A request of -11 must therefore
  // give tmHeight - tmInternalLeading == 11, however tall the cell itself turns out.
  for (LONG em : {1, 6, 8, 11, 13, 16, 24, 40, 100}) {
    const auto font = engine.Realize(Described("Tahoma", -em), 96);
    ASSERT_TRUE(font) << em;
    const TEXTMETRICA& m = font->Metrics();
    EXPECT_EQ(m.tmHeight, m.tmAscent + m.tmDescent) << em;
    EXPECT_EQ(m.tmHeight - m.tmInternalLeading, em) << em;
    EXPECT_GE(m.tmExternalLeading, 0);
  }
  // A positive height fixes the cell exactly, and the em is what remains inside it. The internal
  // leading is thus only known not to be negative, even for a cell of one pixel.
  for (LONG cell : {1, 8, 13, 16, 33, 100}) {
    const auto font = engine.Realize(Described("Tahoma", cell), 96);
    ASSERT_TRUE(font) << cell;
    const TEXTMETRICA& m = font->Metrics();
    EXPECT_EQ(m.tmHeight, cell);
    EXPECT_EQ(m.tmHeight, m.tmAscent + m.tmDescent);
    EXPECT_GE(m.tmInternalLeading, 0);
  }
  // Height 0 is the user-interface font's 8 points: 11 pixels at 96 DPI, 13 at 120.
  EXPECT_EQ(engine.Realize(Described("Tahoma", 0), 96)->Metrics().tmHeight,
            engine.Realize(Described("Tahoma", -11), 96)->Metrics().tmHeight);
  // Points become pixels as points * DPI / 72, rounded: 8 * 96 / 72 = 10.67 gives 11, and 8 * 120
  // / 72 = 13.33 gives 13.
  EXPECT_EQ(engine.Realize(Described("Tahoma", 0), 120)->Metrics().tmHeight,
            engine.Realize(Described("Tahoma", -13), 120)->Metrics().tmHeight);
}

TEST(RealizedFont, MetricsGrowWithTheHeight) {
  FontEngine engine;
  LONG lastHeight = 0;
  LONG lastMax = 0;
  for (LONG em = 4; em <= 72; ++em) {
    const TEXTMETRICA& m = engine.Realize(Described("Tahoma", -em), 96)->Metrics();
    // Neighbouring sizes may round to the same value, so equality is allowed at each single step;
    // the 8 and 16 point fonts below must differ strictly.
    EXPECT_GE(m.tmHeight, lastHeight) << em;
    EXPECT_GE(m.tmMaxCharWidth, lastMax) << em;
    lastHeight = m.tmHeight;
    lastMax = m.tmMaxCharWidth;
  }
  const TEXTMETRICA& eight = engine.Realize(Described("Tahoma", -11), 96)->Metrics();
  // 16 points at 96 DPI are 21.33 pixels, rounded to 21.
  const TEXTMETRICA& sixteen = engine.Realize(Described("Tahoma", -21), 96)->Metrics();
  EXPECT_LT(eight.tmHeight, sixteen.tmHeight);
  EXPECT_LT(eight.tmMaxCharWidth, sixteen.tmMaxCharWidth);
}

TEST(RealizedFont, MetricsDescribeTheRequest) {
  FontEngine engine;
  // Weight 0 is FW_DONTCARE; the metrics must report the weight really used, FW_NORMAL, and not
  // echo the 0.
  FontDescription d = Described("Courier New", -13, 0);
  d.italic = d.underline = d.strikeOut = true;
  d.charSet = DEFAULT_CHARSET;
  const TEXTMETRICA& mono = engine.Realize(d, 120)->Metrics();
  EXPECT_EQ(mono.tmWeight, FW_NORMAL);
  EXPECT_NE(mono.tmItalic, 0);
  EXPECT_NE(mono.tmUnderlined, 0);
  EXPECT_NE(mono.tmStruckOut, 0);
  // DEFAULT_CHARSET is a request and not a real character set, so the metrics name the set it
  // resolved to.
  EXPECT_EQ(mono.tmCharSet, ANSI_CHARSET);
  EXPECT_EQ(mono.tmDigitizedAspectY, 120);
  EXPECT_EQ(mono.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // the bit means variable pitch
  // In a monospaced face each character has the same advance, so average and maximum agree; the
  // proportional face below must show a gap between them.
  EXPECT_EQ(mono.tmAveCharWidth, mono.tmMaxCharWidth);
  EXPECT_EQ(mono.tmFirstChar, 0x20);
  EXPECT_EQ(mono.tmLastChar, 0xFF);

  const TEXTMETRICA& sans = engine.Realize(Described("Tahoma", -13, FW_BOLD), 96)->Metrics();
  EXPECT_EQ(sans.tmWeight, FW_BOLD);
  EXPECT_EQ(sans.tmItalic, 0);
  EXPECT_NE(sans.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
  EXPECT_NE(sans.tmPitchAndFamily & TMPF_TRUETYPE, 0);
  EXPECT_LT(sans.tmAveCharWidth, sans.tmMaxCharWidth);
}

TEST(RealizedFont, WidthsAddUpAndBoldIsNotNarrower) {
  FontEngine engine;
  const auto regular = engine.Realize(Described("Tahoma", -11), 96);
  const auto bold = engine.Realize(Described("Tahoma", -11, FW_BOLD), 96);
  const std::string text = "Hello, World";
  LONG sum = 0;
  // The width of a run has to be the plain sum of whole-pixel advances, with no kerning between
  // pairs. The unsigned loop variable keeps bytes from 0x80 up from turning negative.
  for (unsigned char c : text) sum += regular->Advance(c);
  EXPECT_EQ(regular->TextWidth(text), sum);
  EXPECT_EQ(regular->TextWidth(""), 0);
  EXPECT_LT(regular->TextWidth("Hello"), regular->TextWidth("Hello, World"));
  // At 11 pixels a bold advance may round to the same width as the regular one, so equality
  // passes.
  EXPECT_GE(bold->TextWidth(text), regular->TextWidth(text));
  EXPECT_GT(regular->Advance(0xE9), 0);  // é
  EXPECT_GT(regular->Advance(0x80), 0);  // €
}

TEST(FontEngine, RealisesEachDescriptionOncePerDpi) {
  FontEngine engine;
  const auto first = engine.Realize(Described("Tahoma", -11), 96);
  // Comparing the shared pointers compares addresses: a repeated request must return the very same
  // object, not an equal copy.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(engine.Realize(Described("Tahoma", -11), 96), first);
  // Since first is still held, a new font cannot land on its address and make the two look alike.
  EXPECT_NE(engine.Realize(Described("Tahoma", -11), 120), first);
  EXPECT_NE(engine.Realize(Described("Tahoma", -12), 96), first);
}

TEST(FontEngine, KeepsFontsInUseWhenManySizesComeAndGo) {
  FontEngine engine;
  const auto kept = engine.Realize(Described("Tahoma", -11), 96);
  // This sends 288 other sizes, 12 to 299, through the engine while the test holds on to kept. The
  // lookup afterwards must still find that object instead of realising a second one.
  for (LONG em = 12; em < 300; ++em) ASSERT_TRUE(engine.Realize(Described("Tahoma", -em), 96));
  EXPECT_EQ(engine.Realize(Described("Tahoma", -11), 96), kept);
}

TEST(FontEngine, RefusesAbsurdHeights) {
  FontEngine engine;
  // 16385 lies just past 16384 and is refused under either sign.
  EXPECT_FALSE(engine.Realize(Described("Tahoma", -16385), 96));
  EXPECT_FALSE(engine.Realize(Described("Tahoma", 16385), 96));
  // The smallest LONG has no positive counterpart, so negating it to get the em height would
  // overflow; it has to be refused before that. It is written as a subtraction because 2147483648
  // does not fit an int.
  EXPECT_FALSE(engine.Realize(Described("Tahoma", -2147483647 - 1), 96));
}

TEST(Cp1252, MapsTheHighControlRangeToItsCharacters) {
  EXPECT_EQ(Windows1252ToUnicode('A'), U'A');
  EXPECT_EQ(Windows1252ToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(Windows1252ToUnicode(0x85), U'\u2026');
  EXPECT_EQ(Windows1252ToUnicode(0x92), U'\u2019');
  EXPECT_EQ(Windows1252ToUnicode(0x9F), U'\u0178');
  // Windows-1252 assigns no character to 0x81, so the byte passes through as the control code of
  // the same value. From 0xA0 up, byte and code point are equal, as the next two lines show.
  EXPECT_EQ(Windows1252ToUnicode(0x81), U'\u0081');
  EXPECT_EQ(Windows1252ToUnicode(0xE9), U'\u00E9');
  EXPECT_EQ(Windows1252ToUnicode(0xFF), U'\u00FF');
}

// The iterator holds a descriptor of its own while it counts. That adds the same amount to each
// call, so only differences between two counts mean anything.
std::size_t OpenDescriptors() {
  return std::size_t(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                   std::filesystem::directory_iterator()));
}

// FreeType reads the file through the layer's stream: a font opens and loads its outlines; what
// is no font fails and leaves no descriptor open.
TEST(FontFile, OpensFontsAndFailsOnAnythingElseWithoutLeaks) {
  const auto match = MatchFontFile(Described("Tahoma", 13));
  ASSERT_TRUE(match);
  const auto library = FreeTypeLibrary::Create();
  // Counted after the library exists, so that whatever it keeps open is in both counts.
  const std::size_t before = OpenDescriptors();
  {
    // The inner block ends the font's life before the descriptors are counted again.
    const auto font = FontFile::Open(library, match->path, match->index);
    ASSERT_TRUE(font);
    // A width of 0 tells FreeType to use the height for both; its functions return 0 on success.
    EXPECT_EQ(FT_Set_Pixel_Sizes(font->Face(), 0, 13), 0);
    EXPECT_EQ(FT_Load_Char(font->Face(), 'g', FT_LOAD_RENDER), 0);
    EXPECT_GT(font->Face()->glyph->bitmap.rows, 0u);
  }
  // Each path fails in its own way: a missing file, a directory, a proc file that reports size 0
  // though it has content, and a plain text file.
  const std::string notFonts[] = {"/nonexistent/font.ttf", "/proc/self", "/proc/self/cmdline",
                                  "/etc/hostname"};
  for (const std::string& path : notFonts) EXPECT_FALSE(FontFile::Open(library, path, 0)) << path;
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace quenkar::layer
