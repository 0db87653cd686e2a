// LoadStringA: string `id` lives in RT_STRING resource id / 16 + 1, a block of 16 strings that
// each start with their length in UTF-16 units; an absent one has length 0. The layer's strings
// are Windows-1252.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/core/process.h"
#include "platform/core/windows_1252.h"
#include "platform/win32/kernel32.h"
#include "platform/win32/user32_system.h"

using namespace quenkar::layer;

namespace {

WORD UnitAt(const BYTE* bytes, std::size_t index) {
  return static_cast<WORD>(bytes[2 * index] | bytes[2 * index + 1] << 8);
}

// String `index` of a block, or nothing when the block ends before it or holds no such string.
std::optional<std::u16string> StringInBlock(const BYTE* block, std::size_t size, UINT index) {
  const std::size_t units = size / 2;
  std::size_t at = 0;
  for (UINT i = 0; i < index; ++i) {
    if (at >= units) return std::nullopt;
    at += 1 + std::size_t{UnitAt(block, at)};
  }
  if (at >= units) return std::nullopt;
  const std::size_t length = UnitAt(block, at);
  if (length == 0 || length > units - at - 1) return std::nullopt;
  std::u16string text(length, u'\0');
  for (std::size_t i = 0; i < length; ++i) text[i] = UnitAt(block, at + 1 + i);
  return text;
}

std::optional<std::string> FindString(HINSTANCE module, UINT id) {
  const LPCSTR block = MAKEINTRESOURCEA(id / 16 + 1);
  HRSRC resource = FindResourceA(module, block, RT_STRING);
  if (!resource) return std::nullopt;
  const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
  auto text = data ? StringInBlock(data, SizeofResource(module, resource), id % 16) : std::nullopt;
  if (!text) return Fail(ERROR_RESOURCE_NAME_NOT_FOUND, std::optional<std::string>{});
  return Utf16ToWindows1252(*text);
}

}  // namespace

extern "C" {

// The string copied and NUL-terminated, cut to the buffer. A zero-sized buffer is refused: the
// A form cannot hand out the resource itself, whose text is UTF-16, and Windows' A form
// overwrites memory there.
int WINAPI LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
  const EntryCall entryCall("LoadStringA", hInstance, uID, lpBuffer, cchBufferMax);
  TraceCall(nullptr, "LoadStringA", hInstance, uID, static_cast<const void*>(lpBuffer),
            cchBufferMax);
  if (!lpBuffer || cchBufferMax <= 0) return Fail(ERROR_INVALID_PARAMETER, 0);
  lpBuffer[0] = '\0';
  return FailWhenMemoryRunsOut(0, [&] {
    const std::optional<std::string> text = FindString(hInstance, uID);
    if (!text) return 0;
    const std::size_t count = std::min(text->size(), static_cast<std::size_t>(cchBufferMax) - 1);
    std::copy_n(text->data(), count, lpBuffer);
    lpBuffer[count] = '\0';
    return static_cast<int>(count);
  });
}
}
