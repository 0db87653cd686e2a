// The BEGIN ... END blocks of a resource list: the entries of a MENU or MENUEX statement and
// of a STRINGTABLE, read from the lines after the statement.
#pragma once

#include <string>
#include <vector>

#include "tools/resource_generator/resource_script.h"
#include "tools/resource_generator/script_tokens.h"

namespace quenkar::tools {

// The list's lines from the one after a statement; each Next() gives the next line that holds
// any tokens and moves past it.
class BlockLines {
 public:
  BlockLines(const std::vector<std::string>& lines, std::size_t& next)
      : lines_(lines), next_(next) {}

  // Throws ScriptError naming `statementLine` when the list ends first.
  std::vector<Token> Next(int statementLine);
  int Line() const { return static_cast<int>(next_); }  // of the tokens Next() gave last

 private:
  const std::vector<std::string>& lines_;
  std::size_t& next_;
};

std::vector<MenuNode> ParseMenuBlock(BlockLines& lines, int statementLine, bool extended);
std::vector<StringEntry> ParseStringBlock(BlockLines& lines, int statementLine);

}  // namespace quenkar::tools
