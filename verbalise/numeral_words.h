#pragma once
// The Polish numerals that every style and currency shares, Windows-1250.

#include <cstddef>
#include <string_view>

#include "base/cp1250.h"
#include "verbalise/word_slot.h"

// The grammatical gender of a counted noun: "jeden złoty", "jedna korona",
// "jedno euro". The thousands, millions and billions are masculine.
enum TGender : unsigned char { geMasculine, geFeminine, geNeuter };
inline constexpr int kGenders = 3;

// The form of a noun that a number calls for, named as the plural rules of
// Polish name its categories: one (exactly 1), few (last digit 2-4 outside
// 12-14), many (everything else, zero included).
enum TNounForm : unsigned char { nfOne, nfFew, nfMany };
inline constexpr int kNounForms = 3;

namespace numerals {

using TWord = cp1250::TLiteral<28>;
consteval TWord W(std::u8string_view utf8) { return TWord(utf8); }

// Tens digit 2-9; 0 and 1 have no word of their own here.
inline constexpr TWord kTens[10] = {
    W(u8""),               W(u8""),
    W(u8"dwadzieścia "),   W(u8"trzydzieści "),    W(u8"czterdzieści "),  W(u8"pięćdziesiąt "),
    W(u8"sześćdziesiąt "), W(u8"siedemdziesiąt "), W(u8"osiemdziesiąt "), W(u8"dziewięćdziesiąt "),
};

// Hundreds digit 1-9.
inline constexpr TWord kHundreds[10] = {
    W(u8""),         W(u8"sto "),      W(u8"dwieście "),  W(u8"trzysta "),  W(u8"czterysta "),
    W(u8"pięćset "), W(u8"sześćset "), W(u8"siedemset "), W(u8"osiemset "), W(u8"dziewięćset "),
};

// Units digit 1-9 by the gender of what is counted: only one and two change.
// A one that ends a longer number is "jeden" in every gender ("dwadzieścia
// jeden koron"); a two is not ("dwadzieścia dwie korony").
inline constexpr TWord kUnits[kGenders][10] = {
    {W(u8""), W(u8"jeden "), W(u8"dwa "), W(u8"trzy "), W(u8"cztery "), W(u8"pięć "), W(u8"sześć "), W(u8"siedem "),
     W(u8"osiem "), W(u8"dziewięć ")},
    {W(u8""), W(u8"jedna "), W(u8"dwie "), W(u8"trzy "), W(u8"cztery "), W(u8"pięć "), W(u8"sześć "), W(u8"siedem "),
     W(u8"osiem "), W(u8"dziewięć ")},
    {W(u8""), W(u8"jedno "), W(u8"dwa "), W(u8"trzy "), W(u8"cztery "), W(u8"pięć "), W(u8"sześć "), W(u8"siedem "),
     W(u8"osiem "), W(u8"dziewięć ")},
};

inline constexpr TWord kTeens[10] = {
    W(u8"dziesięć "),     W(u8"jedenaście "),   W(u8"dwanaście "),    W(u8"trzynaście "),
    W(u8"czternaście "),  W(u8"piętnaście "),   W(u8"szesnaście "),   W(u8"siedemnaście "),
    W(u8"osiemnaście "),  W(u8"dziewiętnaście "),
};

inline constexpr TWord kZero = W(u8"zero ");

// Appends the words of the tens and units digits in the gender: a teen, or
// the tens word and then the units word, nothing for 0 0.
//   geMasculine, 2 1 -> "dwadzieścia jeden "    geFeminine, 0 2 -> "dwie "
//   geFeminine, 1 2  -> "dwanaście "
template <std::size_t Size>
constexpr void AppendTensAndUnits(TWordSlot<Size>& slot, TGender gender, int tens, int units) {
  if (tens == 1) {
    slot.Append(kTeens[units].View());
    return;
  }
  slot.Append(kTens[tens].View());
  slot.Append(kUnits[gender][units].View());
}

// The form of the counted noun after a number whose last group is h t u;
// oneIsSingular is false where higher groups precede a group of 1, whose
// noun then follows the whole number ("tysiąc jeden złotych").
constexpr TNounForm FormAfter(bool hasHundreds, int tens, int units, bool oneIsSingular) {
  if (!hasHundreds && tens == 0 && units == 1 && oneIsSingular) return nfOne;
  if (tens != 1 && units >= 2 && units <= 4) return nfFew;
  return nfMany;
}

}  // namespace numerals
