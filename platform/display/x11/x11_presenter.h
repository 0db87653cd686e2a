// Puts rectangles of a surface into an X window: straight from the shared-memory segment the
// surface lives in when the server offers MIT-SHM on this machine, else with plain PutImage
// requests split to the request limit.
#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/surface.h"
#include "platform/display/x11/x11_connection.h"
#include "platform/win32/base.h"

namespace quenkar::layer::x11 {

// A segment the server reads one window's pixels from, lent to the window's surface so that the
// pixels exist once. After a put the server may still be reading it: the surface's next write
// waits until the server has answered a request sent behind the put (a reply can be awaited
// without taking the window's events out of order, as the put's completion event would be).
class SharedImage final : public LentPixels {
 public:
  // Room for `count` pixels; null when the server cannot attach a segment of this size. A
  // surface of any size up to that lives in its first pixels.
  static std::shared_ptr<SharedImage> Create(const Connection& connection, std::size_t count);
  SharedImage(const Connection& connection, std::uint32_t* pixels, std::size_t count,
              xcb_shm_seg_t segment);
  ~SharedImage() override;

  xcb_shm_seg_t segment() const { return segment_; }
  void Unused(std::size_t used) override;
  // Whether a surface that shrank left pages past its pixels.
  bool HoldsUnusedPages() const { return unusedFrom_ < releasedFrom_; }
  // Gives those pages back to the system (a surface growing again gets zeroed ones): kept for
  // a while without events, so that a window being resized does not fault them in again and
  // again.
  void ReleaseUnusedPages();

  void MarkSent();  // after a put that reads the segment
  // The display lets go: the server stops reading and forgets the segment, while the surface
  // may go on using the memory until it lets go too.
  void Disown();

 private:
  void WaitForReads() override;

  const Connection* connection_;  // null once disowned
  xcb_shm_seg_t segment_;
  xcb_get_input_focus_cookie_t fence_{};
  std::size_t unusedFrom_ = size() * 4;    // bytes, page-aligned: past the surface's pixels
  std::size_t releasedFrom_ = size() * 4;  // bytes: the pages from here on hold nothing
};

class Presenter {
 public:
  // `tryShm` false forces plain puts (benchmarks compare both).
  Presenter(const Connection& connection, bool tryShm);

  bool usesShm() const { return shm_; }

  // A segment for a window's surface of `size`: `current` when it has room, else a new one;
  // null where there is none (no MIT-SHM, or a server of the other byte order, which takes no
  // pixels as they are).
  std::shared_ptr<SharedImage> Segment(SIZE size, std::shared_ptr<SharedImage> current) const;

  // Copies `area` (window coordinates, clipped to the surface and to `windowSize`) of `surface`
  // into `window`: straight from its segment when it lives in `shared`, else with plain
  // requests. Returns the sequence number of the last request that puts pixels, 0 when the area
  // did not all go.
  unsigned Put(xcb_window_t window, SIZE windowSize, const Surface& surface, const RECT& area,
               SharedImage* shared);

 private:
  unsigned PutPlain(xcb_window_t window, const Surface& surface, const RECT& area);
  unsigned PutShared(xcb_window_t window, const Surface& surface, const RECT& area,
                     SharedImage& shared);

  const Connection& connection_;
  bool shm_ = false;
  std::size_t maxRequestBytes_ = 0;
  std::vector<std::uint32_t> scratch_;
};

}  // namespace quenkar::layer::x11
