/*
 * Serves requests on the application record and pumps single messages. Title and help calls go
 * through the window in Handle, so a caller must set it before they take effect, and the help file
 * too before help can find its topics. The executable's name is worked out afresh from the module
 * path at each call. ProcessMessages removes one message per call and treats a quit message apart
 * from the rest.
 */
#include "application/application_services.h"

#include <cstdlib>
#include <vector>

#include "application/quit_message.h"

namespace quenkar {
namespace {

// The longest path GetModuleFileNameA is asked for.
constexpr DWORD kLongestPath = 32768;

// The whole path of the executable: the buffer grows until the path fits, so a long path is
// never cut before its file name.
std::string ModulePath() {
  HMODULE module = ::GetModuleHandleA(nullptr);
  for (DWORD size = 256; size <= kLongestPath; size *= 2) {
    std::vector<char> buffer(size);
    const DWORD length = ::GetModuleFileNameA(module, buffer.data(), size);
    if (length == 0) return {};
    // A cut path fills the buffer and returns length == size, so only a smaller length is
    // complete. A path of 300 characters fails at 256 and succeeds at 512.
    if (length < size) return std::string(buffer.data(), length);
  }
  return {};
}

}  // namespace

HWND Handle(const TApplication& application) {
  return application.Handle;
}
void SetHandle(TApplication& application, HWND handle) {
  application.Handle = handle;
}
std::string HelpFile(const TApplication& application) {
  return application.HelpFile;
}
void SetHelpFile(TApplication& application, const std::string& helpFile) {
  application.HelpFile = helpFile;
}

std::string Title(const TApplication& application) {
  if (!application.Handle) return {};
  const int length = ::GetWindowTextLengthA(application.Handle);
  if (length <= 0) return {};
  // GetWindowTextA counts the terminating null in its limit, hence the extra character; the resize
  // below drops it again.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int copied = ::GetWindowTextA(application.Handle, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

void SetTitle(TApplication& application, const std::string& title) {
  if (application.Handle) ::SetWindowTextA(application.Handle, title.c_str());
}

void HelpCommand(TApplication& application, UINT command, ULONG_PTR data) {
  if (application.Handle)
    ::WinHelpA(application.Handle, application.HelpFile.c_str(), command, data);
}

void HelpContext(TApplication& application, ULONG_PTR context) {
  HelpCommand(application, HELP_CONTEXT, context);
}

void HelpJump(TApplication& application, const std::string& topic) {
  const std::string macro = "JumpID(\"\",\"" + topic + "\")";
  if (!application.Handle) return;
  const char* file = application.HelpFile.c_str();
  if (!::WinHelpA(application.Handle, file, HELP_COMMAND,
                  reinterpret_cast<ULONG_PTR>(macro.c_str())))
    ::WinHelpA(application.Handle, file, HELP_CONTENTS, 0);
}

std::string ExeName(const TApplication&) {
  const std::string path = ModulePath();
  const std::size_t separator = path.find_last_of("/\\");
  const std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  // The folder is already gone, so its dots cannot cut the name: C:\a.b\tool.v2.exe gives "tool".
  // Without a dot, find returns npos and the whole name stays.
  return name.substr(0, name.find('.'));
}

// A quit message is looked at before IsDialogMessageA, which would dispatch one addressed to a
// window and so lose it.
void ProcessMessages(TApplication&) {
  MSG message{};
  if (!::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return;
  if (message.message == WM_QUIT) {
    // A quit from PostQuitMessage carries no window, so the style reads as 0 and the message is
    // posted again.
    if (::GetWindowLongA(message.hwnd, GWL_EXSTYLE) & WS_EX_APPWINDOW) std::exit(-1);
    PostQuitAgain(message);
    return;
  }
  if (::IsDialogMessageA(message.hwnd, &message)) return;
  ::TranslateMessage(&message);
  ::DispatchMessageA(&message);
}

}  // namespace quenkar
