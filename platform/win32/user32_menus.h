// user32: menus as data, the menu bar and the system menu.
#pragma once

#include "platform/win32/base.h"

#define ERROR_CHILD_WINDOW_MENU 1436L
#define ERROR_POPUP_ALREADY_ACTIVE 1446L

typedef struct tagMENUITEMINFOA {
  // Set this to sizeof(MENUITEMINFOA) before each call.
  UINT cbSize;
  // A set of MIIM_ bits. Fields whose bit is not set are neither read nor filled in.
  UINT fMask;
  UINT fType;
  UINT fState;
  UINT wID;
  HMENU hSubMenu;
  HBITMAP hbmpChecked;
  HBITMAP hbmpUnchecked;
  ULONG_PTR dwItemData;
  LPSTR dwTypeData;
  // When text is fetched, this goes in as the size of the dwTypeData buffer and comes back as the
  // text's length. Set it again before reusing the structure for the next item, and add 1 to a
  // queried length for the terminator.
  UINT cch;
  HBITMAP hbmpItem;
} MENUITEMINFOA;
typedef MENUITEMINFOA* LPMENUITEMINFOA;
typedef const MENUITEMINFOA* LPCMENUITEMINFOA;

// A menu template, as LoadMenuIndirectA reads it: a MENUITEMTEMPLATEHEADER and its entries,
// or the extended form (version 1).
typedef void MENUTEMPLATEA;
typedef MENUTEMPLATEA* LPMENUTEMPLATEA;

typedef struct {
  WORD versionNumber;
  WORD offset;  // bytes from the end of the header to the first entry
} MENUITEMTEMPLATEHEADER;
typedef MENUITEMTEMPLATEHEADER* PMENUITEMTEMPLATEHEADER;

// Entries vary in length, so sizeof can't step from one to the next. In an MF_POPUP entry the
// string starts at byte 2, in others at byte 4, and the next entry follows the string's
// terminator.
typedef struct {
  WORD mtOption;
  WORD mtID;         // absent from an MF_POPUP entry
  WORD mtString[1];  // UTF-16, as Windows stores it (the layer has no 16-bit WCHAR)
} MENUITEMTEMPLATE;
typedef MENUITEMTEMPLATE* PMENUITEMTEMPLATE;

typedef struct tagTPMPARAMS {
  UINT cbSize;
  RECT rcExclude;
} TPMPARAMS;
typedef TPMPARAMS* LPTPMPARAMS;

// MIIM_: which members of MENUITEMINFOA a call uses.
#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
// The older way to ask for type and content at once. Don't combine it with MIIM_STRING,
// MIIM_BITMAP or MIIM_FTYPE, which split the same job.
#define MIIM_TYPE 0x00000010
#define MIIM_DATA 0x00000020
#define MIIM_STRING 0x00000040
#define MIIM_BITMAP 0x00000080
#define MIIM_FTYPE 0x00000100

// MFT_: item types.
#define MFT_STRING 0x00000000
#define MFT_BITMAP 0x00000004
#define MFT_MENUBARBREAK 0x00000020
#define MFT_MENUBREAK 0x00000040
#define MFT_OWNERDRAW 0x00000100
#define MFT_RADIOCHECK 0x00000200
#define MFT_SEPARATOR 0x00000800
#define MFT_RIGHTORDER 0x00002000
#define MFT_RIGHTJUSTIFY 0x00004000

// MFS_: item states.
#define MFS_ENABLED 0x00000000
// Both bits, MF_GRAYED | MF_DISABLED, so a test for either one finds the state.
#define MFS_GRAYED 0x00000003
#define MFS_DISABLED MFS_GRAYED
#define MFS_UNCHECKED 0x00000000
#define MFS_CHECKED 0x00000008
#define MFS_UNHILITE 0x00000000
#define MFS_HILITE 0x00000080
#define MFS_DEFAULT 0x00001000

// MF_: flags of the older calls (EnableMenuItem, CheckMenuItem, GetMenuState ...).
#define MF_INSERT 0x00000000
// Shares 0x80 with MF_HILITE and MF_END; which meaning holds depends on the call or on the
// template being read.
#define MF_CHANGE 0x00000080
#define MF_APPEND 0x00000100
#define MF_DELETE 0x00000200
#define MF_REMOVE 0x00001000
// Zero, so a call without MF_BYPOSITION treats its number as a command identifier.
#define MF_BYCOMMAND 0x00000000
#define MF_BYPOSITION 0x00000400
#define MF_SEPARATOR 0x00000800
#define MF_ENABLED 0x00000000
#define MF_GRAYED 0x00000001
#define MF_DISABLED 0x00000002
#define MF_UNCHECKED 0x00000000
#define MF_CHECKED 0x00000008
#define MF_USECHECKBITMAPS 0x00000200
#define MF_STRING 0x00000000
#define MF_BITMAP 0x00000004
#define MF_OWNERDRAW 0x00000100
// The uIDNewItem argument then carries the submenu's handle, which is why it is UINT_PTR and not
// UINT.
#define MF_POPUP 0x00000010
#define MF_MENUBARBREAK 0x00000020
#define MF_MENUBREAK 0x00000040
#define MF_UNHILITE 0x00000000
#define MF_HILITE 0x00000080
#define MF_DEFAULT 0x00001000
#define MF_SYSMENU 0x00002000
#define MF_HELP 0x00004000
#define MF_RIGHTJUSTIFY 0x00004000
#define MF_MOUSESELECT 0x00008000
// Marks the last entry of its menu level in a template, and so ends a walk over that level.
#define MF_END 0x00000080

// TPM_: TrackPopupMenuEx flags.
#define TPM_LEFTBUTTON 0x0000
#define TPM_RECURSE 0x0001
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008
#define TPM_TOPALIGN 0x0000
#define TPM_VCENTERALIGN 0x0010
#define TPM_BOTTOMALIGN 0x0020
#define TPM_HORIZONTAL 0x0000
#define TPM_VERTICAL 0x0040
#define TPM_NONOTIFY 0x0080
// TrackPopupMenuEx then returns the chosen command identifier in its BOOL result, with 0 when
// nothing was chosen. Don't compare it with TRUE.
#define TPM_RETURNCMD 0x0100
#define TPM_HORPOSANIMATION 0x0400
#define TPM_HORNEGANIMATION 0x0800
#define TPM_VERPOSANIMATION 0x1000
#define TPM_VERNEGANIMATION 0x2000
#define TPM_NOANIMATION 0x4000
#define TPM_LAYOUTRTL 0x8000

QUENKAR_BEGIN_DECLS

HMENU WINAPI CreateMenu(void);
HMENU WINAPI CreatePopupMenu(void);
// Destroys the submenus too. A menu attached to a window is destroyed with that window, so call
// this only for menus that aren't attached.
BOOL WINAPI DestroyMenu(HMENU menu);
BOOL WINAPI IsMenu(HMENU menu);

BOOL WINAPI InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info);
BOOL WINAPI SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info);
BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info);
// Detaches a submenu but keeps it alive, so its handle can be used again or must be destroyed by
// the caller. DeleteMenu destroys the submenu.
BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags);

int WINAPI GetMenuItemCount(HMENU menu);
// An item that opens a submenu has no command identifier and gives -1, that is 0xFFFFFFFF as UINT.
UINT WINAPI GetMenuItemID(HMENU menu, int position);
HMENU WINAPI GetSubMenu(HMENU menu, int position);
// Returns 0xFFFFFFFF for an item that doesn't exist; check this before testing flags, since every
// bit is set. For a submenu the low byte holds the flags and the next byte the number of items.
UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags);

// The result is the previous state, or -1 if there is no such item, not success or failure: 0
// means that the item was enabled before.
BOOL WINAPI EnableMenuItem(HMENU menu, UINT idEnableItem, UINT enable);
DWORD WINAPI CheckMenuItem(HMENU menu, UINT idCheckItem, UINT check);
BOOL WINAPI CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);

// With revert TRUE the window's menu is reset and the result is null. Pass FALSE to get a handle
// for changes.
HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert);
// The menu replaced here is not destroyed, so keep its handle from GetMenu if it has to be freed.
BOOL WINAPI SetMenu(HWND hwnd, HMENU menu);
HMENU WINAPI GetMenu(HWND hwnd);
// Needed after changing the items of a menu bar that is already shown, since the change alone
// doesn't redraw it.
BOOL WINAPI DrawMenuBar(HWND hwnd);
BOOL WINAPI TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND hwnd, LPTPMPARAMS params);
BOOL WINAPI EndMenu(void);
BOOL WINAPI AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
BOOL WINAPI InsertMenuA(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem,
                        LPCSTR lpNewItem);
BOOL WINAPI ModifyMenuA(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem,
                        LPCSTR lpNewItem);
int WINAPI GetMenuStringA(HMENU hMenu, UINT uIDItem, LPSTR lpString, int cchMax, UINT flags);
BOOL WINAPI SetMenuDefaultItem(HMENU hMenu, UINT uItem, UINT fByPos);
UINT WINAPI GetMenuDefaultItem(HMENU hMenu, UINT fByPos, UINT gmdiFlags);
BOOL WINAPI GetMenuItemRect(HWND hWnd, HMENU hMenu, UINT uItem, LPRECT lprcItem);
HMENU WINAPI LoadMenuA(HINSTANCE hInstance, LPCSTR lpMenuName);
HMENU WINAPI LoadMenuIndirectA(const MENUTEMPLATEA* lpMenuTemplate);
QUENKAR_END_DECLS
