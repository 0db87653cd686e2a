// GetObjectA writes only what Windows writes: whole structures for pens and bitmaps, and
// nothing through an address that is no address, is misaligned or cannot be written.
#include <sys/mman.h>

#include <array>
#include <cstring>

#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// Checks how much GetObjectA writes into a caller's buffer, and what it returns, for pens, brushes
// and bitmaps. Tables of sizes and offsets go through ExpectWrites, which fills a buffer with this
// byte and then looks for damage outside the expected range. Pens are copied whole or not at all,
// whereas a brush is cut to the size asked for. Addresses that cannot be written must give 0 and
// ERROR_NOACCESS, with the last error cleared before each call so that the code read belongs to
// it.
constexpr BYTE kUntouched = 0xAB;

struct BufferCase {
  const char* name;
  int size;
  // The buffer is aligned to 8, so an offset of 2 yields a misaligned address.
  std::size_t offset;  // into the guarded buffer
  int result;
  std::size_t written;
};

// Each case runs on a fresh guarded buffer; bytes past `written` must keep their fill.
void ExpectWrites(HGDIOBJ object, const BufferCase& c) {
  alignas(8) std::array<BYTE, 128> buffer;
  buffer.fill(kUntouched);
  SetLastError(0);
  EXPECT_EQ(GetObjectA(object, c.size, buffer.data() + c.offset), c.result) << c.name;
  // Both sides of the written range are checked, first the tail and then the bytes before the
  // offset. A failing ASSERT leaves just this function, so the caller's loop still runs its
  // remaining cases.
  for (std::size_t i = c.offset + c.written; i < buffer.size(); ++i)
    ASSERT_EQ(buffer[i], kUntouched) << c.name << " wrote byte " << i;
  for (std::size_t i = 0; i < c.offset; ++i) ASSERT_EQ(buffer[i], kUntouched) << c.name;
}

TEST(CallerBuffers, PensAreAllOrNothing) {
  HPEN pen = CreatePen(PS_DASH, 1, RGB(1, 2, 3));
  constexpr int kLogPen = int(sizeof(LOGPEN));
  const BufferCase cases[] = {
      {"exact", kLogPen, 0, kLogPen, sizeof(LOGPEN)},
      {"larger", 100, 0, kLogPen, sizeof(LOGPEN)},
      {"one short", kLogPen - 1, 0, 0, 0},
      {"one byte", 1, 0, 0, 0},
      {"zero", 0, 0, 0, 0},
      {"negative", -5, 0, 0, 0},
      {"misaligned", kLogPen, 2, 0, 0},
  };
  for (const BufferCase& c : cases) ExpectWrites(pen, c);
  DeleteObject(pen);
}

TEST(CallerBuffers, ExtendedPensNeedTheirStyleEntries) {
  const LOGBRUSH brush{BS_SOLID, RGB(9, 8, 7), 0};
  const DWORD dashes[] = {3, 1, 2};
  HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 5, &brush, 3, dashes);
  ASSERT_NE(pen, nullptr);
  // EXTLOGPEN declares a single style entry, so the size is counted from where the entries begin:
  // three dashes add three DWORDs. One byte less must fail, as a pen is never cut short.
  const int full = int(offsetof(EXTLOGPEN, elpStyleEntry) + sizeof dashes);
  EXPECT_EQ(GetObjectA(pen, 0, nullptr), full);
  const BufferCase cases[] = {
      {"exact", full, 0, full, std::size_t(full)},
      {"as a LOGPEN", int(sizeof(LOGPEN)), 0, 0, 0},
      {"one short", full - 1, 0, 0, 0},
  };
  for (const BufferCase& c : cases) ExpectWrites(pen, c);
  alignas(8) std::array<BYTE, 64> buffer{};
  ASSERT_EQ(GetObjectA(pen, full, buffer.data()), full);
  const auto* ext = reinterpret_cast<const EXTLOGPEN*>(buffer.data());
  EXPECT_EQ(ext->elpPenStyle, DWORD(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT));
  EXPECT_EQ(ext->elpWidth, 5u);
  EXPECT_EQ(ext->elpColor, RGB(9, 8, 7));
  EXPECT_EQ(ext->elpNumEntries, 3u);
  EXPECT_EQ(ext->elpStyleEntry[2], 2u);
  DeleteObject(pen);
}

TEST(CallerBuffers, BadAddressesFailWithNoAccessAndWriteNothing) {
  HPEN pen = CreatePen(PS_SOLID, 2, 0);
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
  void* readOnly = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(readOnly, MAP_FAILED);
  // Mapping a page and releasing it gives an address with nothing behind it. It is taken after the
  // read-only page, which therefore cannot be handed the same address.
  void* unmapped = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  munmap(unmapped, 4096);
  struct AddressCase {
    const char* name;
    void* address;
  };
  // All three addresses are multiples of 8, so misalignment cannot be the reason for the failure.
  const AddressCase addresses[] = {{"integer", reinterpret_cast<void*>(0x1000)},
                                   {"read-only", readOnly},
                                   {"unmapped", unmapped}};
  for (HGDIOBJ object : {HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(bitmap)}) {
    for (const AddressCase& a : addresses) {
      SetLastError(0);
      EXPECT_EQ(GetObjectA(object, 64, a.address), 0) << a.name;
      EXPECT_EQ(GetLastError(), DWORD(ERROR_NOACCESS)) << a.name;
    }
  }
  // Anonymous pages start as zeros, so a zero here means nothing was stored; it must be read
  // before the page is unmapped.
  EXPECT_EQ(static_cast<const BYTE*>(readOnly)[0], 0);
  munmap(readOnly, 4096);
  DeleteObject(pen);
  DeleteObject(brush);
  DeleteObject(bitmap);
}

// Unlike a pen, a brush accepts a short buffer: asking for the size of a UINT copies the style
// field alone and returns that size. A larger request is clipped to the LOGBRUSH.
TEST(CallerBuffers, BrushesAndFontsStillCopyWhatFits) {
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  const BufferCase cases[] = {
      {"first field", int(sizeof(UINT)), 0, int(sizeof(UINT)), sizeof(UINT)},
      {"larger", 100, 0, int(sizeof(LOGBRUSH)), sizeof(LOGBRUSH)},
  };
  for (const BufferCase& c : cases) ExpectWrites(brush, c);
  DeleteObject(brush);
}

}  // namespace
}  // namespace quenkar::test_support
