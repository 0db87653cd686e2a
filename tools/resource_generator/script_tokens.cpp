/*
 * Splits one line of the list into tokens for the block parsers, and converts number words for
 * them. TokenizeLine moves a single index along the line and lends it to ReadString for quoted
 * text, so escapes are resolved before a parser sees the token. Numbers stay Word tokens until
 * ParseNumber is called on their text.
 */
#include "tools/resource_generator/script_tokens.h"

#include <cctype>
#include <cstdint>

#include "tools/resource_generator/resource_script.h"

namespace quenkar::tools {

namespace {

// The cast matters: std::isalnum is undefined for a negative char, which UTF-8 bytes can be.
bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '#';
}

// The escapes a resource script's strings know: "" for a quote, and \t, \n, \a (the menu's
// right-alignment mark), \\ and \".
std::string ReadString(const std::string& line, std::size_t& at, int lineNumber) {
  // On entry `at` is on the opening quote; on return it is just past the closing one, where
  // TokenizeLine resumes.
  std::string text;
  for (++at; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      if (at + 1 < line.size() && line[at + 1] == '"') {
        text += '"';
        ++at;
        continue;
      }
      ++at;
      return text;
    }
    // A backslash at the very end of the line is taken as text, and the string then fails as
    // unterminated.
    if (c != '\\' || at + 1 == line.size()) {
      text += c;
      continue;
    }
    switch (line[++at]) {
      case 't':
        text += '\t';
        break;
      case 'n':
        text += '\n';
        break;
      case 'a':
        // The mark is stored as character 8, not as C's \a, which is 7.
        text += '\b';
        break;
      case '\\':
      case '"':
        text += line[at];
        break;
      default:
        throw ScriptError(lineNumber, std::string("unknown escape \\") + line[at]);
    }
  }
  throw ScriptError(lineNumber, "unterminated string");
}

}  // namespace

// `word` must be upper case. Both texts have to end together, so neither BEG nor BEGINS matches
// BEGIN.
bool Token::IsWord(const char* word) const {
  if (kind != Kind::Word) return false;
  std::size_t i = 0;
  for (; i < text.size() && word[i]; ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return i == text.size() && !word[i];
}

std::vector<Token> TokenizeLine(const std::string& line, int lineNumber) {
  std::vector<Token> tokens;
  std::size_t at = 0;
  while (at < line.size()) {
    const char c = line[at];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++at;
    } else if (c == '/' && at + 1 < line.size() && line[at + 1] == '/') {
      break;
    } else if (c == '"') {
      tokens.push_back({Token::Kind::String, ReadString(line, at, lineNumber)});
    } else if (c == ',' || c == '|') {
      tokens.push_back({c == ',' ? Token::Kind::Comma : Token::Kind::Bar, std::string(1, c)});
      ++at;
    } else if (IsWordChar(c) || c == '{' || c == '}') {
      // A brace is a token by itself even when it touches a word.
      const std::size_t start = at;
      if (c == '{' || c == '}') {
        ++at;
      } else {
        while (at < line.size() && IsWordChar(line[at])) ++at;
      }
      tokens.push_back({Token::Kind::Word, line.substr(start, at - start)});
    } else {
      throw ScriptError(lineNumber, std::string("unexpected '") + c + "'");
    }
  }
  return tokens;
}

// `value` is written only on success. A bare "0x" is too short to count as hexadecimal and fails
// at the x.
bool ParseNumber(const std::string& text, unsigned& value) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const std::size_t start = hex ? 2 : 0;
  if (text.size() == start) return false;
  std::uint64_t result = 0;
  for (std::size_t i = start; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (hex ? !std::isxdigit(c) : !std::isdigit(c)) return false;
    const unsigned digit = std::isdigit(c) ? c - '0' : std::toupper(c) - 'A' + 10;
    result = result * (hex ? 16 : 10) + digit;
    // Testing after each digit also keeps the 64-bit result from wrapping on long input.
    if (result > 0xFFFFFFFFu) return false;
  }
  value = static_cast<unsigned>(result);
  return true;
}

}  // namespace quenkar::tools
