#pragma once
// The forms an invoice may ask of a wording beside its style, grosze form and
// currency, each a table of names whose first row is the default, which
// leaves the wording as it always was.

#include <string_view>

#include "verbalise/word_slot.h"

struct TFormEntry {
  const char* Name;     // as the front ends take it
  const char* Summary;  // UTF-8, for help texts
};

// Indexes into the tables below, by table.
enum TJoin : unsigned char { jnNone, jnI };
enum TZeroGrosze : unsigned char { zgWrite, zgOmit };
enum TLetterCase : unsigned char { lcLower, lcCapital };
enum TSign : unsigned char { snRefuse, snMinus };
enum TLetters : unsigned char { ltPolish, ltAscii };

inline constexpr TFormEntry kJoins[] = {
    {"none", "the grosze straight after the unit"},
    {"i", "\"i\" before the grosze"},
};
inline constexpr TFormEntry kZeroGroszeForms[] = {
    {"write", "zero grosze written"},
    {"omit", "no grosze when there are none"},
};
inline constexpr TFormEntry kLetterCases[] = {
    {"lower", "small letters only"},
    {"capital", "a capital first letter"},
};
inline constexpr TFormEntry kSigns[] = {
    {"refuse", "a negative amount is out of range"},
    {"minus", "\"minus\" before a negative amount"},
};
inline constexpr TFormEntry kLetterSets[] = {
    {"polish", "Polish letters"},
    {"ascii", "no Polish letters"},
};
static_assert(std::string_view(kJoins[jnI].Name) == "i" && std::string_view(kZeroGroszeForms[zgOmit].Name) == "omit");
static_assert(std::string_view(kLetterCases[lcCapital].Name) == "capital");
static_assert(std::string_view(kSigns[snMinus].Name) == "minus" && std::string_view(kLetterSets[ltAscii].Name) == "ascii");

// The words the forms add, a slot each, so that a wording written as pieces
// is still made of slots alone.
using TFormSlot = TWordSlot<8>;

consteval TFormSlot FormSlot(std::string_view words) {
  TFormSlot slot{};
  slot.Append(words);
  return slot;
}

inline constexpr TFormSlot kMinusSlot = FormSlot("minus ");
inline constexpr TFormSlot kJoinSlot = FormSlot("i ");
