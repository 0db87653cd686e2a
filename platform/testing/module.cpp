/*
 * Stages the module's file name and extra resources in the KERNEL32 state.
 */
#include "platform/testing/module.h"

#include "platform/core/process.h"
#include "platform/kernel32/kernel_state.h"
#include "platform/kernel32/resource_table.h"

namespace quenkar::testing {

void SetModuleFileName(std::string path) {
  layer::Kernel32().moduleFileName = std::move(path);
}

bool AddResource(LPCSTR type, LPCSTR name, std::vector<BYTE> bytes) {
  auto typeKey = layer::ParseResourceKey(type);
  auto nameKey = layer::ParseResourceKey(name);
  // Both keys are checked before anything is registered, so a refused type or name adds no entry.
  if (!typeKey || !nameKey) return false;
  layer::AddResourceEntry(std::move(*typeKey), std::move(*nameKey), std::move(bytes));
  return true;
}

}  // namespace quenkar::testing
