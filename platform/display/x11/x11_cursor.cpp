/*
 * Builds X cursors from layer images and keeps them in a small cache. Get first normalises the
 * request (size, hot spot, ARGB pixels), then compares it with the stored entries, and only on a
 * miss has Make upload the pixels and create the cursor. The constructor looks up the ARGB picture
 * format once; while that is 0, Get returns before touching the cache. The Connection is held by
 * reference and must outlive this object.
 */
#include "platform/display/x11/x11_cursor.h"

#include <xcb/render.h>
#include <xcb/xcb_renderutil.h>

#include <algorithm>

namespace quenkar::layer::x11 {

namespace {

// Cursors are few (arrow, I-beam, sizing shapes); past this many something churns through them.
constexpr std::size_t kMaxCursors = 64;

}  // namespace

Cursors::Cursors(const Connection& connection) : connection_(connection) {
  const xcb_query_extension_reply_t* render =
      xcb_get_extension_data(connection.get(), &xcb_render_id);
  if (!render || !render->present) return;
  const xcb_render_query_pict_formats_reply_t* formats =
      xcb_render_util_query_formats(connection.get());
  // The formats belong to the renderutil cache, which the destructor releases, so they are not
  // freed here.
  if (!formats) return;
  const xcb_render_pictforminfo_t* argb =
      xcb_render_util_find_standard_format(formats, XCB_PICT_STANDARD_ARGB_32);
  if (argb) argbFormat_ = argb->id;
}

Cursors::~Cursors() {
  for (const Entry& entry : entries_) xcb_free_cursor(connection_.get(), entry.cursor);
  xcb_render_util_disconnect(connection_.get());
}

xcb_cursor_t Cursors::Get(const Surface& image, const std::vector<bool>& opaque, POINT hotSpot) {
  if (!argbFormat_) return XCB_NONE;
  Entry wanted;
  // An empty image still needs a shape: one transparent pixel.
  wanted.width = std::max(image.width, 1);
  wanted.height = std::max(image.height, 1);
  // The server rejects a hot spot outside the image: x = 40 in a 32-pixel-wide image becomes 31.
  wanted.hotSpot = {std::clamp<LONG>(hotSpot.x, 0, wanted.width - 1),
                    std::clamp<LONG>(hotSpot.y, 0, wanted.height - 1)};
  wanted.argb.assign(std::size_t(wanted.width) * wanted.height, 0);
  for (std::size_t i = 0; i < image.pixels.size() && i < wanted.argb.size(); ++i) {
    // RENDER expects colours premultiplied by alpha. With alpha only 0 or 255 no multiplication is
    // needed: an opaque 0x123456 becomes 0xFF123456, and the rest stay 0.
    if (i < opaque.size() && opaque[i]) wanted.argb[i] = 0xFF000000u | (image.pixels[i] & 0xFFFFFF);
  }
  for (const Entry& entry : entries_) {
    if (entry.width == wanted.width && entry.height == wanted.height &&
        entry.hotSpot.x == wanted.hotSpot.x && entry.hotSpot.y == wanted.hotSpot.y &&
        entry.argb == wanted.argb) {
      return entry.cursor;
    }
  }
  // Drops the entry made first, however recently it was used. Windows still showing that cursor
  // keep it, as the server frees it only after its last use.
  if (entries_.size() == kMaxCursors) {
    xcb_free_cursor(connection_.get(), entries_.front().cursor);
    entries_.erase(entries_.begin());
  }
  wanted.cursor = Make(wanted);
  entries_.push_back(std::move(wanted));
  return entries_.back().cursor;
}

xcb_cursor_t Cursors::Make(const Entry& entry) {
  xcb_connection_t* c = connection_.get();
  const xcb_pixmap_t pixmap = xcb_generate_id(c);
  xcb_create_pixmap(c, 32, pixmap, connection_.root(), std::uint16_t(entry.width),
                    std::uint16_t(entry.height));
  const xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, pixmap, 0, nullptr);
  // Swaps a copy, because entry.argb must stay in host order for later comparisons in Get.
  std::vector<std::uint32_t> data = entry.argb;
  if (connection_.swapBytes()) {
    for (std::uint32_t& v : data) v = __builtin_bswap32(v);
  }
  xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, std::uint16_t(entry.width),
                std::uint16_t(entry.height), 0, 0, 0, 32, std::uint32_t(data.size() * 4),
                reinterpret_cast<const std::uint8_t*>(data.data()));
  const xcb_render_picture_t picture = xcb_generate_id(c);
  xcb_render_create_picture(c, picture, pixmap, argbFormat_, 0, nullptr);
  const xcb_cursor_t cursor = xcb_generate_id(c);
  xcb_render_create_cursor(c, cursor, picture, std::uint16_t(entry.hotSpot.x),
                           std::uint16_t(entry.hotSpot.y));
  // The finished cursor no longer needs its sources, and the server handles requests in order, so
  // they can be freed at once.
  xcb_render_free_picture(c, picture);
  xcb_free_gc(c, gc);
  xcb_free_pixmap(c, pixmap);
  return cursor;
}

}  // namespace quenkar::layer::x11
