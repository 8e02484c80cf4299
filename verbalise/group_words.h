#pragma once
// The Polish words of the three-digit groups of an amount's integer part,
// Windows-1250, written forward from tables that each wording style builds at
// compile time.

#include <array>
#include <cstddef>

#include "verbalise/currencies.h"
#include "verbalise/numeral_words.h"
#include "verbalise/word_slot.h"

// gmZloty is the unit group, whatever the currency.
enum TGroupMagnitude { gmZloty, gmThousands, gmMillions, gmBillions };
inline constexpr int kMagnitudes = 4;

// The nouns the higher groups count, [magnitude], masculine.
inline constexpr TNoun kGroupNouns[kMagnitudes] = {
    {},
    Noun(u8"tysiąc", u8"tysiące", u8"tysięcy", geMasculine),
    Noun(u8"milion", u8"miliony", u8"milionów", geMasculine),
    Noun(u8"miliard", u8"miliardy", u8"miliardów", geMasculine),
};

using TGroupSlot = TWordSlot<48>;
using THundredsSlot = TWordSlot<16>;

// The hundreds word comes first and is the same in every style and group.
using THundredsSlots = std::array<THundredsSlot, 10>;
inline constexpr THundredsSlots kHundredsSlots = [] {
  THundredsSlots slots{};
  for (int h = 0; h < 10; ++h) slots[h].Append(numerals::kHundreds[h].View());
  return slots;
}();

// A style's words of a group of one magnitude, hundreds word aside. Only a
// hundreds digit of 0 with a last two digits of 00 or 01 can change them (a
// silent empty group, "tysiąc" alone, "jeden złoty"), and then only by whether
// a higher group precedes it; the builder checks that at compile time. Every
// group holds its noun: the higher groups theirs, the unit group the
// currency's, a table for each currency.
struct TGroupWords {
  TGroupSlot Tail[100];      // [tens * 10 + units]
  TGroupSlot Leading[2][2];  // hundreds 0, tens 0: [is the highest group][units 0 or 1]
};

// A style's higher groups, [magnitude - 1].
using THigherGroupWords = std::array<TGroupWords, kMagnitudes - 1>;

// A style's rule: appends to slot the words of a group after its hundreds
// word. The unit group counts unit, the currency's noun, whose gender its
// numerals agree with; the higher groups are masculine and count their own.
// hasHundreds tells whether the hundreds digit is not 0; highest whether no
// group precedes this one.
using TGroupRule = void (*)(TGroupSlot& slot, TGroupMagnitude magnitude, const TNoun& unit, bool hasHundreds,
                            int tens, int units, bool highest);

namespace group_words_detail {

consteval TGroupSlot Apply(TGroupRule rule, TGroupMagnitude m, const TNoun& unit, bool hasHundreds, int t, int u,
                           bool highest) {
  TGroupSlot slot{};
  rule(slot, m, unit, hasHundreds, t, u, highest);
  return slot;
}

// The words of t u behind a hundreds word, checked to be all the tables need.
consteval TGroupSlot Tail(TGroupRule rule, TGroupMagnitude m, const TNoun& unit, int tu) {
  const int t = tu / 10, u = tu % 10;
  const TGroupSlot tail = Apply(rule, m, unit, true, t, u, false);
  bool same = Apply(rule, m, unit, true, t, u, true) == tail.View();
  if (tu >= 2)
    same = same && Apply(rule, m, unit, false, t, u, false) == tail.View() &&
           Apply(rule, m, unit, false, t, u, true) == tail.View();
  if (!same) throw "the group's words depend on more than the tables hold";
  return tail;
}

}  // namespace group_words_detail

// A group's words in the magnitude. unit is the currency's noun for the unit
// group; the higher groups do not read it.
consteval TGroupWords BuildGroupWords(TGroupRule rule, TGroupMagnitude magnitude, const TNoun& unit) {
  using namespace group_words_detail;
  TGroupWords words{};
  for (int tu = 0; tu < 100; ++tu) words.Tail[tu] = Tail(rule, magnitude, unit, tu);
  for (int highest = 0; highest < 2; ++highest)
    for (int u = 0; u < 2; ++u) words.Leading[highest][u] = Apply(rule, magnitude, unit, false, 0, u, highest != 0);
  return words;
}

// The same for every higher magnitude.
consteval THigherGroupWords BuildHigherGroupWords(TGroupRule rule, const TNoun& unit) {
  THigherGroupWords words{};
  for (int m = 1; m < kMagnitudes; ++m) words[m - 1] = BuildGroupWords(rule, static_cast<TGroupMagnitude>(m), unit);
  return words;
}

// Writes the words of the group h t u (each 0-9) of the magnitude into sink,
// a TByteSink or a TPieceSink of word_slot.h, from the words built for that
// magnitude; a TByteSink needs sizeof(TGroupSlot) bytes of room more than the
// words take. integerDigitCount (>= 1) is the length of the integer part,
// which tells whether a higher group precedes this one. Every word ends in one
// space. In the classic style (the window's):
//   gmThousands 1 0 1          "sto jeden tysi\xB9" "c "
//   gmThousands 0 0 0, 7 digits: nothing
//   gmZloty 1 2 3              "sto dwadzie\x9C" "cia trzy z\xB3ote "
//   gmZloty 0 0 1              "jeden z\xB3otych "
// In the standard style, the unit group for the zloty and for the koruna:
//   gmThousands 0 0 1          "tysi\xB9" "c "
//   gmThousands 1 0 1          "sto jeden tysi\xEA" "cy "
//   gmZloty 0 0 1, 1 digit     "jeden z\xB3oty "     "jedna korona "
//   gmZloty 0 0 1, 4 digits    "jeden z\xB3otych "   "jeden koron "
//   gmZloty 0 2 2              "dwadzie\x9C" "cia dwa z\xB3ote "   "dwadzie\x9C" "cia dwie korony "
// The hundreds words are kHundredsSlots unless given (in ASCII letters).
template <class Sink>
inline void PutGroupWords(Sink& sink, const TGroupWords& words, TGroupMagnitude magnitude, int hundreds, int tens,
                          int units, int integerDigitCount, const THundredsSlots& hundredsWords = kHundredsSlots) {
  const int tu = tens * 10 + units;
  if (hundreds == 0 && tu < 2) {
    const bool highest = integerDigitCount <= 3 * magnitude + 3;
    sink.Put(words.Leading[highest][units]);
    return;
  }
  sink.Put(hundredsWords[static_cast<std::size_t>(hundreds)]);
  sink.Put(words.Tail[tu]);
}
