// The KERNEL32 calls with no memory to be had.
#include "tests/platform/out_of_memory/starved_calls.h"

namespace quenkar::test_support {
namespace {

TEST(StarvedKernel, ModulesStringsAndTime) {
  char path[260];
  // Room for the lstrcatA row: "start" and " and more" take 5 + 9 characters and a zero, 15 bytes
  // of 32.
  char copy[32] = "start";
  SYSTEMTIME time{};
  const HMODULE module = GetModuleHandleA(nullptr);
  // Looked up before memory is refused, because the rows that load, lock and measure it need a
  // valid handle. Type 10 is RT_RCDATA.
  const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(300), MAKEINTRESOURCEA(10));
  ASSERT_NE(found, nullptr);
  // Calls whose results are all ordinary answers, such as lstrcmpA or GetTickCount, are wrapped in
  // Returns. The others compare against a value a success cannot give: MulDiv(7, 6, 3) is 14, so
  // -1 means failure. The lstrcatA row appends to the "start" that lstrcpyA has just written
  // again.
  ExpectEachSurvivesStarvation({
      {"SetLastError", Returns([] { SetLastError(0); })},
      {"GetLastError", Returns([] { GetLastError(); })},
      {"GetCurrentProcessId", [] { return GetCurrentProcessId() == 0; }},
      {"GetCurrentThreadId", [] { return GetCurrentThreadId() == 0; }},
      {"GetTickCount", Returns([] { GetTickCount(); })},
      {"LoadResource", [&] { return LoadResource(module, found) == nullptr; }},
      {"LockResource", [&] { return LockResource(LoadResource(module, found)) == nullptr; }},
      {"SizeofResource", [&] { return SizeofResource(module, found) == 0; }},
      {"FreeResource", Returns([&] { FreeResource(LoadResource(module, found)); })},
      {"lstrlenA", [] { return lstrlenA("four") != 4; }},
      {"lstrcpyA", [&] { return lstrcpyA(copy, "start") == nullptr; }},
      {"lstrcmpA", Returns([] { lstrcmpA("Alpha", "alpha"); })},
      {"GetModuleHandleA", [] { return GetModuleHandleA(nullptr) == nullptr; }},
      {"GetModuleFileNameA", [&] { return GetModuleFileNameA(nullptr, path, sizeof(path)) == 0; }},
      {"FindResourceA",
       [&] {
         // The same lookup as above, this time made while starved.
         return FindResourceA(module, MAKEINTRESOURCEA(300), MAKEINTRESOURCEA(10)) == nullptr;
       }},
      {"lstrcatA", [&] { return lstrcatA(copy, " and more") == nullptr; }},
      {"lstrcpynA", [&] { return lstrcpynA(path, "copied", 4) == nullptr; }},
      {"lstrcmpiA", Returns([] { lstrcmpiA("Alpha", "alpha"); })},
      {"MulDiv", [] { return MulDiv(7, 6, 3) == -1; }},
      {"GetLocalTime", Returns([&] { GetLocalTime(&time); })},
      {"GetSystemTime", Returns([&] { GetSystemTime(&time); })},
      {"GetTickCount64", Returns([] { GetTickCount64(); })},
      {"Sleep", Returns([] { Sleep(0); })},
  });
}

}  // namespace
}  // namespace quenkar::test_support
