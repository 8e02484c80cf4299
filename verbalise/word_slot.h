#pragma once
// A few words with their length, padded so that they are always copied whole:
// a fixed-size copy is much faster than one of the exact length, and the
// buffers written to leave room for the padding behind the text.

#include <cstddef>
#include <cstring>
#include <string_view>

template <std::size_t Size>
struct TWordSlot {
  char Text[Size - 1] = {};
  unsigned char Length = 0;

  constexpr std::string_view View() const { return {Text, Length}; }
  constexpr bool operator==(std::string_view text) const { return View() == text; }
  constexpr void Append(std::string_view text) {
    if (Length + text.size() > sizeof Text) throw "words too long for their slot";  // a compile error
    for (char c : text) Text[Length++] = c;
  }
};

// Copies the whole slot to out, which has room for it; returns the end of the words.
template <std::size_t Size>
inline char* PutWords(char* out, const TWordSlot<Size>& slot) {
  std::memcpy(out, &slot, Size);
  return out + slot.Length;
}
