// The atoms the X11 display uses, interned in one round trip when the connection opens.
#pragma once

#include <xcb/xcb.h>

namespace quenkar::layer::x11 {

struct Atoms {
  xcb_atom_t WM_PROTOCOLS = XCB_NONE;
  xcb_atom_t WM_DELETE_WINDOW = XCB_NONE;
  xcb_atom_t WM_CHANGE_STATE = XCB_NONE;
  xcb_atom_t WM_STATE = XCB_NONE;
  xcb_atom_t UTF8_STRING = XCB_NONE;
  xcb_atom_t _MOTIF_WM_HINTS = XCB_NONE;
  xcb_atom_t _NET_WM_NAME = XCB_NONE;
  xcb_atom_t _NET_WM_PID = XCB_NONE;
  xcb_atom_t _NET_WM_ICON = XCB_NONE;
  xcb_atom_t _NET_WM_WINDOW_OPACITY = XCB_NONE;
  xcb_atom_t _NET_WM_WINDOW_TYPE = XCB_NONE;
  xcb_atom_t _NET_WM_WINDOW_TYPE_NORMAL = XCB_NONE;
  xcb_atom_t _NET_WM_WINDOW_TYPE_DIALOG = XCB_NONE;
  xcb_atom_t _NET_WM_STATE = XCB_NONE;
  xcb_atom_t _NET_WM_STATE_MAXIMIZED_VERT = XCB_NONE;
  xcb_atom_t _NET_WM_STATE_MAXIMIZED_HORZ = XCB_NONE;
  xcb_atom_t _NET_ACTIVE_WINDOW = XCB_NONE;
  xcb_atom_t _NET_WORKAREA = XCB_NONE;
  xcb_atom_t _NET_CURRENT_DESKTOP = XCB_NONE;
  xcb_atom_t _NET_SUPPORTING_WM_CHECK = XCB_NONE;
};

// Fills every member; atoms the server cannot intern stay XCB_NONE.
Atoms InternAtoms(xcb_connection_t* connection);

}  // namespace quenkar::layer::x11
