#include "platform/display/x11/x11_presenter.h"

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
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
  const xcb_query_extension_reply_t* extension =
      xcb_get_extension_data(connection.get(), &xcb_shm_id);
  if (!extension || !extension->present) return false;
  SharedImage probe(connection, 1, 1);
  return probe.valid();
}

std::uint32_t Swap(std::uint32_t v) {
  return __builtin_bswap32(v);
}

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

SharedImage::SharedImage(const Connection& connection, int width, int height)
    : connection_(connection), width_(width), height_(height) {
  const std::size_t bytes = std::size_t(width) * height * 4;
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return;
  void* address = shmat(id, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return;
  }
  segment_ = xcb_generate_id(connection.get());
  xcb_generic_error_t* error = xcb_request_check(
      connection.get(), xcb_shm_attach_checked(connection.get(), segment_, std::uint32_t(id), 0));
  // Marked for removal at once: the segment goes away with the last detach, even after a crash.
  shmctl(id, IPC_RMID, nullptr);
  if (error) {
    std::free(error);
    shmdt(address);
    return;
  }
  pixels_ = static_cast<std::uint32_t*>(address);
}

SharedImage::~SharedImage() {
  if (!pixels_) return;
  xcb_shm_detach(connection_.get(), segment_);
  // The server may still be reading the last put: wait for it before the memory goes.
  WaitUntilRead();
  xcb_get_input_focus_reply_t* reply =
      xcb_get_input_focus_reply(connection_.get(), xcb_get_input_focus(connection_.get()), nullptr);
  std::free(reply);
  shmdt(pixels_);
}

void SharedImage::WaitUntilRead() {
  if (inFlight_.empty()) return;
  inFlight_.clear();
  std::free(xcb_get_input_focus_reply(connection_.get(), fence_, nullptr));
}

void SharedImage::WaitUntilRead(const RECT& area) {
  const bool overlaps = std::any_of(inFlight_.begin(), inFlight_.end(), [&](const RECT& r) {
    return r.left < area.right && area.left < r.right && r.top < area.bottom && area.top < r.bottom;
  });
  if (overlaps || inFlight_.size() >= kMaxInFlight) WaitUntilRead();
}

void SharedImage::Release() {
  if (!pixels_ || !holdsPages_) return;
  WaitUntilRead();
  holdsPages_ = false;
  madvise(pixels_, std::size_t(width_) * height_ * 4, MADV_REMOVE);
}

void SharedImage::MarkSent(const RECT& area) {
  holdsPages_ = true;
  // The server answers in order: the newest fence covers every put before it.
  if (!inFlight_.empty()) xcb_discard_reply(connection_.get(), fence_.sequence);
  fence_ = xcb_get_input_focus(connection_.get());
  inFlight_.push_back(area);
}

Presenter::Presenter(const Connection& connection, bool tryShm) : connection_(connection) {
  shm_ = tryShm && ShmWorks(connection);
  // The request header of PutImage takes 24 bytes; keep a margin.
  maxRequestBytes_ = std::min(
      kMaxBandBytes, std::size_t(xcb_get_maximum_request_length(connection.get())) * 4 - 64);
}

unsigned Presenter::Put(xcb_window_t window, SIZE windowSize, const Surface& surface,
                        const RECT& area, std::unique_ptr<SharedImage>& shared) {
  RECT r;
  r.left = std::max<LONG>(area.left, 0);
  r.top = std::max<LONG>(area.top, 0);
  r.right = std::min<LONG>({area.right, surface.width, windowSize.cx});
  r.bottom = std::min<LONG>({area.bottom, surface.height, windowSize.cy});
  if (r.left >= r.right || r.top >= r.bottom) return 0;
  return shm_ ? PutShared(window, surface, r, shared) : PutPlain(window, surface, r);
}

unsigned Presenter::PutPlain(xcb_window_t window, const Surface& surface, const RECT& area) {
  unsigned sequence = 0;
  const int width = area.right - area.left;
  const std::size_t rowBytes = std::size_t(width) * 4;
  const int rowsPerRequest = int(std::max<std::size_t>(1, maxRequestBytes_ / rowBytes));
  for (int top = area.top; top < area.bottom; top += rowsPerRequest) {
    const int rows = std::min<int>(rowsPerRequest, area.bottom - top);
    const RECT band{area.left, top, area.right, top + rows};
    const std::uint32_t* data = surface.Row(top) + area.left;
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
    sequence = xcb_put_image(connection_.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, connection_.gc(),
                             std::uint16_t(width), std::uint16_t(rows), std::int16_t(area.left),
                             std::int16_t(top), 0, 24, std::uint32_t(rowBytes * rows),
                             reinterpret_cast<const std::uint8_t*>(data))
                   .sequence;
  }
  return sequence;
}

unsigned Presenter::PutShared(xcb_window_t window, const Surface& surface, const RECT& area,
                              std::unique_ptr<SharedImage>& shared) {
  if (!shared || shared->width() < surface.width || shared->height() < surface.height) {
    shared = std::make_unique<SharedImage>(connection_, surface.width, surface.height);
    if (!shared->valid()) {  // out of segments: this put goes the plain way
      shared.reset();
      return PutPlain(window, surface, area);
    }
  }
  shared->WaitUntilRead(area);
  const int stride = shared->width();
  CopyRows(shared->pixels() + std::size_t(area.top) * stride + area.left, stride, surface, area,
           connection_.swapBytes());
  const xcb_void_cookie_t put = xcb_shm_put_image(
      connection_.get(), window, connection_.gc(), std::uint16_t(stride),
      std::uint16_t(shared->height()), std::uint16_t(area.left), std::uint16_t(area.top),
      std::uint16_t(area.right - area.left), std::uint16_t(area.bottom - area.top),
      std::int16_t(area.left), std::int16_t(area.top), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
      shared->segment(), 0);
  shared->MarkSent(area);
  return put.sequence;
}

}  // namespace quenkar::layer::x11
