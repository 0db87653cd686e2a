// GetModuleHandleA and GetModuleFileNameA for the one module there is: the executable.
#include "platform/kernel32/module.h"
#include "platform/core/call_trace.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <string_view>

#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/kernel32/kernel_state.h"
#include "platform/win32/kernel32.h"

namespace quenkar::layer {

namespace {

std::string ExecutableLinkTarget() {
  // readlink writes no terminator and returns the length, so the buffer starts at full size and is
  // cut to that length. If the link cannot be read, a fixed path stands in, so callers still get a
  // file name.
  std::string path(PATH_MAX, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0) return "/quenkar";
  path.resize(static_cast<std::size_t>(length));
  return path;
}

std::string_view FileNamePart(std::string_view path) {
  // Both separators count, since the path may be a Linux link target or a Windows path set in
  // moduleFileName.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // The casts matter: tolower is undefined for negative char values.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view WithoutExeSuffix(std::string_view name) {
  constexpr std::string_view kSuffix = ".exe";
  // The comparison is strict, so a name that is just ".exe" stays whole instead of becoming empty.
  if (name.size() > kSuffix.size() &&
      EqualIgnoringCase(name.substr(name.size() - kSuffix.size()), kSuffix)) {
    name.remove_suffix(kSuffix.size());
  }
  return name;
}

std::string_view WithoutDllSuffix(std::string_view name) {
  constexpr std::string_view kSuffix = ".dll";
  if (name.size() > kSuffix.size() &&
      EqualIgnoringCase(name.substr(name.size() - kSuffix.size()), kSuffix)) {
    name.remove_suffix(kSuffix.size());
  }
  return name;
}

// The position in this list fixes each module's handle, so reordering it changes the handles.
constexpr std::string_view kSystemModules[] = {"kernel32", "user32", "gdi32", "comctl32"};

}  // namespace

HMODULE SystemModule(std::string_view name) {
  const std::string_view base = WithoutDllSuffix(name);
  // "USER32.DLL" matches index 1 and gets 0x80000 + 2 * 0x10000 = 0xA0000. An eighth name would
  // get 0x100000, where the handle table starts.
  for (std::size_t i = 0; i < std::size(kSystemModules); ++i)
    if (EqualIgnoringCase(base, kSystemModules[i]))
      return reinterpret_cast<HMODULE>(kModuleHandleValue + (i + 1) * 0x10000);
  return nullptr;
}

std::string ExecutablePath() {
  const KernelState& kernel = Kernel32();
  return kernel.moduleFileName ? *kernel.moduleFileName : ExecutableLinkTarget();
}

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName) {
  const EntryCall entryCall("GetModuleHandleA", moduleName);
  if (!moduleName) return ExecutableModule();
  const std::string path = ExecutablePath();
  // The executable is tried before the system modules, so its own name wins over an equal one
  // there. Dropping the suffix on both sides lets "game" and "GAME.EXE" both name game.exe.
  if (EqualIgnoringCase(WithoutExeSuffix(FileNamePart(path)), WithoutExeSuffix(moduleName))) {
    return ExecutableModule();
  }
  if (HMODULE system = SystemModule(moduleName)) return system;
  return Fail(ERROR_MOD_NOT_FOUND, HMODULE{});
}

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) try {
  const EntryCall entryCall("GetModuleFileNameA", module, fileName, size);
  if (!IsExecutableModule(module)) return Fail(ERROR_MOD_NOT_FOUND, DWORD{0});
  // Zero has to be ruled out before size - 1 is computed below, where it would wrap around.
  if (size == 0) return Fail(ERROR_INSUFFICIENT_BUFFER, DWORD{0});
  if (!fileName) return Fail(ERROR_INVALID_PARAMETER, DWORD{0});
  const std::string path = ExecutablePath();
  // Strictly less leaves room for the terminator: a path of 10 characters needs a size of 11. With
  // size 10, nine characters are copied and 10 is returned.
  if (path.size() < size) {
    std::memcpy(fileName, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
  }
  // Too small: as much as fits, terminated, and the buffer size as the result.
  std::memcpy(fileName, path.data(), size - 1);
  fileName[size - 1] = '\0';
  return Fail(ERROR_INSUFFICIENT_BUFFER, size);
} catch (...) {
  return FailForLackOfMemory(DWORD{0});
}
}
