// USER32's string formatting: wsprintfA and wvsprintfA.
#pragma once

#include <stdarg.h>

#include "platform/win32/base.h"

QUENKAR_BEGIN_DECLS
int WINAPIV wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...);
int WINAPI wvsprintfA(LPSTR lpOut, LPCSTR lpFmt, va_list arglist);
QUENKAR_END_DECLS
