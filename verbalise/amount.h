#pragma once
// Amount text <-> double with exactly two decimals, in the user's decimal separator.

#include <cstddef>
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

// The one rule for a decimal separator taken from outside (an option, an
// argument): one printable ASCII character that means nothing else in an
// amount, so not a digit, a sign, E, e or the space.
//   IsSeparator(',') == true    IsSeparator('.') == true    IsSeparator('e') == false
constexpr bool IsSeparator(char c) {
  if (c <= ' ' || c >= 0x7F || (c >= '0' && c <= '9')) return false;
  return c != '+' && c != '-' && c != 'E' && c != 'e';
}

// The only blank an amount may have around it.
//   IsBlank(' ') == true    IsBlank('\t') == false
constexpr bool IsBlank(char c) { return c == ' '; }

// Reads [blanks][sign]digits[sep digits][(E|e)[sign]digits][blanks], where only
// the space is a blank, and sets value to the double nearest to the exact
// value, however many digits the text has. The mantissa needs a digit or the
// separator, so a lone separator is zero; the exponent's digits may be absent
// (then 0), and stop being read once the exponent reaches 500, so a digit
// left over is an error like any other. A value too small for a double reads
// as zero. False, and value left as it was, for a text that is no number by
// that grammar, and for a value beyond the range of a double (1e4999).
//   TryParseAmount("123,45", ',', v) == true, v == 123.45
//   TryParseAmount(" ,5 ", ',', v): 0.5        TryParseAmount(",", ',', v): 0.0
//   TryParseAmount("1e", ',', v): 1.0          TryParseAmount("7.5", ',', v) == false
bool TryParseAmount(std::string_view text, char separator, double& value);

// Sets amount to a finite value, its normalised text and that text's parts.
// The text is the magnitude rounded to 18 significant digits (ties to even)
// and then to whole grosze (halves away from zero), with a "-" unless that
// gives zero:
//   0.125 -> "0,13"       0.145 -> "0,14" (the double is 0.14499999999999999...)
//   -0.004 -> "0,00"      -0.005 -> "-0,01"
// From 1e15 the 18 digits stand unrounded; from 1e18 the text is the exponent
// form "1E19", "1,5E20", which carries no grosze.
void NormaliseValue(double value, char separator, TNormalisedAmount& amount);

// The short way to what TryParseAmount and then NormaliseValue give (the
// exact way), for a plain amount only: [blanks][sign]digits[sep[d[d]]][blanks]
// with at most twelve digits after any leading zeros, or the same without
// integer digits (",5"). Its grosze are then exactly the typed ones, so the
// digits go straight into the normalised text with no double in between.
// Returns false, and leaves amount alone, for every other text, a number or
// not, and for a separator IsSeparator refuses.
//   NormalisePlainAmount(" 007,5 ", ',', a) == true, a.NormalisedText == "7,50"
//   NormalisePlainAmount("-0", ',', a) == true, a.NormalisedText == "0,00"
//   NormalisePlainAmount("0,125", ',', a) == false   (three decimals)
//   NormalisePlainAmount("1e3", ',', a) == false     (an exponent)
bool NormalisePlainAmount(std::string_view text, char separator, TNormalisedAmount& amount);

// Whether the four word groups can spell the amount out in full: not negative
// and below 10^12. Anything else would come out as the words of another amount.
bool IsWithinWordRange(const TNormalisedAmount& amount);

// The same for an amount with a minus sign: negative and above -10^12, the
// range the sign "minus" spells out.
bool IsWithinSignedWordRange(const TNormalisedAmount& amount);
