#pragma once
// Grammatical Polish, as grammars and the CLDR spellout give it, Windows-1250:
// the noun agrees with the whole group, and the grosze can be words too.

#include <string>

#include "verbalise/group_words.h"

// Prepends the words of the group h t u (each 0-9) of the given magnitude:
// the numeral, then the noun in the form the group calls for (1: the
// singular; last digit 2-4 outside 12-14: the nominative plural; otherwise the
// genitive plural). The zloty noun counts the whole amount, so a zloty group
// of 1 is singular only when integerDigitCount is below 4. A thousands,
// millions or billions group of exactly 1 is the bare noun; an all-zero one
// adds nothing. An all-zero zloty group adds "złotych " inside a larger
// amount and "zero złotych " when it is the whole amount. Every word ends in
// one space.
//   gmZloty 0 0 1, 1 digit   prepends "jeden z\xB3oty "
//   gmZloty 0 0 1, 4 digits  prepends "jeden z\xB3otych "
//   gmZloty 0 2 2            prepends "dwadzie\x9C" "cia dwa z\xB3ote "
//   gmThousands 0 0 1        prepends "tysi\xB9" "c "
//   gmThousands 1 0 1        prepends "sto jeden tysi\xEA" "cy "
void PrependStandardGroupWords(std::string& text, TGroupMagnitude magnitude, int hundreds, int tens, int units,
                               int integerDigitCount);

// Prepends the grosze tens and units (each 0-9) in words, the noun agreeing
// the same way, and "zero groszy " for 00. The last word ends in one space.
//   0 1  prepends "jeden grosz "       2 2  prepends "dwadzie\x9C" "cia dwa grosze "
//   0 0  prepends "zero groszy "       4 5  prepends "czterdzie\x9C" "ci pi\xEA\xE6 groszy "
void PrependGroszeWords(std::string& text, int tens, int units);
