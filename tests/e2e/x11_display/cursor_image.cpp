/*
 * Fetches the pointer's current picture from the X server by hand-built XFIXES requests.
 * ReadCursorImage looks for the extension, settles its version and then requests the image. Ask
 * sends each request and blocks until the reply, which the caller frees; At copies fields out of
 * its raw bytes.
 */
#include "tests/e2e/x11_display/cursor_image.h"

#include <sys/uio.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <cstring>

namespace quenkar::e2e {

namespace {

xcb_extension_t xfixes = {"XFIXES", 0};
constexpr std::uint8_t kQueryVersion = 0, kGetCursorImage = 4;

// Sends one XFIXES request of `words` 32-bit words (header included) and waits for its reply.
void* Ask(xcb_connection_t* c, std::uint8_t minor, std::uint32_t* words, std::size_t count) {
  // xcb_send_request may use the two entries before the vector it is given, so the request's data
  // starts at parts[2].
  iovec parts[4];
  parts[2].iov_base = words;
  parts[2].iov_len = count * 4;
  parts[3].iov_base = nullptr;
  parts[3].iov_len = 0;
  const xcb_protocol_request_t request = {2, &xfixes, minor, 0};
  const unsigned int sequence = xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &request);
  xcb_generic_error_t* error = nullptr;
  void* reply = xcb_wait_for_reply(c, sequence, &error);
  std::free(error);
  return reply;
}

template <class T>
T At(const void* reply, std::size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(reply) + offset, sizeof value);
  return value;
}

}  // namespace

std::optional<CursorImage> ReadCursorImage(xcb_connection_t* c) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xfixes);
  if (!extension || !extension->present) return std::nullopt;
  std::uint32_t version[3] = {0, 4, 0};  // the server answers what it offers up to 4.0
  // The answer is dropped, but XFIXES wants the version settled before other requests.
  std::free(Ask(c, kQueryVersion, version, 3));
  // xcb fills in this word: opcodes and length.
  std::uint32_t header[1] = {0};
  void* reply = Ask(c, kGetCursorImage, header, 1);
  if (!reply) return std::nullopt;
  CursorImage image;
  image.width = At<std::uint16_t>(reply, 12);
  image.height = At<std::uint16_t>(reply, 14);
  image.hotX = At<std::uint16_t>(reply, 16);
  image.hotY = At<std::uint16_t>(reply, 18);
  image.argb.resize(std::size_t(image.width) * image.height);
  // Pixels follow the 32 fixed bytes: 24 by 24 is 576 words, 2304 bytes.
  std::memcpy(image.argb.data(), static_cast<const char*>(reply) + 32, image.argb.size() * 4);
  std::free(reply);
  return image;
}

}  // namespace quenkar::e2e
