// kernel32: the module, its resources, threads, time, strings and small arithmetic.
#pragma once

#include <string.h>

#include "platform/win32/base.h"

// Includes the terminating null, which leaves 259 characters for the path.
#define MAX_PATH 260

// Resource types (MAKEINTRESOURCE values).
#define RT_CURSOR MAKEINTRESOURCE(1)
// These are small integers carried in a pointer. They can be passed to FindResourceA as the type
// but must not be read as strings.
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_MESSAGETABLE MAKEINTRESOURCE(11)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)
#define RT_ANICURSOR MAKEINTRESOURCE(21)
#define RT_MANIFEST MAKEINTRESOURCE(24)

#define INFINITE 0xFFFFFFFF

// Memory helpers (macros over the C library, as on Windows).
#define MoveMemory(destination, source, length) memmove((destination), (source), (length))
// The ranges must not overlap, since this is memcpy; MoveMemory handles overlap.
#define CopyMemory(destination, source, length) memcpy((destination), (source), (length))
// The length comes before the fill byte, the reverse of memset, and the macro swaps them.
#define FillMemory(destination, length, fill) memset((destination), (fill), (length))
#define ZeroMemory(destination, length) memset((destination), 0, (length))

typedef struct _SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  // Placed between month and day, so a positional initialiser must give it a value or the day
  // lands here.
  WORD wDayOfWeek;  // 0 is Sunday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
} SYSTEMTIME;
typedef SYSTEMTIME* PSYSTEMTIME;
typedef SYSTEMTIME* LPSYSTEMTIME;

QUENKAR_BEGIN_DECLS

HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName);
DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);

DWORD WINAPI GetCurrentThreadId(void);
DWORD WINAPI GetCurrentProcessId(void);

// Multiplies in 64 bits and rounds to nearest: 11 * 96 / 72 is 14.67 and gives 15. A zero
// denominator or a result too large for int gives -1.
int WINAPI MulDiv(int number, int numerator, int denominator);

// The first step to a resource's bytes: pass the result to LoadResource, then that handle to
// LockResource for the pointer. SizeofResource takes the handle from this call.
HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource);
LPVOID WINAPI LockResource(HGLOBAL data);
DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource);
BOOL WINAPI FreeResource(HGLOBAL data);

// Wraps to zero after about 49.7 days. Subtract as DWORD to get elapsed time across the wrap: 0x10
// - 0xFFFFFFF0 is 0x20.
DWORD WINAPI GetTickCount(void);
ULONGLONG WINAPI GetTickCount64(void);
void WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime);
void WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime);
void WINAPI Sleep(DWORD dwMilliseconds);

// Strings.
int WINAPI lstrlenA(LPCSTR lpString);
LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2);
// iMaxLength counts the terminator: with 4, "abcdef" is copied as "abc".
LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength);
LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2);
int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2);
int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2);

// The program's entry, called by the quenkar_winmain library's main.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd);
QUENKAR_END_DECLS
