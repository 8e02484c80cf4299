#pragma once
// The one way into the core: a typed amount, or a program's double, to its
// words, with the choices of one options value. The window, numvox-words,
// the C API and through it every binding convert here and nowhere else.

#include <concepts>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "verbalise/amount.h"
#include "verbalise/choices.h"
#include "verbalise/wording.h"

enum class TConversionOutcome {
  coConverted,   // the words are there
  coInvalid,     // no number
  coOutOfRange,  // negative (unless the sign is "minus"), or 10^12 and more: normalised, but no words
};

// A conversion's outcome and amount, with its words where Destination holds
// them: as bytes in a TWording (a TConversion), or as the table slots they
// are made of in a TWordPieces, which a front end can join from texts of its
// own for each slot (the npm package does).
template <class Destination>
struct TConversionTo {
  TConversionOutcome Outcome = TConversionOutcome::coInvalid;
  TNormalisedAmount Amount;  // unless coInvalid
  Destination Wording;       // when coConverted

  std::string_view Words() const
    requires std::same_as<Destination, TWording>
  {
    return Wording.View();
  }
};

using TConversion = TConversionTo<TWording>;

// Converts the text [first, last) with no exception and no allocation:
// NormalisePlainAmount or else TryParseAmount and NormaliseValue,
// IsWithinWordRange, then the wording into conversion.Wording. Returns
// conversion.Outcome. With the separator ',':
//   "123,45"                     -> coConverted, "123,45", "sto dwadzie\x9C" "cia trzy z\xB3ote 45/100"
//   "123,45", standard, words, EUR -> "sto dwadzie\x9C" "cia trzy euro czterdzie\x9C" "ci pi\xEA\xE6 cent\xF3w"
//   "22,10", standard, CZK       -> "dwadzie\x9C" "cia dwie korony 10/100"
//   "abc"                        -> coInvalid
//   "-5", "1e12"                 -> coOutOfRange, "-5,00", "1000000000000,00"
//   "123,45" into a TWordPieces  -> three slots: "sto ", "dwadzie\x9C" "cia trzy z\xB3ote ", "45/100",
//                                   each at the same address in every conversion that uses it
// The options must be usable but for the separator: any byte serves as one
// (the window's comes from the locale), while the front ends that take one
// from outside hold it to IsSeparator through IsUsable. Destination is
// TWording or TWordPieces; a program that writes only one of them (the
// window: bytes, in the classic style, grosze as digits) carries the code
// and tables of its choices alone once its link is optimised.
template <class Destination>
TConversionOutcome ConvertAmount(const char* first, const char* last, TConversionTo<Destination>& conversion,
                                 TConversionOptions options = {});

// The same for a double, with the same rounding from it (18 significant
// digits, then whole grosze, halves away from zero): 2.675 gives 67/100, as
// the double is 2.67499999999999982... A NaN or an infinity is coInvalid, as
// a text beyond a double is.
template <class Destination>
TConversionOutcome ConvertValue(double value, TConversionTo<Destination>& conversion, TConversionOptions options = {});

// The messages of refused amounts, ASCII, by outcome; ',' stands for the
// separator. With the sign "minus" the range is the one below.
inline constexpr std::string_view kRefusalMessages[] = {
    "",
    "Nieprawidlowa liczba",
    "Kwota spoza zakresu 0,00 - 999999999999,99",
};
inline constexpr std::string_view kSignedRangeMessage = "Kwota spoza zakresu -999999999999,99 - 999999999999,99";
inline constexpr std::size_t kMaxRefusalMessageLength = 56;

// The message of a refused amount in the given separator and sign:
//   coInvalid, ','           -> "Nieprawidlowa liczba"
//   coOutOfRange, '.'        -> "Kwota spoza zakresu 0.00 - 999999999999.99"
//   coOutOfRange, ',', minus -> "Kwota spoza zakresu -999999999999,99 - 999999999999,99"
//   coConverted              -> ""
constexpr TFixedText<kMaxRefusalMessageLength> RefusalMessage(TConversionOutcome outcome, char separator,
                                                              TSign sign = snRefuse) {
  const std::string_view pattern = outcome == TConversionOutcome::coOutOfRange && sign == snMinus
                                       ? kSignedRangeMessage
                                       : kRefusalMessages[static_cast<std::size_t>(outcome)];
  char text[kMaxRefusalMessageLength] = {};
  for (std::size_t i = 0; i < pattern.size(); ++i) text[i] = pattern[i] == ',' ? separator : pattern[i];
  return TFixedText<kMaxRefusalMessageLength>(std::string_view(text, pattern.size()));
}
