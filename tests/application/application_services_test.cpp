// The application's services: one message at a time, the executable's name, the title and help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/application.h"
#include "application/application_services.h"
#include "platform/testing.h"
#include "tests/support/toolkit_test.h"

namespace quenkar {
namespace {

// Exercises the services around TApplication against a real window whose procedure records what
// reaches it. The application has no window at first, and tests call SetHandle to connect it,
// which lets them compare behaviour before and after. Posted messages end up in the global list in
// arrival order, and SetUp empties it so that one test's messages do not show up in the next. Help
// requests are checked through the call journal instead.
std::vector<UINT> received;

LRESULT CALLBACK Recording(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The system sends many messages of its own while a window is created; keeping those from
  // WM_USER upwards leaves the test's own.
  if (message >= WM_USER) received.push_back(message);
  return ::DefWindowProcA(window, message, wParam, lParam);
}

class ApplicationServicesTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    received.clear();
    ASSERT_NE(RegisterTestClass("Recording", Recording), 0);
    window = ::CreateWindowExA(0, "Recording", "Abc", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                               nullptr, nullptr, nullptr);
  }

  // The WinHelpA calls traced since the journal started.
  static std::vector<std::string> HelpCalls() {
    // Filters by name, since the journal may hold other calls made in between.
    std::vector<std::string> calls;
    for (const auto& entry : testing::JournalEntries())
      if (entry.kind == testing::JournalEntry::Kind::Call && entry.call.starts_with("WinHelpA"))
        calls.push_back(entry.call);
    return calls;
  }

  TApplication application;
  HWND window = nullptr;
};

TEST_F(ApplicationServicesTest, TheTitleIsTheTextOfTheApplicationsWindow) {
  EXPECT_EQ(Title(application), "");
  // Without a window there is nowhere to keep a title, so this text is dropped: the window still
  // reads "Abc" once attached.
  SetTitle(application, "ignored");
  SetHandle(application, window);
  EXPECT_EQ(Handle(application), window);
  EXPECT_EQ(Title(application), "Abc");
  SetTitle(application, "A title");
  EXPECT_EQ(Title(application), "A title");
  SetTitle(application, "");
  EXPECT_EQ(Title(application), "");
}

TEST_F(ApplicationServicesTest, ExeNameIsTheFileNameUpToItsFirstDot) {
  // The name starts after the last separator and stops at the first dot, so my.tool.exe gives "my"
  // and .hidden gives an empty name. The 300-character directory pushes the path past MAX_PATH
  // (260), which would cut the name off in a buffer of that size.
  const struct {
    std::string path, name;
  } cases[] = {
      {"C:\\apps\\demo.exe", "demo"},
      {"C:\\apps\\my.tool.exe", "my"},
      {"/usr/local/bin/tool", "tool"},
      {"/home/user/.hidden", ""},
      {"/" + std::string(300, 'd') + "/program.bin", "program"},
  };
  for (const auto& test : cases) {
    testing::SetModuleFileName(test.path);
    EXPECT_EQ(ExeName(application), test.name) << test.path;
  }
}

TEST_F(ApplicationServicesTest, TheRealExecutableGivesItsOwnName) {
  // No module name is simulated here, so the expected text is the test binary's own name and must
  // change if that is renamed.
  EXPECT_EQ(ExeName(application), "test_application");
}

TEST_F(ApplicationServicesTest, HelpGoesToTheHelpFileForTheApplicationsWindow) {
  // The journal has to start before the first request, or the check that nothing was called would
  // prove nothing.
  testing::StartJournal();
  SetHelpFile(application, "guide.html");
  HelpContext(application, 7);
  HelpJump(application, "intro");
  EXPECT_TRUE(HelpCalls().empty());  // no window, no help

  SetHandle(application, window);
  HelpContext(application, 7);
  HelpCommand(application, HELP_QUIT, 0);
  // The layer runs no macros, so the jump falls back to the contents.
  HelpJump(application, "intro");
  char handle[32];
  // The handle is printed with %p so that it matches the pointer text in the traced calls.
  std::snprintf(handle, sizeof handle, "%p", static_cast<void*>(window));
  const std::string prefix = "WinHelpA(" + std::string(handle) + ", \"guide.html\", ";
  // Three requests give four calls, because the jump makes two: 258 is HELP_COMMAND with the
  // macro, and 3 is HELP_CONTENTS as the fallback.
  EXPECT_EQ(HelpCalls(), (std::vector<std::string>{
                             prefix + "1, 7)",
                             prefix + "2, 0)",
                             prefix + "258, \"JumpID(\"\",\"intro\")\")",
                             prefix + "3, 0)",
                         }));
  EXPECT_EQ(HelpFile(application), "guide.html");
}

TEST_F(ApplicationServicesTest, ProcessMessagesHandlesOneMessageAtATime) {
  ProcessMessages(application);  // an empty queue: back at once
  EXPECT_TRUE(received.empty());
  // Three are posted but only two are taken below, so a call that drained the queue would show up
  // as extra entries.
  for (UINT message : {WM_USER + 1, WM_USER + 2, WM_USER + 3})
    ::PostMessageA(window, message, 0, 0);
  ProcessMessages(application);
  EXPECT_EQ(received, std::vector<UINT>{WM_USER + 1});
  ProcessMessages(application);
  EXPECT_EQ(received, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
}

// Taking the program's request to quit does not lose it: Run still ends with it.
TEST_F(ApplicationServicesTest, AQuitMessageProcessMessagesTakesStillEndsRun) {
  ::PostQuitMessage(3);
  ProcessMessages(application);
  MSG message{};
  // PM_NOREMOVE leaves the quit message queued for Run, which returns 0 and not the 3 the message
  // carries.
  ASSERT_TRUE(::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.message, UINT{WM_QUIT});
  EXPECT_EQ(message.wParam, 3u);
  EXPECT_EQ(quenkar::Run(application), 0);
  // One addressed to a window goes back to that window.
  ::PostMessageA(window, WM_QUIT, 5, 0);
  ProcessMessages(application);
  ASSERT_TRUE(::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.message, UINT{WM_QUIT});
  EXPECT_EQ(message.hwnd, window);
  EXPECT_EQ(message.wParam, 5u);
}

TEST_F(ApplicationServicesTest, AQuitForAnAppWindowEndsTheProcessWithMinusOne) {
  HWND appWindow = ::CreateWindowExA(WS_EX_APPWINDOW, "Recording", "", WS_OVERLAPPEDWINDOW, 0, 0,
                                     10, 10, nullptr, nullptr, nullptr, nullptr);
  ::PostMessageA(appWindow, WM_QUIT, 0, 0);
  // The process exits with -1, of which the exit status keeps the low eight bits: 255. The check
  // runs in a child process, so the test program survives.
  EXPECT_EXIT(ProcessMessages(application), ::testing::ExitedWithCode(255), "");
}

}  // namespace
}  // namespace quenkar
