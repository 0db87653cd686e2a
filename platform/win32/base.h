// Win32 base types, handles and the small structures every part of the API shares,
// with the sizes of a 64-bit Windows build (LLP64: LONG and DWORD stay 32-bit).
#pragma once

#include <stddef.h>
#include <stdint.h>

// The declarations read the same from C and C++.
#ifdef __cplusplus
#define QUENKAR_BEGIN_DECLS extern "C" {
// Closes the brace opened by QUENKAR_BEGIN_DECLS, so the two must be used in pairs. In C both
// expand to nothing.
#define QUENKAR_END_DECLS }
#else
#define QUENKAR_BEGIN_DECLS
#define QUENKAR_END_DECLS
#endif

#define WINAPI
#define CALLBACK
#define APIENTRY
#define WINAPIV
#define CONST const
#define VOID void
#define PASCAL
#define NEAR
#define FAR

#ifndef TRUE
// Guarded because another header may already have defined it.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// A 32-bit integer and not the C++ bool, so structures keep their layout and a true value need not
// be 1. Test it against zero, not against TRUE.
typedef int32_t BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uint32_t UINT;
typedef int32_t INT;
// Fixed at 32 bits because a plain long has 64 on most 64-bit Unix systems, which would change
// structure sizes and where arithmetic wraps.
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef ULONG_PTR DWORD_PTR;
typedef ULONG_PTR SIZE_T;
// WPARAM is unsigned and LPARAM signed, so a negative 32-bit LONG sign-extends into either one,
// but comparisons and right shifts then differ between them.
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef WORD ATOM;
typedef DWORD COLORREF;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef void* PVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef int* LPINT;
typedef WORD* LPWORD;
typedef BOOL* LPBOOL;
typedef DWORD* LPCOLORREF;
typedef float FLOAT;
typedef char* PSTR;
typedef const char* PCSTR;
typedef char* NPSTR;
typedef char* PCHAR;
typedef char* LPCH;
typedef BYTE* PBYTE;
typedef int* PINT;
typedef UINT* PUINT;
typedef UINT* LPUINT;
typedef LONG* PLONG;
typedef DWORD* PDWORD;
typedef WORD* PWORD;
typedef BOOL* PBOOL;
typedef SHORT* PSHORT;
typedef DWORD_PTR* PDWORD_PTR;

typedef void* HANDLE;
// Gives each handle its own struct pointer type, so passing an HMENU where an HWND is expected
// does not compile in C++. The final semicolon is left to the place of use.
#define QUENKAR_DECLARE_HANDLE(name) \
  struct name##__ {                  \
    int unused;                      \
  };                                 \
  typedef struct name##__* name

QUENKAR_DECLARE_HANDLE(HWND);
QUENKAR_DECLARE_HANDLE(HINSTANCE);
QUENKAR_DECLARE_HANDLE(HMENU);
QUENKAR_DECLARE_HANDLE(HICON);
QUENKAR_DECLARE_HANDLE(HDC);
QUENKAR_DECLARE_HANDLE(HPEN);
QUENKAR_DECLARE_HANDLE(HBRUSH);
QUENKAR_DECLARE_HANDLE(HFONT);
QUENKAR_DECLARE_HANDLE(HBITMAP);
QUENKAR_DECLARE_HANDLE(HRGN);
QUENKAR_DECLARE_HANDLE(HPALETTE);
QUENKAR_DECLARE_HANDLE(HRSRC);
QUENKAR_DECLARE_HANDLE(HACCEL);
QUENKAR_DECLARE_HANDLE(HMONITOR);
typedef HINSTANCE HMODULE;
// The same type as HICON, so the compiler cannot tell the two apart and a function cannot be
// overloaded on them.
typedef HICON HCURSOR;
// An untyped pointer, so pens, brushes, fonts and bitmaps convert to it implicitly. Going back
// needs a cast in C++.
typedef void* HGDIOBJ;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
// Declared but not defined here, so users can only hold and pass the pointer.
struct _IMAGELIST;
typedef struct _IMAGELIST* HIMAGELIST;

typedef struct tagPOINT {
  LONG x;
  LONG y;
} POINT;
typedef POINT* LPPOINT;
typedef POINT* PPOINT;

typedef struct tagPOINTS {
  SHORT x;
  SHORT y;
} POINTS;

typedef struct tagSIZE {
  LONG cx;
  LONG cy;
} SIZE;
typedef SIZE* LPSIZE;

typedef struct tagRECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
} RECT;
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
typedef RECT* PRECT;
typedef POINT* NPPOINT;
typedef RECT* NPRECT;

// As the system headers write them: C casts, so that handles and pointers are taken too.
#define MAKEWORD(a, b) ((WORD)(((DWORD_PTR)(a)&0xff) | (((DWORD_PTR)(b)&0xff) << 8)))
// MAKELONG(0x1234, 0xABCD) gives 0xABCD1234, a negative LONG. The high word is made a DWORD before
// the shift, because a WORD promotes to int and shifting 0xABCD by 16 would overflow it.
#define MAKELONG(a, b) \
  ((LONG)(((WORD)((DWORD_PTR)(a)&0xffff)) | ((DWORD)((WORD)((DWORD_PTR)(b)&0xffff))) << 16))
#define LOWORD(l) ((WORD)((DWORD_PTR)(l)&0xffff))
// The mask also drops the sign bits that a negative LONG brings along when it is widened to
// DWORD_PTR.
#define HIWORD(l) ((WORD)(((DWORD_PTR)(l) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)((DWORD_PTR)(w)&0xff))
#define HIBYTE(w) ((BYTE)(((DWORD_PTR)(w) >> 8) & 0xff))
// The cast to short restores the sign: a low word of 0xFFF6 becomes -10, where LOWORD alone gives
// 65526. Points left of or above the origin depend on this.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
// The DWORD step stops sign extension. A packed 0x80000000 stays 0x0000000080000000 in the 64-bit
// result instead of becoming 0xFFFFFFFF80000000.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// Carries a 16-bit number in a pointer, which must never be dereferenced; larger numbers lose
// their upper bits.
#define MAKEINTRESOURCEA(i) ((LPSTR)(ULONG_PTR)(WORD)(i))
#define MAKEINTRESOURCE MAKEINTRESOURCEA
// Number 101 shifted right by 16 is 0, so it counts as an identifier, while an address of 0x10000
// or more does not. A null pointer passes the test too.
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)
#define MAKEINTATOM(i) ((LPSTR)(ULONG_PTR)(WORD)(i))

QUENKAR_BEGIN_DECLS
DWORD WINAPI GetLastError(void);
void WINAPI SetLastError(DWORD error);
QUENKAR_END_DECLS

#define ERROR_SUCCESS 0L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_INVALID_DATA 13L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_NOACCESS 998L
#define ERROR_TIMEOUT 1460L
#define ERROR_NO_SYSTEM_RESOURCES 1450L
#define ERROR_NOT_ENOUGH_QUOTA 1816L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_INVALID_MENU_HANDLE 1401L
#define ERROR_INVALID_CURSOR_HANDLE 1402L
#define ERROR_INVALID_ICON_HANDLE 1414L
#define ERROR_TLW_WITH_WSCHILD 1406L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_WINDOW_OF_OTHER_THREAD 1408L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_CLASS_HAS_WINDOWS 1412L
#define ERROR_INVALID_INDEX 1413L
#define ERROR_CONTROL_ID_NOT_FOUND 1421L
#define ERROR_NOT_CHILD_WINDOW 1442L
#define ERROR_MENU_ITEM_NOT_FOUND 1456L
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#define ERROR_INVALID_FLAGS 1004L
#define ERROR_MESSAGE_SYNC_ONLY 1159L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_NO_SCROLLBARS 1447L
