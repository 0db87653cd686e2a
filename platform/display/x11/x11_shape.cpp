/*
 * Replaces a window's bounding region on the server, or removes it, and does nothing when the
 * server lacks the SHAPE extension. No list restores the plain window, while an empty list sets an
 * empty region, which leaves nothing visible.
 */
#include "platform/display/x11/x11_shape.h"

#include <xcb/shape.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quenkar::layer::x11 {

namespace {

bool HasShapes(const Connection& connection) {
  // The answer belongs to the connection's cache and must not be freed.
  const xcb_query_extension_reply_t* shape =
      xcb_get_extension_data(connection.get(), &xcb_shape_id);
  return shape && shape->present;
}

// X rectangles are 16-bit: what lies beyond is far outside any window anyway.
xcb_rectangle_t Clamped(const RECT& r) {
  constexpr LONG low = std::numeric_limits<std::int16_t>::min();
  constexpr LONG high = std::numeric_limits<std::int16_t>::max();
  // The far edges are clamped against the near ones, so an inverted rectangle gets size 0 instead
  // of wrapping: left 10, right 4 gives width 0. The widest result, 65535, still fits 16 bits.
  const LONG left = std::clamp(r.left, low, high), top = std::clamp(r.top, low, high);
  const LONG right = std::clamp(r.right, left, high), bottom = std::clamp(r.bottom, top, high);
  return {std::int16_t(left), std::int16_t(top), std::uint16_t(right - left),
          std::uint16_t(bottom - top)};
}

}  // namespace

void SetWindowShape(const Connection& connection, xcb_window_t window,
                    const std::optional<std::vector<RECT>>& rectangles) {
  if (!HasShapes(connection)) return;
  xcb_connection_t* c = connection.get();
  if (!rectangles) {
    xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window, 0, 0, XCB_PIXMAP_NONE);
    return;
  }
  std::vector<xcb_rectangle_t> boxes(rectangles->size());
  std::ranges::transform(*rectangles, boxes.begin(), Clamped);
  xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                       window, 0, 0, std::uint32_t(boxes.size()), boxes.data());
}

}  // namespace quenkar::layer::x11
