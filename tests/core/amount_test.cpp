#include "verbalise/amount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "exact_decimal.h"
#include "tests/core/exact_way.h"
#include "verbalise/conversion.h"

namespace {

// The exact way, for a text the test holds to be a number.
TNormalisedAmount NormaliseAmount(std::string_view text, char separator) {
  TNormalisedAmount amount;
  EXPECT_TRUE(ExactWay(text, separator, amount)) << "no number: " << text;
  return amount;
}

// The same for its double alone.
double ParseAmount(std::string_view text, char separator) {
  double value = 0.0;
  EXPECT_TRUE(TryParseAmount(text, separator, value)) << "no number: " << text;
  return value;
}

// A refused text leaves the value as it was.
bool Refused(std::string_view text, char separator) {
  double value = 42.0;
  return !TryParseAmount(text, separator, value) && value == 42.0;
}

// The normalised text of a finite value.
std::string FormatAmount(double value, char separator) {
  TNormalisedAmount amount;
  NormaliseValue(value, separator, amount);
  return amount.NormalisedText.Str();
}

struct NormaliseCase {
  const char* text;
  const char* normalised;
  int integerDigitCount;
  const char* integerDigits;
  const char* grosze;
};

const NormaliseCase kNormaliseCases[] = {
    // Plain amounts
    {"123,45", "123,45", 3, "123", "45"},
    {"123,4", "123,40", 3, "123", "40"},
    {"7", "7,00", 1, "7", "00"},
    {"0", "0,00", 1, "0", "00"},
    {"0,5", "0,50", 1, "0", "50"},
    {",5", "0,50", 1, "0", "50"},
    {",", "0,00", 1, "0", "00"},  // the separator alone reads as zero
    {"  7 ", "7,00", 1, "7", "00"},
    {"+7", "7,00", 1, "7", "00"},
    {"007", "7,00", 1, "7", "00"},
    {"7,", "7,00", 1, "7", "00"},
    // Exponents
    {"1e3", "1000,00", 4, "1000", "00"},
    {"1,2e2", "120,00", 3, "120", "00"},
    {"1e-2", "0,01", 1, "0", "01"},
    {"1e", "1,00", 1, "1", "00"},  // no exponent digits: exponent 0
    {"1E+", "1,00", 1, "1", "00"},
    {",e5", "0,00", 1, "0", "00"},
    {"0e999", "0,00", 1, "0", "00"},  // reading stops at 999 >= 500, all digits used
    {"1e-500", "0,00", 1, "0", "00"},  // too small for a double: zero
    {"1e000000000000000000002", "100,00", 3, "100", "00"},
    // Rounding: the double decides a typed half
    {"12,345", "12,35", 2, "12", "35"},  // 12.3450000000000006394884621840901672840118408203125
    {"0,125", "0,13", 1, "0", "13"},     // exactly halfway: away from zero
    {"0,625", "0,63", 1, "0", "63"},
    {"0,145", "0,14", 1, "0", "14"},     // 0.1449999999999999955591079014993738383054733276367187500
    {"1,005", "1,00", 1, "1", "00"},
    {"2,675", "2,67", 1, "2", "67"},
    {"0,004", "0,00", 1, "0", "00"},
    {"0,005", "0,01", 1, "0", "01"},
    {"0,995", "0,99", 1, "0", "99"},
    {"9,995", "9,99", 1, "9", "99"},
    {"99,995", "100,00", 3, "100", "00"},  // 99.9950000000000045474735088646411895751953125
    // Signs
    {"-0,004", "0,00", 1, "0", "00"},  // rounds to zero: no sign
    {"-0,005", "-0,01", 2, "-0", "01"},
    {"-123,45", "-123,45", 4, "-123", "45"},
    {"-0", "0,00", 1, "0", "00"},
    // The top of the range
    {"999999999999,99", "999999999999,99", 12, "999999999999", "99"},
    {"999999999999,995", "999999999999,99", 12, "999999999999", "99"},
    {"999999999999,996", "1000000000000,00", 13, "1000000000000", "00"},
    // Long mantissas
    {"0,12500000000000000000000000000000000000000000000000000000000000000000000000001", "0,13", 1, "0", "13"},
    {"000000000000000000000000000000000000000000000000000000000000000000000000000001,5", "1,50", 1, "1", "50"},
};

TEST(NormaliseAmount, Table) {
  for (const auto& c : kNormaliseCases) {
    SCOPED_TRACE(c.text);
    const TNormalisedAmount a = NormaliseAmount(c.text, ',');
    EXPECT_EQ(a.NormalisedText, c.normalised);
    EXPECT_EQ(a.IntegerDigitCount, c.integerDigitCount);
    EXPECT_EQ(a.IntegerDigits, c.integerDigits);
    EXPECT_EQ(a.Grosze, c.grosze);
    EXPECT_EQ(a.GroszeTail, std::string(c.grosze) + "/100");
  }
}

TEST(NormaliseAmount, PointSeparator) {
  EXPECT_EQ(NormaliseAmount("1.5", '.').NormalisedText, "1.50");
  EXPECT_EQ(NormaliseAmount(".05", '.').Grosze, "05");
  EXPECT_TRUE(Refused("123,45", '.'));
}

TEST(NormaliseAmount, IsIdempotent) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::uniform_real_distribution<double>(0, 1e12)(random);
    const std::string once = FormatAmount(value, ',');
    SCOPED_TRACE(once);
    EXPECT_EQ(NormaliseAmount(once, ',').NormalisedText, once);
  }
}

const std::string kInvalidTexts[] = {
    "",        "   ",     "-",    "+",      "1.5",  // another locale's separator
    "1 000",   "12,3,4",  "5 zł", "e5",     "\t7",   // a tab is no blank
    "7\t",     "1e4999",  "1e0500",  "1e5000",                // an exponent digit left unread
    "1e309",   "-1e309",  "1ee5", "1e5e",   "--1",   "+-1", "1-", "0x10", "1\xA0", "\xA0" "1",
    "12a",     "1,2,",    ",,",   "1e-5-",  std::string(1000, '9'),  // beyond a double
};

TEST(ParseAmount, RejectsWhatIsNoNumber) {
  for (const std::string& text : kInvalidTexts) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    EXPECT_TRUE(Refused(text, ','));
  }
  EXPECT_TRUE(Refused(std::string("1\0", 2), ','));
}

TEST(ParseAmount, LargestAndSmallestDoubles) {
  EXPECT_EQ(ParseAmount("1,7976931348623157e308", ','), 1.7976931348623157e308);
  EXPECT_TRUE(Refused("1,7976931348623159e308", ','));  // rounds to infinity
  EXPECT_EQ(ParseAmount("4,9406564584124654e-324", ','), 4.9406564584124654e-324);
  EXPECT_EQ(ParseAmount("2e-324", ','), 0.0);
}

// glibc's strtod rounds correctly for any length: an independent parse.
double ReferenceParse(std::string text, char separator) {
  for (char& c : text)
    if (c == separator) c = '.';
  return std::strtod(text.c_str(), nullptr);
}

TEST(ParseAmount, NearestDoubleForRandomTexts) {
  std::mt19937_64 random(11);
  auto digits = [&](int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
    return s;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string text = digits(1 + random() % 13) + "," + digits(random() % 25);
    if (random() % 3 == 0) {
      text += 'e';
      text += std::to_string(static_cast<int>(random() % 60) - 30);
    }
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseAmount(text, ','), ReferenceParse(text, ','));
  }
}

// Halfway points between neighbouring doubles, nudged by one unit far beyond
// the 768 digits that decide a rounding: only exact arithmetic gets them right.
TEST(ParseAmount, HalfwayPointsWithVeryLongMantissas) {
  std::mt19937_64 random(3);
  for (int i = 0; i < 300; ++i) {
    const double low = std::uniform_real_distribution<double>(1e-3, 1e12)(random);
    const double high = std::nextafter(low, 2e12);
    // The midpoint is (low + high) / 2 = low + half an ulp; its decimal
    // expansion is exact and ends in a 5.
    oracle::TDecimal lo = oracle::ExactDecimal(low);
    const oracle::TDecimal half = oracle::ExactDecimal((high - low) / 2);
    // Align and add lo + half as digit strings with a common point.
    const int point = lo.PointPosition;
    auto digitAt = [](const oracle::TDecimal& d, int position) {  // position 1 = first after the point
      const int index = position - 1 + d.PointPosition;
      return index >= 0 && index < static_cast<int>(d.Digits.size()) ? d.Digits[index] - '0' : 0;
    };
    const int last = std::max(static_cast<int>(half.Digits.size()) - half.PointPosition,
                              static_cast<int>(lo.Digits.size()) - lo.PointPosition);
    std::string sum;
    int carry = 0;
    for (int p = last; p > -point; --p) {
      const int d = digitAt(lo, p) + digitAt(half, p) + carry;
      sum.insert(sum.begin(), static_cast<char>('0' + d % 10));
      carry = d / 10;
    }
    ASSERT_EQ(carry, 0);
    const std::string integer = sum.substr(0, static_cast<std::size_t>(point));
    const std::string fraction = sum.substr(static_cast<std::size_t>(point));
    const std::string midpoint = integer + "," + fraction;
    const bool lowIsEven = (static_cast<std::uint64_t>(std::ldexp(std::frexp(low, &carry), 53)) & 1) == 0;
    SCOPED_TRACE(midpoint.substr(0, 40));
    EXPECT_EQ(ParseAmount(midpoint, ','), lowIsEven ? low : high) << "ties to even";
    EXPECT_EQ(ParseAmount(midpoint + std::string(2000, '0') + "1", ','), high);
    EXPECT_EQ(ParseAmount(integer + "," + fraction.substr(0, fraction.size() - 1) + "4" + std::string(2000, '9'), ','),
              low);
  }
}

TEST(FormatAmount, ZeroAndExponentForms) {
  EXPECT_EQ(FormatAmount(0.0, ','), "0,00");
  EXPECT_EQ(FormatAmount(-0.0, ','), "0,00");
  EXPECT_EQ(FormatAmount(1e15, ','), "1000000000000000,00");
  EXPECT_EQ(FormatAmount(1234567890123456.7, ','), "1234567890123456,75");  // 18 digits stand unrounded
  EXPECT_EQ(FormatAmount(1e17, ','), "100000000000000000,00");
  EXPECT_EQ(FormatAmount(1e18, ','), "1E18");
  EXPECT_EQ(FormatAmount(1e19, ','), "1E19");
  EXPECT_EQ(FormatAmount(-1.5e20, '.'), "-1.5E20");
  EXPECT_EQ(FormatAmount(1.7976931348623157e308, ','), "1,79769313486231571E308");
  EXPECT_EQ(FormatAmount(5e-324, ','), "0,00");
}

// The 18-digit stage comes first, so a double just below a half grosz whose
// 18 leading digits round up to the half goes up.
TEST(FormatAmount, EighteenDigitStageDecidesNearHalves) {
  const double justBelow = std::nextafter(123456789012.345, 0.0);
  const oracle::TDecimal exact = oracle::ExactDecimal(justBelow);
  SCOPED_TRACE(exact.Digits);
  EXPECT_EQ(FormatAmount(justBelow, ','), oracle::TwoDecimals(justBelow, ','));
  EXPECT_EQ(FormatAmount(std::nextafter(0.125, 0.0), ','), "0,12");  // 0.12499999999999998612...
}

TEST(FormatAmount, MatchesExactDecimalOracle) {
  std::mt19937_64 random(5);
  auto check = [](double value) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << value);
    EXPECT_EQ(FormatAmount(value, ','), oracle::TwoDecimals(value, ','));
  };
  for (int i = 0; i < 50000; ++i) {
    const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-4, 14.9)(random));
    check(random() % 2 ? magnitude : -magnitude);
  }
  // Every x,xx5 below 1000 and around the top of the range, with neighbours.
  auto halves = [&](std::int64_t first, std::int64_t last) {
    for (std::int64_t thousandths = first; thousandths <= last; thousandths += 10) {
      const double half = static_cast<double>(thousandths) / 1000.0;
      check(half);
      check(std::nextafter(half, 0.0));
      check(std::nextafter(half, 1e300));
    }
  };
  halves(5, 1000005);
  halves(999999999990005, 999999999999995);
}

TEST(IsWithinWordRange, RefusesNegativeAndTooLarge) {
  struct RangeCase {
    const char* text;
    bool within;
  } const cases[] = {
      {"0", true},  {"999999999999,99", true},  {"999999999999,995", true}, {"-0,004", true},
      {"-0,005", false}, {"-5", false},         {"999999999999,996", false}, {"1e12", false},
      {"1e15", false}, {"1e18", false},         {"1e19", false},              {"-1e19", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsWithinWordRange(NormaliseAmount(c.text, ',')), c.within);
  }
}

TEST(RefusalMessage, UsesTheSeparator) {
  EXPECT_EQ(RefusalMessage(TConversionOutcome::coOutOfRange, ','), "Kwota spoza zakresu 0,00 - 999999999999,99");
  EXPECT_EQ(RefusalMessage(TConversionOutcome::coOutOfRange, '.'), "Kwota spoza zakresu 0.00 - 999999999999.99");
  EXPECT_EQ(RefusalMessage(TConversionOutcome::coInvalid, '.'), "Nieprawidlowa liczba");
  EXPECT_EQ(RefusalMessage(TConversionOutcome::coConverted, '.'), "");
}

}  // namespace
