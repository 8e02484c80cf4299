// The standard style in every currency against ICU's Polish spellout and
// plural rules, an independent implementation of the CLDR data: the numerals
// in the gender of the counted noun (ICU's masculine, feminine and neuter
// cardinal rule sets), the noun in the form of ICU's plural category of the
// number. Only this test links ICU.

#include <gtest/gtest.h>
#include <unicode/plurrule.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/core/door_words.h"
#include "tests/core/icu_spellout.h"

namespace {

constexpr const char* kRuleSets[kGenders] = {"%spellout-cardinal-masculine", "%spellout-cardinal-feminine",
                                             "%spellout-cardinal-neuter"};

// ICU's numerals in each gender, and the plural category of a number.
class TIcu {
 public:
  TIcu() {
    for (int g = 0; g < kGenders && U_SUCCESS(FStatus); ++g) FSpellout[g] = PolishSpellout(FStatus, kRuleSets[g]);
    if (U_SUCCESS(FStatus)) FPlural.reset(icu::PluralRules::forLocale(icu::Locale("pl"), FStatus));
  }
  bool Ok() const { return U_SUCCESS(FStatus); }
  const char* Error() const { return u_errorName(FStatus); }

  std::string Words(std::int64_t value, TGender gender) const {
    icu::UnicodeString words;
    FSpellout[gender]->format(value, words);
    std::string utf8;
    return words.toUTF8String(utf8);
  }

  // The noun form for ICU's category of the integer value.
  TNounForm Form(std::int64_t value) const {
    const icu::UnicodeString category = FPlural->select(static_cast<double>(value));
    if (category == icu::UnicodeString("one")) return nfOne;
    if (category == icu::UnicodeString("few")) return nfFew;
    if (category == icu::UnicodeString("many")) return nfMany;
    return static_cast<TNounForm>(kNounForms);  // "other": no integer's
  }

 private:
  UErrorCode FStatus = U_ZERO_ERROR;
  std::array<std::unique_ptr<icu::RuleBasedNumberFormat>, kGenders> FSpellout;
  std::unique_ptr<icu::PluralRules> FPlural;
};

// "words... noun" of a text ending in rest, split before the noun.
bool SplitNoun(std::string_view text, std::string_view rest, std::string_view& numeral, std::string_view& noun) {
  if (text.size() < rest.size() || text.substr(text.size() - rest.size()) != rest) return false;
  const std::string_view words = text.substr(0, text.size() - rest.size());
  const std::size_t space = words.rfind(' ');
  if (space == std::string_view::npos) return false;
  numeral = words.substr(0, space);
  noun = words.substr(space + 1);
  return true;
}

// A noun form as the currency table spells it, UTF-8, without its space.
std::string Spelled(const TNoun& noun, TNounForm form) {
  if (form >= kNounForms) return "(no form)";
  const std::string_view text = noun.Forms[form].View();
  return cp1250::ToUtf8(text.substr(0, text.size() - 1));
}

// Every amount 0-999 999, and thousands up to 999 999 999 999, deterministic
// on every library: the engine's raw output only, no distribution objects.
std::vector<std::int64_t> Amounts() {
  std::vector<std::int64_t> amounts;
  for (std::int64_t n = 0; n < 1000000; ++n) amounts.push_back(n);
  for (std::int64_t n : {1000000LL, 1000001LL, 1000002LL, 2000000LL, 1000000000LL, 1001000LL, 1000001000LL,
                         1001001001LL, 2002002002LL, 5005005005LL, 22022022022LL, 999999999999LL})
    amounts.push_back(n);
  std::mt19937_64 engine(20261215);
  auto below = [&](std::uint64_t n) { return static_cast<std::int64_t>(engine() % n); };
  // Uniform in the number of digits from 7 to 12.
  for (int i = 0; i < 3000; ++i) {
    std::int64_t low = 1000000;
    for (std::int64_t digits = 7 + below(6); digits > 7; --digits) low *= 10;
    amounts.push_back(low + below(static_cast<std::uint64_t>(9 * low)));
  }
  // Groups drawn from the values where the noun changes its form, or at random.
  const std::int64_t kTurningPoints[] = {0,  1,  2,  4,  5,   10,  11,  12,  14,  15,  20,  21, 22,
                                         24, 25, 91, 99, 100, 101, 102, 111, 112, 114, 121, 122, 999};
  for (int i = 0; i < 3000; ++i) {
    std::int64_t amount = 0;
    for (int group = 0; group < 4; ++group) {
      const std::int64_t value = below(2) ? kTurningPoints[below(std::size(kTurningPoints))] : below(1000);
      amount = amount * 1000 + value;
    }
    amounts.push_back(amount);
  }
  return amounts;
}

class IcuCrossCheck : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FIcu.Ok()) << "ICU's Polish spellout and plural rules: " << FIcu.Error(); }
  TIcu FIcu;
};

TEST_F(IcuCrossCheck, IntegerWordsInEveryCurrency) {
  std::array<TConversionOptions, std::size(kCurrencies)> options{};
  for (std::size_t c = 0; c < options.size(); ++c) {
    options[c].Style = wsStandard;
    options[c].Currency = static_cast<TCurrencyIndex>(c);
  }
  std::array<int, std::size(kCurrencies)> mismatches{};
  TConversion conversion;
  for (std::int64_t amount : Amounts()) {
    const std::string text = std::to_string(amount);
    const TNounForm form = FIcu.Form(amount);
    std::array<std::string, kGenders> icu;  // asked once a gender
    for (std::size_t c = 0; c < options.size(); ++c) {
      const TCurrency& currency = kCurrencies[c];
      ConvertAmount(text.data(), text.data() + text.size(), conversion, options[c]);
      const std::string ours = cp1250::ToUtf8(conversion.Words());
      std::string& numerals = icu[currency.Unit.Gender];
      if (numerals.empty()) numerals = FIcu.Words(amount, currency.Unit.Gender);
      std::string_view numeral, noun;
      const bool split = SplitNoun(ours, " 00/100", numeral, noun);
      if ((!split || numeral != numerals || noun != Spelled(currency.Unit, form)) && ++mismatches[c] <= 10)
        ADD_FAILURE() << currency.Name << " " << amount << ":\n  ours " << ours << "\n  ICU  " << numerals << " "
                      << Spelled(currency.Unit, form);
    }
  }
  for (std::size_t c = 0; c < options.size(); ++c) EXPECT_EQ(mismatches[c], 0) << kCurrencies[c].Name;
}

TEST_F(IcuCrossCheck, SubunitWordsInEveryCurrency) {
  for (std::size_t c = 0; c < std::size(kCurrencies); ++c) {
    const TCurrency& currency = kCurrencies[c];
    SCOPED_TRACE(currency.Name);
    const std::string unit = Spelled(currency.Unit, nfMany) + " ";  // 5 units, then the subunits
    for (int subunits = 0; subunits <= 99; ++subunits) {
      SCOPED_TRACE(subunits);
      const std::string amount = "5," + std::string(1, static_cast<char>('0' + subunits / 10)) +
                                 static_cast<char>('0' + subunits % 10);
      const std::string ours = DoorWords(amount, DoorOptions(wsStandard, gfWords, currency.Name));
      const std::string prefix = "pięć " + unit;
      ASSERT_EQ(ours.compare(0, prefix.size(), prefix), 0) << ours;
      std::string_view numeral, noun;
      ASSERT_TRUE(SplitNoun(std::string_view(ours).substr(prefix.size()), "", numeral, noun)) << ours;
      EXPECT_EQ(numeral, FIcu.Words(subunits, currency.Subunit.Gender));
      EXPECT_EQ(noun, Spelled(currency.Subunit, FIcu.Form(subunits)));
    }
  }
}

}  // namespace
