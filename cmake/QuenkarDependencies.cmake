# SPDX-License-Identifier: MIT
# The system libraries our layer draws and shows with, found through pkg-config. The build and
# the installed package's quenkarConfig.cmake both include this, so a program built against the
# package links the same libraries the package was built with.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUENKAR_FREETYPE REQUIRED IMPORTED_TARGET GLOBAL freetype2)
pkg_check_modules(QUENKAR_FONTCONFIG REQUIRED IMPORTED_TARGET GLOBAL fontconfig)
pkg_check_modules(QUENKAR_PNG REQUIRED IMPORTED_TARGET GLOBAL libpng)
# pixman's 32-bit regions: every region of the layer.
pkg_check_modules(QUENKAR_PIXMAN REQUIRED IMPORTED_TARGET GLOBAL pixman-1)
if(QUENKAR_X11)
  # XCB for windows, pixels, cursors and window outlines, xkbcommon for the keyboard.
  pkg_check_modules(QUENKAR_XCB REQUIRED IMPORTED_TARGET GLOBAL xcb xcb-shm xcb-render
                    xcb-renderutil xcb-shape xcb-xkb xkbcommon xkbcommon-x11)
endif()
