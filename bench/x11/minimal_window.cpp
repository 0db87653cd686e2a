// The start-up baseline: the least a program can do to show the demo's frame with XCB. It maps
// one 370x250 window centred on the screen, puts one image (the demo's bands below a plain
// frame) once the window is viewable, then waits to be killed.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 370;
constexpr int kHeight = 250;
constexpr int kClientLeft = 4;
constexpr int kClientTop = 42;
constexpr int kClientHeight = kHeight - 46;

std::vector<std::uint32_t> Frame() {
  std::vector<std::uint32_t> pixels(std::size_t(kWidth) * kHeight, 0xC0C0C0);
  for (int y = 0; y < kClientHeight; ++y) {
    const std::uint32_t band = y == 0 ? 0 : std::uint32_t(256 - y) << 8 | 0xFF;
    for (int x = kClientLeft; x < kWidth - kClientLeft; ++x) {
      pixels[std::size_t(kClientTop + y) * kWidth + x] = band;
    }
  }
  return pixels;
}

}  // namespace

int main() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 2;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t window = xcb_generate_id(c);
  const std::uint32_t events = XCB_EVENT_MASK_EXPOSURE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root,
                    std::int16_t((screen->width_in_pixels - kWidth) / 2),
                    std::int16_t((screen->height_in_pixels - kHeight) / 2), kWidth, kHeight, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
  const xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, window, 0, nullptr);
  xcb_map_window(c, window);
  xcb_flush(c);
  const std::vector<std::uint32_t> frame = Frame();
  bool put = false;
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    if ((event->response_type & 0x7f) == XCB_EXPOSE && !put) {
      xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, kWidth, kHeight, 0, 0, 0, 24,
                    std::uint32_t(frame.size() * 4),
                    reinterpret_cast<const std::uint8_t*>(frame.data()));
      xcb_flush(c);
      put = true;
    }
    std::free(event);
  }
  xcb_disconnect(c);
  return 0;
}
