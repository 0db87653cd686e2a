// The generator as the build runs it: a bad list or file fails with its line, a good one writes
// the table.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder, into which Write puts the inputs and where Run leaves
// the table and the captured diagnostics.
class GeneratorProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        fs::temp_directory_path() /
        ("quenkar_generator_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left behind by an earlier run that was cut short can have the same name, so its
    // contents go before the test starts.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  void Write(const std::string& name, const std::string& contents) {
    // The temporary stream closes at the end of the statement, so the contents are written out
    // before Run starts the generator.
    std::ofstream(folder / name, std::ios::binary) << contents;
  }

  // The exit status; the diagnostics land in `errors`.
  int Run() {
    // The single quotes keep a temporary path with spaces in one piece for the shell, and 2> sends
    // standard error to a file that is read back below.
    const std::string command =
        std::string(QUENKAR_RESOURCE_GENERATOR) + " '" + (folder / "list.rc").string() + "' '" +
        (folder / "table.cpp").string() + "' 2>'" + (folder / "errors.txt").string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(folder / "errors.txt");
    errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // std::system gives a wait status, not the plain exit code, so it has to be unpacked; an end
    // by signal becomes -1, which matches neither code the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path folder;
  std::string errors;
};

TEST_F(GeneratorProgram, WritesTheTableForAGoodList) {
  Write("greeting.txt", "hi");
  Write("list.rc", "// data\nGREETING RCDATA \"greeting.txt\"\n");
  ASSERT_EQ(Run(), 0) << errors;
  std::ifstream in(folder / "table.cpp");
  const std::string table{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(table.find("\"GREETING\""), std::string::npos);
  EXPECT_NE(table.find("EmbeddedResources()"), std::string::npos);
}

TEST_F(GeneratorProgram, FailsOnABadFileAMissingFileAndABadLineNamingTheLine) {
  struct Case {
    const char* list;
    const char* where;
  };
  const Case cases[] = {
      {"A RCDATA \"greeting.txt\"\nB BITMAP \"greeting.txt\"\n", "list.rc:2:"},  // not a bitmap
      {"A ICON \"missing.ico\"\n", "list.rc:1:"},
      {"\n\nA RCDATA greeting.txt\n", "list.rc:3:"},
      {"A RCDATA \"greeting.txt\"\na rcdata \"greeting.txt\"\n", "list.rc:2:"},
  };
  Write("greeting.txt", "hi");
  for (const Case& c : cases) {
    Write("list.rc", c.list);
    // Removing the table of a previous round ties the existence check below to this run alone.
    fs::remove(folder / "table.cpp");
    EXPECT_EQ(Run(), 1) << c.list;
    EXPECT_NE(errors.find(c.where), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(folder / "table.cpp")) << "a failed run leaves no table behind";
  }
}

}  // namespace
