// The lstr* helpers. Windows catches a bad pointer in these and fails the call; here a null
// pointer is what they catch. lstrcmpA and lstrcmpiA compare as a word sort does: letters
// without regard to case first, a hyphen or apostrophe only when all else is equal, and lower
// case before upper case as the last tie-breaker (lstrcmpA only).
#include <cctype>
#include <cstring>

#include "platform/core/call_trace.h"
#include "platform/win32/kernel32.h"

namespace {

bool Ignorable(char c) {
  return c == '-' || c == '\'';
}

int Sign(int value) {
  return (value > 0) - (value < 0);
}

// Primary weights: the characters without hyphens and apostrophes, case folded.
int ComparePrimary(const char* a, const char* b) {
  for (;;) {
    while (Ignorable(*a)) ++a;
    while (Ignorable(*b)) ++b;
    const int ca = std::tolower(static_cast<unsigned char>(*a));
    const int cb = std::tolower(static_cast<unsigned char>(*b));
    if (ca != cb || !ca) return Sign(ca - cb);
    ++a;
    ++b;
  }
}

// The last tie-breakers: the full strings case folded, then lower before upper case.
int CompareTies(const char* a, const char* b, bool caseMatters) {
  for (const char *x = a, *y = b;; ++x, ++y) {
    const int cx = std::tolower(static_cast<unsigned char>(*x));
    const int cy = std::tolower(static_cast<unsigned char>(*y));
    if (cx != cy || !cx) {
      if (cx != cy) return Sign(cx - cy);
      break;
    }
  }
  if (!caseMatters) return 0;
  for (; *a && *b; ++a, ++b) {
    if (*a == *b) continue;
    return std::islower(static_cast<unsigned char>(*a)) ? -1 : 1;
  }
  return 0;
}

int Compare(const char* a, const char* b, bool caseMatters) {
  if (!a || !b) return (a != nullptr) - (b != nullptr);
  const int primary = ComparePrimary(a, b);
  return primary ? primary : CompareTies(a, b, caseMatters);
}

}  // namespace

extern "C" {

int WINAPI lstrlenA(LPCSTR lpString) {
  const quenkar::layer::EntryCall entryCall("lstrlenA", lpString);
  return lpString ? static_cast<int>(std::strlen(lpString)) : 0;
}

LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2) {
  const quenkar::layer::EntryCall entryCall("lstrcpyA", lpString1, lpString2);
  if (!lpString1 || !lpString2) return nullptr;
  return std::strcpy(lpString1, lpString2);
}

// Copies at most iMaxLength - 1 characters and always ends the copy with a zero.
LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength) {
  const quenkar::layer::EntryCall entryCall("lstrcpynA", lpString1, lpString2, iMaxLength);
  if (!lpString1 || !lpString2 || iMaxLength <= 0) return iMaxLength == 0 ? lpString1 : nullptr;
  int i = 0;
  for (; i < iMaxLength - 1 && lpString2[i]; ++i) lpString1[i] = lpString2[i];
  lpString1[i] = '\0';
  return lpString1;
}

LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2) {
  const quenkar::layer::EntryCall entryCall("lstrcatA", lpString1, lpString2);
  if (!lpString1 || !lpString2) return nullptr;
  return std::strcat(lpString1, lpString2);
}

int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2) {
  const quenkar::layer::EntryCall entryCall("lstrcmpA", lpString1, lpString2);
  return Compare(lpString1, lpString2, true);
}

int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2) {
  const quenkar::layer::EntryCall entryCall("lstrcmpiA", lpString1, lpString2);
  return Compare(lpString1, lpString2, false);
}
}
