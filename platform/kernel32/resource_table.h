// The module's resources: the embedded table plus entries registered at run time.
#pragma once

#include <vector>

#include "platform/kernel32/resource_entry.h"

namespace quenkar::layer {

// The entry of that type and name, or null with the Windows error in `error`
// (ERROR_RESOURCE_TYPE_NOT_FOUND when no entry has the type, else ERROR_RESOURCE_NAME_NOT_FOUND).
const ResourceEntry* FindResourceEntry(const ResourceKey& type, const ResourceKey& name,
                                       DWORD& error);

// The entry an HRSRC or resource handle names, or null when it names none of ours.
const ResourceEntry* ResourceEntryFromHandle(const void* handle);

// Registers a copy of `bytes`; a later entry with the same type and name is found after the
// earlier one, so it never shadows it.
void AddResourceEntry(ResourceKey type, ResourceKey name, std::vector<BYTE> bytes);

}  // namespace quenkar::layer
