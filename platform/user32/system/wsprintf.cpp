// wsprintfA and wvsprintfA: USER32's small printf. It knows no floating point and no '*'
// widths, reads LONG (32 bits) for the l size as Windows' long is, and never writes more than
// 1024 bytes, the terminating zero included.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/call_trace.h"
#include "platform/win32/user32_system.h"

namespace {

constexpr std::size_t kLimit = 1024;

enum class Size { Default, Short, Long, Wide64 };

// One conversion, split into its parts. Width and precision stay as text because Head only pastes
// them back into a format for snprintf.
struct Field {
  std::string flags;  // '-', '#', '0'
  std::string width;
  std::string precision;  // digits after '.', or empty
  // Kept apart from the digits: "%.s" has a precision without digits, which snprintf reads as 0,
  // while "%s" has none at all.
  bool hasPrecision = false;
  Size size = Size::Default;
  char type = 0;
};

// `f` points just past the '%'. An 'I' without "64" behind it is not a size and becomes the type
// letter, so "%Id" comes out as "Id".
const char* ParseField(const char* f, Field& field) {
  while (*f == '-' || *f == '#' || *f == '0') field.flags += *f++;
  while (*f >= '0' && *f <= '9') field.width += *f++;
  if (*f == '.') {
    field.hasPrecision = true;
    ++f;
    while (*f >= '0' && *f <= '9') field.precision += *f++;
  }
  if (*f == 'h') {
    field.size = Size::Short;
    ++f;
  } else if (*f == 'l' || *f == 'w') {
    field.size = Size::Long;
    ++f;
  } else if (f[0] == 'I' && f[1] == '6' && f[2] == '4') {
    field.size = Size::Wide64;
    f += 3;
  }
  field.type = *f;
  // At the terminating zero the pointer stays put, so the loop in wvsprintfA ends there instead of
  // stepping past the format.
  return *f ? f + 1 : f;
}

// The type of `value` must fit the conversion in `format`, since snprintf takes it unchecked.
// snprintf returns the length it wanted, not what it stored: a width of 5000 returns 5000 with
// 1023 characters in the buffer, hence the cap.
std::string Printf(const std::string& format, auto value) {
  char buffer[kLimit];
  const int n = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
  return n > 0 ? std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), kLimit - 1))
               : std::string();
}

// The size is left out, because callers add their own: "%-8.3ld" gives "%-8.3".
std::string Head(const Field& field) {
  return "%" + field.flags + field.width + (field.hasPrecision ? "." + field.precision : "");
}

// A wide string argument (%S, %ls, %ws): 16-bit characters, kept where they fit in a byte.
std::string Narrow(const std::uint16_t* wide) {
  std::string text;
  for (; wide && *wide; ++wide) text += *wide < 0x100 ? static_cast<char>(*wide) : '?';
  return text;
}

// Going through snprintf applies width and precision: "%.3s" of "window" gives "win".
std::string FormatString(const Field& field, std::string text) {
  return Printf(Head(field) + "s", text.c_str());
}

// `args` is a reference so that each va_arg moves the caller's list on to the next field's
// argument. An upper-case type without a size counts as wide, so "%S" is wide and "%hS" is not;
// the number cases ignore this, so "%X" is unaffected.
std::string FormatOne(const Field& field, va_list& args) {
  const bool wide = field.size == Size::Long ||
                    (field.size == Size::Default && field.type >= 'A' && field.type <= 'Z');
  switch (field.type) {
    case 'c':
    case 'C': {
      const int c = va_arg(args, int);
      const char ch = wide && (c & 0xFFFF) >= 0x100 ? '?' : static_cast<char>(c);
      return Printf(Head(field) + "c", ch);
    }
    case 's':
    case 'S': {
      if (wide) {
        const auto* text = va_arg(args, const std::uint16_t*);
        return FormatString(field, text ? Narrow(text) : "(null)");
      }
      const char* text = va_arg(args, const char*);
      return FormatString(field, text ? text : "(null)");
    }
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X': {
      const char conversion = field.type == 'i' ? 'd' : field.type;
      const bool isSigned = conversion == 'd';
      if (field.size == Size::Wide64) {
        // I64 is respelled for snprintf: "%08I64x" becomes "%08llx".
        const std::string format = Head(field) + "ll" + conversion;
        return isSigned ? Printf(format, va_arg(args, long long))
                        : Printf(format, va_arg(args, unsigned long long));
      }
      const std::string format = Head(field) + conversion;
      // A short arrives promoted to int and is cut back below: 65535 prints as -1 with "%hd" and
      // as 65535 with "%hu".
      const int value = va_arg(args, int);
      if (field.size == Size::Short)
        return isSigned ? Printf(format, static_cast<int>(static_cast<short>(value)))
                        : Printf(format, static_cast<unsigned>(static_cast<unsigned short>(value)));
      return isSigned ? Printf(format, value) : Printf(format, static_cast<unsigned>(value));
    }
    case 'p':
      // Flags, width and precision are ignored: 0x1234 always gives 0000000000001234.
      return Printf("%016llX", static_cast<unsigned long long>(
                                   reinterpret_cast<std::uintptr_t>(va_arg(args, void*))));
    // No argument is taken here, and "%*d" gives "*d". A '%' that ends the format has type 0 and
    // adds nothing.
    default:  // "%%" and unknown types give the character itself
      return field.type ? std::string(1, field.type) : std::string();
  }
}

}  // namespace

extern "C" {

int WINAPI wvsprintfA(LPSTR lpOut, LPCSTR lpFmt, va_list arglist) {
  // The va_list has no form to show.
  const quenkar::layer::EntryCall entryCall("wvsprintfA", lpOut, lpFmt);
  if (!lpOut || !lpFmt) return -1;
  va_list args;
  // Fields are read from a copy, which FormatOne can take by reference and advance.
  va_copy(args, arglist);
  std::string out;
  for (const char* f = lpFmt; *f && out.size() < kLimit - 1;) {
    if (*f != '%') {
      out += *f++;
      continue;
    }
    Field field;
    f = ParseField(f + 1, field);
    out += FormatOne(field, args);
  }
  va_end(args);
  // The loop checks the length only between fields, so the last field can overshoot: 1022
  // characters plus a field of 1023 make 2045.
  if (out.size() > kLimit - 1) out.resize(kLimit - 1);
  std::memcpy(lpOut, out.c_str(), out.size() + 1);
  return static_cast<int>(out.size());
}

int WINAPIV wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...) {
  va_list args;
  va_start(args, lpFmt);
  const int written = wvsprintfA(lpOut, lpFmt, args);
  va_end(args);
  return written;
}
}
