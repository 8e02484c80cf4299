// The standard wording: grammatical Polish, as grammars and the CLDR spellout
// give it. The noun agrees with the whole group (1: the singular; last digit
// 2-4 outside 12-14: the nominative plural; otherwise the genitive plural),
// the numerals with the gender of the noun, and the subunits in words agree
// the same way.

#include "verbalise/wording.h"

namespace {

using numerals::FormAfter;
using numerals::kZero;

// The numeral of a group after its hundreds word. A one that stands alone
// takes the gender; one behind anything else is "jeden".
template <std::size_t Size>
constexpr void AppendNumeral(TWordSlot<Size>& slot, TGender gender, bool hasHundreds, int tens, int units,
                             bool oneIsSingular) {
  const bool aloneOne = FormAfter(hasHundreds, tens, units, oneIsSingular) == nfOne;
  numerals::AppendTensAndUnits(slot, units == 1 && !aloneOne ? geMasculine : gender, tens, units);
}

constexpr void StandardGroupRule(TGroupSlot& slot, TGroupMagnitude magnitude, const TNoun& unit, bool hasHundreds,
                                 int tens, int units, bool highest) {
  const bool empty = !hasHundreds && tens == 0 && units == 0;
  if (magnitude == gmZloty) {
    // The currency's noun counts the whole amount and always ends the
    // integer words: "zero złotych" alone, "milion złotych" behind others.
    if (empty && highest) slot.Append(kZero.View());
    if (!empty) AppendNumeral(slot, unit.Gender, hasHundreds, tens, units, highest);
    slot.Append(unit.Forms[FormAfter(hasHundreds, tens, units, highest)].View());
    return;
  }
  // An empty higher group says nothing ("milion złotych", not "milion
  // tysięcy złotych"); a group of one says its noun alone: "tysiąc", not
  // "jeden tysiąc".
  if (empty) return;
  const TNounForm form = FormAfter(hasHundreds, tens, units, true);
  if (form != nfOne) AppendNumeral(slot, geMasculine, hasHundreds, tens, units, true);
  slot.Append(kGroupNouns[magnitude].Forms[form].View());
}

// The subunits standing alone, with their noun: "zero groszy", "jeden
// grosz", "dwadzieścia dwa grosze"; the last word without its space.
consteval TSubunitWords BuildSubunitWords(const TNoun& subunit) {
  TSubunitWords words{};
  for (int tu = 0; tu < 100; ++tu) {
    const int t = tu / 10, u = tu % 10;
    TGroupSlot& slot = words.Words[tu];
    if (tu == 0)
      slot.Append(kZero.View());
    else
      AppendNumeral(slot, subunit.Gender, false, t, u, true);
    slot.Append(subunit.Forms[FormAfter(false, t, u, true)].View());
    --slot.Length;
  }
  return words;
}

constexpr THigherGroupWords kGroups = BuildHigherGroupWords(StandardGroupRule, kCurrencies[cuPLN].Unit);

// The unit group in every currency, a table each, built from its row.
constexpr std::array<TGroupWords, std::size(kCurrencies)> kUnitGroups = []() consteval {
  std::array<TGroupWords, std::size(kCurrencies)> words{};
  for (std::size_t c = 0; c < words.size(); ++c)
    words[c] = BuildGroupWords(StandardGroupRule, gmZloty, kCurrencies[c].Unit);
  return words;
}();

constexpr std::array<TSubunitWords, std::size(kCurrencies)> kSubunits = []() consteval {
  std::array<TSubunitWords, std::size(kCurrencies)> words{};
  for (std::size_t c = 0; c < words.size(); ++c) words[c] = BuildSubunitWords(kCurrencies[c].Subunit);
  return words;
}();

}  // namespace

constinit const THigherGroupWords kStandardGroupWords = kGroups;
constinit const THigherGroupWords kStandardAsciiGroupWords = AsciiTwin(kGroups);
constinit const std::array<TGroupWords, std::size(kCurrencies)> kStandardUnitGroupWords = kUnitGroups;
constinit const std::array<TGroupWords, std::size(kCurrencies)> kStandardAsciiUnitGroupWords = AsciiTwin(kUnitGroups);
constinit const std::array<TSubunitWords, std::size(kCurrencies)> kSubunitWords = kSubunits;
constinit const std::array<TSubunitWords, std::size(kCurrencies)> kAsciiSubunitWords = AsciiTwin(kSubunits);
