// The standard style's numerals against ICU's Polish spellout, an independent
// implementation of the CLDR rules. Only this test links ICU.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/core/door_words.h"
#include "tests/core/icu_spellout.h"

namespace {

class TIcuSpellout {
 public:
  TIcuSpellout() : FFormat(PolishSpellout(FStatus)) {}
  bool Ok() const { return U_SUCCESS(FStatus); }
  const char* Error() const { return u_errorName(FStatus); }

  std::string Words(std::int64_t value) const {
    icu::UnicodeString words;
    FFormat->format(value, words);
    std::string utf8;
    return words.toUTF8String(utf8);
  }

 private:
  UErrorCode FStatus = U_ZERO_ERROR;  // before FFormat, which sets it
  std::unique_ptr<icu::RuleBasedNumberFormat> FFormat;
};

// Splits "words... noun<sep>rest" after the last word that precedes rest.
bool SplitNoun(const std::string& text, const std::string& rest, std::string& numeral, std::string& noun) {
  if (text.size() < rest.size() || text.compare(text.size() - rest.size(), rest.size(), rest) != 0) return false;
  const std::string words = text.substr(0, text.size() - rest.size());
  const std::size_t space = words.rfind(' ');
  if (space == std::string::npos) return false;
  numeral = words.substr(0, space);
  noun = words.substr(space + 1);
  return true;
}

// Integer words in the standard style, the zloty noun stripped.
std::string StandardNumeral(std::int64_t value, std::string& noun) {
  std::string numeral;
  const std::string out = DoorWords(std::to_string(value), DoorOptions(wsStandard, gfDigits));
  if (!SplitNoun(out, " 00/100", numeral, noun)) return "(malformed) " + out;
  return numeral;
}

// Thousands of amounts up to 999 999 999 999, deterministic on every library:
// the engine's raw output only, no distribution objects.
std::vector<std::int64_t> Amounts() {
  std::vector<std::int64_t> amounts = {
      0,          1,          2,          3,          4,          5,           12,         14,       21,
      22,         23,         24,         25,         101,        111,         112,        122,      1000,
      1001,       2000,       5000,       101000,     1000000,    2000000,     1000000000, 1001000,  1000001,
      1000001000, 1001001001, 2002002002, 5005005005, 1000000000, 999999999999};
  std::mt19937_64 engine(20261215);
  auto below = [&](std::uint64_t n) { return static_cast<std::int64_t>(engine() % n); };
  // Uniform in the number of digits, so small amounts are as frequent as large ones.
  for (int i = 0; i < 2500; ++i) {
    std::int64_t low = 1;
    for (std::int64_t digits = 1 + below(12); digits > 1; --digits) low *= 10;
    amounts.push_back(low == 1 ? below(10) : low + below(static_cast<std::uint64_t>(9 * low)));
  }
  // Groups drawn from the values where the noun changes its form, or at random.
  const std::int64_t kTurningPoints[] = {0,  1,  2,  4,  5,   10,  11,  12,  14,  15,  20,  21, 22,
                                         24, 25, 91, 99, 100, 101, 102, 111, 112, 114, 121, 122, 999};
  for (int i = 0; i < 2500; ++i) {
    std::int64_t amount = 0;
    for (int group = 0; group < 4; ++group) {
      const std::int64_t value =
          below(2) ? kTurningPoints[below(std::size(kTurningPoints))] : below(1000);
      amount = amount * 1000 + value;
    }
    amounts.push_back(amount);
  }
  return amounts;
}

class IcuCrossCheck : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FIcu.Ok()) << "ICU's Polish spellout: " << FIcu.Error(); }
  TIcuSpellout FIcu;
};

TEST_F(IcuCrossCheck, StandardIntegerWordsAreIcusWordForWord) {
  int mismatches = 0;
  for (std::int64_t amount : Amounts()) {
    std::string noun;
    const std::string ours = StandardNumeral(amount, noun);
    const std::string icu = FIcu.Words(amount);
    if (ours != icu && ++mismatches <= 20) ADD_FAILURE() << amount << ":\n  ours " << ours << "\n  ICU  " << icu;
    if (noun != "złoty" && noun != "złote" && noun != "złotych") ADD_FAILURE() << amount << ": noun " << noun;
  }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(IcuCrossCheck, GroszeWordsAreIcusWordForWord) {
  for (int grosze = 0; grosze <= 99; ++grosze) {
    SCOPED_TRACE(grosze);
    const std::string digits = std::string(1, static_cast<char>('0' + grosze / 10)) +
                               static_cast<char>('0' + grosze % 10);
    std::string numeral, noun;
    const std::string out = DoorWords("1," + digits, DoorOptions(wsStandard, gfWords));
    ASSERT_TRUE(SplitNoun(out, "", numeral, noun)) << out;
    const std::string zloty = "jeden złoty ";
    ASSERT_EQ(numeral.compare(0, zloty.size(), zloty), 0) << numeral;
    EXPECT_EQ(numeral.substr(zloty.size()), FIcu.Words(grosze));
    EXPECT_TRUE(noun == "grosz" || noun == "grosze" || noun == "groszy") << noun;
  }
}

}  // namespace
