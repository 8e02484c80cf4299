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

// Where a wording is written, slot by slot. The bytes themselves, as above:
struct TByteSink {
  char* Out;

  template <std::size_t Size>
  void Put(const TWordSlot<Size>& slot) { Out = PutWords(Out, slot); }
  // Takes back the last byte written, a slot's closing space.
  void DropLastByte() { --Out; }
};

// Or the slots' places: a slot's address names its words for as long as the
// program runs, so that a front end can keep a text of its own for each and
// join those in place of decoding bytes (the npm package's loader does). A
// piece may be shorter than its slot's words by their closing space.
struct TWordPieces {
  static constexpr std::size_t kMaxCount = 11;  // "minus", four groups of two slots, "i", the subunits
  const char* Starts[kMaxCount];
  unsigned char Lengths[kMaxCount];
  std::size_t Count = 0;
};

// Writes into a TWordPieces, which it fills from the start; the count is
// Count when the writing is done. Passed by value like TByteSink, so that
// the writer keeps both in registers.
struct TPieceSink {
  TWordPieces* Pieces;
  std::size_t Count = 0;

  template <std::size_t Size>
  void Put(const TWordSlot<Size>& slot) {
    static_assert(Size >= 8, "slots of eight bytes or more: an address over eight then names one");
    Pieces->Starts[Count] = slot.Text;
    Pieces->Lengths[Count++] = slot.Length;
  }
  // The last piece ends a byte sooner: a slot's closing space is not written.
  void DropLastByte() { --Pieces->Lengths[Count - 1]; }
};
