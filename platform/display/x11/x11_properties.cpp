/*
 * Publishes what a window manager needs to know about a window and passes on requests to it.
 * Writes go through Replace, which overwrites a property's whole value; SetWindowProperties
 * compares the new state with the last one sent and queues only the differences. The Request
 * functions build client messages that SendToRoot delivers to the root window, so they change
 * nothing on the window by themselves. ReadWmState goes the other way and waits for the server's
 * answer. Nothing here flushes explicitly: queued writes leave with the connection's next flush or
 * wait for a reply.
 */
#include "platform/display/x11/x11_properties.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/windows_1252.h"

namespace quenkar::layer::x11 {

namespace {

// Flag bits for the first word of each hints property; a field whose bit is not set is ignored by
// the reader.
constexpr std::uint32_t kWmHintsInput = 1;
constexpr std::uint32_t kSizeUserPosition = 1, kSizeUserSize = 2, kSizeProgramPosition = 4,
                        kSizeProgramSize = 8;
constexpr std::uint32_t kMotifHintsDecorations = 2;
constexpr std::uint32_t kNetWmStateRemove = 0, kNetWmStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;

// The property format follows from the element type: char gives 8 and 32-bit values give 32.
// `count` is in elements, not bytes, so five atoms are passed as 5 and not 20.
template <class T>
void Replace(const Connection& c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
             const T* data, std::size_t count) {
  xcb_change_property(c.get(), XCB_PROP_MODE_REPLACE, window, property, type, sizeof(T) * 8,
                      std::uint32_t(count), data);
}

// Sends the length without a terminator and keeps embedded NULs, which WM_CLASS relies on.
void ReplaceString(const Connection& c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                   const std::string& text) {
  Replace(c, window, property, type, text.data(), text.size());
}

std::string ProgramName() {
  const char* name = program_invocation_short_name;
  return name && *name ? name : "quenkar";
}

// The event names our window but goes to the root with the substructure masks, because that is
// where a window manager listens. The array reference fixes the payload at five words, 20 bytes,
// which is exactly what data32 holds.
void SendToRoot(const Connection& c, xcb_window_t window, xcb_atom_t type,
                const std::uint32_t (&data)[5]) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = type;
  std::memcpy(event.data.data32, data, sizeof data);
  xcb_send_event(c.get(), 0, c.root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
}

// _NET_WM_ICON: width, height, then premultiplication-free ARGB rows.
std::vector<std::uint32_t> IconData(const DisplayWindow& state) {
  const Surface& icon = state.icon;
  std::vector<std::uint32_t> data;
  // An empty result tells SetWindowProperties that there is no icon to publish.
  if (icon.width <= 0 || icon.height <= 0) return data;
  data.reserve(2 + icon.pixels.size());
  data.push_back(std::uint32_t(icon.width));
  data.push_back(std::uint32_t(icon.height));
  for (std::size_t i = 0; i < icon.pixels.size(); ++i) {
    // Pixels past the end of the opacity list count as opaque, so an empty list gives a solid
    // icon. An opaque 0x00336699 becomes 0xFF336699; a transparent pixel becomes 0 whatever its
    // colour.
    const bool opaque = i < state.iconOpaque.size() ? state.iconOpaque[i] : true;
    data.push_back(opaque ? 0xFF000000u | (icon.pixels[i] & 0xFFFFFF) : 0);
  }
  return data;
}

}  // namespace

void SetStaticProperties(const Connection& c, xcb_window_t window, bool dialog) {
  const Atoms& atoms = c.atoms();
  const std::string name = ProgramName();
  // Two NUL-terminated strings in a row, instance then class. The NULs are appended as single
  // characters, since inside a literal they would end it early: a program called "app" gives 3 + 1
  // + 7 + 1 = 12 bytes.
  const std::string wmClass = name + '\0' + "Quenkar" + '\0';
  ReplaceString(c, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, wmClass);

  const std::uint32_t pid = std::uint32_t(getpid());
  Replace(c, window, atoms._NET_WM_PID, XCB_ATOM_CARDINAL, &pid, 1);
  // The zeroed buffer is one byte longer than the size passed on, so a name cut to fit is still
  // terminated. On failure the property is left unset.
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) == 0) {
    ReplaceString(c, window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, host);
  }

  // With this protocol announced, closing the window arrives as a message instead of the window
  // manager cutting off the client.
  Replace(c, window, atoms.WM_PROTOCOLS, XCB_ATOM_ATOM, &atoms.WM_DELETE_WINDOW, 1);

  // Our layer draws frame, caption and buttons itself: no decoration from the window manager.
  const std::uint32_t motif[5] = {kMotifHintsDecorations, 0, 0, 0, 0};
  Replace(c, window, atoms._MOTIF_WM_HINTS, atoms._MOTIF_WM_HINTS, motif, 5);

  // The flag makes the second word count: 1 asks the window manager to give the window the
  // keyboard focus.
  const std::uint32_t wmHints[9] = {kWmHintsInput, 1, 0, 0, 0, 0, 0, 0, 0};
  Replace(c, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, wmHints, 9);

  const xcb_atom_t type =
      dialog ? atoms._NET_WM_WINDOW_TYPE_DIALOG : atoms._NET_WM_WINDOW_TYPE_NORMAL;
  Replace(c, window, atoms._NET_WM_WINDOW_TYPE, XCB_ATOM_ATOM, &type, 1);
}

// Each property is compared on its own. `sent` must refer to a separate copy of the earlier state:
// WindowProperties holds a reference, so if both named the same DisplayWindow no change would ever
// show. Deletions happen only when `sent` exists, as a new window has nothing to remove.
void SetWindowProperties(const Connection& c, xcb_window_t window, const WindowProperties& now,
                         const WindowProperties* sent) {
  const Atoms& atoms = c.atoms();
  const DisplayWindow& state = now.state;
  const DisplayWindow* was = sent ? &sent->state : nullptr;
  if (!was || was->title != state.title) {
    // Written twice: Latin-1 for readers of the old property, UTF-8 for those that know the newer
    // one.
    ReplaceString(c, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, Windows1252ToLatin1(state.title));
    ReplaceString(c, window, atoms._NET_WM_NAME, atoms.UTF8_STRING, Windows1252ToUtf8(state.title));
  }

  if (!sent || sent->owner != now.owner) {
    if (now.owner != XCB_NONE) {
      Replace(c, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, &now.owner, 1);
    } else if (sent) {
      xcb_delete_property(c.get(), window, XCB_ATOM_WM_TRANSIENT_FOR);
    }
  }

  // The layer places its windows itself; window managers honour user-specified positions.
  const RECT& r = state.rect;
  if (!was || !(was->rect == r)) {
    // Flags, x, y, width and height, with the remaining words zero and unflagged. A rect of 100,
    // 50, 740, 530 gives position 100, 50 and size 640 by 480; a negative position keeps its two's
    // complement bits.
    std::uint32_t sizeHints[18] = {};
    sizeHints[0] = kSizeUserPosition | kSizeUserSize | kSizeProgramPosition | kSizeProgramSize;
    sizeHints[1] = std::uint32_t(r.left);
    sizeHints[2] = std::uint32_t(r.top);
    sizeHints[3] = std::uint32_t(r.right - r.left);
    sizeHints[4] = std::uint32_t(r.bottom - r.top);
    Replace(c, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, sizeHints, 18);
  }

  // The icon is 4 KB and more: it goes only when it changed.
  if (!was || was->icon.width != state.icon.width || was->icon.height != state.icon.height ||
      was->icon.pixels != state.icon.pixels || was->iconOpaque != state.iconOpaque) {
    const std::vector<std::uint32_t> icon = IconData(state);
    if (!icon.empty()) {
      Replace(c, window, atoms._NET_WM_ICON, XCB_ATOM_CARDINAL, icon.data(), icon.size());
    } else if (was) {
      xcb_delete_property(c.get(), window, atoms._NET_WM_ICON);
    }
  }

  if (!was || was->opacity != state.opacity) {
    if (state.opacity != 255) {
      // Repeats the byte four times to span the full 32-bit range: 128 becomes 0x80808080. Full
      // opacity, 255, is expressed by the property's absence.
      const std::uint32_t opacity = std::uint32_t(state.opacity) * 0x01010101u;
      Replace(c, window, atoms._NET_WM_WINDOW_OPACITY, XCB_ATOM_CARDINAL, &opacity, 1);
    } else if (was) {
      xcb_delete_property(c.get(), window, atoms._NET_WM_WINDOW_OPACITY);
    }
  }
}

void RequestIconic(const Connection& c, xcb_window_t window) {
  SendToRoot(c, window, c.atoms().WM_CHANGE_STATE, {kIconicState, 0, 0, 0, 0});
}

void RequestMaximized(const Connection& c, xcb_window_t window, bool maximized) {
  const Atoms& atoms = c.atoms();
  // Both directions travel in one message, so the window manager can change them in a single step.
  SendToRoot(c, window, atoms._NET_WM_STATE,
             {maximized ? kNetWmStateAdd : kNetWmStateRemove, atoms._NET_WM_STATE_MAXIMIZED_VERT,
              atoms._NET_WM_STATE_MAXIMIZED_HORZ, kSourceApplication, 0});
}

void RequestActive(const Connection& c, xcb_window_t window) {
  SendToRoot(c, window, c.atoms()._NET_ACTIVE_WINDOW,
             {kSourceApplication, XCB_CURRENT_TIME, XCB_NONE, 0, 0});
}

std::uint32_t ReadWmState(const Connection& c, xcb_window_t window) {
  const xcb_atom_t atom = c.atoms().WM_STATE;
  // Blocks for a round trip. The length of 1 counts 32-bit units, so just the state word is
  // fetched. A failed request, a missing property or one of another type leaves the result at 0.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c.get(), xcb_get_property(c.get(), 0, window, atom, atom, 0, 1), nullptr);
  std::uint32_t state = 0;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
    std::memcpy(&state, xcb_get_property_value(reply), 4);
  }
  std::free(reply);
  return state;
}

}  // namespace quenkar::layer::x11
