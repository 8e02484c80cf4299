// The classic wording, the window's: its odd forms are what the window has
// always shown.

#include "verbalise/wording.h"

namespace {

using numerals::TWord;
using numerals::W;
using numerals::kTens;

// Ten to nineteen, with the genitive plural noun.
constexpr TWord kTeens[kMagnitudes][10] = {
    {W(u8"dziesięć złotych "), W(u8"jedenaście złotych "), W(u8"dwanaście złotych "),
     W(u8"trzynaście złotych "), W(u8"czternaście złotych "), W(u8"piętnaście złotych "),
     W(u8"szesnaście złotych "), W(u8"siedemnaście złotych "), W(u8"osiemnaście złotych "),
     W(u8"dziewiętnaście złotych ")},
    {W(u8"dziesięć tysięcy "), W(u8"jedenaście tysięcy "), W(u8"dwanaście tysięcy "),
     W(u8"trzynaście tysięcy "), W(u8"czternaście tysięcy "), W(u8"piętnaście tysięcy "),
     W(u8"szesnaście tysięcy "), W(u8"siedemnaście tysięcy "), W(u8"osiemnaście tysięcy "),
     W(u8"dziewiętnaście tysięcy ")},
    {W(u8"dziesięć milionów "), W(u8"jedenaście milionów "), W(u8"dwanaście milionów "),
     W(u8"trzynaście milionów "), W(u8"czternaście milionów "), W(u8"piętnaście milionów "),
     W(u8"szesnaście milionów "), W(u8"siedemnaście milionów "), W(u8"osiemnaście milionów "),
     W(u8"dziewiętnaście milionów ")},
    {W(u8"dziesięć miliardów "), W(u8"jedenaście miliardów "), W(u8"dwanaście miliardów "),
     W(u8"trzynaście miliardów "), W(u8"czternaście miliardów "), W(u8"piętnaście miliardów "),
     W(u8"szesnaście miliardów "), W(u8"siedemnaście miliardów "), W(u8"osiemnaście miliardów "),
     W(u8"dziewiętnaście miliardów ")},
};

// Units digit 0-9 with the noun it calls for; 0 is the bare noun. The zloty
// has no singular: "jeden złotych" is the wording on purpose.
constexpr TWord kUnits[kMagnitudes][10] = {
    {W(u8"złotych "), W(u8"jeden złotych "), W(u8"dwa złote "), W(u8"trzy złote "),
     W(u8"cztery złote "), W(u8"pięć złotych "), W(u8"sześć złotych "), W(u8"siedem złotych "),
     W(u8"osiem złotych "), W(u8"dziewięć złotych ")},
    {W(u8"tysięcy "), W(u8"jeden tysiąc "), W(u8"dwa tysiące "), W(u8"trzy tysiące "),
     W(u8"cztery tysiące "), W(u8"pięć tysięcy "), W(u8"sześć tysięcy "), W(u8"siedem tysięcy "),
     W(u8"osiem tysięcy "), W(u8"dziewięć tysięcy ")},
    {W(u8"milionów "), W(u8"jeden milion "), W(u8"dwa miliony "), W(u8"trzy miliony "),
     W(u8"cztery miliony "), W(u8"pięć milionów "), W(u8"sześć milionów "), W(u8"siedem milionów "),
     W(u8"osiem milionów "), W(u8"dziewięć milionów ")},
    {W(u8"miliardów "), W(u8"jeden miliard "), W(u8"dwa miliardy "), W(u8"trzy miliardy "),
     W(u8"cztery miliardy "), W(u8"pięć miliardów "), W(u8"sześć miliardów "),
     W(u8"siedem miliardów "), W(u8"osiem miliardów "), W(u8"dziewięć miliardów ")},
};

// Units digit 1 behind a tens digit 2-9: genitive plural. The choice looks at
// the tens digit alone, so 101 thousand stays "sto jeden tysiąc".
constexpr TWord kJedenAfterTens[kMagnitudes] = {
    W(u8"jeden złotych "), W(u8"jeden tysięcy "), W(u8"jeden milionów "), W(u8"jeden miliardów ")};

// Whether an all-zero group says nothing: thousands and millions vanish inside
// a larger amount (1 000 000 is not "jeden milion tysięcy"); the zloty and
// billions groups always name their noun.
constexpr bool IsSilentZeroGroup(TGroupMagnitude magnitude, bool highest) {
  return !highest && (magnitude == gmThousands || magnitude == gmMillions);
}

// The tens word, then the numeral with its noun, or the teens numeral with its
// noun. The literals hold the zloty's noun: the style writes no other currency.
constexpr void ClassicGroupRule(TGroupSlot& slot, TGroupMagnitude magnitude, const TNoun&, bool hasHundreds, int tens,
                                int units, bool highest) {
  if (tens == 1) {
    slot.Append(kTeens[magnitude][units].View());
  } else {
    slot.Append(kTens[tens].View());
    if (units == 0) {
      if (hasHundreds || tens != 0 || !IsSilentZeroGroup(magnitude, highest)) slot.Append(kUnits[magnitude][0].View());
    } else if (units == 1 && tens != 0) {
      slot.Append(kJedenAfterTens[magnitude].View());
    } else {
      slot.Append(kUnits[magnitude][units].View());
    }
  }
}

}  // namespace

constinit const THigherGroupWords kClassicGroupWords = BuildHigherGroupWords(ClassicGroupRule, kCurrencies[cuPLN].Unit);
constinit const TGroupWords kClassicUnitGroupWords[1] = {
    BuildGroupWords(ClassicGroupRule, gmZloty, kCurrencies[cuPLN].Unit)};
