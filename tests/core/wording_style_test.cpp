// The wording styles and the grosze forms beyond the shared conversions:
// each noun form in every group, and the grosze in words, in every style.

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>

#include "door_words.h"
#include "verbalise/conversion.h"

namespace {

std::string Wording(const char* amount, TWordingStyle style, TGroszeForm grosze) {
  return DoorWords(amount, DoorOptions(style, grosze));
}

// The styles a row holds for.
using TStyles = unsigned;
constexpr TStyles kClassic = 1u << wsClassic, kStandard = 1u << wsStandard, kEveryStyle = kClassic | kStandard;

// Runs check for each style of the set, with the style in the trace.
template <class Check>
void ForEachStyle(TStyles styles, Check check) {
  for (std::size_t style = 0; style < std::size(kWordingStyles); ++style) {
    if (!(styles & (1u << style))) continue;
    SCOPED_TRACE(kWordingStyles[style].Name);
    check(static_cast<TWordingStyle>(style));
  }
}

// One group value alone in each magnitude (value, value 000, value 000 000,
// value 000 000 000): the words up to the zloty noun.
struct GroupFormsCase {
  long long value;
  TStyles styles;
  const char* magnitude[4];  // zloty, thousands, millions, billions
};

const GroupFormsCase kGroupForms[] = {
    // One: the classic style has no singular zloty and says "jeden" before the
    // other nouns; the standard one has the singular, and the bare noun above the zloty
    {1, kClassic, {"jeden złotych", "jeden tysiąc", "jeden milion", "jeden miliard"}},
    {1, kStandard, {"jeden złoty", "tysiąc", "milion", "miliard"}},
    // Two to four: nominative plural
    {2, kEveryStyle, {"dwa złote", "dwa tysiące", "dwa miliony", "dwa miliardy"}},
    {3, kEveryStyle, {"trzy złote", "trzy tysiące", "trzy miliony", "trzy miliardy"}},
    {4, kEveryStyle, {"cztery złote", "cztery tysiące", "cztery miliony", "cztery miliardy"}},
    // Five to twenty-one: genitive plural
    {5, kEveryStyle, {"pięć złotych", "pięć tysięcy", "pięć milionów", "pięć miliardów"}},
    {12, kEveryStyle, {"dwanaście złotych", "dwanaście tysięcy", "dwanaście milionów", "dwanaście miliardów"}},
    {14, kEveryStyle, {"czternaście złotych", "czternaście tysięcy", "czternaście milionów", "czternaście miliardów"}},
    {21, kEveryStyle, {"dwadzieścia jeden złotych", "dwadzieścia jeden tysięcy", "dwadzieścia jeden milionów",
                       "dwadzieścia jeden miliardów"}},
    // Twenty-two to twenty-four, twenty-five
    {22, kEveryStyle,
     {"dwadzieścia dwa złote", "dwadzieścia dwa tysiące", "dwadzieścia dwa miliony", "dwadzieścia dwa miliardy"}},
    {24, kEveryStyle, {"dwadzieścia cztery złote", "dwadzieścia cztery tysiące", "dwadzieścia cztery miliony",
                       "dwadzieścia cztery miliardy"}},
    {25, kEveryStyle, {"dwadzieścia pięć złotych", "dwadzieścia pięć tysięcy", "dwadzieścia pięć milionów",
                       "dwadzieścia pięć miliardów"}},
    // Above a hundred: in the classic style only the tens digit decides, so
    // 101 is "one"; in the standard style the whole group, so it is plural
    {100, kEveryStyle, {"sto złotych", "sto tysięcy", "sto milionów", "sto miliardów"}},
    {101, kClassic, {"sto jeden złotych", "sto jeden tysiąc", "sto jeden milion", "sto jeden miliard"}},
    {101, kStandard, {"sto jeden złotych", "sto jeden tysięcy", "sto jeden milionów", "sto jeden miliardów"}},
    {111, kEveryStyle,
     {"sto jedenaście złotych", "sto jedenaście tysięcy", "sto jedenaście milionów", "sto jedenaście miliardów"}},
    {112, kEveryStyle,
     {"sto dwanaście złotych", "sto dwanaście tysięcy", "sto dwanaście milionów", "sto dwanaście miliardów"}},
    {122, kEveryStyle, {"sto dwadzieścia dwa złote", "sto dwadzieścia dwa tysiące", "sto dwadzieścia dwa miliony",
                        "sto dwadzieścia dwa miliardy"}},
};

TEST(Wording, NounFormsInEveryGroup) {
  for (const auto& c : kGroupForms) {
    ForEachStyle(c.styles, [&](TWordingStyle style) {
      long long amount = c.value;
      for (int m = 0; m < 4; ++m, amount *= 1000) {
        SCOPED_TRACE(testing::Message() << amount);
        // Below the group, only the zloty noun: thousands and millions of zeros are silent.
        const std::string words = std::string(c.magnitude[m]) + (m > 0 ? " złotych" : "");
        const std::string text = std::to_string(amount);
        EXPECT_EQ(Wording(text.c_str(), style, gfDigits), words + " 00/100");
        EXPECT_EQ(Wording(text.c_str(), style, gfWords), words + " zero groszy");
      }
    });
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

// The grosze words follow the zloty words in every style, after one space.
TEST(Wording, GroszeInWords) {
  for (const auto& c : kGroszeCases) {
    SCOPED_TRACE(c.grosze);
    const std::string amount = std::string("7,") + c.grosze;
    ForEachStyle(kEveryStyle, [&](TWordingStyle style) {
      EXPECT_EQ(Wording(amount.c_str(), style, gfWords), std::string("siedem złotych ") + c.words);
    });
  }
}

// Windows-1250 bytes written out by hand, independent of the UTF-8 sources.
TEST(ConvertAmount, StandardStyleEmitsWindows1250Bytes) {
  auto words = [](const char* amount, TGroszeForm grosze) {
    return DoorWordsCp1250(amount, DoorOptions(wsStandard, grosze));
  };
  EXPECT_EQ(words("1001000,45", gfWords), "milion tysi\xB9" "c z\xB3otych czterdzie\x9C" "ci pi\xEA\xE6 groszy");
  EXPECT_EQ(words("1,01", gfWords), "jeden z\xB3oty jeden grosz");
  EXPECT_EQ(words("6000000,00", gfDigits), "sze\x9C\xE6 milion\xF3w z\xB3otych 00/100");
}

// The tables without Polish letters hold none: a letter that kPolishLetters
// lacks would stay in them.
TEST(Wording, AsciiTablesHoldOnlyAscii) {
  std::size_t slots = 0;
  auto check = [&slots](const auto& slot) {
    ++slots;
    for (char c : slot.View()) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << slot.View();
  };
  auto checkGroup = [&check](const TGroupWords& words) {
    for (const TGroupSlot& slot : words.Tail) check(slot);
    for (const auto& leading : words.Leading)
      for (const TGroupSlot& slot : leading) check(slot);
  };
  for (const TStyleTables& style : kAsciiStyleTables) {
    for (const TGroupWords& words : style.Groups) checkGroup(words);
    for (const TGroupWords& words : style.UnitGroups) checkGroup(words);
  }
  for (const TSubunitWords& words : kAsciiSubunitWords)
    for (const TGroupSlot& slot : words.Words) check(slot);
  for (const THundredsSlot& slot : kAsciiHundredsSlots) check(slot);
  EXPECT_GT(slots, 1000u);  // every table was walked
}

}  // namespace
