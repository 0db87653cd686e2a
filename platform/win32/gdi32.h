// GDI32: objects, device contexts, drawing, bitmaps and DIBs. USER32's window DCs and rectangle
// fills are in user32_paint.h.
#pragma once

#include "platform/win32/base.h"

// COLORREF forms.
#define RGB(r, g, b) ((COLORREF)((BYTE)(r) | ((DWORD)(BYTE)(g) << 8) | ((DWORD)(BYTE)(b) << 16)))
// RGB puts red in the lowest byte, so RGB(0x11, 0x22, 0x33) is 0x00332211 with a zero top byte.
// This form marks the top byte with 2, giving 0x02332211.
#define PALETTERGB(r, g, b) (0x02000000 | RGB(r, g, b))
// The WORD cast keeps the index to 16 bits so that it can't spill into the marker byte: 0x10005
// becomes 5, and the result is 0x01000005.
#define PALETTEINDEX(i) ((COLORREF)(0x01000000 | (DWORD)(WORD)(i)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE((WORD)(rgb) >> 8))
// After the shift a palette form still has its marker above blue: 0x02332211 gives 0x0233. LOBYTE
// drops the marker and leaves 0x33.
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))
// RGB leaves the top byte zero, so no colour it builds can equal this value.
#define CLR_INVALID 0xFFFFFFFF
#define GDI_ERROR 0xFFFFFFFFL
// The cast through LONG_PTR widens -1 to pointer size before it becomes a handle, so every bit is
// set. A test for null alone doesn't catch it.
#define HGDI_ERROR ((HGDIOBJ)(LONG_PTR)-1)

// Pen styles.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_USERSTYLE 7
#define PS_ALTERNATE 8
// A pen style is four fields in one DWORD, each with its own mask. PS_GEOMETRIC | PS_JOIN_MITER |
// PS_ENDCAP_FLAT | PS_DASH is 0x00012201, which the masks split into 0x10000, 0x2000, 0x200 and 1.
#define PS_STYLE_MASK 0x0000000F
// Round caps, round joins, solid lines and cosmetic pens are all zero, so a bit test can't find
// them. Apply the field's mask and compare the result.
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000

// Brush styles and hatches.
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_INDEXED 4
#define BS_DIBPATTERN 5
#define BS_DIBPATTERNPT 6
#define BS_PATTERN8X8 7
#define BS_DIBPATTERN8X8 8
#define BS_MONOPATTERN 9
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
// The numbering skips 9, so a loop over the stock indexes must cope with one that names no object
// here.
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
// The stock handle stays the same while its colour belongs to the device context: SetDCBrushColor
// changes what this brush paints in that context. DC_PEN and SetDCPenColor pair up the same way.
#define DC_BRUSH 18
#define DC_PEN 19

// Object types (GetObjectType, GetCurrentObject).
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_METADC 4
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_METAFILE 9
#define OBJ_MEMDC 10
// A separate type from OBJ_PEN because such a pen is described by EXTLOGPEN, whose length varies,
// and not by LOGPEN. Check the type before choosing the buffer for GetObjectA.
#define OBJ_EXTPEN 11
#define OBJ_ENHMETADC 12
#define OBJ_ENHMETAFILE 13
#define OBJ_COLORSPACE 14

// Background modes, mixes, stretch modes, fill modes, mapping.
#define TRANSPARENT 1
#define OPAQUE 2
// Each R2_ value is one more than a four-bit truth table indexed by pen * 2 + destination.
// R2_COPYPEN is 13, so its table is 12, binary 1100: the result is 1 just where the pen is 1.
// R2_XORPEN is 7, and its table is 6, binary 0110.
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE
// Region kinds (the results of the region calls) and CombineRgn's modes.
#define ERROR 0
// An empty region is a successful result with a nonzero value. Compare with ERROR to detect
// failure and with NULLREGION to detect that nothing is left.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5
// RGN_MIN and RGN_MAX bound the valid modes, 1 to 5, for a range check.
#define RGN_MIN RGN_AND
#define RGN_MAX RGN_COPY

#define ALTERNATE 1
// The two modes differ where an outline crosses itself. In a five-pointed star drawn as one line,
// WINDING fills the centre and ALTERNATE leaves it empty.
#define WINDING 2
#define MM_TEXT 1
// In MM_TEXT y grows downwards. In the fixed-unit modes from here to MM_TWIPS it grows upwards, so
// points below the origin have negative y.
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
// Both axes keep the same scale here, so the viewport extent may be shrunk to fit. Set the window
// extent before the viewport extent, because the adjustment depends on it. MM_ANISOTROPIC takes
// both extents as given.
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8
#define AD_COUNTERCLOCKWISE 1
#define AD_CLOCKWISE 2
#define MM_MIN MM_TEXT
#define MM_MAX MM_ANISOTROPIC

// Ternary raster operations.
#define SRCCOPY 0x00CC0020
// Bits 16 to 23 of these codes are the truth table of the result, with 0xF0 for the pattern, 0xCC
// for the source and 0xAA for the destination. Here 0xCC | 0xAA is 0xEE, and for SRCAND 0xCC &
// 0xAA is 0x88.
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define SRCERASE 0x00440328
#define NOTSRCCOPY 0x00330008
#define NOTSRCERASE 0x001100A6
#define MERGECOPY 0x00C000CA
#define MERGEPAINT 0x00BB0226
// The table byte 0xF0 depends on the pattern alone, so PatBlt, which has no source, can use this
// code. PATPAINT can't be used there: its 0xFB is pattern | ~source | destination.
#define PATCOPY 0x00F00021
#define PATPAINT 0x00FB0A09
#define PATINVERT 0x005A0049
#define DSTINVERT 0x00550009
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062

// GetDeviceCaps.
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
// Colour depth is BITSPIXEL times PLANES, so read both: 32 bits in 1 plane is 32 bits per pixel.
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMMARKERS 20
#define NUMFONTS 22
#define NUMCOLORS 24
#define PDEVICESIZE 26
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
// Font heights in points are converted with this value: at 96 pixels per inch, 10 points is
// -MulDiv(10, 96, 72), which is -13.
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define DT_PLOTTER 0
// A result of TECHNOLOGY, not a DrawTextA format. The two sets share the DT_ prefix, and this
// value equals DT_CENTER.
#define DT_RASDISPLAY 1
#define RC_BITBLT 0x0001
#define RC_BITMAP64 0x0008
#define RC_DI_BITMAP 0x0080
#define RC_DIBTODEV 0x0200
#define RC_STRETCHBLT 0x0800
#define RC_STRETCHDIB 0x2000

// DIBs.
#define BI_RGB 0L
#define BI_RLE8 1L
#define BI_RLE4 2L
// Three DWORD colour masks then follow the header, in the place where a colour table would start.
#define BI_BITFIELDS 3L
#define BI_JPEG 4L
#define BI_PNG 5L
#define DIB_RGB_COLORS 0
// The colour table then holds 16-bit indexes into the palette selected in the device context, not
// RGBQUAD entries, so its entries are two bytes instead of four.
#define DIB_PAL_COLORS 1
// Without this flag CreateDIBitmap leaves the new bitmap's pixels unset and doesn't use the bits
// passed to it.
#define CBM_INIT 0x04L

// Fonts: the structure and the constants of its fields.
#define LF_FACESIZE 32
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR FW_NORMAL
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define OEM_CHARSET 255
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
// The family sits in the high four bits and the pitch in the low two, so lfPitchAndFamily joins
// them with OR: FF_SWISS | VARIABLE_PITCH is 0x22.
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

typedef struct tagLOGPEN {
  UINT lopnStyle;
  // Only the x member is used as the width; y is ignored.
  POINT lopnWidth;
  COLORREF lopnColor;
} LOGPEN;
typedef LOGPEN* PLOGPEN;
typedef LOGPEN* LPLOGPEN;

typedef struct tagLOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  // The meaning follows lbStyle: an HS_ value for a hatched brush, a bitmap handle for a pattern,
  // a pointer for BS_DIBPATTERNPT. It has pointer width so that each of them fits.
  ULONG_PTR lbHatch;
} LOGBRUSH;
typedef LOGBRUSH* PLOGBRUSH;
typedef LOGBRUSH* LPLOGBRUSH;

typedef struct tagEXTLOGPEN {
  DWORD elpPenStyle;
  DWORD elpWidth;
  UINT elpBrushStyle;
  COLORREF elpColor;
  ULONG_PTR elpHatch;
  DWORD elpNumEntries;
  // The array really has elpNumEntries elements. sizeof counts one, so ask GetObjectA for the size
  // with a null buffer before allocating.
  DWORD elpStyleEntry[1];
} EXTLOGPEN;
typedef EXTLOGPEN* PEXTLOGPEN;

typedef struct tagLOGFONTA {
  // The sign chooses what is measured: -13 asks for characters 13 units high, while 13 asks for a
  // whole cell of 13, internal leading included, and so gives smaller letters. Zero takes a
  // default height.
  LONG lfHeight;
  LONG lfWidth;
  // In tenths of a degree, anticlockwise from the x axis: 900 makes the line of text run straight
  // up.
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  // The terminator counts, so a face name has at most 31 characters.
  CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA;
typedef LOGFONTA* PLOGFONTA;
typedef LOGFONTA* LPLOGFONTA;

typedef struct tagBITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  // Rows of a device-dependent bitmap are padded to 16 bits: 17 pixels at 1 bit need 3 bytes and
  // take 4. DIB rows are padded to 32 bits, so step by this value instead of computing it from the
  // width.
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
} BITMAP;
typedef BITMAP* PBITMAP;
typedef BITMAP* LPBITMAP;

#pragma pack(push, 2)
// The packing keeps the structure at the 14 bytes it has on disk. With natural alignment two
// padding bytes would follow bfType, and every later field would be read from the wrong place.
typedef struct tagBITMAPFILEHEADER {
  WORD bfType;
  DWORD bfSize;
  WORD bfReserved1;
  WORD bfReserved2;
  DWORD bfOffBits;
} BITMAPFILEHEADER;
#pragma pack(pop)

typedef struct tagBITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  // A positive height means the first row in memory is the bottom one; a negative height means the
  // top row comes first. Use the absolute value for sizes.
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  // May be zero for BI_RGB, where the size follows from the rows, each padded to 4 bytes. At 24
  // bits, 5 pixels take ((5 * 24 + 31) / 32) * 4 = 16 bytes.
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  // Zero stands for the full table at 8 bits or fewer, so an 8-bit DIB then has 256 entries.
  DWORD biClrUsed;
  DWORD biClrImportant;
} BITMAPINFOHEADER;
typedef BITMAPINFOHEADER* PBITMAPINFOHEADER;
typedef BITMAPINFOHEADER* LPBITMAPINFOHEADER;

// Blue comes first, the reverse of COLORREF. Convert field by field, since copying the four bytes
// across swaps red and blue.
typedef struct tagRGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
} RGBQUAD;

typedef struct tagBITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  // One element stands for the whole table. An 8-bit DIB with 256 colours needs 40 + 256 * 4 =
  // 1064 bytes, while sizeof gives 44.
  RGBQUAD bmiColors[1];
} BITMAPINFO;
typedef BITMAPINFO* PBITMAPINFO;
typedef BITMAPINFO* LPBITMAPINFO;

typedef struct tagDIBSECTION {
  // Coming first lets GetObjectA fill just this part when the caller passes a plain BITMAP and its
  // size.
  BITMAP dsBm;
  BITMAPINFOHEADER dsBmih;
  DWORD dsBitfields[3];
  HANDLE dshSection;
  DWORD dsOffset;
} DIBSECTION;
typedef DIBSECTION* PDIBSECTION;
typedef DIBSECTION* LPDIBSECTION;

QUENKAR_BEGIN_DECLS

// Objects.
HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color);
HPEN WINAPI CreatePenIndirect(const LOGPEN* plpen);
HPEN WINAPI ExtCreatePen(DWORD iPenStyle, DWORD cWidth, const LOGBRUSH* plbrush, DWORD cStyle,
                         const DWORD* pstyle);
HBRUSH WINAPI CreateSolidBrush(COLORREF color);
HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color);
HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm);
HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* plbrush);
HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf);
// The parameters follow the fields of LOGFONTA in the same order, so the rules for lfHeight and
// the other fields hold here too.
HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight,
                         DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet,
                         DWORD iOutPrecision, DWORD iClipPrecision, DWORD iQuality,
                         DWORD iPitchAndFamily, LPCSTR pszFaceName);
HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount,
                            const void* lpBits);
HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* pbm);
// Pass the window's or screen's context. A new memory context holds a 1 by 1 monochrome bitmap, so
// a bitmap compatible with it is monochrome as well.
HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy);
HGDIOBJ WINAPI GetStockObject(int i);
int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv);
DWORD WINAPI GetObjectType(HGDIOBJ h);
BOOL WINAPI DeleteObject(HGDIOBJ ho);
// Returns the object it replaces. Keep that handle and select it back before deleting your own
// object, because an object must not be deleted while it is selected. For a region the result is a
// region kind instead.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h);
HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type);

// Device contexts.
HDC WINAPI CreateCompatibleDC(HDC hdc);
BOOL WINAPI DeleteDC(HDC hdc);
int WINAPI SaveDC(HDC hdc);

// Regions.
HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2);
HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect);
HRGN WINAPI CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h);
HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2);
HRGN WINAPI CreateEllipticRgnIndirect(const RECT* lprect);
HRGN WINAPI CreatePolygonRgn(const POINT* pptl, int cPoint, int iMode);
// hrgnDst must already be a region, for example an empty one from CreateRectRgn(0, 0, 0, 0),
// because its contents are replaced and no new handle is made. It may also be one of the sources.
int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode);
BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom);
int WINAPI OffsetRgn(HRGN hrgn, int x, int y);
int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc);
BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y);
BOOL WINAPI RectInRegion(HRGN hrgn, const RECT* lprect);
BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2);
BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr);
BOOL WINAPI FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h);
BOOL WINAPI InvertRgn(HDC hdc, HRGN hrgn);
BOOL WINAPI PaintRgn(HDC hdc, HRGN hrgn);

// Clipping.
int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn);
int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode);
// The rectangle is in logical units, whereas SelectClipRgn takes its region in device units. The
// two agree only while the mapping changes nothing.
int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int WINAPI GetClipBox(HDC hdc, LPRECT lprect);
// Its results aren't region kinds: 1 means a clip region was copied into hrgn, 0 that there is
// none, and -1 failure.
int WINAPI GetClipRgn(HDC hdc, HRGN hrgn);
// A positive value is a level returned by SaveDC, and -1 means the latest save. After saves 1 and
// 2, restoring 1 discards both.
BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC);
int WINAPI GetDeviceCaps(HDC hdc, int index);
COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
COLORREF WINAPI GetTextColor(HDC hdc);
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
COLORREF WINAPI GetBkColor(HDC hdc);
int WINAPI SetBkMode(HDC hdc, int mode);
int WINAPI GetBkMode(HDC hdc);
int WINAPI SetROP2(HDC hdc, int rop2);
int WINAPI GetROP2(HDC hdc);
int WINAPI SetStretchBltMode(HDC hdc, int mode);
int WINAPI GetStretchBltMode(HDC hdc);
int WINAPI SetPolyFillMode(HDC hdc, int mode);
int WINAPI GetPolyFillMode(HDC hdc);
int WINAPI GetMapMode(HDC hdc);

// Coordinate spaces: logical units to device units through the window and the viewport.
int WINAPI SetMapMode(HDC hdc, int iMode);
// Device x is (x - window origin) * viewport extent / window extent + viewport origin. With
// origins 0 and 10 and extents 1000 and 500, logical 200 becomes 110. The extents take effect only
// in MM_ISOTROPIC and MM_ANISOTROPIC.
BOOL WINAPI SetWindowExtEx(HDC hdc, int x, int y, LPSIZE lpsz);
BOOL WINAPI GetWindowExtEx(HDC hdc, LPSIZE lpsize);
BOOL WINAPI SetViewportExtEx(HDC hdc, int x, int y, LPSIZE lpsz);
BOOL WINAPI GetViewportExtEx(HDC hdc, LPSIZE lpsize);
BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT lppoint);
BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppoint);
BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
// dx is the divisor for x, as yd is for y: an extent of 1000 with xn 3 and dx 2 becomes 1500.
BOOL WINAPI ScaleWindowExtEx(HDC hdc, int xn, int dx, int yn, int yd, LPSIZE lpsz);
BOOL WINAPI ScaleViewportExtEx(HDC hdc, int xn, int dx, int yn, int yd, LPSIZE lpsz);
BOOL WINAPI LPtoDP(HDC hdc, LPPOINT lppt, int c);
BOOL WINAPI DPtoLP(HDC hdc, LPPOINT lppt, int c);
BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt);
COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF color);
COLORREF WINAPI GetDCBrushColor(HDC hdc);
COLORREF WINAPI SetDCPenColor(HDC hdc, COLORREF color);
COLORREF WINAPI GetDCPenColor(HDC hdc);

// Drawing.
BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt);
// Starts at the current position, stops short of the end point and then moves the position there.
// From (0, 0) to (5, 0) it draws x 0 to 4, so joined segments don't draw the shared pixel twice.
BOOL WINAPI LineTo(HDC hdc, int x, int y);
BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt);
BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt);
BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt);
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom);
// Takes 3 points per curve plus the starting point, so two curves need 7. PolyBezierTo starts from
// the current position and needs 6.
BOOL WINAPI PolyBezier(HDC hdc, const POINT* apt, DWORD cpt);
BOOL WINAPI PolyBezierTo(HDC hdc, const POINT* apt, DWORD cpt);
BOOL WINAPI Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
// Unlike Arc, this first draws a line from the current position to the start of the arc and leaves
// the position at its end.
BOOL WINAPI ArcTo(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2,
                  int yr2);
BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2,
                int yr2);
BOOL WINAPI Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
BOOL WINAPI AngleArc(HDC hdc, int x, int y, DWORD r, FLOAT StartAngle, FLOAT SweepAngle);
int WINAPI SetArcDirection(HDC hdc, int dir);
int WINAPI GetArcDirection(HDC hdc);
COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF WINAPI GetPixel(HDC hdc, int x, int y);
BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop);
BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc,
                       int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop);
LONG WINAPI GetBitmapBits(HBITMAP hbit, LONG cb, LPVOID lpvBits);
LONG WINAPI SetBitmapBits(HBITMAP hbm, DWORD cb, const void* pvBits);
// With null lpvBits and biBitCount set to zero it only fills in the header, which gives the sizes
// for a second call that fetches the rows. The bitmap must not be selected into a device context
// at the time.
int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits,
                     LPBITMAPINFO lpbmi, UINT usage);
int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const void* lpBits,
                     const BITMAPINFO* lpbmi, UINT ColorUse);
// Makes a device-dependent bitmap in spite of its name: pbmih gives the size, while pbmi describes
// the layout of the initial bits.
HBITMAP WINAPI CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit,
                              const void* pjBits, const BITMAPINFO* pbmi, UINT iUsage);
int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                             UINT StartScan, UINT cLines, const void* lpvBits,
                             const BITMAPINFO* lpbmi, UINT ColorUse);
int WINAPI StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc,
                         int ySrc, int SrcWidth, int SrcHeight, const void* lpBits,
                         const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop);
// ppvBits receives the address of the pixels. When hSection is null that memory goes away with the
// bitmap, so don't use the pointer after DeleteObject. Call GdiFlush before touching pixels that
// drawing calls may still be changing.
HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits,
                                HANDLE hSection, DWORD offset);
// Works on the DIB section currently selected into hdc, so select the bitmap first.
UINT WINAPI GetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, RGBQUAD* prgbq);
UINT WINAPI SetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, const RGBQUAD* prgbq);
BOOL WINAPI GdiFlush(void);
QUENKAR_END_DECLS
