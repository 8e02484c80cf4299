#include "verbalise/group_words.h"

#include <cassert>
#include <string_view>

#include "verbalise/numeral_words.h"

namespace {

using numerals::TWord;
using numerals::W;
using numerals::kHundreds;
using numerals::kTens;

constexpr int kMagnitudes = 4;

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
bool IsSilentZeroGroup(TGroupMagnitude magnitude, int integerDigitCount) {
  switch (magnitude) {
    case gmThousands: return integerDigitCount >= 7;
    case gmMillions: return integerDigitCount >= 10;
    default: return false;
  }
}

void Prepend(std::string& text, const TWord& word) { text.insert(0, word.View()); }

}  // namespace

void PrependGroupWords(std::string& text, TGroupMagnitude magnitude, int hundreds, int tens, int units,
                       int integerDigitCount) {
  assert(hundreds >= 0 && hundreds <= 9 && tens >= 0 && tens <= 9 && units >= 0 && units <= 9);
  if (tens == 1) {
    Prepend(text, kTeens[magnitude][units]);
  } else {
    if (units == 0) {
      if (!(hundreds == 0 && tens == 0 && IsSilentZeroGroup(magnitude, integerDigitCount)))
        Prepend(text, kUnits[magnitude][0]);
    } else if (units == 1 && tens != 0) {
      Prepend(text, kJedenAfterTens[magnitude]);
    } else {
      Prepend(text, kUnits[magnitude][units]);
    }
    Prepend(text, kTens[tens]);
  }
  Prepend(text, kHundreds[hundreds]);
}
