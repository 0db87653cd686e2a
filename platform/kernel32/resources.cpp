// FindResourceA and friends over the module's resource table. A resource handle (HGLOBAL) is
// the entry itself, so LockResource can refuse values that name no entry.
#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/kernel32/module.h"
#include "platform/kernel32/resource_table.h"
#include "platform/win32/kernel32.h"

using namespace quenkar::layer;

extern "C" {

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) try {
  const EntryCall entryCall("FindResourceA", module, name, type);
  if (!IsExecutableModule(module)) return Fail(ERROR_RESOURCE_DATA_NOT_FOUND, HRSRC{});
  const std::optional<ResourceKey> typeKey = ParseResourceKey(type);
  if (!typeKey) return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND, HRSRC{});
  const std::optional<ResourceKey> nameKey = ParseResourceKey(name);
  DWORD error = ERROR_RESOURCE_NAME_NOT_FOUND;
  const ResourceEntry* entry = nameKey ? FindResourceEntry(*typeKey, *nameKey, error) : nullptr;
  if (!entry) return Fail(error, HRSRC{});
  return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(entry));
} catch (...) {
  return FailForLackOfMemory(HRSRC{});
}

HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource) {
  const EntryCall entryCall("LoadResource", module, resource);
  if (!IsExecutableModule(module) || !ResourceEntryFromHandle(resource)) {
    return Fail(ERROR_INVALID_HANDLE, HGLOBAL{});
  }
  return resource;
}

LPVOID WINAPI LockResource(HGLOBAL data) {
  const EntryCall entryCall("LockResource", data);
  const ResourceEntry* entry = ResourceEntryFromHandle(data);
  if (!entry) return nullptr;
  // Resource data is read-only; the Win32 signature hands it out as LPVOID.
  return const_cast<BYTE*>(entry->data);
}

DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource) {
  const EntryCall entryCall("SizeofResource", module, resource);
  const ResourceEntry* entry =
      IsExecutableModule(module) ? ResourceEntryFromHandle(resource) : nullptr;
  if (!entry) return Fail(ERROR_INVALID_HANDLE, DWORD{0});
  return entry->size;
}

// Resources live as long as the module; there is nothing to free.
BOOL WINAPI FreeResource(HGLOBAL) {
  const EntryCall entryCall("FreeResource");
  return FALSE;
}
}
