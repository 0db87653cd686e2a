/*
 * Turns a table of names and member pointers into server atoms: the first loop sends the requests,
 * the second collects the replies by the same index. The table drives both, so a new atom needs a
 * member in Atoms and an entry here; without the entry the member stays XCB_NONE.
 */
#include "platform/display/x11/x11_atoms.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

namespace quenkar::layer::x11 {

namespace {

// One argument gives both the string sent and the member filled, so the two cannot drift apart.
#define QUENKAR_ATOM(name)                      \
  std::pair<const char*, xcb_atom_t Atoms::*> { \
#name, &Atoms::name                         \
  }
constexpr std::pair<const char*, xcb_atom_t Atoms::*> kAtomNames[] = {
    QUENKAR_ATOM(WM_PROTOCOLS),
    QUENKAR_ATOM(WM_DELETE_WINDOW),
    QUENKAR_ATOM(WM_CHANGE_STATE),
    QUENKAR_ATOM(WM_STATE),
    QUENKAR_ATOM(UTF8_STRING),
    QUENKAR_ATOM(_MOTIF_WM_HINTS),
    QUENKAR_ATOM(_NET_WM_NAME),
    QUENKAR_ATOM(_NET_WM_PID),
    QUENKAR_ATOM(_NET_WM_ICON),
    QUENKAR_ATOM(_NET_WM_WINDOW_OPACITY),
    QUENKAR_ATOM(_NET_WM_WINDOW_TYPE),
    QUENKAR_ATOM(_NET_WM_WINDOW_TYPE_NORMAL),
    QUENKAR_ATOM(_NET_WM_WINDOW_TYPE_DIALOG),
    QUENKAR_ATOM(_NET_WM_STATE),
    QUENKAR_ATOM(_NET_WM_STATE_MAXIMIZED_VERT),
    QUENKAR_ATOM(_NET_WM_STATE_MAXIMIZED_HORZ),
    QUENKAR_ATOM(_NET_ACTIVE_WINDOW),
    QUENKAR_ATOM(_NET_WORKAREA),
    QUENKAR_ATOM(_NET_CURRENT_DESKTOP),
    QUENKAR_ATOM(_NET_SUPPORTING_WM_CHECK),
};
#undef QUENKAR_ATOM

}  // namespace

Atoms InternAtoms(xcb_connection_t* connection) {
  constexpr std::size_t count = std::size(kAtomNames);
  xcb_intern_atom_cookie_t cookies[count];
  for (std::size_t i = 0; i < count; ++i) {
    const char* name = kAtomNames[i].first;
    cookies[i] =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  }
  Atoms atoms;
  for (std::size_t i = 0; i < count; ++i) {
    // Waiting for the first reply flushes the queued requests. A failed request yields null and
    // leaves the member at its default.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
    if (!reply) continue;
    atoms.*kAtomNames[i].second = reply->atom;
    std::free(reply);
  }
  return atoms;
}

}  // namespace quenkar::layer::x11
