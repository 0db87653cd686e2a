// Lays resources out as Windows stores them in a module: bitmaps as packed DIBs, icon and cursor
// files split into one entry per image plus a group directory that names those entries, menus
// as menu templates and string tables as blocks of 16 strings.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tools/resource_generator/resource_script.h"

namespace quenkar::tools {

inline constexpr std::uint16_t kRtCursor = 1, kRtBitmap = 2, kRtIcon = 3, kRtMenu = 4,
                               kRtString = 6, kRtRcData = 10, kRtGroupCursor = 12,
                               kRtGroupIcon = 14;

struct LaidOutResource {
  std::uint16_t type = 0;
  std::uint16_t id = 0;  // nonzero for an integer name
  std::string name;      // upper case otherwise
  std::vector<std::uint8_t> data;
};

class ModuleLayout {
 public:
  // Throws FormatError when the file is not a valid resource of the entry's type. Entries
  // written in the list itself (menus, string tables) take no file.
  void Add(const ScriptEntry& entry, std::span<const std::uint8_t> file = {});

  // Every resource added, the string tables' blocks last.
  std::vector<LaidOutResource> Resources() const;

 private:
  void AddIconGroup(const ScriptEntry& entry, std::span<const std::uint8_t> file);
  void AddCursorGroup(const ScriptEntry& entry, std::span<const std::uint8_t> file);
  std::uint16_t NextImageId(std::uint16_t& counter);

  std::vector<LaidOutResource> resources_;
  std::vector<StringEntry> strings_;
  std::uint16_t nextIconId_ = 1;  // RT_ICON and RT_CURSOR entries are numbered from 1 each
  std::uint16_t nextCursorId_ = 1;
};

}  // namespace quenkar::tools
