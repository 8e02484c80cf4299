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

using TGroupSlot = TWordSlot<48>;
using THundredsSlot = TWordSlot<16>;

// The hundreds word comes first and is the same in every style and group.
inline constexpr auto kHundredsSlots = [] {
  std::array<THundredsSlot, 10> slots{};
  for (int h = 0; h < 10; ++h) slots[h].Append(numerals::kHundreds[h].View());
  return slots;
}();

// A style's words of a group, hundreds word aside. Only a hundreds digit of 0
// with a last two digits of 00 or 01 can change them (a silent empty group,
// "tysiąc" alone, "jeden złoty"), and then only by whether a higher group
// precedes it; the builders check that at compile time.
//
// The thousands, millions and billions hold their nouns.
struct TGroupWords {
  TGroupSlot Tail[kMagnitudes - 1][100];      // [magnitude - 1][tens * 10 + units]
  TGroupSlot Leading[kMagnitudes - 1][2][2];  // hundreds 0, tens 0: [magnitude - 1][is the highest group][units 0 or 1]
};

// The unit group in one gender: the numeral, then the currency's noun in the
// form given, unless the style's words hold their noun already (Noun false:
// the classic wording's literal tables).
struct TUnitGroupWords {
  TGroupSlot Tail[100];
  TGroupSlot Leading[2][2];
  TNounForm TailForm[100];
  TNounForm LeadingForm[2][2];
  bool Noun;
};

// A style's rule: appends to slot the words of a group after its hundreds
// word, the numerals agreeing with gender, and returns the form of the
// currency's noun that follows in the unit group. hasHundreds tells whether
// the hundreds digit is not 0; highest whether no group precedes this one.
// The higher groups are masculine and write their own nouns.
using TGroupRule = TNounForm (*)(TGroupSlot& slot, TGroupMagnitude magnitude, TGender gender, bool hasHundreds,
                                 int tens, int units, bool highest);

namespace group_words_detail {

struct TRuleWords {
  TGroupSlot Slot;
  TNounForm Form;
  constexpr bool operator==(const TRuleWords& other) const {
    return Slot.View() == other.Slot.View() && Form == other.Form;
  }
};

consteval TRuleWords Apply(TGroupRule rule, TGroupMagnitude m, TGender g, bool hasHundreds, int t, int u,
                           bool highest) {
  TRuleWords words{};
  words.Form = rule(words.Slot, m, g, hasHundreds, t, u, highest);
  return words;
}

// The words of t u behind a hundreds word, checked to be all the tables need.
consteval TRuleWords Tail(TGroupRule rule, TGroupMagnitude m, TGender g, int tu) {
  const int t = tu / 10, u = tu % 10;
  const TRuleWords tail = Apply(rule, m, g, true, t, u, false);
  bool same = Apply(rule, m, g, true, t, u, true) == tail;
  if (tu >= 2) same = same && Apply(rule, m, g, false, t, u, false) == tail && Apply(rule, m, g, false, t, u, true) == tail;
  if (!same) throw "the group's words depend on more than the tables hold";
  return tail;
}

}  // namespace group_words_detail

consteval TGroupWords BuildGroupWords(TGroupRule rule) {
  using namespace group_words_detail;
  TGroupWords words{};
  for (int m = 1; m < kMagnitudes; ++m) {
    const auto magnitude = static_cast<TGroupMagnitude>(m);
    for (int tu = 0; tu < 100; ++tu) words.Tail[m - 1][tu] = Tail(rule, magnitude, geMasculine, tu).Slot;
    for (int highest = 0; highest < 2; ++highest)
      for (int u = 0; u < 2; ++u)
        words.Leading[m - 1][highest][u] = Apply(rule, magnitude, geMasculine, false, 0, u, highest != 0).Slot;
  }
  return words;
}

// noun: whether the currency's noun follows the words.
consteval TUnitGroupWords BuildUnitGroupWords(TGroupRule rule, TGender gender, bool noun) {
  using namespace group_words_detail;
  TUnitGroupWords words{};
  for (int tu = 0; tu < 100; ++tu) {
    const TRuleWords tail = Tail(rule, gmZloty, gender, tu);
    words.Tail[tu] = tail.Slot;
    words.TailForm[tu] = tail.Form;
  }
  for (int highest = 0; highest < 2; ++highest) {
    for (int u = 0; u < 2; ++u) {
      const TRuleWords leading = Apply(rule, gmZloty, gender, false, 0, u, highest != 0);
      words.Leading[highest][u] = leading.Slot;
      words.LeadingForm[highest][u] = leading.Form;
    }
  }
  words.Noun = noun;
  return words;
}

// Writes the words of the group h t u (each 0-9) of a higher magnitude at out
// and returns their end; out needs sizeof(TGroupSlot) bytes of room more than
// the words take. integerDigitCount (>= 1) is the length of the integer part,
// which tells whether a higher group precedes this one. Every word ends in one
// space. In the classic style (the window's):
//   gmThousands 1 0 1          "sto jeden tysi\xB9" "c "
//   gmThousands 0 0 0, 7 digits: nothing
// In the standard style:
//   gmThousands 0 0 1        "tysi\xB9" "c "
//   gmThousands 1 0 1        "sto jeden tysi\xEA" "cy "
inline char* WriteGroupWords(char* out, const TGroupWords& words, TGroupMagnitude magnitude, int hundreds, int tens,
                             int units, int integerDigitCount) {
  const int tu = tens * 10 + units;
  if (hundreds == 0 && tu < 2) {
    const bool highest = integerDigitCount <= 3 * magnitude + 3;
    return PutWords(out, words.Leading[magnitude - 1][highest][units]);
  }
  out = PutWords(out, kHundredsSlots[static_cast<std::size_t>(hundreds)]);
  return PutWords(out, words.Tail[magnitude - 1][tu]);
}

// The same for the unit group, with the noun of the currency's unit in the
// gender the words were built for. In the classic style:
//   1 2 3          "sto dwadzie\x9C" "cia trzy z\xB3ote "
//   0 0 1          "jeden z\xB3otych "
// In the standard style, for the zloty and for the koruna:
//   0 0 1, 1 digit   "jeden z\xB3oty "     "jedna korona "
//   0 0 1, 4 digits  "jeden z\xB3otych "   "jeden koron "
//   0 2 2            "dwadzie\x9C" "cia dwa z\xB3ote "   "dwadzie\x9C" "cia dwie korony "
inline char* WriteUnitGroupWords(char* out, const TUnitGroupWords& words, const TNoun& noun, int hundreds, int tens,
                                 int units, int integerDigitCount) {
  const int tu = tens * 10 + units;
  TNounForm form;
  if (hundreds == 0 && tu < 2) {
    const bool highest = integerDigitCount <= 3;
    out = PutWords(out, words.Leading[highest][units]);
    form = words.LeadingForm[highest][units];
  } else {
    out = PutWords(out, kHundredsSlots[static_cast<std::size_t>(hundreds)]);
    out = PutWords(out, words.Tail[tu]);
    form = words.TailForm[tu];
  }
  return words.Noun ? PutWords(out, noun.Forms[form]) : out;
}
