// WinHelpA: help files the desktop can show open in its viewer with the file as one argument;
// everything that needs a help engine answers 0.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/testing.h"
#include "platform/win32.h"

namespace {

namespace fs = std::filesystem;

// A folder with a stand-in xdg-open first in PATH, which writes its argument count and
// arguments, one a line, to a log.
class WinHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path viewer = folder_ / "xdg-open";
    // The script writes to log.tmp and only then renames it. ViewerLog waits for the final name to
    // appear, so it cannot read a half-written log.
    std::ofstream(viewer) << "#!/bin/sh\n{ echo $#; for a in \"$@\"; do echo \"$a\"; done; } > '"
                          << (folder_ / "log.tmp").string() << "'\nmv '"
                          << (folder_ / "log.tmp").string() << "' '" << log_.string() << "'\n";
    // Without the execute permission the PATH search would pass over the script and could start a
    // real viewer.
    fs::permissions(viewer, fs::perms::owner_all);
    // Kept for TearDown to put back. It also stays behind the test folder in the new PATH, because
    // the script itself needs to find mv.
    path_ = ::getenv("PATH") ? ::getenv("PATH") : "";
    ::setenv("PATH", (folder_.string() + ":" + path_).c_str(), 1);
    window_ = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    ::setenv("PATH", path_.c_str(), 1);
    fs::remove_all(folder_);
  }

  // Creates a small file in the test folder and returns its full path. The contents do not matter
  // to the tests, only the name and whether it can be read.
  std::string Write(const std::string& name) {
    std::ofstream(folder_ / name) << "help";
    return (folder_ / name).string();
  }
  // What the viewer was given, once it has run; empty if it did not run within a few seconds.
  std::string ViewerLog() const {
    // The viewer runs as a separate process, so its log is polled for: 200 waits of 25 ms, about 5
    // seconds at most.
    for (int i = 0; i < 200 && !fs::exists(log_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::ifstream in(log_);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  fs::path folder_ = fs::temp_directory_path() / ("quenkar-win-help-" + std::to_string(::getpid()));
  // Built from `folder_`, so it has to be declared after it.
  fs::path log_ = folder_ / "viewer.log";
  std::string path_;
  HWND window_ = nullptr;
};

TEST_F(WinHelpTest, ContentsAndContextsOpenTheFileInTheViewerAsOneArgument) {
  // Spaces, a semicolon and a command substitution in the name: a shell that saw it unquoted would
  // split it or run the command. The log's leading 1 shows that it arrived as one argument.
  const std::string file = Write("user guide; $(touch x).html");
  EXPECT_TRUE(WinHelpA(window_, file.c_str(), HELP_CONTENTS, 0));
  EXPECT_EQ(ViewerLog(), "1\n" + file + "\n");
  // Otherwise ViewerLog would find the first log at once and not wait for the second.
  fs::remove(log_);
  // A relative path must reach the viewer as an absolute one. The context number 42 does not
  // appear in the arguments.
  const std::string relative = fs::relative(Write("-manual.PDF")).string();
  EXPECT_TRUE(WinHelpA(window_, relative.c_str(), HELP_CONTEXT, 42));
  EXPECT_EQ(ViewerLog(), "1\n" + fs::canonical(relative).string() + "\n");
  EXPECT_FALSE(fs::exists(folder_ / "x"));
}

TEST_F(WinHelpTest, WhatTheViewerCannotShowOrNoEngineCanDoAnswersZero) {
  const std::string html = Write("help.htm");
  const std::string unreadable = Write("locked.txt");
  ::chmod(unreadable.c_str(), 0);
  // HELP_QUIT alone expects TRUE. It succeeds without starting a viewer, which the log check at
  // the end covers too.
  const struct {
    const char* name;
    HWND window;
    std::string file;
    UINT command;
    ULONG_PTR data;
    BOOL result;
  } cases[] = {
      {"missing file", window_, html + ".missing", HELP_CONTENTS, 0, FALSE},
      {"classic help file", window_, Write("old.hlp"), HELP_CONTENTS, 0, FALSE},
      {"folder", window_, folder_.string() + "/.", HELP_CONTEXT, 1, FALSE},
      {"bad window", reinterpret_cast<HWND>(0x1234), html, HELP_CONTENTS, 0, FALSE},
      {"macro", window_, html, HELP_COMMAND, reinterpret_cast<ULONG_PTR>("JumpID(\"\",\"intro\")"),
       FALSE},
      {"keyword", window_, html, HELP_KEY, reinterpret_cast<ULONG_PTR>("intro"), FALSE},
      {"quit", window_, html, HELP_QUIT, 0, TRUE},
  };
  if (::access(unreadable.c_str(), R_OK) != 0) {  // root reads everything
    EXPECT_FALSE(WinHelpA(window_, unreadable.c_str(), HELP_CONTENTS, 0));
  }
  for (const auto& test : cases)
    EXPECT_EQ(WinHelpA(test.window, test.file.c_str(), test.command, test.data), test.result)
        << test.name;
  EXPECT_FALSE(WinHelpA(window_, nullptr, HELP_CONTENTS, 0));
  // Gives a viewer started by mistake time to write its log; checked at once, the file could be
  // missing simply because the script had not finished.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(log_));
}

TEST_F(WinHelpTest, TheJournalShowsTheMacroText) {
  quenkar::testing::StartJournal();
  // The return value is ignored, since only the journal matters here. The search below expects the
  // macro as text in quotes, with its inner quotes unescaped, and not as a number.
  WinHelpA(window_, "help.html", HELP_COMMAND, reinterpret_cast<ULONG_PTR>("JumpID(\"\",\"a\")"));
  bool seen = false;
  for (const auto& entry : quenkar::testing::JournalEntries())
    seen = seen || entry.call.find("\"JumpID(\"\",\"a\")\"") != std::string::npos;
  EXPECT_TRUE(seen);
}

}  // namespace
