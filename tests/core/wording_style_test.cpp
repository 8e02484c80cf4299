// The two wording styles and the two grosze forms, side by side.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "run_cases.h"
#include "verbalise/amount.h"
#include "verbalise/conversion_run.h"
#include "verbalise/cp1250.h"
#include "verbalise/exceptions.h"

namespace {

std::string Wording(const char* amount, TWordingStyle style, TGroszeForm grosze) {
  std::string out = "stale text";  // the wording replaces whatever out held
  ComposeWording(NormaliseAmount(amount, ','), out, style, grosze);
  return cp1250::ToUtf8(out);
}

// The amounts the two styles and the two grosze forms part on, in full.
struct FourFormsCase {
  const char* amount;
  const char* classicDigits;
  const char* classicWords;
  const char* standardDigits;
  const char* standardWords;
};

const FourFormsCase kFourFormsCases[] = {
    // Below one zloty
    {"0", "złotych 00/100", "złotych zero groszy", "zero złotych 00/100", "zero złotych zero groszy"},
    {"0,01", "złotych 01/100", "złotych jeden grosz", "zero złotych 01/100", "zero złotych jeden grosz"},
    {"0,02", "złotych 02/100", "złotych dwa grosze", "zero złotych 02/100", "zero złotych dwa grosze"},
    {"0,05", "złotych 05/100", "złotych pięć groszy", "zero złotych 05/100", "zero złotych pięć groszy"},
    {"0,22", "złotych 22/100", "złotych dwadzieścia dwa grosze", "zero złotych 22/100",
     "zero złotych dwadzieścia dwa grosze"},
    // One zloty and one thousand: the classic wording keeps its odd forms
    {"1,01", "jeden złotych 01/100", "jeden złotych jeden grosz", "jeden złoty 01/100", "jeden złoty jeden grosz"},
    {"101000,21", "sto jeden tysiąc złotych 21/100", "sto jeden tysiąc złotych dwadzieścia jeden groszy",
     "sto jeden tysięcy złotych 21/100", "sto jeden tysięcy złotych dwadzieścia jeden groszy"},
    {"1001000,12", "jeden milion jeden tysiąc złotych 12/100", "jeden milion jeden tysiąc złotych dwanaście groszy",
     "milion tysiąc złotych 12/100", "milion tysiąc złotych dwanaście groszy"},
    // Where the styles agree
    {"123,45", "sto dwadzieścia trzy złote 45/100", "sto dwadzieścia trzy złote czterdzieści pięć groszy",
     "sto dwadzieścia trzy złote 45/100", "sto dwadzieścia trzy złote czterdzieści pięć groszy"},
    {"22,14", "dwadzieścia dwa złote 14/100", "dwadzieścia dwa złote czternaście groszy",
     "dwadzieścia dwa złote 14/100", "dwadzieścia dwa złote czternaście groszy"},
};

TEST(ComposeWording, BothStylesWithBothGroszeForms) {
  for (const auto& c : kFourFormsCases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(Wording(c.amount, wsClassic, gfDigits), c.classicDigits);
    EXPECT_EQ(Wording(c.amount, wsClassic, gfWords), c.classicWords);
    EXPECT_EQ(Wording(c.amount, wsStandard, gfDigits), c.standardDigits);
    EXPECT_EQ(Wording(c.amount, wsStandard, gfWords), c.standardWords);
  }
}

// One group value alone in each magnitude (value, value 000, value 000 000,
// value 000 000 000): the words up to the zloty noun.
struct GroupFormsCase {
  long long value;
  const char* magnitude[4];  // zloty, thousands, millions, billions
};

const GroupFormsCase kClassicGroupForms[] = {
    // One: no singular zloty, "jeden" before the other nouns
    {1, {"jeden złotych", "jeden tysiąc", "jeden milion", "jeden miliard"}},
    // Two to four: nominative plural
    {2, {"dwa złote", "dwa tysiące", "dwa miliony", "dwa miliardy"}},
    {3, {"trzy złote", "trzy tysiące", "trzy miliony", "trzy miliardy"}},
    {4, {"cztery złote", "cztery tysiące", "cztery miliony", "cztery miliardy"}},
    // Five to twenty-one: genitive plural
    {5, {"pięć złotych", "pięć tysięcy", "pięć milionów", "pięć miliardów"}},
    {12, {"dwanaście złotych", "dwanaście tysięcy", "dwanaście milionów", "dwanaście miliardów"}},
    {14, {"czternaście złotych", "czternaście tysięcy", "czternaście milionów", "czternaście miliardów"}},
    {21, {"dwadzieścia jeden złotych", "dwadzieścia jeden tysięcy", "dwadzieścia jeden milionów",
          "dwadzieścia jeden miliardów"}},
    // Twenty-two to twenty-four, twenty-five
    {22, {"dwadzieścia dwa złote", "dwadzieścia dwa tysiące", "dwadzieścia dwa miliony", "dwadzieścia dwa miliardy"}},
    {24, {"dwadzieścia cztery złote", "dwadzieścia cztery tysiące", "dwadzieścia cztery miliony",
          "dwadzieścia cztery miliardy"}},
    {25, {"dwadzieścia pięć złotych", "dwadzieścia pięć tysięcy", "dwadzieścia pięć milionów",
          "dwadzieścia pięć miliardów"}},
    // Above a hundred: only the tens digit decides, so 101 is "one"
    {100, {"sto złotych", "sto tysięcy", "sto milionów", "sto miliardów"}},
    {101, {"sto jeden złotych", "sto jeden tysiąc", "sto jeden milion", "sto jeden miliard"}},
    {111, {"sto jedenaście złotych", "sto jedenaście tysięcy", "sto jedenaście milionów", "sto jedenaście miliardów"}},
    {112, {"sto dwanaście złotych", "sto dwanaście tysięcy", "sto dwanaście milionów", "sto dwanaście miliardów"}},
    {122, {"sto dwadzieścia dwa złote", "sto dwadzieścia dwa tysiące", "sto dwadzieścia dwa miliony",
           "sto dwadzieścia dwa miliardy"}},
};

const GroupFormsCase kStandardGroupForms[] = {
    // One: the singular, and the bare noun above the zloty
    {1, {"jeden złoty", "tysiąc", "milion", "miliard"}},
    // Two to four: nominative plural
    {2, {"dwa złote", "dwa tysiące", "dwa miliony", "dwa miliardy"}},
    {3, {"trzy złote", "trzy tysiące", "trzy miliony", "trzy miliardy"}},
    {4, {"cztery złote", "cztery tysiące", "cztery miliony", "cztery miliardy"}},
    // Five to twenty-one: genitive plural
    {5, {"pięć złotych", "pięć tysięcy", "pięć milionów", "pięć miliardów"}},
    {12, {"dwanaście złotych", "dwanaście tysięcy", "dwanaście milionów", "dwanaście miliardów"}},
    {14, {"czternaście złotych", "czternaście tysięcy", "czternaście milionów", "czternaście miliardów"}},
    {21, {"dwadzieścia jeden złotych", "dwadzieścia jeden tysięcy", "dwadzieścia jeden milionów",
          "dwadzieścia jeden miliardów"}},
    // Twenty-two to twenty-four, twenty-five
    {22, {"dwadzieścia dwa złote", "dwadzieścia dwa tysiące", "dwadzieścia dwa miliony", "dwadzieścia dwa miliardy"}},
    {24, {"dwadzieścia cztery złote", "dwadzieścia cztery tysiące", "dwadzieścia cztery miliony",
          "dwadzieścia cztery miliardy"}},
    {25, {"dwadzieścia pięć złotych", "dwadzieścia pięć tysięcy", "dwadzieścia pięć milionów",
          "dwadzieścia pięć miliardów"}},
    // Above a hundred: the whole group decides, so 101 is plural
    {100, {"sto złotych", "sto tysięcy", "sto milionów", "sto miliardów"}},
    {101, {"sto jeden złotych", "sto jeden tysięcy", "sto jeden milionów", "sto jeden miliardów"}},
    {111, {"sto jedenaście złotych", "sto jedenaście tysięcy", "sto jedenaście milionów", "sto jedenaście miliardów"}},
    {112, {"sto dwanaście złotych", "sto dwanaście tysięcy", "sto dwanaście milionów", "sto dwanaście miliardów"}},
    {122, {"sto dwadzieścia dwa złote", "sto dwadzieścia dwa tysiące", "sto dwadzieścia dwa miliony",
           "sto dwadzieścia dwa miliardy"}},
};

template <std::size_t N>
void ExpectGroupForms(const GroupFormsCase (&cases)[N], TWordingStyle style) {
  for (const auto& c : cases) {
    long long amount = c.value;
    for (int m = 0; m < 4; ++m, amount *= 1000) {
      SCOPED_TRACE(testing::Message() << amount);
      // Below the group, only the zloty noun: thousands and millions of zeros are silent.
      const std::string words = std::string(c.magnitude[m]) + (m > 0 ? " złotych" : "");
      const std::string text = std::to_string(amount);
      EXPECT_EQ(Wording(text.c_str(), style, gfDigits), words + " 00/100");
      EXPECT_EQ(Wording(text.c_str(), style, gfWords), words + " zero groszy");
    }
  }
}

TEST(ComposeWording, ClassicNounFormsInEveryGroup) { ExpectGroupForms(kClassicGroupForms, wsClassic); }
TEST(ComposeWording, StandardNounFormsInEveryGroup) { ExpectGroupForms(kStandardGroupForms, wsStandard); }

// Several groups at once, with the digits tail.
struct MixedCase {
  const char* amount;
  const char* classic;
  const char* standard;
};

const MixedCase kMixedCases[] = {
    // A group of one behind a higher group
    {"1001", "jeden tysiąc jeden złotych 00/100", "tysiąc jeden złotych 00/100"},
    {"1100", "jeden tysiąc sto złotych 00/100", "tysiąc sto złotych 00/100"},
    {"2001", "dwa tysiące jeden złotych 00/100", "dwa tysiące jeden złotych 00/100"},
    {"1000001", "jeden milion jeden złotych 00/100", "milion jeden złotych 00/100"},
    {"1000000001", "jeden miliard jeden złotych 00/100", "miliard jeden złotych 00/100"},
    {"101101101101", "sto jeden miliard sto jeden milion sto jeden tysiąc sto jeden złotych 00/100",
     "sto jeden miliardów sto jeden milionów sto jeden tysięcy sto jeden złotych 00/100"},
    // Empty groups inside
    {"100000001", "sto milionów jeden złotych 00/100", "sto milionów jeden złotych 00/100"},
    {"5000000022", "pięć miliardów dwadzieścia dwa złote 00/100", "pięć miliardów dwadzieścia dwa złote 00/100"},
    {"2000001000", "dwa miliardy jeden tysiąc złotych 00/100", "dwa miliardy tysiąc złotych 00/100"},
    // Every group full
    {"1234567890,12",
     "jeden miliard dwieście trzydzieści cztery miliony pięćset sześćdziesiąt siedem tysięcy osiemset "
     "dziewięćdziesiąt złotych 12/100",
     "miliard dwieście trzydzieści cztery miliony pięćset sześćdziesiąt siedem tysięcy osiemset "
     "dziewięćdziesiąt złotych 12/100"},
    {"999999999999,99",
     "dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt dziewięć milionów "
     "dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć złotych 99/100",
     "dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt dziewięć milionów "
     "dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć złotych 99/100"},
};

TEST(ComposeWording, SeveralGroupsInBothStyles) {
  for (const auto& c : kMixedCases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(Wording(c.amount, wsClassic, gfDigits), c.classic);
    EXPECT_EQ(Wording(c.amount, wsStandard, gfDigits), c.standard);
  }
}

struct GroszeCase {
  const char* grosze;
  const char* words;
};

const GroszeCase kGroszeCases[] = {
    {"00", "zero groszy"},
    // Singular only for exactly one
    {"01", "jeden grosz"},
    {"21", "dwadzieścia jeden groszy"},
    {"91", "dziewięćdziesiąt jeden groszy"},
    // Two to four outside the teens: nominative plural
    {"02", "dwa grosze"},
    {"04", "cztery grosze"},
    {"22", "dwadzieścia dwa grosze"},
    {"33", "trzydzieści trzy grosze"},
    // Genitive plural
    {"05", "pięć groszy"},
    {"10", "dziesięć groszy"},
    {"12", "dwanaście groszy"},
    {"14", "czternaście groszy"},
    {"19", "dziewiętnaście groszy"},
    {"20", "dwadzieścia groszy"},
    {"25", "dwadzieścia pięć groszy"},
    {"45", "czterdzieści pięć groszy"},
    {"99", "dziewięćdziesiąt dziewięć groszy"},
};

// The grosze words follow the zloty words in either style, after one space.
TEST(ComposeWording, GroszeInWords) {
  for (const auto& c : kGroszeCases) {
    SCOPED_TRACE(c.grosze);
    const std::string amount = std::string("7,") + c.grosze;
    EXPECT_EQ(Wording(amount.c_str(), wsClassic, gfWords), std::string("siedem złotych ") + c.words);
    EXPECT_EQ(Wording(amount.c_str(), wsStandard, gfWords), std::string("siedem złotych ") + c.words);
  }
}

// The defaults are what the window shows.
TEST(ComposeWording, ClassicDigitsIsTheDefault) {
  for (const auto& c : kConvertedRunCases) {
    SCOPED_TRACE(c.amount);
    std::string byDefault, explicitly;
    const TNormalisedAmount amount = NormaliseAmount(c.amount, ',');
    ComposeWording(amount, byDefault);
    ComposeWording(amount, explicitly, wsClassic, gfDigits);
    EXPECT_EQ(byDefault, explicitly);
    EXPECT_EQ(cp1250::ToUtf8(explicitly), c.resultAfter);
  }
}

// Windows-1250 bytes written out by hand, independent of the UTF-8 sources.
TEST(ComposeWording, StandardStyleEmitsWindows1250Bytes) {
  std::string out;
  ComposeWording(NormaliseAmount("1001000,45", ','), out, wsStandard, gfWords);
  EXPECT_EQ(out, "milion tysi\xB9" "c z\xB3otych czterdzie\x9C" "ci pi\xEA\xE6 groszy");
  ComposeWording(NormaliseAmount("1,01", ','), out, wsStandard, gfWords);
  EXPECT_EQ(out, "jeden z\xB3oty jeden grosz");
  ComposeWording(NormaliseAmount("6000000,00", ','), out, wsStandard, gfDigits);
  EXPECT_EQ(out, "sze\x9C\xE6 milion\xF3w z\xB3otych 00/100");
}

// Every style meets the minus sign of a negative amount the same way.
TEST(ComposeWording, NonDigitInAGroupFailsInEveryForm) {
  const TNormalisedAmount amount = NormaliseAmount("-5", ',');
  for (TWordingStyle style : {wsClassic, wsStandard}) {
    for (TGroszeForm grosze : {gfDigits, gfWords}) {
      SCOPED_TRACE(testing::Message() << style << grosze);
      std::string out;
      try {
        ComposeWording(amount, out, style, grosze);
        ADD_FAILURE() << "composed " << out;
      } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'-' is not a valid integer value");
      }
    }
  }
}

}  // namespace
