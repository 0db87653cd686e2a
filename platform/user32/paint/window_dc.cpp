// Window and screen DCs: OpenWindowDC for USER32's paint calls, GetDC and ReleaseDC.
#include "platform/user32/paint/window_dc.h"

#include <memory>

#include "platform/core/out_of_memory.h"
#include "platform/user32/paint/screen.h"
#include "platform/user32/paint/window_canvas.h"
#include "platform/user32/user32_state.h"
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

namespace {

// A spare DC object or a new one, with its target made fresh.
std::unique_ptr<DeviceContext> SpareOrNewDC() {
  SpareDCs& spares = User32().spareDCs;
  std::unique_ptr<DeviceContext> dc;
  if (spares.count > 0) {
    dc = std::move(spares.objects[--spares.count]);
  } else {
    dc = std::make_unique<DeviceContext>();
    dc->target = std::make_unique<WindowDCTarget>();
  }
  WindowDCTarget& target = *TargetOf(*dc);
  target.hwnd = nullptr;
  target.area = WindowDCArea::Client;
  target.fromGetDC = false;
  target.paintClip.reset();
  return dc;
}

DeviceContext* NewDisplayDC(DCType type) {
  return FailWhenMemoryRunsOut(static_cast<DeviceContext*>(nullptr),
                               [type] { return CreateDC(type, SpareOrNewDC()); });
}

// Frees a window or screen DC, keeping its object for the next.
void LetGo(DeviceContext& dc) {
  std::unique_ptr<DeviceContext> object = RemoveDC(dc);
  SpareDCs& spares = User32().spareDCs;
  if (spares.count < SpareDCs::kMax) spares.objects[spares.count++] = std::move(object);
}

}  // namespace

HDC OpenWindowDC(HWND hwnd, WindowDCArea area, const Region* paintClip) {
  if (!ValidWindow(hwnd)) return nullptr;
  DeviceContext* dc = NewDisplayDC(DCType::Window);
  if (!dc) return nullptr;
  WindowDCTarget& target = *TargetOf(*dc);
  target.hwnd = hwnd;
  target.area = area;
  if (paintClip && !FailWhenMemoryRunsOut(false, [&] {
        target.paintClip = *paintClip;
        return true;
      })) {
    LetGo(*dc);
    return nullptr;
  }
  return dc->handle;
}

BOOL CloseWindowDC(HWND hwnd, HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || dc->type != DCType::Window || TargetOf(*dc)->hwnd != hwnd) return FALSE;
  LetGo(*dc);
  return TRUE;
}

namespace {

HDC OpenDC(HWND hwnd, WindowDCArea area) {
  HDC hdc = nullptr;
  if (!hwnd) {
    DeviceContext* dc = NewDisplayDC(DCType::Screen);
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
  LetGo(*dc);
  return 1;
}
}
