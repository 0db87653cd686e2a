// The WinMain entry: a main that calls the program's WinMain with its module handle, the command
// line after the program name and SW_SHOWDEFAULT, as the Windows start-up code does.
#include <string>

#include "platform/win32.h"

namespace {

// An argument as the command line spells it: quoted when it holds blanks or quotes, with the
// backslashes before a quote doubled so that parsing it back gives the same argument.
std::string Quoted(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, '\\');
  return out + '"';
}

}  // namespace

int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += Quoted(argv[i]);
  }
  return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWDEFAULT);
}
