// comctl32: the tooltip and tab controls, and the structures of the controls the toolkit creates
// by class name (CLIENTCREATESTRUCT and NMHDR belong to winuser.h on Windows).
#pragma once

#include "platform/win32/base.h"
#include "platform/win32/user32_messages.h"

// Notifications (WM_NOTIFY) start with this header.
typedef struct tagNMHDR {
  // Larger notification structures, such as NMTTDISPINFOA, put this header first, so a receiver
  // can read it through an NMHDR pointer and cast to the full type once the code is known.
  HWND hwndFrom;
  UINT_PTR idFrom;
  // Unsigned like the TTN_ and TCN_ codes, which are small negative numbers wrapped to 32 bits.
  UINT code;
} NMHDR;
typedef NMHDR* LPNMHDR;

// lpCreateParams of an "MDICLIENT" window.
typedef struct tagCLIENTCREATESTRUCT {
  HANDLE hWindowMenu;
  UINT idFirstChild;
} CLIENTCREATESTRUCT;
typedef CLIENTCREATESTRUCT* LPCLIENTCREATESTRUCT;

typedef struct tagINITCOMMONCONTROLSEX {
  // The caller sets this to the size of the structure before calling InitCommonControlsEx.
  DWORD dwSize;
  DWORD dwICC;
} INITCOMMONCONTROLSEX;
typedef INITCOMMONCONTROLSEX* LPINITCOMMONCONTROLSEX;

#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_TREEVIEW_CLASSES 0x00000002
#define ICC_BAR_CLASSES 0x00000004
#define ICC_TAB_CLASSES 0x00000008
#define ICC_UPDOWN_CLASS 0x00000010
#define ICC_PROGRESS_CLASS 0x00000020
#define ICC_HOTKEY_CLASS 0x00000040
#define ICC_ANIMATE_CLASS 0x00000080
// The union of the eight bits above it, 0x01 to 0x80. The classes below it have to be requested
// separately.
#define ICC_WIN95_CLASSES 0x000000FF
#define ICC_DATE_CLASSES 0x00000100
#define ICC_USEREX_CLASSES 0x00000200
#define ICC_COOL_CLASSES 0x00000400
#define ICC_STANDARD_CLASSES 0x00004000

// ---- Tooltip control ----

#define TOOLTIPS_CLASSA "tooltips_class32"
#define TOOLTIPS_CLASS TOOLTIPS_CLASSA

typedef struct tagTTTOOLINFOA {
  // Tells the control which version of the structure the caller filled, so it must be one of the
  // sizes defined below.
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;
  // Holds a window handle instead of a number when uFlags has TTF_IDISHWND, which is why it is
  // pointer-sized.
  UINT_PTR uId;
  RECT rect;
  HINSTANCE hinst;
  // Not always a readable string: it can also hold a resource identifier or LPSTR_TEXTCALLBACKA,
  // so check for those before dereferencing it.
  LPSTR lpszText;
  LPARAM lParam;
  void* lpReserved;
} TTTOOLINFOA;
typedef TTTOOLINFOA TOOLINFOA;
typedef TTTOOLINFOA* LPTTTOOLINFOA;
typedef TTTOOLINFOA* LPTOOLINFOA;

// The sizes of the structure's three versions: through lpszText, through lParam, whole.
#define TTTOOLINFOA_V1_SIZE offsetof(TTTOOLINFOA, lParam)
// The offset of the first member left out serves as the size of the shorter version. With 8-byte
// pointers the three sizes are 56, 64 and 72, so reordering or inserting members would break
// callers that pass them.
#define TTTOOLINFOA_V2_SIZE offsetof(TTTOOLINFOA, lpReserved)
#define TTTOOLINFOA_V3_SIZE sizeof(TTTOOLINFOA)

// A marker with every bit set, to be compared and never followed. IS_INTRESOURCE is false for it,
// so it needs its own test.
#define LPSTR_TEXTCALLBACKA ((LPSTR)(LONG_PTR)-1)

#define TTS_ALWAYSTIP 0x01
#define TTS_NOPREFIX 0x02
#define TTS_NOANIMATE 0x10
#define TTS_NOFADE 0x20
#define TTS_BALLOON 0x40
#define TTS_CLOSE 0x80

#define TTF_IDISHWND 0x0001
#define TTF_CENTERTIP 0x0002
#define TTF_RTLREADING 0x0004
#define TTF_SUBCLASS 0x0010
#define TTF_TRACK 0x0020
#define TTF_ABSOLUTE 0x0080
#define TTF_TRANSPARENT 0x0100
#define TTF_PARSELINKS 0x1000
#define TTF_DI_SETITEM 0x8000

#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

// Numbers from WM_USER up are private to each window class, so these mean something only when sent
// to a tooltip. The offsets have gaps and must not be renumbered.
#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_SETDELAYTIME (WM_USER + 3)
#define TTM_ADDTOOLA (WM_USER + 4)
#define TTM_DELTOOLA (WM_USER + 5)
#define TTM_NEWTOOLRECTA (WM_USER + 6)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_GETTOOLINFOA (WM_USER + 8)
#define TTM_SETTOOLINFOA (WM_USER + 9)
#define TTM_HITTESTA (WM_USER + 10)
#define TTM_GETTEXTA (WM_USER + 11)
#define TTM_UPDATETIPTEXTA (WM_USER + 12)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_ENUMTOOLSA (WM_USER + 14)
#define TTM_GETCURRENTTOOLA (WM_USER + 15)
#define TTM_WINDOWFROMPOINT (WM_USER + 16)
#define TTM_TRACKACTIVATE (WM_USER + 17)
#define TTM_TRACKPOSITION (WM_USER + 18)
#define TTM_SETTIPBKCOLOR (WM_USER + 19)
#define TTM_SETTIPTEXTCOLOR (WM_USER + 20)
#define TTM_GETDELAYTIME (WM_USER + 21)
#define TTM_GETTIPBKCOLOR (WM_USER + 22)
#define TTM_GETTIPTEXTCOLOR (WM_USER + 23)
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)
#define TTM_GETMAXTIPWIDTH (WM_USER + 25)
#define TTM_POP (WM_USER + 28)
#define TTM_UPDATE (WM_USER + 29)

// Unsigned subtraction wraps: 0U - 520U is 0xFFFFFDF8, and the codes count down from there, so
// TTN_SHOW is 0xFFFFFDF7. Staying unsigned lets them compare with NMHDR.code without a sign
// conversion.
#define TTN_FIRST (0U - 520U)
#define TTN_GETDISPINFOA (TTN_FIRST - 0)
#define TTN_SHOW (TTN_FIRST - 1)
#define TTN_POP (TTN_FIRST - 2)

typedef struct tagNMTTDISPINFOA {
  NMHDR hdr;
  LPSTR lpszText;
  // Room for 79 characters and the terminator; longer text has to be supplied through lpszText.
  char szText[80];
  HINSTANCE hinst;
  UINT uFlags;
  LPARAM lParam;
} NMTTDISPINFOA;
typedef NMTTDISPINFOA* LPNMTTDISPINFOA;

// ---- Tab control ----

#define WC_TABCONTROLA "SysTabControl32"
#define WC_TABCONTROL WC_TABCONTROLA

typedef struct tagTCITEMA {
  // The TCIF_ bits say which of the other members take part, so a member whose bit is clear is not
  // to be relied on.
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPSTR pszText;
  // Counts for reading, where pszText is a buffer to be filled.
  int cchTextMax;
  int iImage;
  LPARAM lParam;
} TCITEMA;
typedef TCITEMA* LPTCITEMA;

#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002
#define TCIF_RTLREADING 0x0004
#define TCIF_PARAM 0x0008
#define TCIF_STATE 0x0010

// Zero, so it cannot be tested with a bitwise and; the tab look is the absence of TCS_BUTTONS.
#define TCS_TABS 0x0000
#define TCS_BUTTONS 0x0100
#define TCS_MULTILINE 0x0200
#define TCS_FIXEDWIDTH 0x0400
#define TCS_BOTTOM 0x0002
#define TCS_VERTICAL 0x0080

// Tab messages have a range of their own instead of starting at WM_USER: TCM_GETITEMCOUNT is
// 0x1304 and TCM_ADJUSTRECT, 40 further on, is 0x1328.
#define TCM_FIRST 0x1300
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_GETITEMA (TCM_FIRST + 5)
#define TCM_SETITEMA (TCM_FIRST + 6)
#define TCM_INSERTITEMA (TCM_FIRST + 7)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETITEMRECT (TCM_FIRST + 10)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_ADJUSTRECT (TCM_FIRST + 40)
#define TCM_SETITEMSIZE (TCM_FIRST + 41)
#define TCM_SETPADDING (TCM_FIRST + 43)

// Wraps in the same way as TTN_FIRST, to 0xFFFFFDDA, which makes TCN_SELCHANGE 0xFFFFFDD9.
#define TCN_FIRST (0U - 550U)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define TCN_SELCHANGING (TCN_FIRST - 2)

// ---- Image lists ----

#define ILC_MASK 0x00000001
#define ILC_COLOR 0x00000000
#define ILC_COLORDDB 0x000000FE
#define ILC_COLOR4 0x00000004
#define ILC_COLOR8 0x00000008
#define ILC_COLOR16 0x00000010
// The colour depths are values of one field, not separate flags: 0x18 is 24, and it contains the
// bits of both ILC_COLOR8 and ILC_COLOR16. Mask the field out and compare it whole.
#define ILC_COLOR24 0x00000018
#define ILC_COLOR32 0x00000020
#define ILC_PALETTE 0x00000800
#define ILC_MIRROR 0x00002000
#define ILC_PERITEMMIRROR 0x00008000
#define ILC_ORIGINALSIZE 0x00010000
#define ILC_HIGHQUALITYSCALE 0x00020000

#define ILD_NORMAL 0x00000000
#define ILD_TRANSPARENT 0x00000001
#define ILD_MASK 0x00000010
#define ILD_IMAGE 0x00000020
#define ILD_ROP 0x00000040
#define ILD_BLEND25 0x00000002
#define ILD_BLEND50 0x00000004
// Four bits that hold an overlay number and not a flag; overlay 1 is 0x00000100.
#define ILD_OVERLAYMASK 0x00000F00
#define ILD_PRESERVEALPHA 0x00001000
#define ILD_SCALE 0x00002000
#define ILD_DPISCALE 0x00004000
#define ILD_SELECTED ILD_BLEND50
#define ILD_FOCUS ILD_BLEND25
#define ILD_BLEND ILD_BLEND50

// The high byte is set in this and in CLR_DEFAULT, while an RGB colour leaves it zero, so neither
// can be mistaken for a real colour.
#define CLR_NONE 0xFFFFFFFFL
#define CLR_DEFAULT 0xFF000000L
#define CLR_HILIGHT CLR_DEFAULT

typedef struct tagIMAGEINFO {
  HBITMAP hbmImage;
  HBITMAP hbmMask;
  int Unused1;
  int Unused2;
  RECT rcImage;
} IMAGEINFO;
typedef IMAGEINFO* LPIMAGEINFO;

// Index -1 makes ImageList_ReplaceIcon append a new image instead of replacing one.
#define ImageList_AddIcon(himl, hicon) ImageList_ReplaceIcon(himl, -1, hicon)
// Here -1 means every image, so a failed lookup that yields -1 must not be passed on to
// ImageList_Remove: it would empty the list.
#define ImageList_RemoveAll(himl) ImageList_Remove(himl, -1)

// The declarations up to the closing macro get C linkage in C++, so C and C++ callers link to the
// same unmangled names.
QUENKAR_BEGIN_DECLS

void WINAPI InitCommonControls(void);
BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);

HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow);
BOOL WINAPI ImageList_Destroy(HIMAGELIST himl);
int WINAPI ImageList_GetImageCount(HIMAGELIST himl);
BOOL WINAPI ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy);
BOOL WINAPI ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
COLORREF WINAPI ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk);
COLORREF WINAPI ImageList_GetBkColor(HIMAGELIST himl);
int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask);
int WINAPI ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask);
// Returns the index of the image, or -1 on failure. For an appended icon this is how the caller
// learns its index.
int WINAPI ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON hicon);
BOOL WINAPI ImageList_Remove(HIMAGELIST himl, int i);
BOOL WINAPI ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle);
BOOL WINAPI ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, int dx, int dy,
                             COLORREF rgbBk, COLORREF rgbFg, UINT fStyle);
BOOL WINAPI ImageList_GetImageInfo(HIMAGELIST himl, int i, IMAGEINFO* pImageInfo);
HICON WINAPI ImageList_GetIcon(HIMAGELIST himl, int i, UINT flags);
QUENKAR_END_DECLS
