// The standard wording: grammatical Polish, as grammars and the CLDR spellout
// give it. The noun agrees with the whole group (1: the singular; last digit
// 2-4 outside 12-14: the nominative plural; otherwise the genitive plural),
// and the grosze in words agree the same way.

#include "verbalise/wording.h"

namespace {

using numerals::TWord;
using numerals::W;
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
static_assert(std::size(kGroupNouns) == kMagnitudes);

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

// The hundreds digit never matters, except that 101 is no longer "one".
// oneIsSingular is false for a zloty group of 1 behind higher groups: the
// noun follows the whole amount, "tysiąc jeden złotych".
constexpr const TWord& NounForm(const TNoun& noun, bool hasHundreds, int tens, int units, bool oneIsSingular) {
  if (!hasHundreds && tens == 0 && units == 1 && oneIsSingular) return noun.Singular;
  if (tens != 1 && units >= 2 && units <= 4) return noun.Plural;
  return noun.GenitivePlural;
}

// What both the zloty groups and the grosze say after the hundreds word: the
// numeral, then the noun.
constexpr void AppendNumberWords(TGroupSlot& slot, const TNoun& noun, bool hasHundreds, int tens, int units,
                                 bool oneIsSingular) {
  const TWord& nounForm = NounForm(noun, hasHundreds, tens, units, oneIsSingular);
  if (!hasHundreds && tens == 0) {
    if (units == 0) {
      slot.Append(kZero.View());
      slot.Append(nounForm.View());
      return;
    }
    if (units == 1 && !noun.SaysJeden) {
      slot.Append(nounForm.View());
      return;
    }
  }
  if (tens == 1) {
    slot.Append(kTeens[units].View());
  } else {
    slot.Append(kTens[tens].View());
    slot.Append(kUnits[units].View());
  }
  slot.Append(nounForm.View());
}

constexpr void StandardGroupRule(TGroupSlot& slot, TGroupMagnitude magnitude, bool hasHundreds, int tens, int units,
                                 bool highest) {
  if (!hasHundreds && tens == 0 && units == 0) {
    // The zloty noun always ends the integer words; an empty higher group says
    // nothing ("milion złotych", not "milion tysięcy złotych").
    if (magnitude != gmZloty) return;
    if (!highest) {
      slot.Append(kGroupNouns[gmZloty].GenitivePlural.View());
      return;
    }
  }
  // A thousands, millions or billions group counts its own noun; the zloty
  // group's noun counts the whole amount.
  AppendNumberWords(slot, kGroupNouns[magnitude], hasHundreds, tens, units, magnitude != gmZloty || highest);
}

}  // namespace

constinit const TGroupWords kStandardGroupWords = BuildGroupWords(StandardGroupRule);

constinit const TGroszeWords kGroszeWords = [] {
  TGroszeWords grosze{};
  for (int tu = 0; tu < 100; ++tu) {
    TGroupSlot& slot = grosze.Words[tu];
    AppendNumberWords(slot, kGrosz, false, tu / 10, tu % 10, true);
    --slot.Length;  // the last word ends the text
  }
  return grosze;
}();
