/*
 * Parses the text of a resource list into entries, line by line. The main loop reads the first
 * word of a line: STRINGTABLE opens a string block, and any other word is a resource name followed
 * by a type, then by a quoted path or a menu block. Block parsers work from the same lines and
 * position as the loop. Each finished entry is compared with the earlier ones before it is stored,
 * and errors are thrown as ScriptError with a line number.
 */
#include "tools/resource_generator/resource_script.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "tools/resource_generator/script_blocks.h"

namespace quenkar::tools {

namespace {

std::string Upper(std::string text) {
  // The cast matters: toupper is undefined for a negative char, which a byte above 127 can be.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool IsIdentifier(const std::string& text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  return std::ranges::all_of(
      text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

void ParseName(const std::string& text, int line, ScriptEntry& entry) {
  // Text of digits alone is a number. A mix such as 12a falls through to IsIdentifier, which
  // refuses a leading digit.
  if (!text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
    unsigned long value = 0;
    for (char c : text) {
      value = value * 10 + static_cast<unsigned long>(c - '0');
      // Stops as soon as the limit is passed, so a long run of digits cannot overflow value and
      // wrap back into range.
      if (value > 65535) break;
    }
    if (value < 1 || value > 65535) {
      throw ScriptError(line, "resource number " + text + " is outside 1 .. 65535");
    }
    entry.id = static_cast<unsigned>(value);
    return;
  }
  if (!IsIdentifier(text)) throw ScriptError(line, "bad resource name '" + text + "'");
  // Stored in upper case, so names that differ just in case count as duplicates.
  entry.name = Upper(text);
}

ResourceKind ParseKind(const std::string& text, int line) {
  const std::string type = Upper(text);
  if (type == "BITMAP") return ResourceKind::Bitmap;
  if (type == "ICON") return ResourceKind::Icon;
  if (type == "CURSOR") return ResourceKind::Cursor;
  if (type == "RCDATA") return ResourceKind::RcData;
  if (type == "MENU") return ResourceKind::Menu;
  if (type == "MENUEX") return ResourceKind::MenuEx;
  throw ScriptError(line, "unknown resource type '" + text + "'");
}

// The quoted path: everything between the first and the closing quote, which ends the line.
std::string ParsePath(std::istringstream& in, int line) {
  std::string rest;
  std::getline(in, rest);
  const std::size_t open = rest.find_first_not_of(" \t");
  // The carriage return is trimmed because getline leaves it on lines that end in CR LF.
  const std::size_t close = rest.find_last_not_of(" \t\r");
  // A lone quote makes close equal to open and is refused. Text after the closing quote fails too,
  // a comment included, since the last character must be the quote.
  if (open == std::string::npos || rest[open] != '"' || close <= open || rest[close] != '"') {
    throw ScriptError(line, "expected a quoted file path");
  }
  std::string path = rest.substr(open + 1, close - open - 1);
  // A quote inside means more than one quoted part, as in "a" "b".
  if (path.empty() || path.find('"') != std::string::npos) {
    throw ScriptError(line, "expected a quoted file path");
  }
  return path;
}

bool IsBlock(ResourceKind kind) {
  return kind == ResourceKind::Menu || kind == ResourceKind::MenuEx;
}

// MENU and MENUEX resources share RT_MENU.
bool SameType(ResourceKind a, ResourceKind b) {
  return a == b || (IsBlock(a) && IsBlock(b));
}

void RefuseDuplicate(const std::vector<ScriptEntry>& entries, const ScriptEntry& entry,
                     const std::string& type, const std::string& name) {
  for (const ScriptEntry& earlier : entries) {
    // Number and name must both match, so 5 as an icon and 5 as a bitmap can coexist.
    if (SameType(earlier.kind, entry.kind) && earlier.id == entry.id &&
        earlier.name == entry.name) {
      throw ScriptError(entry.line, "duplicate " + Upper(type) + " resource '" + name +
                                        "' (first on line " + std::to_string(earlier.line) + ")");
    }
  }
}

void RefuseDuplicateStrings(const std::vector<ScriptEntry>& entries, const ScriptEntry& table) {
  // Pointers suffice, since neither the entries nor the table changes during the call.
  std::vector<const StringEntry*> seen;
  for (const ScriptEntry& entry : entries) {
    for (const StringEntry& string : entry.strings) seen.push_back(&string);
  }
  for (const StringEntry& string : table.strings) {
    for (const StringEntry* earlier : seen) {
      if (earlier->id == string.id) {
        throw ScriptError(string.line, "duplicate string " + std::to_string(string.id) +
                                           " (first on line " + std::to_string(earlier->line) +
                                           ")");
      }
    }
    // Added as the loop goes, so a number repeated within the same table is caught as well.
    seen.push_back(&string);
  }
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A block statement ends its line, but for the memory options older scripts still write, which
// mean nothing to a module today.
void ExpectLineEnd(std::istringstream& in, int line) {
  static constexpr const char* kMemoryOptions[] = {
      "DISCARDABLE", "PRELOAD", "LOADONCALL", "MOVEABLE", "FIXED", "PURE", "IMPURE"};
  // Reading by words skips a trailing carriage return, and a comment ends the check.
  for (std::string word; in >> word && !word.starts_with("//");) {
    if (!std::ranges::any_of(kMemoryOptions,
                             [&](const char* option) { return Upper(word) == option; }))
      throw ScriptError(line, "expected BEGIN on the next line, got '" + word + "'");
  }
}

}  // namespace

std::vector<ScriptEntry> ParseResourceScript(const std::string& text,
                                             const std::filesystem::path& folder) {
  std::vector<ScriptEntry> entries;
  const std::vector<std::string> lines = SplitLines(text);
  // Declared before blocks, which is constructed with it. After a block the loop resumes wherever
  // next stands.
  std::size_t next = 0;
  BlockLines blocks(lines, next);
  while (next < lines.size()) {
    // Advanced before parsing, so line counts from 1 and next already points at the line after: on
    // the first pass line is 1 and the text is lines[0].
    const int line = static_cast<int>(++next);
    std::istringstream in(lines[next - 1]);
    std::string name;
    if (!(in >> name) || name.starts_with("//")) continue;
    ScriptEntry entry;
    entry.line = line;
    // Tested before the NAME TYPE form because a string table has no name. As a result, no
    // resource can be called STRINGTABLE.
    if (Upper(name) == "STRINGTABLE") {
      ExpectLineEnd(in, line);
      entry.kind = ResourceKind::StringTable;
      entry.strings = ParseStringBlock(blocks, line);
      RefuseDuplicateStrings(entries, entry);
      entries.push_back(std::move(entry));
      continue;
    }
    std::string type;
    if (!(in >> type)) throw ScriptError(line, "expected NAME TYPE \"file\"");
    ParseName(name, line, entry);
    entry.kind = ParseKind(type, line);
    if (IsBlock(entry.kind)) {
      ExpectLineEnd(in, line);
      entry.menu = ParseMenuBlock(blocks, line, entry.kind == ResourceKind::MenuEx);
      if (entry.menu.empty()) throw ScriptError(line, "the menu holds no entries");
    } else {
      // An absolute path in the list replaces the folder, as the path operator / defines.
      entry.file = folder / ParsePath(in, line);
    }
    // Runs before the push, or the entry would be found to duplicate itself.
    RefuseDuplicate(entries, entry, type, name);
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace quenkar::tools
