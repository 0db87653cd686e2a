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
       [] {
         FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(3));  // none embedded
         return false;
       }},
      {"lstrcatA", [&] { return lstrcatA(copy, " and more") == nullptr; }},
      {"lstrcpynA", [&] { return lstrcpynA(path, "copied", 4) == nullptr; }},
      {"lstrcmpiA",
       [] {
         lstrcmpiA("Alpha", "alpha");
         return false;
       }},
      {"MulDiv", [] { return MulDiv(7, 6, 3) == -1; }},
      {"GetLocalTime",
       [&] {
         GetLocalTime(&time);
         return false;
       }},
      {"GetSystemTime",
       [&] {
         GetSystemTime(&time);
         return false;
       }},
      {"GetTickCount64",
       [] {
         GetTickCount64();
         return false;
       }},
      {"Sleep",
       [] {
         Sleep(0);
         return false;
       }},
  });
}

}  // namespace
}  // namespace quenkar::test_support
