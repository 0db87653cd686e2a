// Window and screen DCs: OpenWindowDC for USER32's paint calls, GetDC and ReleaseDC.
#include "platform/user32/paint/window_dc.h"

#include "platform/gdi32/dc/device_context.h"

#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

HDC OpenWindowDC(HWND hwnd, WindowDCArea area, const Region* paintClip) {
  if (!ValidWindow(hwnd)) return nullptr;
  DeviceContext* dc = CreateDC(DCType::Window);
  if (!dc) return nullptr;
  dc->hwnd = hwnd;
  dc->area = area;
  if (paintClip) {
    dc->hasPaintClip = true;
    dc->paintClip = *paintClip;
  }
  return dc->handle;
}

BOOL CloseWindowDC(HWND hwnd, HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || dc->type != DCType::Window || dc->hwnd != hwnd) return FALSE;
  DestroyDC(*dc);
  return TRUE;
}

namespace {

HDC OpenDC(HWND hwnd, WindowDCArea area) {
  HDC hdc = nullptr;
  if (!hwnd) {
    DeviceContext* dc = CreateDC(DCType::Screen);
    hdc = dc ? dc->handle : nullptr;
  } else {
    hdc = OpenWindowDC(hwnd, area, nullptr);
  }
  if (DeviceContext* dc = FindDC(hdc)) dc->fromGetDC = true;
  return hdc;
}

}  // namespace

}  // namespace quenkar::layer

extern "C" {

HDC WINAPI GetDC(HWND hWnd) {
  return quenkar::layer::OpenDC(hWnd, quenkar::layer::WindowDCArea::Client);
}

HDC WINAPI GetWindowDC(HWND hWnd) {
  return quenkar::layer::OpenDC(hWnd, quenkar::layer::WindowDCArea::Window);
}

int WINAPI ReleaseDC(HWND hWnd, HDC hDC) {
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hDC);
  if (!dc || !dc->fromGetDC) return 0;
  const bool matches =
      hWnd ? dc->type == DCType::Window && dc->hwnd == hWnd : dc->type == DCType::Screen;
  if (!matches) return 0;
  DestroyDC(*dc);
  return 1;
}
}
