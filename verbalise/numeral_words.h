#pragma once
// The tens and hundreds words, the same in every group and in both wording
// styles, Windows-1250.

#include <string_view>

#include "base/cp1250.h"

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

}  // namespace numerals
