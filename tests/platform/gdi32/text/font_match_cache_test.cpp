// The font matches kept between runs: used only while whole and current, else ignored.
#include "platform/gdi32/text/font_match_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quenkar::layer {
namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own with a configuration file and a filled sample cache, and
// removes it afterwards. The process id in the directory name keeps test programs running side by
// side apart.
class FontMatchCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A run that was killed may have left files under the same process id, so the directory is
    // emptied first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write(config_, "<fontconfig/>\n");
    FontDescription tahoma;
    tahoma.face = "Tahoma";
    const auto choice = MatchFontFile(tahoma);
    // A fatal failure in SetUp keeps the test body from running, so no test works with a
    // half-filled sample.
    ASSERT_TRUE(choice);
    sample_.context = "fontconfig 1\n";
    // The second dependency deliberately does not exist. Its absence is part of what the cache
    // records, so creating the file later must void the matches.
    sample_.dependencies = {config_.string(), (dir_ / "not yet").string()};
    sample_.matches["00:Tahoma"] = *choice;
  }
  void TearDown() override { fs::remove_all(dir_); }

  static void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::optional<FontMatchCache> Load() const { return LoadFontMatchCache(file_, sample_.context); }

  // Members are initialised in the order they are declared, and the two paths below are built from
  // this one, so it has to stay first.
  fs::path dir_ = fs::temp_directory_path() / ("font-match-cache-" + std::to_string(getpid()));
  fs::path config_ = dir_ / "fonts.conf";
  // SetUp does not create the "cache" directory, so a successful save has to create it.
  fs::path file_ = dir_ / "cache" / "font-matches";
  FontMatchCache sample_;
};

TEST_F(FontMatchCacheTest, AStoredMatchIsFontconfigsAnswer) {
  ASSERT_TRUE(SaveFontMatchCache(file_, sample_));
  const auto loaded = Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->matches, sample_.matches);
  EXPECT_EQ(loaded->dependencies, sample_.dependencies);
  EXPECT_FALSE(fs::exists(file_.string() + ".tmp-" + std::to_string(getpid())));
}

TEST_F(FontMatchCacheTest, AnyChangeToWhatTheMatchesRestOnVoidsThem) {
  struct Case {
    const char* what;
    void (*change)(const fs::path& config, const fs::path& absent);
  };
  // The rewritten configuration is 27 bytes long instead of 14, so it differs in size as well as
  // in content.
  const Case cases[] = {
      {"config rewritten",
       [](const fs::path& c, const fs::path&) { Write(c, "<fontconfig> </fontconfig>\n"); }},
      {"config removed", [](const fs::path& c, const fs::path&) { fs::remove(c); }},
      {"absent file created", [](const fs::path&, const fs::path& a) { Write(a, ""); }},
  };
  for (const Case& c : cases) {
    // Each round restores both dependencies, saves anew and proves that the cache loads. A failed
    // load after the change can then come only from that change.
    Write(config_, "<fontconfig/>\n");
    fs::remove(dir_ / "not yet");
    ASSERT_TRUE(SaveFontMatchCache(file_, sample_));
    ASSERT_TRUE(Load()) << c.what;
    c.change(config_, dir_ / "not yet");
    EXPECT_FALSE(Load()) << c.what;
  }
  // The last case left the absent file in place; saving again records this state, so that only the
  // context differs below.
  ASSERT_TRUE(SaveFontMatchCache(file_, sample_));
  EXPECT_FALSE(LoadFontMatchCache(file_, "fontconfig 2\n")) << "another context";
}

TEST_F(FontMatchCacheTest, AMatchWhoseFontFileIsGoneIsLeftOut) {
  const fs::path font = dir_ / "font.ttf";
  // The test deletes this font, so it works on a copy and leaves the installed file alone.
  fs::copy_file(sample_.matches.begin()->second.path, font);
  sample_.matches["01:Tahoma"] = {font.string(), 0};
  ASSERT_TRUE(SaveFontMatchCache(file_, sample_));
  fs::remove(font);
  const auto loaded = Load();
  // A vanished font costs only its own entry. It is not among the dependencies, whose change would
  // void the whole cache.
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->matches.count("00:Tahoma"), 1u);
  EXPECT_EQ(loaded->matches.count("01:Tahoma"), 0u);
}

TEST_F(FontMatchCacheTest, ADamagedFileIsIgnored) {
  ASSERT_TRUE(SaveFontMatchCache(file_, sample_));
  const std::string good = Read(file_);
  // Every cut of the file is short of its end mark.
  for (std::size_t length = 0; length < good.size(); ++length) {
    Write(file_, good.substr(0, length));
    EXPECT_FALSE(Load()) << "cut at " << length;
  }
  std::string negativeIndex = good;
  // Replaces the three characters of the last "\n0\n" before the end mark, so the final index 0
  // becomes -1. This relies on the sample's match having index 0.
  negativeIndex.replace(negativeIndex.rfind("\n0\nend"), 3, "\n-1\n");
  // Besides foreign and overlong content, the cases put a number too large for 64 bits before the
  // first colon and change the case of the program name.
  const std::string cases[] = {
      "",
      "garbage",
      good + "more",
      std::string(2 << 20, 'x'),
      good.substr(0, good.find(':')) + "9999999999999999999999" + good.substr(good.find(':')),
      negativeIndex,
      std::string(good).replace(good.find("quenkar"), 7, "QUENKAR"),
  };
  for (const std::string& bad : cases) {
    Write(file_, bad);
    // Only the start is printed, since one case is two mebibytes long.
    EXPECT_FALSE(Load()) << bad.substr(0, 80);
  }
}

// Opening a FIFO for reading waits for a writer; a cache is read only from a regular file.
TEST_F(FontMatchCacheTest, AnythingButARegularFileIsIgnoredWithoutWaiting) {
  // Nothing has been saved in this test, so the parent directory must be made by hand.
  fs::create_directories(file_.parent_path());
  ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
  EXPECT_FALSE(Load());
  fs::remove(file_);
  fs::create_directories(file_);
  EXPECT_FALSE(Load());
}

TEST_F(FontMatchCacheTest, AnUnwritableDirectoryMeansNoCache) {
  // A regular file occupies the name of the parent directory, so the cache can neither be created
  // nor opened beneath it.
  Write(dir_ / "cache", "a file where the directory should be");
  EXPECT_FALSE(SaveFontMatchCache(file_, sample_));
  EXPECT_FALSE(Load());
}

TEST_F(FontMatchCacheTest, WhatCouldNotBeReadBackIsNotWritten) {
  // One entry that is too long makes the whole save fail; it is not dropped quietly while the rest
  // is written.
  sample_.matches[std::string(5000, 'x')] = sample_.matches.begin()->second;
  EXPECT_FALSE(SaveFontMatchCache(file_, sample_));
  EXPECT_FALSE(fs::exists(file_));
}

}  // namespace
}  // namespace quenkar::layer
