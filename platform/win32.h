// The one header the toolkit includes for the Win32 API, and the one a Win32 program written in
// C or C++ includes here in place of <windows.h>.
#pragma once

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>
#else
#include "platform/win32/base.h"

#include "platform/win32/user32_dialogs.h"
#include "platform/win32/user32_images.h"
#include "platform/win32/user32_input.h"
#include "platform/win32/user32_menus.h"
#include "platform/win32/user32_messages.h"
#include "platform/win32/user32_paint.h"
#include "platform/win32/user32_scroll.h"
#include "platform/win32/user32_system.h"
#include "platform/win32/user32_windows.h"

#include "platform/win32/gdi32.h"
#include "platform/win32/gdi32_text.h"

#include "platform/win32/kernel32.h"

#include "platform/win32/comctl32.h"

// Last: the generic names map onto everything above.
#include "platform/win32/generic_names.h"
#endif
