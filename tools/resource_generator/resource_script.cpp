#include "tools/resource_generator/resource_script.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace quenkar::tools {

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool IsIdentifier(const std::string& text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  return std::ranges::all_of(
      text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

void ParseName(const std::string& text, int line, ScriptEntry& entry) {
  if (!text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
    unsigned long value = 0;
    for (char c : text) {
      value = value * 10 + static_cast<unsigned long>(c - '0');
      if (value > 65535) break;
    }
    if (value < 1 || value > 65535) {
      throw ScriptError(line, "resource number " + text + " is outside 1 .. 65535");
    }
    entry.id = static_cast<unsigned>(value);
    return;
  }
  if (!IsIdentifier(text)) throw ScriptError(line, "bad resource name '" + text + "'");
  entry.name = Upper(text);
}

ResourceKind ParseKind(const std::string& text, int line) {
  const std::string type = Upper(text);
  if (type == "BITMAP") return ResourceKind::Bitmap;
  if (type == "ICON") return ResourceKind::Icon;
  if (type == "CURSOR") return ResourceKind::Cursor;
  if (type == "RCDATA") return ResourceKind::RcData;
  throw ScriptError(line, "unknown resource type '" + text + "'");
}

// The quoted path: everything between the first and the closing quote, which ends the line.
std::string ParsePath(std::istringstream& in, int line) {
  std::string rest;
  std::getline(in, rest);
  const std::size_t open = rest.find_first_not_of(" \t");
  const std::size_t close = rest.find_last_not_of(" \t\r");
  if (open == std::string::npos || rest[open] != '"' || close <= open || rest[close] != '"') {
    throw ScriptError(line, "expected a quoted file path");
  }
  std::string path = rest.substr(open + 1, close - open - 1);
  if (path.empty() || path.find('"') != std::string::npos) {
    throw ScriptError(line, "expected a quoted file path");
  }
  return path;
}

}  // namespace

std::vector<ScriptEntry> ParseResourceScript(const std::string& text,
                                             const std::filesystem::path& folder) {
  std::vector<ScriptEntry> entries;
  std::istringstream lines(text);
  std::string lineText;
  for (int line = 1; std::getline(lines, lineText); ++line) {
    std::istringstream in(lineText);
    std::string name;
    if (!(in >> name) || name.starts_with("//")) continue;
    std::string type;
    if (!(in >> type)) throw ScriptError(line, "expected NAME TYPE \"file\"");
    ScriptEntry entry;
    entry.line = line;
    ParseName(name, line, entry);
    entry.kind = ParseKind(type, line);
    entry.file = folder / ParsePath(in, line);
    for (const ScriptEntry& earlier : entries) {
      if (earlier.kind == entry.kind && earlier.id == entry.id && earlier.name == entry.name) {
        throw ScriptError(line, "duplicate " + Upper(type) + " resource '" + name +
                                    "' (first on line " + std::to_string(earlier.line) + ")");
      }
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace quenkar::tools
