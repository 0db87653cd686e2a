// Window and screen DCs: OpenWindowDC for USER32's paint calls, GetDC and ReleaseDC.
#include "platform/user32/paint/window_dc.h"

#include <memory>

#include "platform/user32/paint/screen.h"
#include "platform/user32/paint/window_canvas.h"
#include "platform/user32/windows/window_lookup.h"

namespace quenkar::layer {

bool WindowDCTarget::Resolve(DeviceContext& dc, Canvas& canvas) {
  if (!hwnd) {
    ClipToSurface(canvas, dc.clip, ScreenSurface());
    return true;
  }
  return ResolveWindowCanvas(*this, dc, canvas);
}

WindowDCTarget* TargetOf(DeviceContext& dc) {
  return static_cast<WindowDCTarget*>(dc.target.get());
}

HDC OpenWindowDC(HWND hwnd, WindowDCArea area, const Region* paintClip) {
  if (!ValidWindow(hwnd)) return nullptr;
  DeviceContext* dc = CreateDC(DCType::Window);
  if (!dc) return nullptr;
  auto target = std::make_unique<WindowDCTarget>();
  target->hwnd = hwnd;
  target->area = area;
  if (paintClip) target->paintClip = *paintClip;
  dc->target = std::move(target);
  return dc->handle;
}

BOOL CloseWindowDC(HWND hwnd, HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || dc->type != DCType::Window || TargetOf(*dc)->hwnd != hwnd) return FALSE;
  DestroyDC(*dc);
  return TRUE;
}

namespace {

HDC OpenDC(HWND hwnd, WindowDCArea area) {
  HDC hdc = nullptr;
  if (!hwnd) {
    DeviceContext* dc = CreateDC(DCType::Screen);
    if (dc) dc->target = std::make_unique<WindowDCTarget>();
    hdc = dc ? dc->handle : nullptr;
  } else {
    hdc = OpenWindowDC(hwnd, area, nullptr);
  }
  if (DeviceContext* dc = FindDC(hdc)) TargetOf(*dc)->fromGetDC = true;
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
  WindowDCTarget* target = dc ? TargetOf(*dc) : nullptr;
  if (!target || !target->fromGetDC) return 0;
  const bool matches =
      hWnd ? dc->type == DCType::Window && target->hwnd == hWnd : dc->type == DCType::Screen;
  if (!matches) return 0;
  DestroyDC(*dc);
  return 1;
}
}
