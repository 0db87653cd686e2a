// Every call that draws on or reads a DC, given a null, deleted, released, forged or
// wrong-kind DC handle, fails with its documented value and leaves live DCs as they were.
#include <cstring>
#include <functional>

#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

struct DcCall {
  // Goes into the trace message, because every call shares the same two expectations.
  const char* name;
  // Results of different types, handles, BOOLs, colours and ints, are widened to LONG_PTR so that
  // one table and one loop can serve them all.
  std::function<LONG_PTR(HDC)> call;
  // Has to be widened the same way as the result of the call, or equal values would compare as
  // different.
  LONG_PTR failure;
};

// CLR_INVALID is an unsigned 32-bit value, so with a 64-bit LONG_PTR it widens to 0xFFFFFFFF and
// not to -1, just as a COLORREF result does in the table.
constexpr LONG_PTR kInvalidColour = LONG_PTR{CLR_INVALID};

std::vector<DcCall> DcCalls() {
  // The lambdas run after this function has returned. [=] does not copy static variables but
  // refers to them, so these buffers have to be static; as plain locals, those passed by address
  // would be copied as const members instead. All calls share them, so no call may rely on what an
  // earlier one left there.
  static RECT rect{0, 0, 4, 4};
  static POINT point;
  static SIZE size;
  static TEXTMETRICA metrics;
  static char face[32];
  static const POINT line[] = {{0, 0}, {3, 3}, {0, 3}};
  // The 2 x 2 image at 32 bpp described by info needs 16 of these bytes.
  static BYTE bits[64];
  static BITMAPINFO info = [] {
    BITMAPINFO i{};
    i.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    return i;
  }();
  const auto value = [](auto result) { return static_cast<LONG_PTR>(result); };
  // Handles are pointers, which static_cast cannot turn into an integer, hence a second converter.
  const auto handle = [](auto result) { return reinterpret_cast<LONG_PTR>(result); };
  // The failure values differ by call. Colour calls return CLR_INVALID, the text alignment calls
  // GDI_ERROR, the character extra calls 0x80000000, and the others 0. GDI_ERROR goes through UINT
  // and so stays positive when widened to 64 bits, while 0x80000000 goes through int and turns
  // negative, each matching the return type of its function. A new entry has to follow the type of
  // its own function.
  return {
      {"SelectObject", [=](HDC d) { return handle(SelectObject(d, GetStockObject(BLACK_PEN))); },
       0},
      {"GetCurrentObject", [=](HDC d) { return handle(GetCurrentObject(d, OBJ_PEN)); }, 0},
      {"CreateCompatibleBitmap", [=](HDC d) { return handle(CreateCompatibleBitmap(d, 2, 2)); }, 0},
      {"DeleteDC", [=](HDC d) { return value(DeleteDC(d)); }, 0},
      {"SaveDC", [=](HDC d) { return value(SaveDC(d)); }, 0},
      {"RestoreDC", [=](HDC d) { return value(RestoreDC(d, -1)); }, 0},
      {"GetDeviceCaps", [=](HDC d) { return value(GetDeviceCaps(d, BITSPIXEL)); }, 0},
      {"SetTextColor", [=](HDC d) { return value(SetTextColor(d, 0)); }, kInvalidColour},
      {"GetTextColor", [=](HDC d) { return value(GetTextColor(d)); }, kInvalidColour},
      {"SetBkColor", [=](HDC d) { return value(SetBkColor(d, 0)); }, kInvalidColour},
      {"GetBkColor", [=](HDC d) { return value(GetBkColor(d)); }, kInvalidColour},
      {"SetBkMode", [=](HDC d) { return value(SetBkMode(d, OPAQUE)); }, 0},
      {"GetBkMode", [=](HDC d) { return value(GetBkMode(d)); }, 0},
      {"SetROP2", [=](HDC d) { return value(SetROP2(d, R2_XORPEN)); }, 0},
      {"GetROP2", [=](HDC d) { return value(GetROP2(d)); }, 0},
      {"SetStretchBltMode", [=](HDC d) { return value(SetStretchBltMode(d, COLORONCOLOR)); }, 0},
      {"GetStretchBltMode", [=](HDC d) { return value(GetStretchBltMode(d)); }, 0},
      {"SetPolyFillMode", [=](HDC d) { return value(SetPolyFillMode(d, WINDING)); }, 0},
      {"GetPolyFillMode", [=](HDC d) { return value(GetPolyFillMode(d)); }, 0},
      {"GetMapMode", [=](HDC d) { return value(GetMapMode(d)); }, 0},
      {"SetMapMode", [=](HDC d) { return value(SetMapMode(d, MM_LOMETRIC)); }, 0},
      {"SetWindowExtEx", [=](HDC d) { return value(SetWindowExtEx(d, 2, 2, &size)); }, 0},
      {"GetViewportExtEx", [=](HDC d) { return value(GetViewportExtEx(d, &size)); }, 0},
      {"OffsetViewportOrgEx", [=](HDC d) { return value(OffsetViewportOrgEx(d, 1, 1, &point)); },
       0},
      {"ScaleWindowExtEx", [=](HDC d) { return value(ScaleWindowExtEx(d, 1, 1, 1, 1, &size)); }, 0},
      {"LPtoDP", [=](HDC d) { return value(LPtoDP(d, &point, 1)); }, 0},
      {"Arc", [=](HDC d) { return value(Arc(d, 0, 0, 4, 4, 4, 2, 2, 0)); }, 0},
      {"Pie", [=](HDC d) { return value(Pie(d, 0, 0, 4, 4, 4, 2, 2, 0)); }, 0},
      {"AngleArc", [=](HDC d) { return value(AngleArc(d, 2, 2, 2, 0.0f, 90.0f)); }, 0},
      {"PolyBezier", [=](HDC d) { return value(PolyBezier(d, line, 1)); }, 0},
      {"SetArcDirection", [=](HDC d) { return value(SetArcDirection(d, AD_CLOCKWISE)); }, 0},
      {"SetBrushOrgEx", [=](HDC d) { return value(SetBrushOrgEx(d, 1, 1, &point)); }, 0},
      {"GetBrushOrgEx", [=](HDC d) { return value(GetBrushOrgEx(d, &point)); }, 0},
      {"SetDCBrushColor", [=](HDC d) { return value(SetDCBrushColor(d, 0)); }, kInvalidColour},
      {"GetDCBrushColor", [=](HDC d) { return value(GetDCBrushColor(d)); }, kInvalidColour},
      {"SetDCPenColor", [=](HDC d) { return value(SetDCPenColor(d, 0)); }, kInvalidColour},
      {"GetDCPenColor", [=](HDC d) { return value(GetDCPenColor(d)); }, kInvalidColour},
      {"MoveToEx", [=](HDC d) { return value(MoveToEx(d, 1, 1, &point)); }, 0},
      {"LineTo", [=](HDC d) { return value(LineTo(d, 3, 3)); }, 0},
      {"GetCurrentPositionEx", [=](HDC d) { return value(GetCurrentPositionEx(d, &point)); }, 0},
      {"Polyline", [=](HDC d) { return value(Polyline(d, line, 3)); }, 0},
      {"Polygon", [=](HDC d) { return value(Polygon(d, line, 3)); }, 0},
      {"Rectangle", [=](HDC d) { return value(Rectangle(d, 0, 0, 4, 4)); }, 0},
      {"RoundRect", [=](HDC d) { return value(RoundRect(d, 0, 0, 4, 4, 2, 2)); }, 0},
      {"Ellipse", [=](HDC d) { return value(Ellipse(d, 0, 0, 4, 4)); }, 0},
      {"SetPixel", [=](HDC d) { return value(SetPixel(d, 1, 1, 0)); }, kInvalidColour},
      {"GetPixel", [=](HDC d) { return value(GetPixel(d, 1, 1)); }, kInvalidColour},
      {"PatBlt", [=](HDC d) { return value(PatBlt(d, 0, 0, 2, 2, PATCOPY)); }, 0},
      {"BitBlt destination",
       [=](HDC d) {
         // A live source DC leaves the destination as the bad handle. It is made inside the call,
         // so it has to be gone again before the handle count is checked.
         HDC source = CreateCompatibleDC(nullptr);
         // Held in a variable so that the source can be deleted before returning.
         const BOOL done = BitBlt(d, 0, 0, 1, 1, source, 0, 0, SRCCOPY);
         DeleteDC(source);
         return value(done);
       },
       0},
      {"StretchBlt destination",
       [=](HDC d) {
         // As for BitBlt, the source lives only for this one call, which keeps the handle count
         // level.
         HDC source = CreateCompatibleDC(nullptr);
         const BOOL done = StretchBlt(d, 0, 0, 2, 2, source, 0, 0, 1, 1, SRCCOPY);
         DeleteDC(source);
         return value(done);
       },
       0},
      {"StretchDIBits",
       [=](HDC d) {
         // Pixels and header are valid here; the null versions are tried on a live DC in
         // NullPointersWithACountFailAndDrawNothing.
         return value(
             StretchDIBits(d, 0, 0, 2, 2, 0, 0, 2, 2, bits, &info, DIB_RGB_COLORS, SRCCOPY));
       },
       0},
      {"FillRect", [=](HDC d) { return value(FillRect(d, &rect, GetSysColorBrush(COLOR_WINDOW))); },
       0},
      {"FrameRect",
       [=](HDC d) { return value(FrameRect(d, &rect, GetSysColorBrush(COLOR_WINDOW))); }, 0},
      {"InvertRect", [=](HDC d) { return value(InvertRect(d, &rect)); }, 0},
      {"TextOutA", [=](HDC d) { return value(TextOutA(d, 0, 0, "ab", 2)); }, 0},
      {"ExtTextOutA",
       [=](HDC d) { return value(ExtTextOutA(d, 0, 0, ETO_OPAQUE, &rect, "ab", 2, nullptr)); }, 0},
      {"DrawTextA", [=](HDC d) { return value(DrawTextA(d, "ab", 2, &rect, DT_LEFT)); }, 0},
      {"GetTextMetricsA", [=](HDC d) { return value(GetTextMetricsA(d, &metrics)); }, 0},
      {"GetTextExtentPoint32A",
       [=](HDC d) { return value(GetTextExtentPoint32A(d, "ab", 2, &size)); }, 0},
      {"GetTextFaceA", [=](HDC d) { return value(GetTextFaceA(d, sizeof face, face)); }, 0},
      {"SetTextAlign", [=](HDC d) { return value(SetTextAlign(d, TA_LEFT)); },
       value(UINT{GDI_ERROR})},
      {"GetTextAlign", [=](HDC d) { return value(GetTextAlign(d)); }, value(UINT{GDI_ERROR})},
      {"SetTextCharacterExtra", [=](HDC d) { return value(SetTextCharacterExtra(d, 1)); },
       value(int(0x80000000))},
      {"GetTextCharacterExtra", [=](HDC d) { return value(GetTextCharacterExtra(d)); },
       value(int(0x80000000))},
  };
}

// A DC whose handle has gone: deleted, or released back to its window.
HDC DeletedMemoryDc() {
  // The caller wants only the stale value, so the handle is deleted before it is returned and must
  // not be deleted again.
  HDC dc = CreateCompatibleDC(nullptr);
  DeleteDC(dc);
  return dc;
}

HDC ReleasedWindowDc(HWND window) {
  // A window DC is given back with ReleaseDC, not DeleteDC, so this reaches the dead state by
  // another path than DeletedMemoryDc.
  HDC dc = GetDC(window);
  ReleaseDC(window, dc);
  return dc;
}

TEST(BadDc, EveryCallFailsWithItsValueAndLiveDcsStayAsTheyWere) {
  // Serves twice: it lends the DC that is released below, and its own handle is one of the
  // wrong-kind handles.
  HWND window = PlaceWindow(nullptr, {0, 0, 10, 10}, {0, 0, 10, 10}, WS_VISIBLE);
  MemoryCanvas live(4, 4, RGB(10, 20, 30));
  // Text colour, drawing mode and position are moved off their defaults, so a stray reset would
  // show at the end as well as a stray write.
  SetTextColor(live.dc(), RGB(1, 2, 3));
  SetROP2(live.dc(), R2_NOT);
  MoveToEx(live.dc(), 2, 1, nullptr);
  // Passed off as a DC below. Calls such as DeleteDC must refuse it without destroying it, which
  // is why its colour is read back at the end.
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  // The table covers three kinds of bad handle: no handle at all, values that name nothing (stale
  // or made up), and live handles of another kind. The last kind needs a type check, since looking
  // the handle up succeeds.
  const std::pair<const char*, HDC> badDcs[] = {
      {"null", nullptr},
      {"deleted memory DC", DeletedMemoryDc()},
      {"released window DC", ReleasedWindowDc(window)},
      {"forged", reinterpret_cast<HDC>(std::uintptr_t{0x7FFFFFF0})},
      {"forged small", reinterpret_cast<HDC>(std::uintptr_t{0x10})},
      {"brush", reinterpret_cast<HDC>(brush)},
      {"bitmap", reinterpret_cast<HDC>(live.bitmap())},
      {"window", reinterpret_cast<HDC>(window)},
  };
  // Has to come before the count is taken: the FillRect and FrameRect entries ask for this brush,
  // and creating it inside the loop would look like a leaked handle.
  GetSysColorBrush(COLOR_WINDOW);  // made once, on first use
  // The baseline is taken after the bad handles have been made, so the live window, canvas and
  // brush are part of it.
  const std::size_t handles = layer::GetProcess().handles.LiveCount();
  for (const DcCall& call : DcCalls()) {
    for (const auto& [kind, dc] : badDcs) {
      // Names the call and the kind of handle in a failure message; the expectations themselves
      // are the same for every pair.
      SCOPED_TRACE(std::string(call.name) + " on a " + kind);
      EXPECT_EQ(call.call(dc), call.failure);
      // Checked after every call, so a handle leaked or destroyed is pinned to the call that did
      // it. A fall here would mean, for example, that DeleteDC took the brush or the bitmap.
      EXPECT_EQ(layer::GetProcess().handles.LiveCount(), handles);
    }
  }
  EXPECT_EQ(layer::GetProcess().handles.LiveCount(), handles);
  // Every cell is '#', the mark of a pixel that still has the canvas colour passed in, so nothing
  // was drawn on the live canvas.
  EXPECT_EQ(live.Picture(RGB(10, 20, 30)), "####\n####\n####\n####\n");
  EXPECT_EQ(GetTextColor(live.dc()), RGB(1, 2, 3));
  EXPECT_EQ(GetROP2(live.dc()), R2_NOT);
  POINT position{};
  GetCurrentPositionEx(live.dc(), &position);
  EXPECT_EQ(position.x, 2);
  EXPECT_EQ(position.y, 1);
  LOGBRUSH lb{};
  // GetObjectA returns the number of bytes written, so the full size shows that the brush handle
  // is still valid before its colour is compared.
  EXPECT_EQ(GetObjectA(brush, sizeof lb, &lb), int(sizeof lb));
  EXPECT_EQ(lb.lbColor, RGB(4, 5, 6));
  DeleteObject(brush);
}

TEST(BadDc, BlitsRefuseABadSourceWhenTheOperationReadsIt) {
  // The destination is good here, so only the source can cause the refusal.
  MemoryCanvas target(2, 2, RGB(7, 7, 7));
  // The handles cover null, stale and made-up values. Null is refused as well, because both
  // operations below need source pixels.
  const HDC badSources[] = {nullptr, DeletedMemoryDc(),
                            reinterpret_cast<HDC>(std::uintptr_t{0x7FFFFFF0})};
  for (HDC source : badSources) {
    // SRCCOPY takes the source as it is and SRCAND combines it with the destination; both read it,
    // so neither can go ahead without a valid one.
    EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 2, 2, source, 0, 0, SRCCOPY)) << source;
    EXPECT_FALSE(StretchBlt(target.dc(), 0, 0, 2, 2, source, 0, 0, 1, 1, SRCAND)) << source;
  }
  EXPECT_EQ(target.Picture(RGB(7, 7, 7)), "##\n##\n");
}

struct NullPointerCase {
  const char* name;
  // Gets a live DC, so the failure has to come from the null argument inside the lambda.
  std::function<LONG_PTR(HDC)> call;
  LONG_PTR failure;
};

TEST(BadDc, NullPointersWithACountFailAndDrawNothing) {
  MemoryCanvas live(4, 4, RGB(10, 20, 30));
  const auto value = [](auto result) { return static_cast<LONG_PTR>(result); };
  // This turns the first test round: the DC is valid and a pointer is null. The text calls pass a
  // count of 3 with the null string, so there is something to read. ExtTextOutA may have a null
  // rectangle because its options are 0, which leaves the string as its fault. For the measuring
  // calls the missing pointer is the output.
  const NullPointerCase cases[] = {
      {"Polyline", [=](HDC d) { return value(Polyline(d, nullptr, 3)); }, 0},
      {"Polygon", [=](HDC d) { return value(Polygon(d, nullptr, 3)); }, 0},
      {"FillRect", [=](HDC d) { return value(FillRect(d, nullptr, GetSysColorBrush(0))); }, 0},
      {"FrameRect", [=](HDC d) { return value(FrameRect(d, nullptr, GetSysColorBrush(0))); }, 0},
      {"InvertRect", [=](HDC d) { return value(InvertRect(d, nullptr)); }, 0},
      {"TextOutA", [=](HDC d) { return value(TextOutA(d, 0, 0, nullptr, 3)); }, 0},
      {"ExtTextOutA",
       [=](HDC d) { return value(ExtTextOutA(d, 0, 0, 0, nullptr, nullptr, 3, nullptr)); }, 0},
      {"DrawTextA", [=](HDC d) { return value(DrawTextA(d, "ab", 2, nullptr, 0)); }, 0},
      {"GetTextMetricsA", [=](HDC d) { return value(GetTextMetricsA(d, nullptr)); }, 0},
      {"GetTextExtentPoint32A",
       [=](HDC d) { return value(GetTextExtentPoint32A(d, "ab", 2, nullptr)); }, 0},
      {"StretchDIBits",
       [=](HDC d) {
         // Both the pixels and the header are null, while the sizes ask for a 2 x 2 copy.
         return value(
             StretchDIBits(d, 0, 0, 2, 2, 0, 0, 2, 2, nullptr, nullptr, DIB_RGB_COLORS, SRCCOPY));
       },
       0},
  };
  for (const NullPointerCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(live.dc()), c.failure);
  }
  // Checked once after all cases, so a call that returned failure but had already drawn something
  // would still be caught.
  EXPECT_EQ(live.Picture(RGB(10, 20, 30)), "####\n####\n####\n####\n");
}

}  // namespace
}  // namespace quenkar::test_support
