/*
 * Stores lines of text and converts them to and from one joined string or a file. Incoming text is
 * cut at its first NUL by Stored, and functions that change the number of items finish in Recount.
 * SetText and LoadFromFile first build a separate Lines vector and hand it to Append, so running
 * out of memory while splitting or reading leaves the list untouched. Loading does not change the
 * Text field.
 */
#include "containers/string_list.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

namespace quenkar {
namespace {

using Lines = std::vector<std::string>;

// Files are read in blocks of this size.
constexpr std::size_t kFileBlock = 1 << 20;

// The result is a view into the caller's text, so it must be copied before that text changes or
// goes away. Without a NUL, find gives npos and the whole text is kept.
std::string_view Stored(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

bool Holds(const TStringList& list, std::int32_t position) {
  return position >= 0 && position < list.Count;
}

// The list may hold no more than Count can tell.
bool Fits(const TStringList& list, std::size_t more) {
  // Items.size() stays within the limit, so the subtraction cannot wrap, whereas adding more to
  // the size could.
  return more <= std::size_t(std::numeric_limits<std::int32_t>::max()) - list.Items.size();
}

void Recount(TStringList& list) {
  if (list.Items.empty()) Lines().swap(list.Items);
  list.Count = static_cast<std::int32_t>(list.Items.size());
}

// Appends every line or none of them.
void Append(TStringList& list, Lines& lines) {
  if (!Fits(list, lines.size())) return;
  if (list.Items.empty()) {
    // An empty list takes over the whole vector, which needs no allocation.
    list.Items.swap(lines);
  } else {
    // Reserving is the one step that can throw, and it comes before any line is moved; that makes
    // the append all or nothing.
    list.Items.reserve(list.Items.size() + lines.size());
    for (std::string& line : lines) list.Items.push_back(std::move(line));
  }
  Recount(list);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A line ends at a line feed, which, with a carriage return right before it, is not kept.
void AddLine(Lines& lines, std::string_view line) {
  // One carriage return at most is dropped: "a\r\r\n" is stored as "a\r".
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  lines.emplace_back(Stored(line));
}

// Every line of the file, read a block at a time; a last line without a line feed counts.
Lines ReadLines(std::FILE* file) {
  Lines lines;
  std::string block(kFileBlock, '\0');
  std::string partial;
  for (;;) {
    const std::size_t read = std::fread(block.data(), 1, block.size(), file);
    if (read == 0) break;
    std::string_view rest(block.data(), read);
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;) {
      if (partial.empty()) {
        AddLine(lines, rest.substr(0, end));
      } else {
        partial.append(rest.substr(0, end));
        AddLine(lines, partial);
        partial.clear();
      }
      rest.remove_prefix(end + 1);
    }
    // The unfinished end of a block waits here for the next one. If a block ends in "ab\r" and the
    // next starts with "\n", partial is joined first and AddLine still sees the carriage return,
    // giving "ab".
    partial.append(rest);
  }
  // Only a carriage return directly before a line feed goes; one at the very end stays.
  if (!partial.empty()) lines.emplace_back(Stored(partial));
  return lines;
}

}  // namespace

std::int32_t Count(const TStringList& list) {
  return list.Count;
}

void SetCount(TStringList&, std::int32_t) {}

std::string Items(const TStringList& list, std::int32_t position) {
  if (!Holds(list, position)) return {};
  try {
    return list.Items[position];
  } catch (const std::bad_alloc&) {
    return {};
  }
}

void SetItems(TStringList& list, std::int32_t position, const std::string& text) {
  const std::string_view stored = Stored(text);
  if (!Holds(list, position) || stored.empty()) return;
  try {
    list.Items[position].assign(stored);
  } catch (const std::bad_alloc&) {
  }
}

void Add(TStringList& list, const std::string& text) {
  if (!Fits(list, 1)) return;
  try {
    list.Items.emplace_back(Stored(text));
  } catch (const std::bad_alloc&) {
    return;
  }
  Recount(list);
}

void Insert(TStringList& list, std::int32_t position, const std::string& text) {
  if (list.Count == 0 || position < 0 || position > list.Count || !Fits(list, 1)) return;
  try {
    // The string is built before the vector is touched, so a failed copy leaves the items in
    // place.
    list.Items.insert(list.Items.begin() + position, std::string(Stored(text)));
  } catch (const std::bad_alloc&) {
    return;
  }
  Recount(list);
}

void Delete(TStringList& list, std::int32_t position) {
  if (!Holds(list, position)) return;
  list.Items.erase(list.Items.begin() + position);
  Recount(list);
}

void Exchange(TStringList& list, std::int32_t a, std::int32_t b) {
  // The two positions have different ranges: in a list of three, a = 2 with b = 0 swaps, but a = 0
  // with b = 2 is refused.
  if (a == b || a <= 0 || a >= list.Count || b < 0 || b >= list.Count - 1) return;
  list.Items[a].swap(list.Items[b]);
}

std::int32_t IndexOf(const TStringList& list, const std::string& text) {
  // Cut the same way as stored items, so a search for "a\0b" finds "a".
  const std::string_view wanted = Stored(text);
  for (std::int32_t i = 0; i < list.Count; ++i) {
    if (list.Items[i] == wanted) return i;
  }
  return -1;
}

void Clear(TStringList& list) {
  list.Items.clear();
  Recount(list);
}

std::string Text(TStringList& list) {
  try {
    std::size_t size = 0;
    // Each item needs one more byte, for its separator or the closing NUL: "a" and "bc" give
    // "a\nbc\0", 5 bytes.
    for (const std::string& item : list.Items) size += item.size() + 1;
    std::string text;
    text.reserve(size);
    for (const std::string& item : list.Items) {
      text += item;
      text += '\n';
    }
    if (!text.empty()) text.back() = '\0';
    list.Text = text;
    return text;
  } catch (const std::bad_alloc&) {
    return {};
  }
}

void SetText(TStringList& list, const std::string& text) {
  try {
    // Copied before the list changes, so the swap at the end cannot fail. That swap must stay
    // last, because rest still views text, which may be list.Text itself.
    std::string kept = text;
    Lines lines;
    std::string_view rest = text;
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;) {
      // Only the line feed is removed here, unlike when loading a file: "a\r\nb" becomes "a\r" and
      // "b".
      lines.emplace_back(Stored(rest.substr(0, end)));
      rest.remove_prefix(end + 1);
    }
    // The getter's closing NUL, and any others around the last piece, are dropped.
    const std::size_t first = rest.find_first_not_of('\0');
    rest = first == std::string_view::npos ? std::string_view() : rest.substr(first);
    rest = rest.substr(0, rest.find_last_not_of('\0') + 1);
    // The last piece is added even when empty, so "a\n" gives "a" and "", and an empty text adds
    // one empty item.
    lines.emplace_back(Stored(rest));
    Append(list, lines);
    list.Text.swap(kept);
  } catch (const std::bad_alloc&) {
  }
}

void LoadFromFile(TStringList& list, const std::string& name) {
  const File file(std::fopen(name.c_str(), "rb"));
  if (!file) {
    Clear(list);
    return;
  }
  try {
    // Reading finishes before Clear, so the old items survive if memory runs out on the way.
    Lines lines = ReadLines(file.get());
    Clear(list);
    Append(list, lines);
  } catch (const std::bad_alloc&) {
  }
}

void SaveToFile(const TStringList& list, const std::string& name) {
  // Binary mode keeps the Windows C library from expanding the line feed of each CR LF a second
  // time.
  const File file(std::fopen(name.c_str(), "wb"));
  if (!file) return;
  for (const std::string& item : list.Items) {
    std::fwrite(item.data(), 1, item.size(), file.get());
    std::fwrite("\r\n", 1, 2, file.get());
  }
}

}  // namespace quenkar
