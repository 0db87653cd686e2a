// The one ladder behind GetWindowLongA, SetWindowLongA, GetClassLongA, SetClassLongA and their
// pointer-sized forms. An index >= 0 reaches the extra bytes as a word of the call's own size;
// a negative index names a word of the window or class, and the 32-bit forms refuse the words
// that hold pointers.
//
// `Words` is the object's side of it (WindowWords, ClassWords):
//   ExtraBytes& Extra();                     the extra bytes
//   static bool IsPointerIndex(int index);   a word the 32-bit forms cannot reach
//   bool Read(int index, Value& value);      a named word; false for an unknown index
//   template <class Word>                    the previous word, or 0 with the error set (a
//   Value Write(int index, LONG_PTR value,   refusal of the index itself names `caller`)
//               const char* caller);
#pragma once

#include "platform/core/extra_bytes.h"
#include "platform/core/process.h"

namespace quenkar::layer {

template <class Word>
inline constexpr bool kNarrowWord = sizeof(Word) < sizeof(LONG_PTR);

template <class Word, class Words>
Word GetLong(Words& words, int index, const char* caller = __builtin_FUNCTION()) {
  if (index >= 0) {
    Word value{};
    return ReadExtraWord(words.Extra(), index, value) ? value
                                                      : Fail(ERROR_INVALID_INDEX, Word{0}, caller);
  }
  typename Words::Value value{};
  if ((kNarrowWord<Word> && Words::IsPointerIndex(index)) || !words.Read(index, value))
    return Fail(ERROR_INVALID_INDEX, Word{0}, caller);
  return static_cast<Word>(value);
}

// `value` is the caller's argument widened as C widens it (a LONG sign-extends).
template <class Word, class Words>
Word SetLong(Words& words, int index, LONG_PTR value, const char* caller = __builtin_FUNCTION()) {
  if (index >= 0) {
    Word word = static_cast<Word>(value);
    return ExchangeExtraWord(words.Extra(), index, word)
               ? word
               : Fail(ERROR_INVALID_INDEX, Word{0}, caller);
  }
  if (kNarrowWord<Word> && Words::IsPointerIndex(index))
    return Fail(ERROR_INVALID_INDEX, Word{0}, caller);
  return static_cast<Word>(words.template Write<Word>(index, value, caller));
}

}  // namespace quenkar::layer
