// Puts rectangles of a surface into an X window: through a shared-memory segment when the server
// offers MIT-SHM on this machine, else with plain PutImage requests split to the request limit.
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

// A segment the server reads one window's pixels from. An area of it is written again only after
// the server has answered a request sent behind the last put reading that area, so a put never
// sees a half-written frame; puts of disjoint areas (the pieces of one damage region) follow each
// other without a round trip.
class SharedImage {
 public:
  SharedImage(const Connection& connection, int width, int height);
  ~SharedImage();
  SharedImage(const SharedImage&) = delete;
  SharedImage& operator=(const SharedImage&) = delete;

  bool valid() const { return pixels_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t* pixels() const { return pixels_; }
  xcb_shm_seg_t segment() const { return segment_; }

  void WaitUntilRead();                  // before writing into any of the pixels
  void WaitUntilRead(const RECT& area);  // before writing into `area`
  void MarkSent(const RECT& area);       // after a put that reads `area`

  // Whether pixels were written since the last Release.
  bool holdsPages() const { return holdsPages_; }
  // Gives the segment's pages back to the system once the server has read them: an idle
  // window needs no second copy of its surface. The next put writes what it sends again.
  void Release();

 private:
  const Connection& connection_;
  int width_ = 0;
  int height_ = 0;
  std::uint32_t* pixels_ = nullptr;
  xcb_shm_seg_t segment_ = 0;
  static constexpr std::size_t kMaxInFlight = 64;  // keeps the overlap check short
  std::vector<RECT> inFlight_;  // areas put since the server last answered the fence
  xcb_get_input_focus_cookie_t fence_{};
  bool holdsPages_ = false;
};

class Presenter {
 public:
  // `tryShm` false forces plain puts (benchmarks compare both).
  Presenter(const Connection& connection, bool tryShm);

  bool usesShm() const { return shm_; }

  // Copies `area` (window coordinates, clipped to the surface and to `windowSize`) of `surface`
  // into `window`. `shared` is the window's segment, created or grown here as needed. Returns
  // the sequence number of the last request that puts pixels, 0 when the area did not all go.
  unsigned Put(xcb_window_t window, SIZE windowSize, const Surface& surface, const RECT& area,
               std::unique_ptr<SharedImage>& shared);

 private:
  unsigned PutPlain(xcb_window_t window, const Surface& surface, const RECT& area);
  unsigned PutShared(xcb_window_t window, const Surface& surface, const RECT& area,
                     std::unique_ptr<SharedImage>& shared);

  const Connection& connection_;
  bool shm_ = false;
  std::size_t maxRequestBytes_ = 0;
  std::vector<std::uint32_t> scratch_;
};

}  // namespace quenkar::layer::x11
