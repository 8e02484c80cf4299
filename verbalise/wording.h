#pragma once
// The wording styles and the grosze forms, as tables, and the room a
// wording takes, Windows-1250.

#include <cstddef>
#include <array>
#include <iterator>
#include <span>
#include <string_view>

#include "base/cp1250.h"
#include "verbalise/currencies.h"
#include "verbalise/forms.h"
#include "verbalise/group_words.h"

// Indexes into kWordingStyles. A style without a name here is reached by its
// index, which the front ends find by its name.
enum TWordingStyle : unsigned char {
  wsStandard,  // grammatical: "jeden złoty", "sto jeden tysięcy", "tysiąc", "zero złotych"
  wsClassic,   // "jeden złotych", "sto jeden tysiąc", "złotych" for zero, as the window always wrote it
};

// A number of subunits in words in one currency, standing alone, by tens *
// 10 + units: the numeral and the noun, the last word without its space. The
// same in every style: grammatical.
struct TSubunitWords {
  TGroupSlot Words[100];
};

// Every table of a style that takes the forms has a twin in ASCII letters
// (ltAscii), built from it at compile time, so that a wording without Polish
// letters costs what one with them does.
extern const THigherGroupWords kClassicGroupWords;
extern const TGroupWords kClassicUnitGroupWords[1];
extern const THigherGroupWords kStandardGroupWords, kStandardAsciiGroupWords;
extern const std::array<TGroupWords, std::size(kCurrencies)> kStandardUnitGroupWords, kStandardAsciiUnitGroupWords;
extern const std::array<TSubunitWords, std::size(kCurrencies)> kSubunitWords, kAsciiSubunitWords;

// The twin of a slot, or of a table of slots, in ASCII letters.
template <std::size_t Size>
constexpr TWordSlot<Size> AsciiTwin(TWordSlot<Size> slot) {
  for (char& c : slot.Text) c = cp1250::AsciiLetter(c);
  return slot;
}

constexpr TGroupWords AsciiTwin(TGroupWords words) {
  for (TGroupSlot& slot : words.Tail) slot = AsciiTwin(slot);
  for (auto& leading : words.Leading)
    for (TGroupSlot& slot : leading) slot = AsciiTwin(slot);
  return words;
}

constexpr TSubunitWords AsciiTwin(TSubunitWords words) {
  for (TGroupSlot& slot : words.Words) slot = AsciiTwin(slot);
  return words;
}

template <class Table, std::size_t Count>
constexpr std::array<Table, Count> AsciiTwin(std::array<Table, Count> tables) {
  for (Table& table : tables) table = AsciiTwin(table);
  return tables;
}

inline constexpr THundredsSlots kAsciiHundredsSlots = AsciiTwin(kHundredsSlots);

struct TWordingStyleEntry {
  const char* Name;     // as the front ends take it
  const char* Summary;  // for help texts
  const THigherGroupWords& Groups;
  // The unit group in the first rows of kCurrencies, as many as the style
  // writes: the classic wording is the zloty's alone.
  std::span<const TGroupWords> UnitGroups;
};

// A new style is a row here (its tables declared above) and a words file of
// its own whose rule builds them. The first row is the default of every
// front end but the window, which asks for the classic wording by name.
inline constexpr TWordingStyleEntry kWordingStyles[] = {
    {"standard", "grammatical", kStandardGroupWords, kStandardUnitGroupWords},
    {"classic", "as in the Numvox window", kClassicGroupWords, kClassicUnitGroupWords},
};

// Whether each style takes the forms of forms.h, by the same index. The
// classic wording is the window's, word for word, and the window's program,
// which converts in it alone, then carries none of their code. Apart from the
// rows, so that the default wording reads rows as small as they were.
inline constexpr bool kStyleTakesForms[] = {true, false};
static_assert(std::size(kStyleTakesForms) == std::size(kWordingStyles));

// A style's word tables: its higher groups and the unit group of each
// currency it writes.
struct TStyleTables {
  std::span<const TGroupWords> Groups;      // [magnitude - 1]
  std::span<const TGroupWords> UnitGroups;  // [currency]
};

// Each style's tables in ASCII letters, by the same index, apart from the
// rows so that the default wording's rows stay as small as they were. A style
// that takes no forms has none.
inline constexpr TStyleTables kAsciiStyleTables[] = {
    {kStandardAsciiGroupWords, kStandardAsciiUnitGroupWords},
    {},
};
static_assert([] {
  if (std::size(kAsciiStyleTables) != std::size(kStyleTakesForms)) return false;
  for (std::size_t style = 0; style < std::size(kStyleTakesForms); ++style)
    if (kAsciiStyleTables[style].Groups.empty() == kStyleTakesForms[style]) return false;
  return true;
}());
static_assert(std::string_view(kWordingStyles[wsClassic].Name) == "classic");
static_assert(std::string_view(kWordingStyles[wsStandard].Name) == "standard");

// Whether the style writes amounts in the currency of that row.
constexpr bool StyleWritesCurrency(const TWordingStyleEntry& style, std::size_t currency) {
  return currency < style.UnitGroups.size();
}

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

// The subunits as digits, "00/100" to "99/100", a slot each: a wording written
// as pieces (TPieceSink) is made of slots alone.
using TSubunitTailSlot = TWordSlot<8>;
inline constexpr auto kSubunitTails = [] {
  std::array<TSubunitTailSlot, 100> slots{};
  for (int tu = 0; tu < 100; ++tu) {
    const char digits[] = {static_cast<char>('0' + tu / 10), static_cast<char>('0' + tu % 10)};
    slots[static_cast<std::size_t>(tu)].Append({digits, 2});
    slots[static_cast<std::size_t>(tu)].Append("/100");
  }
  return slots;
}();

// "minus", four groups of a hundreds word and the rest, "i", then the
// subunits: a bound on every wording, whatever the tables hold.
inline constexpr std::size_t kMaxWordingLength = 2 * (sizeof(TFormSlot) - 1) +
                                                 4 * (sizeof(THundredsSlot) - 1 + sizeof(TGroupSlot) - 1) +
                                                 sizeof(TGroupSlot) - 1;

// One wording, held in place.
struct TWording {
  char Text[kMaxWordingLength + sizeof(TGroupSlot)];  // room for the last slot's padding
  std::size_t Length = 0;

  std::string_view View() const { return {Text, Length}; }
};
