// GetSystemMetrics, SystemParametersInfoA and GetDoubleClickTime: the classic look at 96 DPI,
// with the screen and work area from the display. Every documented index answers; the 0s are
// the documented "no" of a desktop machine without pen, touch, remote session or the like.
#include "platform/core/call_trace.h"
#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/win32/user32_system.h"

using quenkar::layer::GetDisplay;

namespace {

// One row a value, the metrics that share it side by side.
// clang-format off
int FixedMetric(int index) {
  switch (index) {
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVTHUMB: case SM_CXHTHUMB:
    case SM_CYVSCROLL: case SM_CXHSCROLL: return 16;
    case SM_CYCAPTION: case SM_CYMENU: return 19;
    case SM_CXBORDER: case SM_CYBORDER: case SM_MOUSEPRESENT: case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS: case SM_CXFOCUSBORDER: case SM_CYFOCUSBORDER: case SM_NETWORK:
    case SM_SAMEDISPLAYFORMAT: case SM_CONVERTIBLESLATEMODE: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: case SM_CMOUSEBUTTONS: return 3;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CXMIN: case SM_CXMINTRACK: return 112;
    case SM_CYMIN: case SM_CYMINTRACK: return 27;
    case SM_CXSIZE: case SM_CYSIZE: case SM_CXMENUSIZE: case SM_CYMENUSIZE: return 18;
    case SM_CXFRAME: case SM_CYFRAME: case SM_CXDOUBLECLK: case SM_CYDOUBLECLK:
    case SM_CXDRAG: case SM_CYDRAG: return 4;
    case SM_CXICONSPACING: case SM_CYICONSPACING: return 75;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    case SM_CYSMCAPTION: return 15;
    case SM_CXSMSIZE: return 12;
    case SM_CYSMSIZE: return 14;
    case SM_CXMINIMIZED: case SM_CXMINSPACING: return 160;
    case SM_CYMINIMIZED: case SM_CYMINSPACING: return 24;
    case SM_ARRANGE: return ARW_HIDE;  // minimised windows go off screen
    case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 13;
    default: return 0;
  }
}

}  // namespace

extern "C" {

int WINAPI GetSystemMetrics(int nIndex) {
  const quenkar::layer::EntryCall entryCall("GetSystemMetrics", nIndex);
  const SIZE screen = GetDisplay().ScreenSize();
  const RECT work = GetDisplay().WorkArea();
  switch (nIndex) {
    case SM_CXSCREEN: case SM_CXVIRTUALSCREEN: return screen.cx;
    case SM_CYSCREEN: case SM_CYVIRTUALSCREEN: return screen.cy;
    case SM_CXFULLSCREEN: return work.right - work.left;
    case SM_CYFULLSCREEN: return work.bottom - work.top - FixedMetric(SM_CYCAPTION);
    case SM_CXMAXTRACK: return screen.cx + 12;
    case SM_CYMAXTRACK: return screen.cy + 12;
    case SM_CXMAXIMIZED: return work.right - work.left + 8;
    case SM_CYMAXIMIZED: return work.bottom - work.top + 8;
    default: return FixedMetric(nIndex);
  }
}
// clang-format on

BOOL WINAPI SystemParametersInfoA(UINT uiAction, UINT, PVOID pvParam, UINT) {
  const quenkar::layer::EntryCall entryCall("SystemParametersInfoA", uiAction, pvParam);
  if (uiAction != SPI_GETWORKAREA || !pvParam) return FALSE;
  *static_cast<RECT*>(pvParam) = GetDisplay().WorkArea();
  return TRUE;
}

UINT WINAPI GetDoubleClickTime() {
  const quenkar::layer::EntryCall entryCall("GetDoubleClickTime");
  return 500;
}
}
