// The resource list: one resource a line, `NAME TYPE "relative/path"`, a subset of the Windows
// resource-script syntax. Blank lines and lines starting with // are skipped.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace quenkar::tools {

enum class ResourceKind { Bitmap, Icon, Cursor, RcData };

struct ScriptEntry {
  int line = 0;
  unsigned id = 0;   // 1 .. 65535 for a numbered resource
  std::string name;  // upper case, for a named one
  ResourceKind kind = ResourceKind::RcData;
  std::filesystem::path file;  // resolved against the script's folder
};

struct ScriptError : std::runtime_error {
  ScriptError(int line, const std::string& message)
      : std::runtime_error(message), lineNumber(line) {}
  int lineNumber;
};

// Throws ScriptError for a malformed line, a bad name or type, or a duplicate (type, name).
std::vector<ScriptEntry> ParseResourceScript(const std::string& text,
                                             const std::filesystem::path& folder);

}  // namespace quenkar::tools
