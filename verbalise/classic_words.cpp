// The classic wording, the window's: the standard words under the rule the
// window has always written by, odd forms and all ("jeden złotych", "sto
// jeden tysiąc", "złotych" alone for zero).

#include "verbalise/wording.h"

namespace {

// Whether an all-zero group says nothing: thousands and millions vanish inside
// a larger amount (1 000 000 is not "jeden milion tysięcy"); the zloty and
// billions groups always name their noun.
constexpr bool IsSilentZeroGroup(TGroupMagnitude magnitude, bool highest) {
  return !highest && (magnitude == gmThousands || magnitude == gmMillions);
}

// The numeral, masculine, then the noun. The noun's form reads the last two
// digits alone, so 101 thousand stays "sto jeden tysiąc", and the zloty has no
// singular: "jeden złotych". The style writes the zloty alone.
constexpr void ClassicGroupRule(TGroupSlot& slot, TGroupMagnitude magnitude, const TNoun& unit, bool hasHundreds,
                                int tens, int units, bool highest) {
  if (!hasHundreds && tens == 0 && units == 0 && IsSilentZeroGroup(magnitude, highest)) return;
  numerals::AppendTensAndUnits(slot, geMasculine, tens, units);
  const TNoun& noun = magnitude == gmZloty ? unit : kGroupNouns[magnitude];
  slot.Append(noun.Forms[numerals::FormAfter(false, tens, units, magnitude != gmZloty)].View());
}

}  // namespace

constinit const THigherGroupWords kClassicGroupWords = BuildHigherGroupWords(ClassicGroupRule, kCurrencies[cuPLN].Unit);
constinit const TGroupWords kClassicUnitGroupWords[1] = {
    BuildGroupWords(ClassicGroupRule, gmZloty, kCurrencies[cuPLN].Unit)};
