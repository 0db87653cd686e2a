// The classic look's system colours and metrics, and the work area, as programs read them.
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

TEST(SystemColors, ClassicStandardSchemeAndItsBrushes) {
  // The position in the array is the index passed to GetSysColor, so inserting or moving an entry
  // shifts all that follow. There are 31 entries, for indexes 0 to 30.
  const COLORREF scheme[] = {
      RGB(212, 208, 200), RGB(58, 110, 165),  RGB(10, 36, 106),   RGB(128, 128, 128),
      RGB(212, 208, 200), RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),
      RGB(0, 0, 0),       RGB(255, 255, 255), RGB(212, 208, 200), RGB(212, 208, 200),
      RGB(128, 128, 128), RGB(10, 36, 106),   RGB(255, 255, 255), RGB(212, 208, 200),
      RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(212, 208, 200),
      RGB(255, 255, 255), RGB(64, 64, 64),    RGB(212, 208, 200), RGB(0, 0, 0),
      RGB(255, 255, 225), RGB(181, 181, 181), RGB(0, 0, 128),     RGB(166, 202, 240),
      RGB(192, 192, 192), RGB(10, 36, 106),   RGB(212, 208, 200),
  };
  for (int index = 0; index < int(std::size(scheme)); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(GetSysColor(index), scheme[index]);
    LOGBRUSH brush{};
    // GetObjectA returns the number of bytes it wrote. The assertion stops the test before the
    // fields of an unfilled LOGBRUSH are compared.
    ASSERT_EQ(GetObjectA(GetSysColorBrush(index), sizeof brush, &brush), int(sizeof brush));
    EXPECT_EQ(brush.lbStyle, UINT(BS_SOLID));
    EXPECT_EQ(brush.lbColor, scheme[index]);
  }
  // 31 is the first index past the table. The answer 0 is also the value of black, so a caller
  // cannot tell an unknown index from a black entry.
  for (int outside : {-1, 31, 1000}) EXPECT_EQ(GetSysColor(outside), 0u) << outside;
}

// An index for GetSystemMetrics and the answer expected, shared by the three metrics tests below.
struct MetricCase {
  int index;
  int value;
};

TEST(SystemMetrics, ClassicGeometryStaysAt96DpiWhateverTheDpi) {
  // The last two indexes, -1 and 4096, stand for no metric and must answer 0 rather than fail.
  const MetricCase fixed[] = {
      {SM_CYCAPTION, 19},
      {SM_CYMENU, 19},
      {SM_CXBORDER, 1},
      {SM_CXDLGFRAME, 3},
      {SM_CYDLGFRAME, 3},
      {SM_CXFRAME, 4},
      {SM_CYFRAME, 4},
      {SM_CXEDGE, 2},
      {SM_CXSIZE, 18},
      {SM_CYSIZE, 18},
      {SM_CXMINTRACK, 112},
      {SM_CYMINTRACK, 27},
      {SM_CXMIN, 112},
      {SM_CYMIN, 27},
      {SM_CXDOUBLECLK, 4},
      {SM_CYDOUBLECLK, 4},
      {SM_CXICON, 32},
      {SM_CXSMICON, 16},
      {SM_CYSMCAPTION, 15},
      {SM_CXVSCROLL, 16},
      {SM_CXMINIMIZED, 160},
      {SM_CYMINIMIZED, 24},
      {SM_CXMENUCHECK, 13},
      {SM_CMONITORS, 1},
      {SM_SWAPBUTTON, 0},
      {SM_CXPADDEDBORDER, 0},
      {-1, 0},
      {4096, 0},
  };
  // Both rounds expect the same numbers, so a metric that scaled with the DPI would fail at 120: a
  // caption of 19, for instance, must not grow to about 24.
  for (int dpi : {96, 120}) {
    testing::SetDpi(dpi);
    for (const MetricCase& c : fixed) {
      SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(dpi) + " DPI");
      EXPECT_EQ(GetSystemMetrics(c.index), c.value);
    }
  }
}

// Every index the documentation lists: where 0 answers, it is the documented "no".
TEST(SystemMetrics, EveryDocumentedIndexAnswers) {
  // Many of these expect 0, which is also the answer for an unknown index. For those entries the
  // test fixes the value but cannot show that the index is known.
  const MetricCase documented[] = {
      {SM_ARRANGE, ARW_HIDE},    {SM_CLEANBOOT, 0},             // normal boot
      {SM_CMOUSEBUTTONS, 3},     {SM_CONVERTIBLESLATEMODE, 1},  // not in slate mode
      {SM_CXFOCUSBORDER, 1},     {SM_CYFOCUSBORDER, 1},
      {SM_CXMINSPACING, 160},    {SM_CYMINSPACING, 24},
      {SM_CXHTHUMB, 16},         {SM_CYVTHUMB, 16},
      {SM_CXCURSOR, 32},         {SM_CXDRAG, 4},
      {SM_CXICONSPACING, 75},    {SM_CXSMSIZE, 12},
      {SM_CYSMSIZE, 14},         {SM_CXMENUSIZE, 18},
      {SM_MOUSEPRESENT, 1},      {SM_MOUSEWHEELPRESENT, 1},
      {SM_NETWORK, 1},  // bit 0: a network is present
      {SM_SAMEDISPLAYFORMAT, 1}, {SM_XVIRTUALSCREEN, 0},
      {SM_YVIRTUALSCREEN, 0},    {SM_CYKANJIWINDOW, 0},
      {SM_DBCSENABLED, 0},       {SM_DEBUG, 0},
      {SM_DIGITIZER, 0},         {SM_IMMENABLED, 0},
      {SM_MAXIMUMTOUCHES, 0},    {SM_MEDIACENTER, 0},
      {SM_MENUDROPALIGNMENT, 0},  // menus drop left-aligned
      {SM_MIDEASTENABLED, 0},    {SM_MOUSEHORIZONTALWHEELPRESENT, 0},
      {SM_PENWINDOWS, 0},        {SM_REMOTECONTROL, 0},
      {SM_REMOTESESSION, 0},     {SM_SECURE, 0},
      {SM_SERVERR2, 0},          {SM_SHOWSOUNDS, 0},
      {SM_SHUTTINGDOWN, 0},      {SM_SLOWMACHINE, 0},
      {SM_STARTER, 0},           {SM_SYSTEMDOCKED, 0},
      {SM_TABLETPC, 0},
  };
  for (const MetricCase& c : documented) EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.index;
}

TEST(SystemMetrics, ScreenAndWorkAreaSizesFollowTheDisplay) {
  struct Display {
    const char* name;
    SIZE screen;
    RECT workArea;
  } displays[] = {
      {"default", {1280, 1024}, {0, 0, 1280, 1024}},
      {"smaller screen", {800, 600}, {0, 0, 800, 600}},
      {"work area above a task bar", {1280, 1024}, {0, 0, 1280, 994}},
  };
  for (const Display& d : displays) {
    SCOPED_TRACE(d.name);
    // Both are set in every round, so no row depends on what the one before left behind.
    testing::SetScreenSize(d.screen.cx, d.screen.cy);
    testing::SetWorkArea(d.workArea);
    const int areaWidth = d.workArea.right - d.workArea.left;
    const int areaHeight = d.workArea.bottom - d.workArea.top;
    // For the last row the work area height of 994 gives a full-screen height of 994 - 19 = 975,
    // the 19 matching SM_CYCAPTION, and a maximised height of 994 + 8 = 1002, a frame of 4 on
    // either side. The largest tracking height comes from the screen instead: 1024 + 12 = 1036.
    const MetricCase derived[] = {
        {SM_CXSCREEN, d.screen.cx},         {SM_CYSCREEN, d.screen.cy},
        {SM_CXVIRTUALSCREEN, d.screen.cx},  {SM_CXFULLSCREEN, areaWidth},
        {SM_CYFULLSCREEN, areaHeight - 19}, {SM_CXMAXIMIZED, areaWidth + 8},
        {SM_CYMAXIMIZED, areaHeight + 8},   {SM_CXMAXTRACK, d.screen.cx + 12},
        {SM_CYMAXTRACK, d.screen.cy + 12},
    };
    for (const MetricCase& c : derived) EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.index;
    // The same work area must come back through SystemParametersInfoA, so the two ways of asking
    // cannot drift apart.
    RECT area{};
    EXPECT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
    EXPECT_EQ(area, d.workArea);
  }
}

TEST(SystemParameters, OnlyTheWorkAreaIsAnsweredAndANullBufferFails) {
  // Holds four different values, so a write by the unknown action would show in any of the fields.
  RECT untouched{1, 2, 3, 4};
  EXPECT_FALSE(SystemParametersInfoA(SPI_GETWORKAREA, 0, nullptr, 0));
  EXPECT_FALSE(SystemParametersInfoA(0x7777, 0, &untouched, 0));
  EXPECT_EQ(untouched, (RECT{1, 2, 3, 4}));
}

}  // namespace
}  // namespace quenkar::test_support
