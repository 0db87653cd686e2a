// CreateCompatibleDC and DeleteDC.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/gdi32/dc/device_context.h"

using quenkar::layer::FailForLackOfMemory;

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC hdc) try {
  const quenkar::layer::EntryCall entryCall("CreateCompatibleDC", hdc);
  using namespace quenkar::layer;
  // The handle is only checked: null is accepted, and nothing from the given DC goes into the new
  // one.
  if (hdc && !FindDC(hdc)) return nullptr;
  DeviceContext* dc = CreateDC(DCType::Memory);
  return dc ? dc->handle : nullptr;
} catch (...) {
  return FailForLackOfMemory(HDC{});
}

BOOL WINAPI DeleteDC(HDC hdc) {
  const quenkar::layer::EntryCall entryCall("DeleteDC", hdc);
  using namespace quenkar::layer;
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return FALSE;
  // A DC that has a target is handed to that target's Delete; only one without is destroyed
  // directly here.
  if (dc->target) {
    dc->target->Delete(*dc);
  } else {
    DestroyDC(*dc);
  }
  return TRUE;
}
}
