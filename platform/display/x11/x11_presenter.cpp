/*
 * Parts of a surface are put into an X window, either from a memory segment the server has
 * attached or as plain requests that carry the pixels. The presenter tries shared memory once when
 * constructed; after that Segment supplies or reuses segments, and Put takes the shared path only
 * for a surface whose pixels lie in the given segment. The server reads a segment some time after
 * the put is queued, so each shared put is followed by a fence, and WaitForReads blocks on the
 * newest one. Both paths return the sequence number of their last put, or 0 when the surface was
 * not put in full.
 */
#include "platform/display/x11/x11_presenter.h"

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xcb/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quenkar::layer::x11 {

namespace {

// Plain puts go in bands of at most this many bytes: the scratch copy stays small enough to be
// had when memory is short, and the server still takes few requests.
constexpr std::size_t kMaxBandBytes = std::size_t{1} << 20;

// Whether the server can attach segments of this process (false over the network).
bool ShmWorks(const Connection& connection) {
  // Xcb shuts down the connection on a request of an extension the server lacks, so its presence
  // is checked before the trial below.
  const xcb_query_extension_reply_t* extension =
      xcb_get_extension_data(connection.get(), &xcb_shm_id);
  if (!extension || !extension->present) return false;
  // The trial is a real one-pixel segment, destroyed again at the end of this statement.
  return SharedImage::Create(connection, 1) != nullptr;
}

std::uint32_t Swap(std::uint32_t v) {
  return __builtin_bswap32(v);
}

// `targetStride` counts pixels, not bytes, and the area's top left pixel lands at target[0].
void CopyRows(std::uint32_t* target, int targetStride, const Surface& surface, const RECT& area,
              bool swap) {
  const int width = area.right - area.left;
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint32_t* from = surface.Row(y) + area.left;
    std::uint32_t* to = target + std::size_t(y - area.top) * targetStride;
    if (swap) {
      std::transform(from, from + width, to, Swap);
    } else {
      std::memcpy(to, from, std::size_t(width) * 4);
    }
  }
}

}  // namespace

// Returns null on any failure, after undoing the steps already taken. A count of 0 also gives
// null, as shmget cannot make an empty segment.
std::shared_ptr<SharedImage> SharedImage::Create(const Connection& connection, std::size_t count) {
  const std::size_t bytes = count * 4;
  if (bytes == 0) return nullptr;
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return nullptr;
  void* address = shmat(id, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return nullptr;
  }
  const xcb_shm_seg_t segment = xcb_generate_id(connection.get());
  // The checked request waits for the server's answer, so the server has its own attachment before
  // the id is marked for removal.
  xcb_generic_error_t* error = xcb_request_check(
      connection.get(), xcb_shm_attach_checked(connection.get(), segment, std::uint32_t(id), 0));
  // Marked for removal at once: the segment goes away with the last detach, even after a crash.
  shmctl(id, IPC_RMID, nullptr);
  if (error) {
    std::free(error);
    shmdt(address);
    return nullptr;
  }
  // If the allocation fails there is no object whose destructor could detach, so both attachments
  // are dropped by hand.
  try {
    return std::make_shared<SharedImage>(connection, static_cast<std::uint32_t*>(address), count,
                                         segment);
  } catch (const std::bad_alloc&) {
    xcb_shm_detach(connection.get(), segment);
    shmdt(address);
    return nullptr;
  }
}

SharedImage::SharedImage(const Connection& connection, std::uint32_t* pixels, std::size_t count,
                         xcb_shm_seg_t segment)
    : LentPixels(pixels, count), connection_(&connection), segment_(segment) {}

// Disown comes first because it waits for the server's reads; the mapping itself lasts until here,
// so the pixels stay usable after an earlier Disown.
SharedImage::~SharedImage() {
  Disown();
  shmdt(data());
}

// The server works in order, so the detach cannot overtake puts already queued. The connection is
// cleared last since WaitForReads needs it; a second call then does nothing.
void SharedImage::Disown() {
  if (!connection_) return;
  xcb_shm_detach(connection_->get(), segment_);
  WaitForReads();
  connection_ = nullptr;
}

// `used` counts pixels; both members are byte offsets, and the pages between them are unused but
// still held. With 4096-byte pages, going from 4096 pixels to 1000 sets unusedFrom_ to 4096 (4000
// rounded up) while releasedFrom_ stays at 16384 or more.
void SharedImage::Unused(std::size_t used) {
  const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  unusedFrom_ = std::min((used * 4 + page - 1) / page * page, size() * 4);
  releasedFrom_ = std::max(releasedFrom_, unusedFrom_);  // growing touched them again
}

void SharedImage::ReleaseUnusedPages() {
  if (!HoldsUnusedPages()) return;
  // MADV_REMOVE frees the shared memory itself, not just this process's view of it, and needs the
  // page-aligned start that the rounding in Unused provides. The range reads as zeros afterwards.
  madvise(reinterpret_cast<char*>(data()) + unusedFrom_, releasedFrom_ - unusedFrom_, MADV_REMOVE);
  releasedFrom_ = unusedFrom_;
}

void SharedImage::MarkSent() {
  // The server answers in order: the newest fence covers every put before it.
  if (Reading()) xcb_discard_reply(connection_->get(), fence_.sequence);
  // GetInputFocus serves as the fence because it is a cheap request with a reply. It has to be
  // queued after the put, or its reply would say nothing about that put.
  fence_ = xcb_get_input_focus(connection_->get());
  MarkReading();
}

// A broken connection yields a null reply, which ends the wait as well. After Disown there is
// nothing to wait for.
void SharedImage::WaitForReads() {
  if (connection_ && Reading()) {
    std::free(xcb_get_input_focus_reply(connection_->get(), fence_, nullptr));
  }
  MarkRead();
}

Presenter::Presenter(const Connection& connection, bool tryShm) : connection_(connection) {
  shm_ = tryShm && ShmWorks(connection);
  // The request header of PutImage takes 24 bytes; keep a margin.
  maxRequestBytes_ = std::min(
      kMaxBandBytes, std::size_t(xcb_get_maximum_request_length(connection.get())) * 4 - 64);
}

std::shared_ptr<SharedImage> Presenter::Segment(SIZE size,
                                                std::shared_ptr<SharedImage> current) const {
  // The server takes a segment's bytes as they are, leaving no place to swap them, so a server of
  // the other byte order gets plain puts.
  if (!shm_ || connection_.swapBytes()) return nullptr;
  const std::size_t count = std::size_t(std::max<LONG>(size.cx, 0)) * std::max<LONG>(size.cy, 0);
  // Only the pixel count matters, not the shape, since PutShared passes the surface's width along:
  // a segment made for 800x600 also serves 1000x480.
  if (current && current->size() >= count) return current;
  return SharedImage::Create(connection_, count);
}

// `area` is in surface and window coordinates alike. It is clipped to both: {-5, 0, 900, 50} with
// an 800x600 surface and a 640x480 window becomes {0, 0, 640, 50}.
unsigned Presenter::Put(xcb_window_t window, SIZE windowSize, const Surface& surface,
                        const RECT& area, SharedImage* shared) {
  RECT r;
  r.left = std::max<LONG>(area.left, 0);
  r.top = std::max<LONG>(area.top, 0);
  r.right = std::min<LONG>({area.right, surface.width, windowSize.cx});
  r.bottom = std::min<LONG>({area.bottom, surface.height, windowSize.cy});
  if (r.left >= r.right || r.top >= r.bottom) return 0;
  // A window may hold a segment while this surface keeps its pixels elsewhere; a shared put would
  // then show the segment's content instead.
  const bool inSegment = shared && surface.pixels.lent() == shared;
  return inSegment ? PutShared(window, surface, r, *shared) : PutPlain(window, surface, r);
}

unsigned Presenter::PutPlain(xcb_window_t window, const Surface& surface, const RECT& area) {
  unsigned sequence = 0;
  const int width = area.right - area.left;
  const std::size_t rowBytes = std::size_t(width) * 4;
  // At 800 pixels a row takes 3200 bytes, so a 1 MiB limit gives 327 rows a request. At least one
  // row is taken, or the loop would not advance.
  const int rowsPerRequest = int(std::max<std::size_t>(1, maxRequestBytes_ / rowBytes));
  for (int top = area.top; top < area.bottom; top += rowsPerRequest) {
    const int rows = std::min<int>(rowsPerRequest, area.bottom - top);
    const RECT band{area.left, top, area.right, top + rows};
    const std::uint32_t* data = surface.Row(top) + area.left;
    // PutImage has no stride, so rows must lie back to back. Full-width rows already do and are
    // sent straight from the surface; others are packed first.
    if (width != surface.width || connection_.swapBytes()) {
      // Out of memory the frame is skipped; the next exposure or change puts it again. It does
      // not count as put.
      try {
        scratch_.resize(std::size_t(width) * rows);
      } catch (const std::bad_alloc&) {
        return 0;
      }
      CopyRows(scratch_.data(), width, surface, band, connection_.swapBytes());
      data = scratch_.data();
    }
    // Xcb has copied or written out the data when this returns, so the next band may reuse
    // scratch_.
    sequence = xcb_put_image(connection_.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, connection_.gc(),
                             std::uint16_t(width), std::uint16_t(rows), std::int16_t(area.left),
                             std::int16_t(top), 0, 24, std::uint32_t(rowBytes * rows),
                             reinterpret_cast<const std::uint8_t*>(data))
                   .sequence;
  }
  return sequence;
}

unsigned Presenter::PutShared(xcb_window_t window, const Surface& surface, const RECT& area,
                              SharedImage& shared) {
  // The server is given the full surface size to find its rows, then the part to copy, which lands
  // at the same position in the window. No completion event is requested; the fence from MarkSent
  // takes that role.
  const xcb_void_cookie_t put = xcb_shm_put_image(
      connection_.get(), window, connection_.gc(), std::uint16_t(surface.width),
      std::uint16_t(surface.height), std::uint16_t(area.left), std::uint16_t(area.top),
      std::uint16_t(area.right - area.left), std::uint16_t(area.bottom - area.top),
      std::int16_t(area.left), std::int16_t(area.top), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
      shared.segment(), 0);
  shared.MarkSent();
  // This is the number of the put itself, not of the fence queued after it.
  return put.sequence;
}

}  // namespace quenkar::layer::x11
