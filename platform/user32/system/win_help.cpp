// WinHelpA without a help engine: a help file the desktop can show (HTML, PDF or text) opens in
// the desktop's viewer; macros are not run, so callers fall back to the contents.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/win32/user32_system.h"
#include "platform/win32/user32_windows.h"

extern char** environ;

namespace quenkar::layer {

namespace {

bool ShowableByTheDesktop(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::ranges::transform(extension, extension.begin(),
                         [](unsigned char c) { return char(std::tolower(c)); });
  constexpr std::array<const char*, 4> kShown = {".htm", ".html", ".pdf", ".txt"};
  return std::ranges::find(kShown, extension) != kShown.end();
}

// xdg-open with the file as its one argument, never through a shell. The path is made absolute,
// so that no name is taken for an option; the viewer is reaped without holding up the caller.
BOOL OpenInViewer(const char* name) {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::canonical(name, error);
  if (error || !ShowableByTheDesktop(file) || !std::filesystem::is_regular_file(file, error) ||
      ::access(file.c_str(), R_OK) != 0) {
    return FALSE;
  }
  std::string program = "xdg-open", argument = file.string();
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t viewer = 0;
  if (::posix_spawnp(&viewer, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
    return FALSE;
  std::thread([viewer] { ::waitpid(viewer, nullptr, 0); }).detach();
  return TRUE;
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

BOOL WINAPI WinHelpA(HWND hWndMain, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) try {
  const EntryCall entryCall("WinHelpA", hWndMain, lpszHelp, uCommand, dwData);
  if (uCommand == HELP_COMMAND) {
    TraceCall(hWndMain, "WinHelpA", hWndMain, lpszHelp, uCommand,
              reinterpret_cast<const char*>(dwData));
  } else {
    TraceCall(hWndMain, "WinHelpA", hWndMain, lpszHelp, uCommand, dwData);
  }
  if (!IsWindow(hWndMain)) return FALSE;
  switch (uCommand) {
    case HELP_CONTEXT:
    case HELP_CONTENTS:
      return lpszHelp ? OpenInViewer(lpszHelp) : FALSE;
    case HELP_QUIT:  // no help window of ours is ever open
      return TRUE;
    default:  // macros and keyword searches need a help engine
      return FALSE;
  }
} catch (...) {
  return FailForLackOfMemory(FALSE);
}
}
