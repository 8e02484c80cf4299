#pragma once
// Test oracle: a double's exact decimal value, and rounding done on digit
// strings, with nothing shared with the code under test.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace oracle {

// The exact decimal value of |value| as digits and the position of the point:
// |value| = 0.digits * 10^pointPosition, digits without leading zeros.
struct TDecimal {
  std::string Digits;
  int PointPosition = 0;
};

inline TDecimal ExactDecimal(double value) {
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);  // value = fraction * 2^exponent
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  // Big integer in base 1e9, least significant limb first.
  std::vector<std::uint32_t> limbs;
  for (std::uint64_t m = mantissa; m; m /= 1000000000) limbs.push_back(static_cast<std::uint32_t>(m % 1000000000));
  auto multiply = [&](std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % 1000000000);
      carry = product / 1000000000;
    }
    while (carry) {
      limbs.push_back(static_cast<std::uint32_t>(carry % 1000000000));
      carry /= 1000000000;
    }
  };
  // m * 2^e = m * 5^-e / 10^-e for negative e.
  int decimalShift = 0;
  if (exponent >= 0) {
    for (int i = 0; i < exponent; ++i) multiply(2);
  } else {
    for (int i = 0; i < -exponent; ++i) multiply(5);
    decimalShift = -exponent;
  }
  std::string digits;
  for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
    std::string part = std::to_string(*it);
    if (it != limbs.rbegin()) part.insert(0, 9 - part.size(), '0');
    digits += part;
  }
  TDecimal d;
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) return d;
  digits.erase(0, firstNonZero);
  d.PointPosition = static_cast<int>(digits.size()) - decimalShift;
  const std::size_t lastNonZero = digits.find_last_not_of('0');
  digits.erase(lastNonZero + 1);
  d.Digits = digits;
  return d;
}

// Adds one in the last place of a digit string; returns true on a carry out.
inline bool Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

// Two-decimal text: 18 significant digits ties to even, then grosze with
// halves away from zero. Only for magnitudes below 1e15.
inline std::string TwoDecimals(double value, char separator) {
  TDecimal d = ExactDecimal(value);
  if (d.Digits.empty()) return std::string("0") + separator + "00";
  if (d.Digits.size() > 18) {
    const std::string rest = d.Digits.substr(18);
    std::string kept = d.Digits.substr(0, 18);
    const bool tie = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    const bool up = rest[0] > '5' || (rest[0] == '5' && (!tie || (kept.back() - '0') % 2 == 1));
    if (up && Increment(kept)) {
      kept.pop_back();
      ++d.PointPosition;
    }
    d.Digits = kept;
  }
  // Fixed point with the point before the last two digits of "hundredths".
  std::string hundredths;  // |value| * 100, integer part, then one more digit
  const int integerDigits = d.PointPosition + 2;
  std::string all = d.Digits;
  if (integerDigits <= 0) {
    hundredths = "0";
    all = std::string(static_cast<std::size_t>(-integerDigits), '0') + all;
    const char next = all[0];
    if (next >= '5') hundredths = "1";
  } else {
    if (static_cast<int>(all.size()) < integerDigits + 1) all.append(integerDigits + 1 - all.size(), '0');
    hundredths = all.substr(0, static_cast<std::size_t>(integerDigits));
    if (all[static_cast<std::size_t>(integerDigits)] >= '5') Increment(hundredths);
  }
  while (hundredths.size() < 3) hundredths.insert(hundredths.begin(), '0');
  const std::size_t firstNonZero = hundredths.find_first_not_of('0');
  const bool zero = firstNonZero == std::string::npos;
  std::string integer = hundredths.substr(0, hundredths.size() - 2);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  return (std::signbit(value) && !zero ? "-" : "") + integer + separator + hundredths.substr(hundredths.size() - 2);
}

}  // namespace oracle
