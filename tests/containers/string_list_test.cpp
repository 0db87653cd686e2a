// The string list: positions and refusals, the text form, and text files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "containers/string_list.h"
#include "tests/support/failing_allocations.h"

namespace quenkar {
namespace {

using Strings = std::vector<std::string>;
using namespace std::string_literals;

// The tests drive the string list in three areas: changes by position, conversion to and from one
// text, and loading and saving files. ListOf builds each input through Add, and Entries returns
// the items after checking that the Count field agrees with them. Table cases hold the input
// beside the expected items, so a refusal shows as an unchanged list. The file tests share a
// fixture that owns one temporary path and removes it after each test.
TStringList ListOf(const Strings& items) {
  TStringList list;
  for (const std::string& item : items) Add(list, item);
  return list;
}

Strings Entries(const TStringList& list) {
  EXPECT_EQ(list.Count, static_cast<std::int32_t>(list.Items.size()));
  return list.Items;
}

struct Change {
  const char* name;
  void (*change)(TStringList&);
  Strings expected;
};

TEST(StringList, ChangesTheItemsAsTheirPositionsAllow) {
  // Every case starts from A, B, C. Insert accepts position 3 here and appends, while SetItems
  // refuses position 3 and an empty text. The order of Exchange's arguments matters: (1, 0) swaps
  // the two items, but (0, 1) leaves them alone.
  const Change cases[] = {
      {"add empty", [](TStringList& l) { Add(l, ""); }, {"A", "B", "C", ""}},
      {"add cut at NUL", [](TStringList& l) { Add(l, "X\0Y"s); }, {"A", "B", "C", "X"}},
      {"set item", [](TStringList& l) { SetItems(l, 1, "X"); }, {"A", "X", "C"}},
      {"set item empty", [](TStringList& l) { SetItems(l, 1, ""); }, {"A", "B", "C"}},
      {"set item at Count", [](TStringList& l) { SetItems(l, 3, "X"); }, {"A", "B", "C"}},
      {"insert at Count", [](TStringList& l) { Insert(l, 3, "X"); }, {"A", "B", "C", "X"}},
      {"insert at 0", [](TStringList& l) { Insert(l, 0, "X"); }, {"X", "A", "B", "C"}},
      {"insert at -1", [](TStringList& l) { Insert(l, -1, "X"); }, {"A", "B", "C"}},
      {"delete middle", [](TStringList& l) { Delete(l, 1); }, {"A", "C"}},
      {"delete Count", [](TStringList& l) { Delete(l, 3); }, {"A", "B", "C"}},
      {"exchange 0 and 1", [](TStringList& l) { Exchange(l, 0, 1); }, {"A", "B", "C"}},
      {"exchange 1 and 0", [](TStringList& l) { Exchange(l, 1, 0); }, {"B", "A", "C"}},
      {"exchange last and 0", [](TStringList& l) { Exchange(l, 2, 0); }, {"C", "B", "A"}},
      {"exchange 1 and last", [](TStringList& l) { Exchange(l, 1, 2); }, {"A", "B", "C"}},
      {"set Count", [](TStringList& l) { SetCount(l, 0); }, {"A", "B", "C"}},
  };
  for (const Change& test : cases) {
    TStringList list = ListOf({"A", "B", "C"});
    test.change(list);
    EXPECT_EQ(Entries(list), test.expected) << test.name;
  }
}

TEST(StringList, AnEmptyListRefusesInsertsAndReadsEmptyItems) {
  TStringList list;
  Insert(list, 0, "X");
  EXPECT_EQ(Count(list), 0);
  Add(list, "X");
  Delete(list, 0);
  EXPECT_EQ(Count(list), 0);
  // As the last item goes, its storage must go as well.
  EXPECT_EQ(list.Items.capacity(), 0u);
  // Reading a position that does not exist gives an empty string.
  EXPECT_EQ(Items(list, 0), "");
  EXPECT_EQ(IndexOf(list, "X"), -1);
}

TEST(StringList, IndexOfComparesWholeTextsWithCase) {
  // The text "ab" stands at 1 and 3 and also begins "abc" at 0. The answer 1 therefore shows both
  // a whole-text comparison and a search from the front.
  const TStringList list = ListOf({"abc", "ab", "ABC", "ab"});
  EXPECT_EQ(IndexOf(list, "ab"), 1);
  EXPECT_EQ(IndexOf(list, "ABC"), 2);
  EXPECT_EQ(IndexOf(list, "Ab"), -1);
  EXPECT_EQ(IndexOf(list, "a"), -1);
}

TEST(StringList, TheTextGetterJoinsWithLineFeedsAndEndsWithNul) {
  const struct {
    Strings items;
    // The expected texts need the s suffix, because a plain literal would stop at the NUL. One NUL
    // follows the last item of a non-empty list, and an empty list gives no characters at all.
    std::string text;
  } cases[] = {{{}, ""}, {{"X"}, "X\0"s}, {{"A", "B"}, "A\nB\0"s}, {{"", ""}, "\n\0"s}};
  for (const auto& test : cases) {
    TStringList list = ListOf(test.items);
    EXPECT_EQ(Text(list), test.text);
    // The getter also leaves its result in the Text field.
    EXPECT_EQ(list.Text, test.text);
  }
}

TEST(StringList, TheTextSetterAppendsOneItemPerLine) {
  const struct {
    Strings before;
    std::string text;
    // Only a line feed splits the text, so a carriage return stays in its item. NULs are dropped
    // wherever they stand. A final line feed leaves one more empty item, and an empty text adds
    // one empty item.
    Strings items;
  } cases[] = {
      {{}, "A\nB", {"A", "B"}},         {{}, "A\nB\n", {"A", "B", ""}},
      {{}, "A\r\nB", {"A\r", "B"}},     {{}, "", {""}},
      {{}, "A\nB\0"s, {"A", "B"}},      {{}, "A\n\0\0B\0\0"s, {"A", "B"}},
      {{"X"}, "A\nB", {"X", "A", "B"}},
  };
  for (const auto& test : cases) {
    TStringList list = ListOf(test.before);
    SetText(list, test.text);
    EXPECT_EQ(Entries(list), test.items) << test.text;
    // The field keeps the text exactly as passed, NULs included, and not a join of all items: the
    // list that began with X still holds "A\nB" here.
    EXPECT_EQ(list.Text, test.text);
  }
}

// Gives each test a path of its own process, so test programs running side by side do not share a
// file. Removing a path that was never written is no error.
class StringListFile : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path_); }

  const std::string& Write(const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the path is returned. Binary mode keeps the line ends as given.
    std::ofstream(path_, std::ios::binary) << bytes;
    return path_;
  }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    // The empty braces make the end-of-stream iterator, so the whole file is read.
    return {std::istreambuf_iterator<char>(in), {}};
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_ = (std::filesystem::temp_directory_path() /
                       ("quenkar-string-list-" + std::to_string(::getpid()) + ".txt"))
                          .string();
};

TEST_F(StringListFile, LoadsLinesEndedByLineFeedsWithOrWithoutCarriageReturns) {
  const std::string longLine(3 << 20, 'x');  // longer than any read block
  // A line end closes a line and does not open another: "A\r\n" loads as one item, where SetText
  // would add an empty one. A carriage return without a line feed after it is kept as text.
  const struct {
    std::string bytes;
    Strings items;
  } cases[] = {
      {"", {}},
      {"A\r\n\r\nB", {"A", "", "B"}},
      {"A\r\n", {"A"}},
      {"A\n\nB\n", {"A", "", "B"}},
      {"A\rB\r", {"A\rB\r"}},
      {"\n", {""}},
      {longLine + "\r\n" + longLine, {longLine, longLine}},
  };
  for (const auto& test : cases) {
    // The old item must be gone afterwards, which shows that loading replaces the contents.
    TStringList list = ListOf({"old"});
    LoadFromFile(list, Write(test.bytes));
    EXPECT_EQ(Entries(list), test.items) << test.bytes.substr(0, 16);
  }
}

TEST_F(StringListFile, LoadingAMissingFileEmptiesTheList) {
  TStringList list = ListOf({"A", "B"});
  LoadFromFile(list, path() + ".missing");
  EXPECT_EQ(Count(list), 0);
}

TEST_F(StringListFile, SavesEachItemWithCarriageReturnAndLineFeed) {
  Write("a longer file that saving must truncate");
  SaveToFile(ListOf({"A", "B"}), path());
  EXPECT_EQ(Read(), "A\r\nB\r\n");
  SaveToFile(TStringList(), path());
  EXPECT_EQ(Read(), "");
}

TEST_F(StringListFile, SavingToAnUnopenableFileWritesNothing) {
  // The parent of this path does not exist as a directory, so the file cannot be opened. Saving
  // must not create the parent either.
  SaveToFile(ListOf({"A"}), (std::filesystem::path(path()) / "below-a-file").string());
  EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(StringListFile, SavedItemsLoadBack) {
  const TStringList saved = ListOf({"first", "", "third line", "x\ty"});
  SaveToFile(saved, path());
  TStringList loaded;
  LoadFromFile(loaded, path());
  EXPECT_EQ(Entries(loaded), saved.Items);
}

TEST_F(StringListFile, StorageThatCannotGrowLeavesTheListAsItWas) {
  TStringList list = ListOf({"A"});
  list.Items.shrink_to_fit();
  // The file is written before allocations fail, since only the list's own work is under test.
  Write("X\nY\n");
  // Both strings are built out here, because passing literals inside the scope would itself need a
  // conversion that may allocate.
  const std::string item = "a text too long for a string's own little buffer";
  const std::string text = "C\nD";
  {
    FailingAllocations failing;
    Add(list, item);
    Insert(list, 0, item);
    SetText(list, text);
    LoadFromFile(list, path());
  }
  EXPECT_EQ(Entries(list), Strings{"A"});
  // A SetText that fails must not record its text either.
  EXPECT_EQ(list.Text, "");
}

}  // namespace
}  // namespace quenkar
