/*
 * Keeps font matches in a text file and gives them back only while what they rest on is unchanged.
 * Loading reads a header, the context, the dependencies with their stamps, the matches and an end
 * mark, in that order, and a mismatch in the format, context or stamps rejects the whole file.
 * Saving writes the same sequence with fresh stamps and parses it before it touches the disk.
 * Writer and reader must therefore change together.
 */
#include "platform/gdi32/text/font_match_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/core/regular_file.h"
#include "platform/core/whole_file.h"

namespace quenkar::layer {

namespace {

// Compared byte for byte, so a file that starts with any other header is rejected before the rest
// is read.
constexpr std::string_view kHeader = "quenkar font matches 1\n";
constexpr std::string_view kEnd = "end\n";
// Bounds both the read from disk and the parse, so saving refuses a text that loading would find
// too large.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kMaxStringBytes = 4096;
constexpr long long kMaxCount = 4096;

// What a change to a file or directory alters; all -1 while it does not exist.
struct Stamp {
  long long modified = -1;
  long long changed = -1;
  long long size = -1;

  bool operator==(const Stamp&) const = default;
};

// One number is simpler to store and compare: 2 s and 5 ns become 2000000005.
long long Nanoseconds(const timespec& t) {
  return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

Stamp StampOf(const std::string& path) {
  struct stat s {};
  // Any failure of stat gives the all -1 stamp, so a path absent both then and now compares equal,
  // and one that has since appeared does not.
  if (stat(path.c_str(), &s) != 0) return {};
  return {Nanoseconds(s.st_mtim), Nanoseconds(s.st_ctim), static_cast<long long>(s.st_size)};
}

bool IsFile(const std::string& path) {
  struct stat s {};
  return stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

// Strings are written as "<length>:<bytes>\n" and numbers as "<decimal>\n", so that no byte of
// a path or of the environment can be mistaken for the format.
void PutString(std::string& out, std::string_view s) {
  out += std::to_string(s.size());
  out += ':';
  out += s;
  out += '\n';
}

void PutNumber(std::string& out, long long n) {
  out += std::to_string(n);
  out += '\n';
}

// A cursor over text it does not own, which must outlive it. String and Count may fail after
// consuming their number, so a failed read cannot be retried and the callers reject the whole
// text.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  bool Literal(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  std::optional<long long> Number(char terminator = '\n') {
    long long value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    const auto used = static_cast<std::size_t>(end - rest_.data());
    // The size is compared before the terminator is looked at, so digits that run to the end of
    // the text fail instead of being read past. For "12\n" two characters are used and three
    // removed.
    if (error != std::errc() || used == rest_.size() || rest_[used] != terminator) return {};
    rest_.remove_prefix(used + 1);
    return value;
  }

  std::optional<std::string> String() {
    const auto length = Number(':');
    if (!length || *length < 0 || *length > static_cast<long long>(kMaxStringBytes)) return {};
    const auto n = static_cast<std::size_t>(*length);
    // The text must be longer than n for the closing newline to exist: "4:abcd\n" leaves 5 bytes
    // after the colon for a length of 4. The length alone ends the string, so it may contain
    // newlines itself.
    if (rest_.size() <= n || rest_[n] != '\n') return {};
    std::string s(rest_.substr(0, n));
    rest_.remove_prefix(n + 1);
    return s;
  }

  std::optional<long long> Count() {
    const auto n = Number();
    if (!n || *n < 0 || *n > kMaxCount) return {};
    return n;
  }

  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// True when every dependency recorded still has the stamp recorded.
bool ReadDependencies(Reader& in, FontMatchCache& cache) {
  const auto count = in.Count();
  if (!count) return false;
  for (long long i = 0; i < *count; ++i) {
    auto path = in.String();
    const auto modified = in.Number();
    const auto changed = in.Number();
    const auto size = in.Number();
    // The four reads above run even if an early one fails; their values are used only once all
    // have succeeded.
    if (!path || !modified || !changed || !size) return false;
    if (StampOf(*path) != Stamp{*modified, *changed, *size}) return false;
    cache.dependencies.push_back(std::move(*path));
  }
  return true;
}

bool ReadMatches(Reader& in, FontMatchCache& cache) {
  const auto count = in.Count();
  if (!count) return false;
  for (long long i = 0; i < *count; ++i) {
    auto request = in.String();
    auto path = in.String();
    const auto index = in.Number();
    if (!request || !path || path->empty() || !index || *index < 0 || *index > INT_MAX) {
      return false;
    }
    // A missing font file costs only its own match, while a malformed entry rejects the file. The
    // index was bounded above, so the cast to int keeps its value.
    if (IsFile(*path)) {
      cache.matches[std::move(*request)] = {std::move(*path), static_cast<int>(*index)};
    }
  }
  return true;
}

std::optional<FontMatchCache> Parse(std::string_view text, std::string_view context) {
  if (text.size() > kMaxFileBytes) return {};
  Reader in(text);
  FontMatchCache cache;
  if (!in.Literal(kHeader)) return {};
  auto stored = in.String();
  // Checked before the dependencies, so a foreign context costs no stat calls.
  if (!stored || *stored != context) return {};
  cache.context = std::move(*stored);
  if (!ReadDependencies(in, cache) || !ReadMatches(in, cache)) return {};
  // Bytes after the end mark reject the file too.
  if (!in.Literal(kEnd) || !in.AtEnd()) return {};
  return cache;
}

}  // namespace

std::optional<FontMatchCache> LoadFontMatchCache(const std::filesystem::path& file,
                                                 std::string_view context) {
  const auto bytes = ReadRegularFile(file, kMaxFileBytes);
  if (!bytes) return {};
  return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
               context);
}

// The check by Parse takes the stamps a second time, so a dependency that changes in between makes
// the save fail with nothing written.
bool SaveFontMatchCache(const std::filesystem::path& file, const FontMatchCache& cache) {
  std::string text(kHeader);
  PutString(text, cache.context);
  PutNumber(text, static_cast<long long>(cache.dependencies.size()));
  for (const std::string& path : cache.dependencies) {
    const Stamp stamp = StampOf(path);
    PutString(text, path);
    PutNumber(text, stamp.modified);
    PutNumber(text, stamp.changed);
    PutNumber(text, stamp.size);
  }
  PutNumber(text, static_cast<long long>(cache.matches.size()));
  for (const auto& [request, choice] : cache.matches) {
    PutString(text, request);
    PutString(text, choice.path);
    PutNumber(text, choice.index);
  }
  text += kEnd;
  // What could not be read back (a string or a count beyond the bounds) is not written.
  if (!Parse(text, cache.context)) return false;

  std::error_code error;
  // The error is not looked at here: without the directory the write below fails.
  std::filesystem::create_directories(file.parent_path(), error);
  auto temporary = file;
  // The process id keeps programs that save at once out of each other's temporary file, and the
  // same directory keeps the rename within one file system.
  temporary += ".tmp-" + std::to_string(getpid());
  if (!WriteWholeFile(temporary.string(), text)) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  std::filesystem::rename(temporary, file, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

}  // namespace quenkar::layer
