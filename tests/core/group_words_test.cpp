#include "verbalise/group_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "verbalise/cp1250.h"

namespace {

std::string Words(TGroupMagnitude magnitude, int h, int t, int u, int count) {
  std::string text = "|";
  PrependGroupWords(text, magnitude, h, t, u, count);
  return cp1250::ToUtf8(text.substr(0, text.size() - 1));
}

struct GroupCase {
  TGroupMagnitude magnitude;
  int h, t, u, integerDigits;
  const char* added;  // UTF-8
};

const GroupCase kGroupCases[] = {
    // The zloty group: no singular noun
    {gmZloty, 0, 0, 0, 1, "złotych "},
    {gmZloty, 0, 0, 1, 1, "jeden złotych "},
    {gmZloty, 0, 2, 1, 2, "dwadzieścia jeden złotych "},
    {gmZloty, 0, 1, 2, 2, "dwanaście złotych "},
    {gmZloty, 1, 0, 0, 3, "sto złotych "},
    {gmZloty, 1, 2, 3, 3, "sto dwadzieścia trzy złote "},
    {gmZloty, 9, 1, 2, 3, "dziewięćset dwanaście złotych "},
    {gmZloty, 0, 0, 0, 4, "złotych "},
    {gmZloty, 0, 0, 4, 1, "cztery złote "},
    {gmZloty, 0, 2, 5, 2, "dwadzieścia pięć złotych "},
    // Thousands: the jeden rule looks at the tens digit alone
    {gmThousands, 0, 0, 1, 4, "jeden tysiąc "},
    {gmThousands, 1, 0, 1, 6, "sto jeden tysiąc "},
    {gmThousands, 0, 2, 1, 5, "dwadzieścia jeden tysięcy "},
    {gmThousands, 0, 1, 0, 5, "dziesięć tysięcy "},
    {gmThousands, 1, 0, 0, 6, "sto tysięcy "},
    {gmThousands, 2, 2, 2, 6, "dwieście dwadzieścia dwa tysiące "},
    {gmThousands, 0, 1, 1, 5, "jedenaście tysięcy "},
    // An all-zero group inside a larger amount is silent, below that count it is not
    {gmThousands, 0, 0, 0, 7, ""},
    {gmThousands, 0, 0, 0, 4, "tysięcy "},
    {gmThousands, 0, 0, 0, 6, "tysięcy "},
    {gmMillions, 0, 0, 0, 10, ""},
    {gmMillions, 0, 0, 0, 9, "milionów "},
    {gmBillions, 0, 0, 0, 13, "miliardów "},
    {gmBillions, 0, 0, 0, 12, "miliardów "},
    // Millions and billions
    {gmMillions, 0, 0, 2, 7, "dwa miliony "},
    {gmMillions, 0, 2, 1, 8, "dwadzieścia jeden milionów "},
    {gmMillions, 1, 0, 5, 9, "sto pięć milionów "},
    {gmMillions, 0, 0, 1, 7, "jeden milion "},
    {gmBillions, 0, 0, 2, 10, "dwa miliardy "},
    {gmBillions, 0, 2, 1, 11, "dwadzieścia jeden miliardów "},
    {gmBillions, 1, 0, 1, 12, "sto jeden miliard "},
    {gmBillions, 1, 0, 0, 12, "sto miliardów "},
    {gmBillions, 9, 9, 9, 12, "dziewięćset dziewięćdziesiąt dziewięć miliardów "},
    {gmBillions, 0, 1, 9, 11, "dziewiętnaście miliardów "},
};

TEST(PrependGroupWords, Table) {
  for (const auto& c : kGroupCases) {
    SCOPED_TRACE(testing::Message() << c.magnitude << " " << c.h << c.t << c.u << " f=" << c.integerDigits);
    EXPECT_EQ(Words(c.magnitude, c.h, c.t, c.u, c.integerDigits), c.added);
  }
}

TEST(PrependGroupWords, OnlyPrependsToTheText) {
  std::string text = "45/100";
  PrependGroupWords(text, gmZloty, 1, 2, 3, 3);
  EXPECT_EQ(text, "sto dwadzie\x9C" "cia trzy z\xB3ote 45/100");
}

// Windows-1250 bytes written out by hand, independent of the UTF-8 sources.
TEST(PrependGroupWords, EmitsWindows1250Bytes) {
  std::string text;
  PrependGroupWords(text, gmThousands, 5, 5, 2, 6);
  EXPECT_EQ(text, "pi\xEA\xE6set pi\xEA\xE6" "dziesi\xB9t dwa tysi\xB9" "ce ");
  text.clear();
  PrependGroupWords(text, gmMillions, 6, 1, 9, 9);
  EXPECT_EQ(text, "sze\x9C\xE6set dziewi\xEAtna\x9C" "cie milion\xF3w ");
  text.clear();
  PrependGroupWords(text, gmZloty, 0, 0, 5, 1);
  EXPECT_EQ(text, "pi\xEA\xE6 z\xB3otych ");
}

// The literals, each reached through a group that adds it alone or beside a
// known word: exactly a hundred distinct ones, each one or two words in the
// Polish lower-case letters with a single trailing space.
TEST(PrependGroupWords, HundredDistinctWellFormedLiterals) {
  auto added = [](TGroupMagnitude m, int h, int t, int u, int count) {
    std::string text;
    PrependGroupWords(text, m, h, t, u, count);
    return text;
  };
  auto dropPrefix = [](const std::string& text, std::size_t words) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < words; ++i) at = text.find(' ', at) + 1;
    return text.substr(at);
  };
  std::set<std::string> literals;
  const int firstCount[] = {1, 4, 7, 10};
  for (int m = gmZloty; m <= gmBillions; ++m) {
    const auto magnitude = static_cast<TGroupMagnitude>(m);
    for (int u = 0; u <= 9; ++u) {
      literals.insert(added(magnitude, 0, 0, u, firstCount[m]));  // units, tens digit 0
      literals.insert(added(magnitude, 0, 1, u, firstCount[m]));  // teens
    }
    literals.insert(dropPrefix(added(magnitude, 0, 2, 1, firstCount[m]), 1));  // jeden behind a tens word
  }
  const std::size_t zlotychLength = added(gmZloty, 0, 0, 0, 1).size();
  for (int d = 1; d <= 9; ++d) {
    if (d >= 2) {
      const std::string tens = added(gmZloty, 0, d, 0, 1);
      literals.insert(tens.substr(0, tens.size() - zlotychLength));
    }
    const std::string hundreds = added(gmZloty, d, 0, 0, 1);
    literals.insert(hundreds.substr(0, hundreds.size() - zlotychLength));
  }
  EXPECT_EQ(literals.size(), 100u);
  const std::string allowed = std::string("abcdefghijklmnopqrstuvwxyz ") + "\x9C\xB3\xB9\xE6\xEA\xF3";
  for (const std::string& literal : literals) {
    SCOPED_TRACE(cp1250::ToUtf8(literal));
    ASSERT_GE(literal.size(), 3u);
    EXPECT_EQ(literal.find_first_not_of(allowed), std::string::npos);
    EXPECT_EQ(literal.back(), ' ');
    EXPECT_NE(literal.front(), ' ');
    EXPECT_EQ(literal.find("  "), std::string::npos);
    EXPECT_LE(std::count(literal.begin(), literal.end(), ' '), 2);
  }
}

}  // namespace
