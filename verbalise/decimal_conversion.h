#pragma once
// Exact conversions between decimal text and double, in integer arithmetic
// only: the results do not depend on the floating-point unit (x87 extended
// precision included) nor on the C or C++ runtime. They stand in for the
// scientific forms of std::from_chars and std::to_chars, whose library code
// is several times the size of the whole program.

#include <charconv>

namespace decimal {

// Reads [-]digits[.digits](e|E)[+|-]digits, at least one mantissa digit and
// one exponent digit, and stores the double nearest to its exact value (ties
// to even), however many digits it has:
//   "12345e-2" -> 123.45                 "9007199254740993e0" -> 9007199254740992 (tie, even)
//   "4.9406564584124654e-324" -> the smallest subnormal
// The result's ptr is the end of what was read. Failures, with the value
// left as it was:
//   invalid_argument (ptr == first): no such text at first ("e5", "1.5", "inf");
//   result_out_of_range: a nonzero value that rounds to zero or beyond the
//   largest double ("2e-324", "1.7976931348623159e308").
std::from_chars_result FromChars(const char* first, const char* last, double& value);

// Writes a finite value as std::to_chars(first, last, value,
// std::chars_format::scientific, precision) does: precision + 1 significant
// digits rounded from the exact value (ties to even), the exponent signed and
// at least two digits long. precision runs from 0 to 17.
//   (123.45, 17) -> "1.23450000000000003e+02"     (0.125, 1) -> "1.2e-01" (tie, even)
//   (-5e-324, 2) -> "-4.94e-324"                   (0.0, 3) -> "0.000e+00"
// Fails with value_too_large, ptr == last, when the text does not fit.
std::to_chars_result ToChars(char* first, char* last, double value, int precision);

}  // namespace decimal
