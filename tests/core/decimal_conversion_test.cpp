#include "verbalise/decimal_conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "exact_decimal.h"

namespace {

std::string Bits(double value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return text;
}

// factor * 2^-1075, in full, as an integer mantissa and an exponent: odd
// factors give the halfway points between neighbouring subnormals.
std::string HalvesOfTheSmallestSubnormal(int factor, const char* beyond = "") {
  const oracle::TDecimal smallest = oracle::ExactDecimal(std::numeric_limits<double>::denorm_min());
  // 0.digits * 10^point * factor / 2 == digits * (5 * factor) * 10^(point - digits - 1)
  std::string digits;
  int carry = 0;
  for (auto it = smallest.Digits.rbegin(); it != smallest.Digits.rend(); ++it) {
    const int product = (*it - '0') * 5 * factor + carry;
    digits.insert(digits.begin(), static_cast<char>('0' + product % 10));
    carry = product / 10;
  }
  for (; carry; carry /= 10) digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
  const int exponent = smallest.PointPosition - static_cast<int>(smallest.Digits.size()) - 1;
  return digits + beyond + "e" + std::to_string(exponent - static_cast<int>(std::strlen(beyond)));
}

// 2^53 + 1, the first integer halfway between two doubles, and 780 zeros:
// the digits kept from a mantissa end inside the zeros.
std::string TieAt2To53(const char* tail) { return "9007199254740993." + std::string(780, '0') + tail + "e0"; }

struct TParseCase {
  std::string text;
  double value;
};

const TParseCase kParseCases[] = {
    // Plain and scaled
    {"12345e-2", 123.45},
    {"1e0", 1.0},
    {"-0.5e1", -5.0},
    {".5e1", 5.0},
    {"1.e3", 1000.0},
    {"0001.2500E+000", 1.25},
    {"123456789012345678901234567890e-10", 12345678901234567890.1234567890},
    {"1e23", 1e23},  // lies close to a halfway point
    {"8.98846567431158e307", 8.98846567431158e307},
    // Ties go to the even neighbour; anything past a tie decides it
    {"9007199254740993e0", 9007199254740992.0},
    {"9007199254740995e0", 9007199254740996.0},
    {"9007199254740993000000000000000000001e-21", 9007199254740994.0},
    {TieAt2To53(""), 9007199254740992.0},
    {TieAt2To53("1"), 9007199254740994.0},  // the cut-off 1 still counts
    {"0.125e0", 0.125},
    // Around the smallest normal and into the subnormals
    {"2.2250738585072011e-308", 2.2250738585072011e-308},
    {"2.2250738585072012e-308", 2.2250738585072014e-308},
    {"2.2250738585072009e-308", 2.2250738585072009e-308},
    {"4.9406564584124654e-324", 4.9406564584124654e-324},
    {"2.4703282292062328e-324", 4.9406564584124654e-324},  // just above half the smallest subnormal
    {HalvesOfTheSmallestSubnormal(1, "1"), 4.9406564584124654e-324},
    {HalvesOfTheSmallestSubnormal(3), 9.8813129168249309e-324},  // ties between subnormals: even
    {HalvesOfTheSmallestSubnormal(5), 9.8813129168249309e-324},
    {HalvesOfTheSmallestSubnormal(7), 1.9762625833649862e-323},
    // The largest double, and just below halfway beyond it
    {"1.7976931348623157e308", 1.7976931348623157e308},
    {"1.7976931348623158e308", 1.7976931348623157e308},
};

TEST(FromChars, NearestDouble) {
  for (const auto& c : kParseCases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    double value = 0.0;
    const auto result = decimal::FromChars(c.text.data(), c.text.data() + c.text.size(), value);
    EXPECT_EQ(result.ec, std::errc());
    EXPECT_EQ(result.ptr, c.text.data() + c.text.size());
    EXPECT_EQ(Bits(value), Bits(c.value));
  }
}

TEST(FromChars, ZeroKeepsItsSign) {
  double value = 1.0;
  const std::string zero = "0.000e999", negativeZero = "-00e-999";
  decimal::FromChars(zero.data(), zero.data() + zero.size(), value);
  EXPECT_EQ(Bits(value), Bits(0.0));
  decimal::FromChars(negativeZero.data(), negativeZero.data() + negativeZero.size(), value);
  EXPECT_EQ(Bits(value), Bits(-0.0));
}

TEST(FromChars, OutOfRangeLeavesTheValue) {
  const std::string texts[] = {
      "1.7976931348623159e308",  // rounds to infinity
      "1e309", "-1e400", "1e99999999999",
      "2e-324", "1e-400", "-1e-99999999999",
      HalvesOfTheSmallestSubnormal(1),  // a tie between zero and the smallest subnormal
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    double value = 42.0;
    const auto result = decimal::FromChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc::result_out_of_range);
    EXPECT_EQ(result.ptr, text.data() + text.size());
    EXPECT_EQ(value, 42.0);
  }
}

TEST(FromChars, StopsAtTheEndOfTheNumber) {
  struct TCase {
    const char* text;
    int read;
  } const cases[] = {{"1e5x", 3}, {"1e5e5", 3}, {"1.5e-2.5", 6}, {"-7E+0 ", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double value = 0.0;
    const auto result = decimal::FromChars(c.text, c.text + std::strlen(c.text), value);
    EXPECT_EQ(result.ec, std::errc());
    EXPECT_EQ(result.ptr - c.text, c.read);
  }
}

TEST(FromChars, RejectsWhatIsNotScientific) {
  const char* const texts[] = {"", "-", "e5", ".e5", "-.e5", "1.5", "15", "1e", "1e+", "1e-x",
                               "+1e5", "--1e5", " 1e5", "1,5e5", "inf", "nan", "0x1p3"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    double value = 42.0;
    const auto result = decimal::FromChars(text, text + std::strlen(text), value);
    EXPECT_EQ(result.ec, std::errc::invalid_argument);
    EXPECT_EQ(result.ptr, text);
    EXPECT_EQ(value, 42.0);
  }
}

// glibc's and MinGW's strtod round correctly for any length: an independent parse.
TEST(FromChars, MatchesStrtodForRandomTexts) {
  std::mt19937_64 random(17);
  auto digits = [&](int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
    return s;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string text = std::to_string(1 + random() % 9);
    text.append(digits(random() % 20)).append(".").append(digits(random() % 30));
    text.append("e").append(std::to_string(static_cast<int>(random() % 660) - 340));
    SCOPED_TRACE(text);
    double value = 0.0;
    const auto result = decimal::FromChars(text.data(), text.data() + text.size(), value);
    const double reference = std::strtod(text.c_str(), nullptr);
    if (reference == 0.0 || std::isinf(reference)) {
      EXPECT_EQ(result.ec, std::errc::result_out_of_range);
    } else {
      EXPECT_EQ(result.ec, std::errc());
      EXPECT_EQ(Bits(value), Bits(reference));
    }
  }
}

struct TFormatCase {
  double value;
  int precision;
  const char* text;
};

const TFormatCase kFormatCases[] = {
    {123.45, 17, "1.23450000000000003e+02"},  // 123.4500000000000028421709...
    {0.145, 17, "1.44999999999999990e-01"},  // 0.14499999999999999000799...
    {1.0, 17, "1.00000000000000000e+00"},
    {1e15, 17, "1.00000000000000000e+15"},
    {1e23, 17, "9.99999999999999916e+22"},
    {9007199254740993.0, 17, "9.00719925474099200e+15"},
    // Ties between the digits kept: even
    {0.125, 1, "1.2e-01"},
    {0.375, 1, "3.8e-01"},
    {8.5, 0, "8e+00"},
    {9.5, 0, "1e+01"},  // and the carry moves the exponent
    {99.5, 1, "1.0e+02"},
    {0.95, 0, "9e-01"},  // 0.9499999999999999555...
    {105.5, 1, "1.1e+02"},  // no tie: a 5 follows the 5
    {1005.5, 2, "1.01e+03"},
    // Zero, signs, exponents of three digits, the ends of the range
    {0.0, 3, "0.000e+00"},
    {-0.0, 0, "-0e+00"},
    {-2.5, 2, "-2.50e+00"},
    {1e100, 3, "1.000e+100"},
    {1e-5, 2, "1.00e-05"},
    {1.7976931348623157e308, 17, "1.79769313486231571e+308"},
    {-4.9406564584124654e-324, 2, "-4.94e-324"},
    {2.2250738585072014e-308, 16, "2.2250738585072014e-308"},
};

TEST(ToChars, Table) {
  for (const auto& c : kFormatCases) {
    SCOPED_TRACE(c.text);
    char text[40];
    const auto result = decimal::ToChars(text, text + sizeof text, c.value, c.precision);
    EXPECT_EQ(result.ec, std::errc());
    EXPECT_EQ(std::string(text, result.ptr), c.text);
  }
}

TEST(ToChars, FailsWhenTheTextDoesNotFit) {
  char text[24];
  auto result = decimal::ToChars(text, text + 22, 123.45, 17);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
  EXPECT_EQ(result.ptr, text + 22);
  result = decimal::ToChars(text, text + 23, 123.45, 17);
  EXPECT_EQ(result.ec, std::errc());
  EXPECT_EQ(result.ptr, text + 23);
}

// The exact decimal value rounded on its digit string, ties to even.
std::string ScientificOracle(const oracle::TDecimal& exact, bool negative, int precision) {
  const std::size_t wanted = static_cast<std::size_t>(precision) + 1;
  std::string digits = exact.Digits.substr(0, wanted);
  int exponent = exact.PointPosition - 1;
  if (exact.Digits.empty()) exponent = 0;
  if (exact.Digits.size() > wanted) {
    const std::string rest = exact.Digits.substr(wanted);
    const bool tie = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    const bool up = rest[0] > '5' || (rest[0] == '5' && (!tie || (digits.back() - '0') % 2 == 1));
    if (up && oracle::Increment(digits)) {
      digits.pop_back();
      ++exponent;
    }
  }
  digits.resize(wanted, '0');
  std::string text = negative ? "-" : "";
  text += digits[0];
  if (wanted > 1) text.append(".").append(digits, 1);
  const int magnitude = std::abs(exponent);
  text += exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

// Doubles from every binade, subnormals included, against the exact
// expansion, and 17 significant digits read back to the same double.
TEST(ToChars, MatchesExactDecimalOracleAndReadsBack) {
  std::mt19937_64 random(23);
  for (int i = 0; i < 4000; ++i) {
    std::uint64_t bits = random();
    if ((bits >> 52 & 2047) == 2047) bits &= ~(std::uint64_t{1} << 62);  // finite only
    const double value = std::bit_cast<double>(bits);
    SCOPED_TRACE(Bits(value));
    const oracle::TDecimal exact = oracle::ExactDecimal(value);
    for (int precision : {0, 1, 5, 15, 16, 17}) {
      char text[40];
      const auto result = decimal::ToChars(text, text + sizeof text, value, precision);
      ASSERT_EQ(result.ec, std::errc());
      EXPECT_EQ(std::string(text, result.ptr), ScientificOracle(exact, std::signbit(value), precision)) << "precision " << precision;
      if (precision == 16 && value != 0.0) {
        double back = 0.0;
        EXPECT_EQ(decimal::FromChars(text, result.ptr, back).ec, std::errc());
        EXPECT_EQ(Bits(back), Bits(value));
      }
    }
  }
}

}  // namespace
