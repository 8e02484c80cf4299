#pragma once
// The wording of an amount in each style, and the whole conversion of a typed
// amount into words, Windows-1250.

#include <cstddef>
#include <string_view>

#include "verbalise/amount.h"
#include "verbalise/group_words.h"

// The window shows only the classic wording, with the grosze as digits; the
// tool offers the others.
enum TWordingStyle {
  wsClassic,   // "jeden złotych", "sto jeden tysiąc", "złotych" for zero, as the window always wrote it
  wsStandard,  // grammatical: "jeden złoty", "sto jeden tysięcy", "tysiąc", "zero złotych"
};
enum TGroszeForm {
  gfDigits,  // "45/100"
  gfWords,   // "czterdzieści pięć groszy", "jeden grosz", "zero groszy"
};

// The grosze in words by tens * 10 + units, the last word without its space.
struct TGroszeWords {
  TGroupSlot Words[100];
};

extern const TGroupWords kClassicGroupWords;
extern const TGroupWords kStandardGroupWords;
extern const TGroszeWords kGroszeWords;  // the same in both styles

struct TWordingStyleEntry {
  TWordingStyle Style;
  const char* Name;     // as the tool's --style takes it
  const char* Summary;  // for the tool's help
  const TGroupWords& Groups;
  const TGroszeWords& Grosze;
};

// A new style is an enum value and a row here, and its rule in a file of its
// own that builds its TGroupWords.
inline constexpr TWordingStyleEntry kWordingStyles[] = {
    {wsClassic, "classic", "as in the Numvox window", kClassicGroupWords, kGroszeWords},
    {wsStandard, "standard", "grammatical", kStandardGroupWords, kGroszeWords},
};
inline constexpr bool kStylesInOrder = [] {
  for (std::size_t i = 0; i < std::size(kWordingStyles); ++i)
    if (kWordingStyles[i].Style != static_cast<TWordingStyle>(i)) return false;
  return true;
}();
static_assert(kStylesInOrder, "kWordingStyles is indexed by TWordingStyle");

// Four groups of a hundreds word and the rest, then the grosze: a bound on
// every wording, whatever the tables hold.
inline constexpr std::size_t kMaxWordingLength =
    4 * (sizeof(THundredsSlot) - 1 + sizeof(TGroupSlot) - 1) + sizeof(TGroupSlot) - 1;

// One wording, held in place.
struct TWording {
  char Text[kMaxWordingLength + sizeof(TGroupSlot)];  // room for the last slot's padding
  std::size_t Length = 0;

  std::string_view View() const { return {Text, Length}; }
};

// The words of the integer part, highest group first, then the grosze: as the
// tail "NN/100" or in words agreeing with their number. For an amount that
// IsWithinWordRange accepts; for 1,01:
//   wsClassic,  gfDigits  "jeden z\xB3otych 01/100"
//   wsStandard, gfDigits  "jeden z\xB3oty 01/100"
//   wsStandard, gfWords   "jeden z\xB3oty jeden grosz"
// The grosze in words agree grammatically in both styles: wsClassic, gfWords
// gives "jeden z\xB3otych jeden grosz".
// Throws EConvertError "'-' is not a valid integer value" for a group that
// holds the minus sign of a negative amount.
TWording ComposeWording(const TNormalisedAmount& amount, TWordingStyle style = wsClassic,
                        TGroszeForm grosze = gfDigits);

enum class TConversionOutcome {
  coConverted,   // the words are there
  coInvalid,     // no number
  coOutOfRange,  // negative, or 10^12 and more: normalised, but no words
};

// A typed amount to words, refusals included, with no exception and no
// allocation: TryNormaliseAmount, IsWithinWordRange, then the wording. amount
// is set unless the text is no number, wording only when converted.
//   "123,45" -> coConverted, "123,45", "sto dwadzie\x9C" "cia trzy z\xB3ote 45/100"
//   "abc"    -> coInvalid
//   "-5"     -> coOutOfRange, "-5,00"
TConversionOutcome ConvertAmount(std::string_view text, char separator, TWordingStyle style, TGroszeForm grosze,
                                 TNormalisedAmount& amount, TWording& wording);
