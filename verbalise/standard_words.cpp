#include "verbalise/standard_words.h"

#include <cassert>
#include <iterator>
#include <string_view>

#include "verbalise/numeral_words.h"

namespace {

using numerals::TWord;
using numerals::W;
using numerals::kHundreds;
using numerals::kTens;

// A noun in the three forms that a number calls for.
struct TNoun {
  TWord Singular;        // the number 1
  TWord Plural;          // last digit 2-4, tens digit not 1
  TWord GenitivePlural;  // everything else, zero included
  bool SaysJeden;        // "jeden złoty", but "tysiąc" alone
};

constexpr TNoun kGroupNouns[] = {
    {W(u8"złoty "), W(u8"złote "), W(u8"złotych "), true},
    {W(u8"tysiąc "), W(u8"tysiące "), W(u8"tysięcy "), false},
    {W(u8"milion "), W(u8"miliony "), W(u8"milionów "), false},
    {W(u8"miliard "), W(u8"miliardy "), W(u8"miliardów "), false},
};
static_assert(std::size(kGroupNouns) == gmBillions + 1);

constexpr TNoun kGrosz = {W(u8"grosz "), W(u8"grosze "), W(u8"groszy "), true};

constexpr TWord kZero = W(u8"zero ");

// Masculine numerals: "dwa", as both nouns and the three big numbers take.
constexpr TWord kUnits[10] = {
    W(u8""),      W(u8"jeden "), W(u8"dwa "),    W(u8"trzy "),  W(u8"cztery "),
    W(u8"pięć "), W(u8"sześć "), W(u8"siedem "), W(u8"osiem "), W(u8"dziewięć "),
};

constexpr TWord kTeens[10] = {
    W(u8"dziesięć "),     W(u8"jedenaście "),   W(u8"dwanaście "),    W(u8"trzynaście "),
    W(u8"czternaście "),  W(u8"piętnaście "),   W(u8"szesnaście "),   W(u8"siedemnaście "),
    W(u8"osiemnaście "),  W(u8"dziewiętnaście "),
};

void Prepend(std::string& text, const TWord& word) { text.insert(0, word.View()); }

// The hundreds digit never matters, except that 101 is no longer "one".
// oneIsSingular is false for a zloty group of 1 behind higher groups: the
// noun follows the whole amount, "tysiąc jeden złotych".
const TWord& NounForm(const TNoun& noun, int hundreds, int tens, int units, bool oneIsSingular) {
  if (hundreds == 0 && tens == 0 && units == 1 && oneIsSingular) return noun.Singular;
  if (tens != 1 && units >= 2 && units <= 4) return noun.Plural;
  return noun.GenitivePlural;
}

// The walk both the zloty groups and the grosze take: the noun, then the
// numeral from its units leftwards, each prepended.
void PrependNumberWords(std::string& text, const TNoun& noun, int hundreds, int tens, int units,
                        bool oneIsSingular) {
  Prepend(text, NounForm(noun, hundreds, tens, units, oneIsSingular));
  if (hundreds == 0 && tens == 0) {
    if (units == 0) {
      Prepend(text, kZero);
      return;
    }
    if (units == 1 && !noun.SaysJeden) return;
  }
  if (tens == 1) {
    Prepend(text, kTeens[units]);
  } else {
    Prepend(text, kUnits[units]);
    Prepend(text, kTens[tens]);
  }
  Prepend(text, kHundreds[hundreds]);
}

}  // namespace

void PrependStandardGroupWords(std::string& text, TGroupMagnitude magnitude, int hundreds, int tens, int units,
                               int integerDigitCount) {
  assert(hundreds >= 0 && hundreds <= 9 && tens >= 0 && tens <= 9 && units >= 0 && units <= 9);
  const bool wholeAmount = integerDigitCount < 4;
  if (hundreds == 0 && tens == 0 && units == 0) {
    // The zloty noun always ends the integer words; an empty higher group says
    // nothing ("milion złotych", not "milion tysięcy złotych").
    if (magnitude != gmZloty) return;
    if (!wholeAmount) {
      Prepend(text, kGroupNouns[gmZloty].GenitivePlural);
      return;
    }
  }
  // A thousands, millions or billions group counts its own noun; the zloty
  // group's noun counts the whole amount.
  PrependNumberWords(text, kGroupNouns[magnitude], hundreds, tens, units, magnitude != gmZloty || wholeAmount);
}

void PrependGroszeWords(std::string& text, int tens, int units) {
  assert(tens >= 0 && tens <= 9 && units >= 0 && units <= 9);
  PrependNumberWords(text, kGrosz, 0, tens, units, true);
}
