// The resource list: a subset of the Windows resource-script syntax. One file resource a line,
// `NAME TYPE "relative/path"`; menus and string tables written out in the list itself as
// BEGIN ... END blocks. Blank lines and lines starting with // are skipped.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace quenkar::tools {

enum class ResourceKind { Bitmap, Icon, Cursor, RcData, Menu, MenuEx, StringTable };

// One entry of a MENU or MENUEX block. `type` and `state` are MFT_ and MFS_ values; a MENU
// entry's options are kept as its MF_ flags in `type`.
struct MenuNode {
  std::string text;  // UTF-8 as written
  unsigned id = 0;
  unsigned type = 0;
  unsigned state = 0;
  unsigned helpId = 0;  // MENUEX drop-downs only
  bool popup = false;
  std::vector<MenuNode> items;
};

struct StringEntry {
  int line = 0;
  unsigned id = 0;
  std::string text;  // UTF-8 as written
};

struct ScriptEntry {
  int line = 0;
  unsigned id = 0;   // 1 .. 65535 for a numbered resource
  std::string name;  // upper case, for a named one
  ResourceKind kind = ResourceKind::RcData;
  std::filesystem::path file;        // resolved against the script's folder
  std::vector<MenuNode> menu;        // the top level of a menu
  std::vector<StringEntry> strings;  // a string table's entries
};

struct ScriptError : std::runtime_error {
  ScriptError(int line, const std::string& message)
      : std::runtime_error(message), lineNumber(line) {}
  int lineNumber;
};

// Throws ScriptError for a malformed line or block, a bad name or type, or a duplicate (type,
// name) or string identifier.
std::vector<ScriptEntry> ParseResourceScript(const std::string& text,
                                             const std::filesystem::path& folder);

}  // namespace quenkar::tools
