#pragma once
// The wording styles and the grosze forms, as tables, and the room a
// wording takes, Windows-1250.

#include <cstddef>
#include <iterator>
#include <string_view>

#include "verbalise/amount.h"
#include "verbalise/currencies.h"
#include "verbalise/group_words.h"

// Indexes into kWordingStyles. A style without a name here is reached by its
// index, which the front ends find by its name.
enum TWordingStyle : unsigned char {
  wsClassic,   // "jeden złotych", "sto jeden tysiąc", "złotych" for zero, as the window always wrote it
  wsStandard,  // grammatical: "jeden złoty", "sto jeden tysięcy", "tysiąc", "zero złotych"
};

// A number of subunits in words, standing alone: the numeral, then the form of
// the noun. The same in every style.
struct TSubunitWords {
  TWordSlot<32> Numerals[100];
  TNounForm Forms[100];
};

extern const TGroupWords kClassicGroupWords;
extern const TUnitGroupWords kClassicUnitGroupWords;
extern const TGroupWords kStandardGroupWords;
extern const TUnitGroupWords kStandardUnitGroupWords[kGenders];
extern const TSubunitWords kSubunitWords[kGenders];

struct TWordingStyleEntry {
  const char* Name;          // as the front ends take it
  const char* Summary;       // for help texts
  const char* OnlyCurrency;  // the one currency the style writes, or null for every one
  const TGroupWords& Groups;
  const TUnitGroupWords* UnitGroups[kGenders];  // by the gender of the currency's unit
};

// A new style is a row here (its tables declared above) and a words file of
// its own whose rule builds them; the first row is the default.
inline constexpr TWordingStyleEntry kWordingStyles[] = {
    {"classic", "as in the Numvox window", "PLN", kClassicGroupWords, {&kClassicUnitGroupWords, nullptr, nullptr}},
    {"standard", "grammatical", nullptr, kStandardGroupWords,
     {&kStandardUnitGroupWords[geMasculine], &kStandardUnitGroupWords[geFeminine],
      &kStandardUnitGroupWords[geNeuter]}},
};
static_assert(std::string_view(kWordingStyles[wsClassic].Name) == "classic");
static_assert(std::string_view(kWordingStyles[wsStandard].Name) == "standard");

// Whether the style writes amounts in the currency.
constexpr bool StyleWritesCurrency(const TWordingStyleEntry& style, const TCurrency& currency) {
  return style.OnlyCurrency == nullptr || std::string_view(style.OnlyCurrency) == currency.Name;
}

// Every style has the words of every currency it writes.
inline constexpr bool kStylesComplete = [] {
  for (const TWordingStyleEntry& style : kWordingStyles)
    for (const TCurrency& currency : kCurrencies)
      if (StyleWritesCurrency(style, currency) && style.UnitGroups[currency.Unit.Gender] == nullptr) return false;
  return true;
}();
static_assert(kStylesComplete, "a style lacks the unit group words of a gender it writes");

// Indexes into kGroszeForms.
enum TGroszeForm : unsigned char {
  gfDigits,  // "45/100"
  gfWords,   // "czterdzieści pięć groszy", "jeden grosz", "zero groszy"
};

struct TGroszeFormEntry {
  const char* Name;     // as the front ends take it
  const char* Summary;  // for help texts
};

inline constexpr TGroszeFormEntry kGroszeForms[] = {
    {"digits", "as NN/100"},
    {"words", "in words"},
};
static_assert(std::string_view(kGroszeForms[gfDigits].Name) == "digits");
static_assert(std::string_view(kGroszeForms[gfWords].Name) == "words");

// Four groups of a hundreds word and the rest, the unit's noun, then the
// subunits: a bound on every wording, whatever the tables hold.
inline constexpr std::size_t kMaxWordingLength =
    4 * (sizeof(THundredsSlot) - 1 + sizeof(TGroupSlot) - 1) + sizeof(TNounSlot) - 1 +
    sizeof(TSubunitWords::Numerals[0]) - 1 + sizeof(TNounSlot) - 1;

// One wording, held in place.
struct TWording {
  char Text[kMaxWordingLength + sizeof(TGroupSlot)];  // room for the last slot's padding
  std::size_t Length = 0;

  std::string_view View() const { return {Text, Length}; }
};
