// The short way to a normalised amount, held against the exact way and the
// exact-decimal oracle: for every plain amount the same texts and value; and
// the door, which takes the short way where it can, against the exact way.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "exact_decimal.h"
#include "tests/core/exact_way.h"
#include "verbalise/amount.h"
#include "verbalise/conversion.h"

namespace {

// The amount the door normalises, or false for a text that is no number.
bool DoorWay(const std::string& text, char separator, TNormalisedAmount& amount) {
  TConversion conversion;
  TConversionOptions options;
  options.Separator = separator;
  if (ConvertAmount(text.data(), text.data() + text.size(), conversion, options) == TConversionOutcome::coInvalid)
    return false;
  amount = conversion.Amount;
  return true;
}

void ExpectSameAmount(const TNormalisedAmount& a, const TNormalisedAmount& b) {
  EXPECT_EQ(a.NormalisedText, b.NormalisedText.View());
  EXPECT_EQ(a.IntegerDigitCount, b.IntegerDigitCount);
  EXPECT_EQ(a.IntegerDigits, b.IntegerDigits.View());
  EXPECT_EQ(a.Grosze, b.Grosze.View());
  EXPECT_EQ(a.GroszeTail, b.GroszeTail.View());
  EXPECT_EQ(a.Value, b.Value);
  EXPECT_EQ(std::signbit(a.Value), std::signbit(b.Value)) << "the sign of a zero";
}

// glibc's strtod rounds correctly, and the oracle rounds on digit strings.
std::string OracleText(std::string text, char separator) {
  for (char& c : text)
    if (c == separator) c = '.';
  return oracle::TwoDecimals(std::strtod(text.c_str(), nullptr), separator);
}

// Takes the short way, and agrees with the exact way and the oracle.
void ExpectPlain(const std::string& text, char separator) {
  SCOPED_TRACE(testing::Message() << '"' << text << "\" with " << separator);
  TNormalisedAmount plain, exact;
  ASSERT_TRUE(NormalisePlainAmount(text, separator, plain));
  ASSERT_TRUE(ExactWay(text, separator, exact));
  ExpectSameAmount(plain, exact);
  EXPECT_EQ(plain.NormalisedText, OracleText(text, separator));
}

struct PlainCase {
  const char* text;
  const char* normalised;
};

const PlainCase kPlainCases[] = {
    // Blanks, signs, leading zeros, missing digits
    {"123,45", "123,45"},
    {"  7 ", "7,00"},
    {"+7", "7,00"},
    {"007", "7,00"},
    {" 007,5 ", "7,50"},
    {"7,", "7,00"},
    {",5", "0,50"},
    {",", "0,00"},
    {"0000000000000000000000000001,5", "1,50"},  // leading zeros are not significant
    // Negative amounts, and zeros that lose their sign
    {"-123,45", "-123,45"},
    {"-0,01", "-0,01"},
    {"-0", "0,00"},
    {"-0,00", "0,00"},
    {"-,", "0,00"},
    // Twelve digits, and doubles that lie below their text
    {"999999999999,99", "999999999999,99"},
    {"-999999999999,99", "-999999999999,99"},
    {"0,29", "0,29"},  // 0.28999999999999998002...
};

TEST(NormalisePlainAmount, Table) {
  for (const auto& c : kPlainCases) {
    SCOPED_TRACE(c.text);
    TNormalisedAmount amount;
    ASSERT_TRUE(NormalisePlainAmount(c.text, ',', amount));
    EXPECT_EQ(amount.NormalisedText, c.normalised);
    ExpectPlain(c.text, ',');
  }
}

// Anything else goes the exact way, numbers and refusals alike.
TEST(NormalisePlainAmount, LeavesEverythingElseToTheExactWay) {
  struct OtherCase {
    const char* text;
    char separator;
  } const cases[] = {
      // Numbers that are not plain
      {"0,125", ','}, {"12,345", ','}, {"1e3", ','}, {"1E3", ','}, {"1,5e0", ','}, {"1e", ','},
      {"1000000000000", ','}, {"1000000000000,00", ','}, {"4503599627370,49", ','},
      // No numbers
      {"", ','}, {" ", ','}, {"-", ','}, {"+", ','}, {"abc", ','}, {"1,2,", ','}, {"1 000", ','}, {"\t7", ','},
      {"7\t", ','}, {"1.5", ','}, {"--1", ','}, {"0,,5", ','}, {"1,-5", ','}, {"1\xA0", ','},
      {std::string("1\0", 2).c_str(), ','},
      // A separator the grammar already gives a meaning
      {"1 5", ' '}, {"1+5", '+'}, {"1e5", 'e'}, {"1E5", 'E'}, {"105", '0'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" with '" << c.separator << "'");
    TNormalisedAmount amount, exact;
    amount.NormalisedText = "untouched";
    EXPECT_FALSE(NormalisePlainAmount(c.text, c.separator, amount));
    EXPECT_EQ(amount.NormalisedText, "untouched");
    const bool isNumber = ExactWay(c.text, c.separator, exact);
    EXPECT_EQ(DoorWay(c.text, c.separator, amount), isNumber);
    if (isNumber) ExpectSameAmount(amount, exact);
  }
}

// Every grosze value behind integer parts at the edges: powers of two and
// ten, their neighbours, the largest twelve-digit ones.
TEST(NormalisePlainAmount, AgreesAtTheEdges) {
  std::vector<std::int64_t> integers = {0, 1, 9, 10, 99, 100, 999999999999, 999999999998, 100000000000};
  for (std::int64_t p = 1; p < 1000000000000; p *= 2) integers.insert(integers.end(), {p - 1, p, p + 1});
  for (std::int64_t p = 10; p < 1000000000000; p *= 10) integers.insert(integers.end(), {p - 1, p, p + 1});
  for (std::int64_t integer : integers) {
    for (int grosze = 0; grosze < 100; ++grosze) {
      const std::string fraction{static_cast<char>('0' + grosze / 10), static_cast<char>('0' + grosze % 10)};
      const std::string digits = std::to_string(integer);
      ExpectPlain(std::string(digits).append(",").append(fraction), ',');
      ExpectPlain(std::string("-").append(digits).append(".").append(fraction), '.');
    }
  }
}

// Random plain amounts in every shape the short way takes: the texts agree
// with both references and with the typed digits themselves.
TEST(NormalisePlainAmount, AgreesOnRandomAmounts) {
  std::mt19937_64 random(17);
  auto below = [&](unsigned n) { return static_cast<int>(random() % n); };
  for (int i = 0; i < 100000; ++i) {
    const char separator = below(4) ? ',' : '.';
    std::string text(static_cast<std::size_t>(below(3)), ' ');
    const int sign = below(3);  // none, +, -
    if (sign) text += sign == 1 ? '+' : '-';
    text.append(static_cast<std::size_t>(below(4) ? 0 : below(4)), '0');
    std::string integer;
    for (int n = below(13); n > 0; --n) integer += static_cast<char>('0' + (integer.empty() ? 1 + below(9) : below(10)));
    text += integer;
    std::string decimals;
    const bool hasSeparator = below(4) || (integer.empty() && text.find('0') == std::string::npos);
    if (hasSeparator) {
      text += separator;
      for (int n = below(3); n > 0; --n) decimals += static_cast<char>('0' + below(10));
      text += decimals;
    }
    text.append(static_cast<std::size_t>(below(3)), ' ');

    ExpectPlain(text, separator);
    // The typed digits, two decimals, no sign on zero.
    decimals.append(2 - decimals.size(), '0');
    const bool zero = integer.empty() && decimals == "00";
    std::string typed = sign == 2 && !zero ? "-" : "";
    typed.append(integer.empty() ? "0" : integer).append(1, separator).append(decimals);
    TNormalisedAmount amount;
    ASSERT_TRUE(NormalisePlainAmount(text, separator, amount));
    EXPECT_EQ(amount.NormalisedText, typed) << text;
  }
}

// The door's dispatch: over texts near the plain ones (three decimals,
// exponents, thirteen digits, stray characters), the amount is the exact way's.
TEST(ConvertAmount, NormalisesAsTheExactWayNearPlainTexts) {
  std::mt19937_64 random(19);
  const std::string alphabet = "0123456789,,  +-eE.x";
  for (int i = 0; i < 100000; ++i) {
    std::string text;
    for (int n = static_cast<int>(random() % 18); n > 0; --n) text += alphabet[random() % alphabet.size()];
    SCOPED_TRACE(text);
    TNormalisedAmount amount, exact;
    const bool isNumber = ExactWay(text, ',', exact);
    ASSERT_EQ(DoorWay(text, ',', amount), isNumber);
    if (isNumber) ExpectSameAmount(amount, exact);
  }
}

}  // namespace
