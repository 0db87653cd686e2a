/*
 * Keeps the module's resources in one list and searches it from front to back. Every access goes
 * through Entries, which puts the embedded table in first, so entries added at run time come after
 * it. Callers get pointers into the list, which also serve as handles.
 */
#include "platform/kernel32/resource_table.h"

#include "platform/core/process.h"
#include "platform/kernel32/embedded_resources.h"
#include "platform/kernel32/kernel_state.h"

namespace quenkar::layer {

namespace {

// The embedded table joins the module's entries on first use, so that programs and tests see
// one list.
std::deque<ResourceEntry>& Entries() {
  KernelState& kernel = Kernel32();
  if (!kernel.embeddedResourcesLoaded) {
    kernel.embeddedResourcesLoaded = true;
    for (const EmbeddedResource& embedded : EmbeddedResources()) {
      ResourceEntry entry;
      entry.type = ResourceKey{embedded.type, {}};
      // The name is taken as it stands, without ParseResourceKey, so the table must already hold
      // it in upper case.
      entry.name = embedded.id ? ResourceKey{embedded.id, {}} : ResourceKey{0, embedded.name};
      entry.data = embedded.data;
      entry.size = static_cast<DWORD>(embedded.size);
      kernel.resources.push_back(std::move(entry));
    }
  }
  return kernel.resources;
}

}  // namespace

const ResourceEntry* FindResourceEntry(const ResourceKey& type, const ResourceKey& name,
                                       DWORD& error) {
  // Starts as the type error and changes once an entry of that type turns up under another name.
  error = ERROR_RESOURCE_TYPE_NOT_FOUND;
  for (const ResourceEntry& entry : Entries()) {
    if (!(entry.type == type)) continue;
    if (entry.name == name) return &entry;
    error = ERROR_RESOURCE_NAME_NOT_FOUND;
  }
  return nullptr;
}

const ResourceEntry* ResourceEntryFromHandle(const void* handle) {
  if (!handle) return nullptr;
  for (const ResourceEntry& entry : Entries()) {
    // Only addresses are compared, so a bad handle is never dereferenced.
    if (&entry == handle) return &entry;
  }
  return nullptr;
}

void AddResourceEntry(ResourceKey type, ResourceKey name, std::vector<BYTE> bytes) {
  ResourceEntry& entry = Entries().emplace_back();
  entry.type = std::move(type);
  entry.name = std::move(name);
  entry.owned = std::move(bytes);
  // data points into this entry's own vector, so it is set only after the bytes have moved in.
  entry.data = entry.owned.data();
  entry.size = static_cast<DWORD>(entry.owned.size());
}

}  // namespace quenkar::layer
