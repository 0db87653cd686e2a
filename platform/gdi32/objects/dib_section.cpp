// Keeping a DIB section's bits and its surface in step, and GdiFlush.
#include "platform/gdi32/objects/dib_section.h"

#include <algorithm>
#include <cstring>

#include "platform/core/call_trace.h"
#include "platform/gdi32/objects/bitmap_object.h"
#include "platform/gdi32/objects/gdi_state.h"

namespace quenkar::layer {

namespace {

std::uint32_t* SurfaceRow(BitmapObject& bitmap, int line) {
  Surface& s = bitmap.pixels;
  return s.Row(bitmap.dib->bottomUp ? s.height - 1 - line : line);
}

bool Direct(const DibSection& dib) {
  return dib.format.bitsPixel == 32 && dib.format.masks.None();
}

// 32-bit BI_RGB rows are surface rows already: compared and copied whole, pixel by pixel only
// where both sides wrote.
void MergeDirectRow(BYTE* now, BYTE* before, std::uint32_t* pixels, int width) {
  const std::size_t bytes = std::size_t(width) * 4;
  const bool programWrote = std::memcmp(now, before, bytes) != 0;
  const bool gdiWrote = std::memcmp(pixels, before, bytes) != 0;
  if (programWrote && gdiWrote) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t is, was;
      std::memcpy(&is, now + 4 * x, 4);
      std::memcpy(&was, before + 4 * x, 4);
      if (is != was) pixels[x] = is;
    }
  }
  if (programWrote && !gdiWrote) std::memcpy(pixels, now, bytes);
  if (gdiWrote) std::memcpy(now, pixels, bytes);
  if (programWrote || gdiWrote) std::memcpy(before, pixels, bytes);
}

void MergeRow(DibSection& dib, BYTE* now, BYTE* before, std::uint32_t* was, std::uint32_t* pixels,
              int width) {
  std::uint32_t* is = was;
  if (std::memcmp(now, before, std::size_t(dib.stride)) != 0)
    DecodeRow(now, dib.format, is = dib.decoded.data(), width);
  bool gdiWrote = false;
  for (int x = 0; x < width; ++x) {
    if (is[x] != was[x]) {
      pixels[x] = is[x];
    } else if (pixels[x] != was[x]) {
      EncodePixel(pixels[x], x, dib.format, now);
      gdiWrote = true;
    }
  }
  if (gdiWrote) DecodeRow(now, dib.format, pixels, width);
  std::memcpy(before, now, std::size_t(dib.stride));
  std::memcpy(was, pixels, std::size_t(width) * 4);
}

// A row is merged when the side looked at changed it; a change of the other side waits for
// the sync that looks at that side, and is merged whole then.
void SyncRow(DibSection& dib, DibChanges side, int line, std::uint32_t* pixels, int width) {
  BYTE* now = dib.bits + dib.stride * line;
  BYTE* before = dib.lastSeen.get() + dib.stride * line;
  const std::size_t bytes = std::size_t(width) * 4;
  if (Direct(dib)) {
    const void* changed = side == DibChanges::Program ? static_cast<const void*>(now) : pixels;
    if (std::memcmp(changed, before, bytes) != 0) MergeDirectRow(now, before, pixels, width);
    return;
  }
  std::uint32_t* was = dib.shown.data() + std::size_t(width) * std::size_t(line);
  const bool changed = side == DibChanges::Program
                           ? std::memcmp(now, before, std::size_t(dib.stride)) != 0
                           : std::memcmp(pixels, was, bytes) != 0;
  if (changed) MergeRow(dib, now, before, was, pixels, width);
}

// What runs as each entry point returns: the sections used since are written back; those the
// returning call (or one inside it) first used are done with.
void WriteBackOnReturn(int depth) noexcept {
  std::vector<HBITMAP>& inUse = Gdi().dibSectionsInUse;
  if (inUse.empty()) return;
  Process& process = GetProcess();
  for (std::size_t i = 0; i < inUse.size();) {
    BitmapObject* bitmap = process.handles.Get<BitmapObject>(HandleValue(inUse[i]));
    if (bitmap) {
      DibSection& dib = *bitmap->dib;
      SyncDibSection(*bitmap, DibChanges::Gdi);
      if (dib.anyRowUntil >= depth) dib.anyRowUntil = 0;
      dib.syncedIn = process.entriesBegun;
      if (dib.listedAt < depth) {
        ++i;
        continue;
      }
      dib.listedAt = 0;
    }
    inUse[i] = inUse.back();  // done with, or deleted
    inUse.pop_back();
  }
}

}  // namespace

void SyncDibSection(BitmapObject& bitmap, DibChanges side) noexcept {
  DibSection& dib = *bitmap.dib;
  Surface& surface = bitmap.pixels;
  int top = 0, bottom = surface.height;
  if (side == DibChanges::Gdi) {
    if (!dib.anyRowUntil) {
      top = std::max(dib.drawnTop, 0);
      bottom = std::min(dib.drawnBottom, surface.height);
    }
    dib.drawnTop = dib.drawnBottom = 0;
  }
  for (int y = top; y < bottom; ++y) {
    const int line = dib.bottomUp ? surface.height - 1 - y : y;
    SyncRow(dib, side, line, surface.Row(y), surface.width);
  }
}

void NoteRowsDrawn(DibSection& dib, int top, int bottom) noexcept {
  if (top >= bottom) return;
  if (dib.drawnTop >= dib.drawnBottom) {
    dib.drawnTop = top;
    dib.drawnBottom = bottom;
  } else {
    dib.drawnTop = std::min(dib.drawnTop, top);
    dib.drawnBottom = std::max(dib.drawnBottom, bottom);
  }
}

void DecodeDibSection(BitmapObject& bitmap) noexcept {
  DibSection& dib = *bitmap.dib;
  if (dib.sharedWithSurface) return;
  const int width = bitmap.pixels.width;
  for (int line = 0; line < bitmap.pixels.height; ++line) {
    std::uint32_t* pixels = SurfaceRow(bitmap, line);
    DecodeRow(dib.bits + dib.stride * line, dib.format, pixels, width);
    if (!Direct(dib))
      std::memcpy(dib.shown.data() + std::size_t(width) * std::size_t(line), pixels,
                  std::size_t(width) * 4);
  }
  std::memcpy(dib.lastSeen.get(), dib.bits,
              std::size_t(dib.stride) * std::size_t(bitmap.pixels.height));
}

void NoteBitmapUse(BitmapObject& bitmap, BitmapUse use) noexcept {
  if (!bitmap.dib || bitmap.dib->sharedWithSurface) return;
  DibSection& dib = *bitmap.dib;
  Process& process = GetProcess();
  if (dib.syncedIn != process.entriesBegun) {
    SyncDibSection(bitmap, DibChanges::Program);
    dib.syncedIn = process.entriesBegun;
  }
  const int depth = std::max(process.entryDepth, 1);
  if (use == BitmapUse::Any && (!dib.anyRowUntil || depth < dib.anyRowUntil))
    dib.anyRowUntil = depth;
  std::vector<HBITMAP>& inUse = Gdi().dibSectionsInUse;
  if (!dib.listedAt) {
    if (inUse.size() == inUse.capacity()) return;  // beyond the quota: synced at its next use
    inUse.push_back(dib.handle);
  }
  if (!dib.listedAt || depth < dib.listedAt) dib.listedAt = depth;
  process.entryReturns = &WriteBackOnReturn;
}

}  // namespace quenkar::layer

extern "C" {

// The bits of every DIB section are written back as each call returns, this one too.
BOOL WINAPI GdiFlush() {
  const quenkar::layer::EntryCall entryCall("GdiFlush");
  return TRUE;
}
}
