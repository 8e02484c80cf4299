#include "verbalise/group_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "base/cp1250.h"
#include "verbalise/wording.h"

namespace {

// The group's words as written for the zloty, Windows-1250.
std::string Added(TWordingStyle style, TGroupMagnitude magnitude, int h, int t, int u, int count) {
  char buffer[3 * sizeof(TGroupSlot)];
  const TWordingStyleEntry& entry = kWordingStyles[style];
  TByteSink sink{buffer};
  PutGroupWords(sink, magnitude == gmZloty ? entry.UnitGroups[cuPLN] : entry.Groups[magnitude - 1], magnitude, h, t, u,
                count);
  return std::string(buffer, sink.Out);
}

struct GroupCase {
  TWordingStyle style;
  TGroupMagnitude magnitude;
  int h, t, u, integerDigits;
  const char* added;  // UTF-8
};

const GroupCase kGroupCases[] = {
    // The classic style. The zloty group: no singular noun
    {wsClassic, gmZloty, 0, 0, 0, 1, "złotych "},
    {wsClassic, gmZloty, 0, 0, 1, 1, "jeden złotych "},
    {wsClassic, gmZloty, 0, 2, 1, 2, "dwadzieścia jeden złotych "},
    {wsClassic, gmZloty, 0, 1, 2, 2, "dwanaście złotych "},
    {wsClassic, gmZloty, 1, 0, 0, 3, "sto złotych "},
    {wsClassic, gmZloty, 1, 2, 3, 3, "sto dwadzieścia trzy złote "},
    {wsClassic, gmZloty, 9, 1, 2, 3, "dziewięćset dwanaście złotych "},
    {wsClassic, gmZloty, 0, 0, 0, 4, "złotych "},
    {wsClassic, gmZloty, 0, 0, 4, 1, "cztery złote "},
    {wsClassic, gmZloty, 0, 2, 5, 2, "dwadzieścia pięć złotych "},
    // Thousands: the jeden rule looks at the tens digit alone
    {wsClassic, gmThousands, 0, 0, 1, 4, "jeden tysiąc "},
    {wsClassic, gmThousands, 1, 0, 1, 6, "sto jeden tysiąc "},
    {wsClassic, gmThousands, 0, 2, 1, 5, "dwadzieścia jeden tysięcy "},
    {wsClassic, gmThousands, 0, 1, 0, 5, "dziesięć tysięcy "},
    {wsClassic, gmThousands, 1, 0, 0, 6, "sto tysięcy "},
    {wsClassic, gmThousands, 2, 2, 2, 6, "dwieście dwadzieścia dwa tysiące "},
    {wsClassic, gmThousands, 0, 1, 1, 5, "jedenaście tysięcy "},
    // An all-zero group inside a larger amount is silent, below that count it is not
    {wsClassic, gmThousands, 0, 0, 0, 7, ""},
    {wsClassic, gmThousands, 0, 0, 0, 4, "tysięcy "},
    {wsClassic, gmThousands, 0, 0, 0, 6, "tysięcy "},
    {wsClassic, gmMillions, 0, 0, 0, 10, ""},
    {wsClassic, gmMillions, 0, 0, 0, 9, "milionów "},
    {wsClassic, gmBillions, 0, 0, 0, 13, "miliardów "},
    {wsClassic, gmBillions, 0, 0, 0, 12, "miliardów "},
    // Millions and billions
    {wsClassic, gmMillions, 0, 0, 2, 7, "dwa miliony "},
    {wsClassic, gmMillions, 0, 2, 1, 8, "dwadzieścia jeden milionów "},
    {wsClassic, gmMillions, 1, 0, 5, 9, "sto pięć milionów "},
    {wsClassic, gmMillions, 0, 0, 1, 7, "jeden milion "},
    {wsClassic, gmBillions, 0, 0, 2, 10, "dwa miliardy "},
    {wsClassic, gmBillions, 0, 2, 1, 11, "dwadzieścia jeden miliardów "},
    {wsClassic, gmBillions, 1, 0, 1, 12, "sto jeden miliard "},
    {wsClassic, gmBillions, 1, 0, 0, 12, "sto miliardów "},
    {wsClassic, gmBillions, 9, 9, 9, 12, "dziewięćset dziewięćdziesiąt dziewięć miliardów "},
    {wsClassic, gmBillions, 0, 1, 9, 11, "dziewiętnaście miliardów "},
    // The standard style: the noun agrees with the whole group, and the zloty
    // noun with the whole amount
    {wsStandard, gmZloty, 0, 0, 1, 1, "jeden złoty "},
    {wsStandard, gmZloty, 0, 0, 1, 4, "jeden złotych "},
    {wsStandard, gmZloty, 0, 0, 0, 1, "zero złotych "},
    {wsStandard, gmZloty, 0, 0, 0, 4, "złotych "},
    {wsStandard, gmZloty, 0, 2, 2, 2, "dwadzieścia dwa złote "},
    {wsStandard, gmZloty, 1, 0, 1, 3, "sto jeden złotych "},
    {wsStandard, gmThousands, 0, 0, 1, 4, "tysiąc "},
    {wsStandard, gmThousands, 1, 0, 1, 6, "sto jeden tysięcy "},
    {wsStandard, gmThousands, 0, 1, 2, 5, "dwanaście tysięcy "},
    {wsStandard, gmThousands, 0, 0, 0, 7, ""},
    {wsStandard, gmMillions, 0, 0, 1, 7, "milion "},
    {wsStandard, gmMillions, 0, 0, 0, 10, ""},
    {wsStandard, gmBillions, 0, 0, 1, 10, "miliard "},
    {wsStandard, gmBillions, 1, 2, 2, 12, "sto dwadzieścia dwa miliardy "},
};

TEST(PutGroupWords, Table) {
  for (const auto& c : kGroupCases) {
    SCOPED_TRACE(testing::Message() << kWordingStyles[c.style].Name << " " << c.magnitude << " " << c.h << c.t << c.u
                                    << " f=" << c.integerDigits);
    EXPECT_EQ(cp1250::ToUtf8(Added(c.style, c.magnitude, c.h, c.t, c.u, c.integerDigits)), c.added);
  }
}

// Each group starts where the last one ended; the padding a group copies
// behind its words never reaches back into them.
TEST(PutGroupWords, GroupsFollowOneAnother) {
  char buffer[8 * sizeof(TGroupSlot)];
  const TWordingStyleEntry& classic = kWordingStyles[wsClassic];
  TByteSink sink{buffer};
  PutGroupWords(sink, classic.Groups[gmMillions - 1], gmMillions, 9, 9, 9, 9);
  PutGroupWords(sink, classic.Groups[gmThousands - 1], gmThousands, 0, 0, 0, 9);
  PutGroupWords(sink, classic.UnitGroups[cuPLN], gmZloty, 1, 2, 3, 9);
  EXPECT_EQ(std::string(buffer, sink.Out),
            "dziewi\xEA\xE6set dziewi\xEA\xE6" "dziesi\xB9t dziewi\xEA\xE6 milion\xF3w sto dwadzie\x9C" "cia trzy z\xB3ote ");
}

// Windows-1250 bytes written out by hand, independent of the UTF-8 sources.
TEST(PutGroupWords, EmitsWindows1250Bytes) {
  EXPECT_EQ(Added(wsClassic, gmThousands, 5, 5, 2, 6), "pi\xEA\xE6set pi\xEA\xE6" "dziesi\xB9t dwa tysi\xB9" "ce ");
  EXPECT_EQ(Added(wsClassic, gmMillions, 6, 1, 9, 9), "sze\x9C\xE6set dziewi\xEAtna\x9C" "cie milion\xF3w ");
  EXPECT_EQ(Added(wsClassic, gmZloty, 0, 0, 5, 1), "pi\xEA\xE6 z\xB3otych ");
}

// The classic style's pieces of words, each reached through a group that adds
// it alone or beside a known word: exactly a hundred distinct ones, each one
// or two words in the Polish lower-case letters with a single trailing space.
TEST(PutGroupWords, HundredDistinctWellFormedClassicPieces) {
  auto added = [](TGroupMagnitude m, int h, int t, int u, int count) { return Added(wsClassic, m, h, t, u, count); };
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
