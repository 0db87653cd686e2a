// The KERNEL32 calls with no memory to be had.
#include "tests/platform/out_of_memory/starved_calls.h"

namespace quenkar::test_support {
namespace {

TEST(StarvedKernel, ModulesStringsAndTime) {
  char path[260];
  char copy[32] = "start";
  SYSTEMTIME time{};
  ExpectEachSurvivesStarvation({
      {"GetModuleHandleA", [] { return GetModuleHandleA(nullptr) == nullptr; }},
      {"GetModuleFileNameA", [&] { return GetModuleFileNameA(nullptr, path, sizeof(path)) == 0; }},
      {"FindResourceA",
       Returns([] { FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(3)); })},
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
