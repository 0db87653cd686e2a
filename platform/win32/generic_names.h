// The generic names: without UNICODE, as in the system headers, each names its A form. The layer
// has only the A forms, so with UNICODE the generic names stay undefined.
#pragma once

#include "platform/win32/comctl32.h"
#include "platform/win32/gdi32.h"
#include "platform/win32/gdi32_text.h"
#include "platform/win32/kernel32.h"
#include "platform/win32/user32_menus.h"
#include "platform/win32/user32_windows.h"

#ifndef UNICODE

// Characters and strings.
typedef char TCHAR;
typedef char* PTCHAR;
// Unsigned, so that characters above 127 stay positive: byte 0xE9 reads as 233, where a signed
// char gives -23 and breaks table lookups.
typedef unsigned char TBYTE;
typedef char* LPTSTR;
typedef char* PTSTR;
typedef const char* LPCTSTR;
typedef const char* PCTSTR;
#define __TEXT(quote) quote
// The narrow form adds no prefix, so a literal passes through both steps unchanged: TEXT("a") is a
// char array of 2 with its terminator.
#define TEXT(quote) __TEXT(quote)

// Structures.
typedef WNDCLASSA WNDCLASS;
typedef PWNDCLASSA PWNDCLASS;
typedef LPWNDCLASSA LPWNDCLASS;
typedef WNDCLASSEXA WNDCLASSEX;
typedef PWNDCLASSEXA PWNDCLASSEX;
typedef LPWNDCLASSEXA LPWNDCLASSEX;
typedef CREATESTRUCTA CREATESTRUCT;
typedef LPCREATESTRUCTA LPCREATESTRUCT;
typedef LOGFONTA LOGFONT;
typedef PLOGFONTA PLOGFONT;
typedef LPLOGFONTA LPLOGFONT;
typedef TEXTMETRICA TEXTMETRIC;
typedef PTEXTMETRICA PTEXTMETRIC;
typedef LPTEXTMETRICA LPTEXTMETRIC;
typedef MENUITEMINFOA MENUITEMINFO;
typedef LPMENUITEMINFOA LPMENUITEMINFO;
// Points to a const structure, for calls that only read it, such as InsertMenuItem;
// GetMenuItemInfo needs LPMENUITEMINFO.
typedef LPCMENUITEMINFOA LPCMENUITEMINFO;
// MENUTEMPLATEA is void, so this name can't be used for a variable or in sizeof, only through a
// pointer.
typedef MENUTEMPLATEA MENUTEMPLATE;
typedef LPMENUTEMPLATEA LPMENUTEMPLATE;
typedef TTTOOLINFOA TTTOOLINFO;
typedef TOOLINFOA TOOLINFO;
typedef LPTTTOOLINFOA LPTTTOOLINFO;
typedef LPTOOLINFOA LPTOOLINFO;
typedef NMTTDISPINFOA NMTTDISPINFO;
typedef LPNMTTDISPINFOA LPNMTTDISPINFO;
typedef TCITEMA TCITEM;
typedef LPTCITEMA LPTCITEM;

// Windows and classes.
#define RegisterClass RegisterClassA
// These names are macros without parameters, so they also work where a function's address is
// taken. They replace the identifier wherever it appears after this header, members of classes
// included.
#define RegisterClassEx RegisterClassExA
#define UnregisterClass UnregisterClassA
#define GetClassInfo GetClassInfoA
#define GetClassInfoEx GetClassInfoExA
#define GetClassLong GetClassLongA
#define SetClassLong SetClassLongA
#define GetClassLongPtr GetClassLongPtrA
#define SetClassLongPtr SetClassLongPtrA
#define GetClassName GetClassNameA
#define CreateWindow CreateWindowA
#define CreateWindowEx CreateWindowExA
#define SetWindowText SetWindowTextA
#define GetWindowText GetWindowTextA
#define GetWindowTextLength GetWindowTextLengthA
#define GetWindowLong GetWindowLongA
#define SetWindowLong SetWindowLongA
// Use the Ptr forms to keep a pointer in a window. LONG has 32 bits, so on a 64-bit target the
// plain form would cut the address in half.
#define GetWindowLongPtr GetWindowLongPtrA
#define SetWindowLongPtr SetWindowLongPtrA
#define SetProp SetPropA
#define GetProp GetPropA
#define RemoveProp RemovePropA

// Messages.
#define DefWindowProc DefWindowProcA
#define CallWindowProc CallWindowProcA
// A class method with this name is renamed too. If its declaration is compiled with this header
// and a caller without it, the two see different names and the program doesn't link.
#define GetMessage GetMessageA
#define PeekMessage PeekMessageA
#define DispatchMessage DispatchMessageA
#define SendMessage SendMessageA
#define PostMessage PostMessageA
#define IsDialogMessage IsDialogMessageA
#define MessageBox MessageBoxA
#define WinHelp WinHelpA
#define SystemParametersInfo SystemParametersInfoA

// Menus and images.
#define GetMenuItemInfo GetMenuItemInfoA
#define SetMenuItemInfo SetMenuItemInfoA
#define InsertMenuItem InsertMenuItemA
#define AppendMenu AppendMenuA
#define InsertMenu InsertMenuA
#define ModifyMenu ModifyMenuA
#define GetMenuString GetMenuStringA
#define LoadMenu LoadMenuA
#define LoadMenuIndirect LoadMenuIndirectA
#define LoadBitmap LoadBitmapA
#define LoadCursor LoadCursorA
#define LoadIcon LoadIconA
#define LoadImage LoadImageA

// The keyboard.
#define MapVirtualKey MapVirtualKeyA
#define VkKeyScan VkKeyScanA
#define GetKeyNameText GetKeyNameTextA

// Drawing and text.
#define CreateFont CreateFontA
#define CreateFontIndirect CreateFontIndirectA
// A likely clash with a project's own getter of the same name: include this header in every file
// that uses that getter, or in none.
#define GetObject GetObjectA
#define TextOut TextOutA
#define ExtTextOut ExtTextOutA
// Goes with the DT_ formats, while ExtTextOut takes the ETO_ options. Both sets are plain
// integers, so the compiler doesn't notice a mix-up.
#define DrawText DrawTextA
#define GetTextExtentPoint32 GetTextExtentPoint32A
#define GetTextFace GetTextFaceA
#define GetTextMetrics GetTextMetricsA

// The module, its resources and strings.
#define GetModuleHandle GetModuleHandleA
#define GetModuleFileName GetModuleFileNameA
#define FindResource FindResourceA
#define LoadString LoadStringA
#define wsprintf wsprintfA
#define wvsprintf wvsprintfA
#define lstrlen lstrlenA
#define lstrcpy lstrcpyA
#define lstrcpyn lstrcpynA
#define lstrcat lstrcatA
#define lstrcmp lstrcmpA
#define lstrcmpi lstrcmpiA

// Common controls' messages, notifications and text.
#define TTM_ADDTOOL TTM_ADDTOOLA
// Message numbers, not functions: the compiler can't check what is sent with them. The message and
// its structure must be of the same form, so this one goes with TTTOOLINFO, which is the A form as
// well.
#define TTM_DELTOOL TTM_DELTOOLA
#define TTM_NEWTOOLRECT TTM_NEWTOOLRECTA
#define TTM_GETTOOLINFO TTM_GETTOOLINFOA
#define TTM_SETTOOLINFO TTM_SETTOOLINFOA
#define TTM_HITTEST TTM_HITTESTA
#define TTM_GETTEXT TTM_GETTEXTA
#define TTM_UPDATETIPTEXT TTM_UPDATETIPTEXTA
#define TTM_ENUMTOOLS TTM_ENUMTOOLSA
#define TTM_GETCURRENTTOOL TTM_GETCURRENTTOOLA
// A notification code that the tooltip sends to its owner, with an NMTTDISPINFO to be filled in.
#define TTN_GETDISPINFO TTN_GETDISPINFOA
// A marker used in place of a string pointer: the control then asks for the text through
// TTN_GETDISPINFO. Compare it by value and don't read through it.
#define LPSTR_TEXTCALLBACK LPSTR_TEXTCALLBACKA
#define TCM_GETITEM TCM_GETITEMA
#define TCM_SETITEM TCM_SETITEMA
// TCM_INSERTITEM, TCM_SETITEM and TCM_GETITEM take a TCITEM, whose generic name above is also the
// A form, so the pairs stay matched.
#define TCM_INSERTITEM TCM_INSERTITEMA

#endif
