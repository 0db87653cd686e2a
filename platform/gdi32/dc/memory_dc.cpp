// CreateCompatibleDC and DeleteDC.
#include "platform/gdi32/dc/device_context.h"

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC hdc) {
  using namespace quenkar::layer;
  if (hdc && !FindDC(hdc)) return nullptr;
  DeviceContext* dc = CreateDC(DCType::Memory);
  return dc ? dc->handle : nullptr;
}

BOOL WINAPI DeleteDC(HDC hdc) {
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  // Window and screen DCs go back through ReleaseDC or EndPaint.
  if (!dc || dc->type != DCType::Memory) return FALSE;
  DestroyDC(*dc);
  return TRUE;
}
}
