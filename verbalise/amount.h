#pragma once
// Amount text <-> double with exactly two decimals, in the user's decimal separator.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/fixed_text.h"

// The longest normalised text: "-1,79769313486231571E308".
inline constexpr std::size_t kMaxNormalisedLength = 24;

struct TNormalisedAmount {
  double Value = 0.0;
  TFixedText<kMaxNormalisedLength> NormalisedText;  // "-"?, integer digits, separator, two digits
  int IntegerDigitCount = 0;                        // NormalisedText.size() - 3, a minus sign included
  TFixedText<kMaxNormalisedLength> IntegerDigits;   // the first IntegerDigitCount characters
  TFixedText<2> Grosze;                             // the last two characters
  TFixedText<6> GroszeTail;                         // Grosze + "/100"
};

// The message of every amount that is no number.
inline constexpr const char* kInvalidNumberMessage = "Nieprawidlowa liczba";
// The caption of the program's own error boxes.
inline constexpr const char* kErrorCaption = "Blad";

// Reads [blanks][sign]digits[sep digits][(E|e)[sign]digits][blanks], where only
// the space is a blank, and returns the double nearest to the exact value,
// however many digits the text has. Exponent digits stop being read once the
// exponent reaches 500; a digit left over is an error like any other.
//   ParseAmount("123,45", ',') == 123.45     ParseAmount(" ,5 ", ',') == 0.5
//   ParseAmount("1e", ',') == 1.0            ParseAmount(",", ',') == 0.0
// Throws EConvertError(kInvalidNumberMessage) for a text that is no number by
// that grammar, and for a value beyond the range of a double (1e4999).
// A value too small for a double reads as zero.
double ParseAmount(std::string_view text, char separator);

// ParseAmount without the exception: false where ParseAmount throws, and
// value is then left as it was.
//   TryParseAmount("7,5", ',', v) == true, v == 7.5
//   TryParseAmount("7.5", ',', v) == false
bool TryParseAmount(std::string_view text, char separator, double& value);

// Writes the magnitude rounded to 18 significant digits (ties to even) and then
// to whole grosze (halves away from zero), with a "-" unless that gives zero.
//   FormatAmount(0.125, ',') == "0,13"       FormatAmount(0.145, ',') == "0,14"
//   FormatAmount(-0.004, ',') == "0,00"      FormatAmount(-0.005, ',') == "-0,01"
// From 1e15 the 18 digits stand unrounded; from 1e18 the text is the exponent
// form "1E19", "1,5E20", which carries no grosze.
std::string FormatAmount(double value, char separator);

// FormatAmount, then the split of the normalised text.
TNormalisedAmount NormaliseValue(double value, char separator);

// ParseAmount, then NormaliseValue.
//   NormaliseAmount("12,345", ',') -> "12,35", 2, "12", "35", "35/100"
// Throws what ParseAmount throws.
TNormalisedAmount NormaliseAmount(std::string_view text, char separator);

// NormaliseAmount without the exception: false where it throws, and amount is
// then left as it was. A plain amount takes the short way of
// NormalisePlainAmount, everything else the exact one; both give the same.
bool TryNormaliseAmount(std::string_view text, char separator, TNormalisedAmount& amount);

// The short way, for a plain amount only: [blanks][sign]digits[sep[d[d]]][blanks]
// with at most twelve digits after any leading zeros, or the same without
// integer digits (",5"). Its grosze are then exactly the typed ones, so the
// digits go straight into the normalised text with no double in between.
// Returns false, and leaves amount alone, for every other text, a number or
// not; the separator must not be a digit, sign, E, e or blank.
//   NormalisePlainAmount(" 007,5 ", ',', a) == true, a.NormalisedText == "7,50"
//   NormalisePlainAmount("-0", ',', a) == true, a.NormalisedText == "0,00"
//   NormalisePlainAmount("0,125", ',', a) == false   (three decimals)
//   NormalisePlainAmount("1e3", ',', a) == false     (an exponent)
bool NormalisePlainAmount(std::string_view text, char separator, TNormalisedAmount& amount);

// Whether the four word groups can spell the amount out in full: not negative
// and below 10^12. Anything else would come out as the words of another amount.
bool IsWithinWordRange(const TNormalisedAmount& amount);

// "Kwota spoza zakresu 0,00 - 999999999999,99" with the given separator.
std::string OutOfRangeMessage(char separator);
