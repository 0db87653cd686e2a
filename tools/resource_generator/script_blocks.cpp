/*
 * Turns the lines that follow a MENU, MENUEX or STRINGTABLE statement into MenuNode trees and
 * StringEntry lists. Both block parsers pull token lines from one BlockLines, which advances the
 * caller's own position, so on return that position is just past the block's END. A drop-down
 * recurses with the same BlockLines, and each level consumes its own BEGIN and END. A malformed
 * entry is reported at its own line, an unclosed block at the line of the statement.
 */
#include "tools/resource_generator/script_blocks.h"

#include <array>
#include <span>
#include <utility>

namespace quenkar::tools {

namespace {

using Kind = Token::Kind;

// The marker has to be alone on its line: a BEGIN after other words of the statement is not
// recognised.
bool IsBegin(const std::vector<Token>& tokens) {
  return tokens.size() == 1 && (tokens[0].IsWord("BEGIN") || tokens[0].text == "{");
}

bool IsEnd(const std::vector<Token>& tokens) {
  return tokens.size() == 1 && (tokens[0].IsWord("END") || tokens[0].text == "}");
}

// Next() skips blank and comment lines, so BEGIN need not follow the statement directly.
void ExpectBegin(BlockLines& lines, int statementLine) {
  if (!IsBegin(lines.Next(statementLine))) throw ScriptError(lines.Line(), "expected BEGIN");
}

// The option words of a MENU entry and the MF_ flags they stand for.
constexpr std::array<std::pair<const char*, unsigned>, 6> kMenuOptions = {{
    {"CHECKED", 0x0008},
    {"GRAYED", 0x0001},
    {"INACTIVE", 0x0002},
    {"HELP", 0x4000},
    {"MENUBARBREAK", 0x0020},
    {"MENUBREAK", 0x0040},
}};

// The MFT_ and MFS_ names a MENUEX entry's type and state may use.
constexpr std::array<std::pair<const char*, unsigned>, 14> kMenuExNames = {{
    {"MFT_STRING", 0x0000},
    {"MFT_BITMAP", 0x0004},
    {"MFT_MENUBARBREAK", 0x0020},
    {"MFT_MENUBREAK", 0x0040},
    {"MFT_OWNERDRAW", 0x0100},
    {"MFT_RADIOCHECK", 0x0200},
    {"MFT_SEPARATOR", 0x0800},
    {"MFT_RIGHTORDER", 0x2000},
    {"MFT_RIGHTJUSTIFY", 0x4000},
    {"MFS_ENABLED", 0x0000},
    {"MFS_GRAYED", 0x0003},
    {"MFS_DISABLED", 0x0003},
    {"MFS_CHECKED", 0x0008},
    {"MFS_DEFAULT", 0x1000},
}};

// IsWord folds only the token to upper case, so the table words must be upper case. `value` is
// left alone when nothing matches.
template <std::size_t N>
bool Lookup(const std::array<std::pair<const char*, unsigned>, N>& table, const Token& token,
            unsigned& value) {
  for (const auto& [word, flags] : table) {
    if (token.IsWord(word)) {
      value = flags;
      return true;
    }
  }
  return false;
}

// Reads the tokens of one entry after its keyword and text: comma-separated fields, each a
// number or names joined by |.
class Fields {
 public:
  // The span does not own the tokens; the line's vector must outlive this object.
  Fields(std::span<const Token> tokens, int line) : tokens_(tokens), line_(line) {}

  // Each read of tokens_[at_] is preceded by this test, since a line may end after any field.
  bool Done() const { return at_ == tokens_.size(); }

  void Comma() {
    if (Done() || !tokens_[at_].Is(Kind::Comma)) throw Error("expected ','");
    ++at_;
  }

  unsigned Number() {
    unsigned value = 0;
    if (Done() || !ParseNumber(tokens_[at_].text, value)) throw Error("expected a number");
    ++at_;
    return value;
  }

  // Terms joined by |: numbers, or the MFT_ and MFS_ names.
  unsigned Expression() {
    // `MFT_RADIOCHECK | 0x20` gives 0x0220. A trailing bar fails, because Term() then finds no
    // token.
    unsigned value = Term();
    while (!Done() && tokens_[at_].Is(Kind::Bar)) {
      ++at_;
      value |= Term();
    }
    return value;
  }

  // MENU options, separated by commas or spaces.
  unsigned Options() {
    unsigned flags = 0;
    while (!Done()) {
      // Commas are merely skipped, so `CHECKED, GRAYED` and `CHECKED GRAYED` both give 0x0009.
      if (tokens_[at_].Is(Kind::Comma)) {
        ++at_;
        continue;
      }
      unsigned option = 0;
      if (!Lookup(kMenuOptions, tokens_[at_], option))
        throw Error("unknown menu option '" + tokens_[at_].text + "'");
      flags |= option;
      ++at_;
    }
    return flags;
  }

  ScriptError Error(const std::string& message) const { return ScriptError(line_, message); }

 private:
  unsigned Term() {
    unsigned term = 0;
    if (Done() ||
        !(ParseNumber(tokens_[at_].text, term) || Lookup(kMenuExNames, tokens_[at_], term)))
      throw Error("expected a number or an MFT_/MFS_ name");
    ++at_;
    return term;
  }

  std::span<const Token> tokens_;
  std::size_t at_ = 0;
  int line_;
};

constexpr unsigned kMfSeparator = 0x0800, kMftSeparator = 0x0800;

// Reading tokens[0] needs a non-empty line, which BlockLines::Next guarantees. For a drop-down
// only the heading is read here; `items` stays empty until ParseMenuBlock fills it.
MenuNode ParseMenuEntry(const std::vector<Token>& tokens, int line, bool extended) {
  const bool popup = tokens[0].IsWord("POPUP");
  if (!popup && !tokens[0].IsWord("MENUITEM"))
    throw ScriptError(line, "expected MENUITEM, POPUP or END");
  MenuNode node;
  node.popup = popup;
  // Only the bare word makes a separator. A quoted "SEPARATOR" is a String token, which IsWord
  // rejects, so it becomes ordinary entry text.
  if (!popup && tokens.size() == 2 && tokens[1].IsWord("SEPARATOR")) {
    node.type = extended ? kMftSeparator : kMfSeparator;
    return node;
  }
  if (tokens.size() < 2 || !tokens[1].Is(Kind::String))
    throw ScriptError(line, "expected the entry's text in quotes");
  node.text = tokens[1].text;
  Fields fields(std::span<const Token>(tokens).subspan(2), line);
  if (!extended) {
    // A MENU drop-down has no identifier, so its options follow the text directly. `MENUITEM
    // "Open", 101, GRAYED` gives id 101 and type 0x0001.
    if (!popup) {
      fields.Comma();
      node.id = fields.Number();
      if (node.id > 0xFFFF) throw fields.Error("a MENU entry's identifier is outside 0 .. 65535");
    }
    node.type = fields.Options();
    return node;
  }
  // MENUEX: text [, id [, type [, state [, helpId]]]], the help identifier only on drop-downs.
  unsigned* slots[] = {&node.id, &node.type, &node.state, &node.helpId};
  const std::size_t count = popup ? 4 : 3;
  // Fields are positional and may stop early, leaving the rest 0: `MENUITEM "Bold", 40,
  // MFT_RADIOCHECK` sets id 40 and type 0x0200, with state 0. A field cannot be left blank between
  // commas, as Expression() needs at least one term.
  for (std::size_t i = 0; i < count && !fields.Done(); ++i) {
    fields.Comma();
    *slots[i] = fields.Expression();
  }
  // A fourth field on a MENUITEM ends up here, since the loop stops after three.
  if (!fields.Done()) throw fields.Error("too many fields");
  return node;
}

}  // namespace

std::vector<Token> BlockLines::Next(int statementLine) {
  while (next_ < lines_.size()) {
    const std::size_t at = next_++;
    std::vector<Token> tokens = TokenizeLine(lines_[at], static_cast<int>(at + 1));
    if (!tokens.empty()) return tokens;
  }
  throw ScriptError(statementLine, "the block is not closed by END");
}

// `statementLine` is handed down unchanged, so a nested drop-down without its END is also reported
// at the outer statement.
std::vector<MenuNode> ParseMenuBlock(BlockLines& lines, int statementLine, bool extended) {
  ExpectBegin(lines, statementLine);
  std::vector<MenuNode> items;
  for (std::vector<Token> tokens = lines.Next(statementLine); !IsEnd(tokens);
       tokens = lines.Next(statementLine)) {
    MenuNode node = ParseMenuEntry(tokens, lines.Line(), extended);
    if (node.popup) {
      // The nested call returns after the drop-down's END, so the loop goes on with its next
      // sibling.
      node.items = ParseMenuBlock(lines, statementLine, extended);
      // Line() is now the drop-down's END line. An empty top-level menu is not refused here.
      if (node.items.empty()) throw ScriptError(lines.Line(), "a POPUP holds no entries");
    }
    items.push_back(std::move(node));
  }
  return items;
}

// Entries keep the order of the list, and a repeated identifier is not detected here; `line` lets
// a later check name the entry.
std::vector<StringEntry> ParseStringBlock(BlockLines& lines, int statementLine) {
  ExpectBegin(lines, statementLine);
  std::vector<StringEntry> strings;
  for (std::vector<Token> tokens = lines.Next(statementLine); !IsEnd(tokens);
       tokens = lines.Next(statementLine)) {
    StringEntry entry;
    entry.line = lines.Line();
    // `id "text"` or `id, "text"`
    const bool comma = tokens.size() == 3 && tokens[1].Is(Kind::Comma);
    // The text is the last token in both forms. Three tokens without a comma in the middle fail
    // the size test below.
    const Token& text = tokens.back();
    if (tokens.size() != (comma ? 3u : 2u) || !ParseNumber(tokens[0].text, entry.id) ||
        !text.Is(Kind::String))
      throw ScriptError(entry.line, "expected a string number and its text in quotes");
    if (entry.id > 0xFFFF) throw ScriptError(entry.line, "a string number is outside 0 .. 65535");
    entry.text = text.text;
    strings.push_back(std::move(entry));
  }
  return strings;
}

}  // namespace quenkar::tools
