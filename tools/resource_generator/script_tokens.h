// The words of one line of a resource list: names and numbers, quoted strings with the
// resource compiler's escapes, commas and `|`. A // outside a string ends the line.
#pragma once

#include <string>
#include <vector>

namespace quenkar::tools {

struct Token {
  enum class Kind { Word, String, Comma, Bar };
  Kind kind = Kind::Word;
  std::string text;  // a string's text with its escapes resolved

  bool Is(Kind k) const { return kind == k; }
  bool IsWord(const char* word) const;  // case-insensitive
};

// Throws ScriptError for an unterminated string or a character that starts no token.
std::vector<Token> TokenizeLine(const std::string& line, int lineNumber);

// A decimal or 0x hexadecimal number that fits 32 bits, as resource scripts write them.
bool ParseNumber(const std::string& text, unsigned& value);

}  // namespace quenkar::tools
