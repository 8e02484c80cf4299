#pragma once
// The Polish words of the three-digit groups of the zloty part, Windows-1250,
// written forward from tables that each wording style builds at compile time.

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "verbalise/numeral_words.h"

enum TGroupMagnitude { gmZloty, gmThousands, gmMillions, gmBillions };
inline constexpr int kMagnitudes = 4;

// A few words with their length, padded so that they are always copied whole:
// a fixed-size copy is much faster than one of the exact length, and the
// buffers written to leave room for the padding behind the text.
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
using TGroupSlot = TWordSlot<48>;
using THundredsSlot = TWordSlot<16>;

// Copies the whole slot to out, which has room for it; returns the end of the words.
template <std::size_t Size>
inline char* PutWords(char* out, const TWordSlot<Size>& slot) {
  std::memcpy(out, &slot, Size);
  return out + slot.Length;
}

// The hundreds word comes first and is the same in every style and group.
inline constexpr auto kHundredsSlots = [] {
  std::array<THundredsSlot, 10> slots{};
  for (int h = 0; h < 10; ++h) slots[h].Append(numerals::kHundreds[h].View());
  return slots;
}();

// A style's words of every group, hundreds word aside. Only a hundreds digit
// of 0 with a last two digits of 00 or 01 can change them (a silent empty
// group, "tysiąc" alone, "jeden złoty"), and then only by whether a higher
// group precedes it; the builder checks that at compile time.
struct TGroupWords {
  TGroupSlot Tail[kMagnitudes][100];       // [magnitude][tens * 10 + units]
  TGroupSlot Leading[kMagnitudes][2][2];   // hundreds 0, tens 0: [magnitude][is the highest group][units 0 or 1]
};

// A style's rule: the words of a group after its hundreds word, appended to
// slot. hasHundreds tells whether the hundreds digit is not 0; highest whether
// no group precedes this one.
using TGroupRule = void (*)(TGroupSlot& slot, TGroupMagnitude magnitude, bool hasHundreds, int tens, int units,
                            bool highest);

consteval TGroupWords BuildGroupWords(TGroupRule rule) {
  TGroupWords words{};
  auto apply = [rule](TGroupMagnitude m, bool hasHundreds, int t, int u, bool highest) {
    TGroupSlot slot{};
    rule(slot, m, hasHundreds, t, u, highest);
    return slot;
  };
  for (int m = 0; m < kMagnitudes; ++m) {
    const auto magnitude = static_cast<TGroupMagnitude>(m);
    for (int tu = 0; tu < 100; ++tu) {
      const int t = tu / 10, u = tu % 10;
      const TGroupSlot tail = apply(magnitude, true, t, u, false);
      bool same = apply(magnitude, true, t, u, true) == tail.View();
      if (tu >= 2)
        same = same && apply(magnitude, false, t, u, false) == tail.View() &&
               apply(magnitude, false, t, u, true) == tail.View();
      if (!same) throw "the group's words depend on more than the tables hold";
      words.Tail[m][tu] = tail;
    }
    for (int highest = 0; highest < 2; ++highest)
      for (int u = 0; u < 2; ++u) words.Leading[m][highest][u] = apply(magnitude, false, 0, u, highest != 0);
  }
  return words;
}

// Writes the words of the group h t u (each 0-9) of the given magnitude at out
// and returns their end; out needs sizeof(TGroupSlot) bytes of room more than
// the words take. integerDigitCount (>= 1) is the length of the integer part,
// which tells whether a higher group precedes this one. Every word ends in one
// space. In the classic style (the window's):
//   gmZloty 1 2 3          "sto dwadzie\x9C" "cia trzy z\xB3ote "
//   gmThousands 1 0 1      "sto jeden tysi\xB9" "c "
//   gmThousands 0 0 0, 7 digits: nothing
// In the standard style:
//   gmZloty 0 0 1, 1 digit   "jeden z\xB3oty "
//   gmZloty 0 0 1, 4 digits  "jeden z\xB3otych "
//   gmThousands 0 0 1        "tysi\xB9" "c "
//   gmThousands 1 0 1        "sto jeden tysi\xEA" "cy "
inline char* WriteGroupWords(char* out, const TGroupWords& words, TGroupMagnitude magnitude, int hundreds, int tens,
                             int units, int integerDigitCount) {
  const int tu = tens * 10 + units;
  if (hundreds == 0 && tu < 2) {
    const bool highest = integerDigitCount <= 3 * magnitude + 3;
    return PutWords(out, words.Leading[magnitude][highest][units]);
  }
  out = PutWords(out, kHundredsSlots[static_cast<std::size_t>(hundreds)]);
  return PutWords(out, words.Tail[magnitude][tu]);
}
