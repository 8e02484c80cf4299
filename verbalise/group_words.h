#pragma once
// The Polish words of one three-digit group of the zloty part, Windows-1250.

#include <string>

enum TGroupMagnitude { gmZloty, gmThousands, gmMillions, gmBillions };

// Prepends the words of the group h t u (each 0-9) of the given magnitude to
// text: hundreds word, tens word, then the numeral with the magnitude's noun
// (or the teens numeral with its noun). Every word ends in one space.
// integerDigitCount (>= 1) only decides whether an all-zero thousands or
// millions group is silent inside a larger amount.
//   gmZloty 1 2 3      "45/100" -> "sto dwadzie\x9C" "cia trzy z\xB3ote 45/100"
//   gmThousands 1 0 1  prepends  "sto jeden tysi\xB9" "c "
//   gmThousands 0 0 0, 7 digits: prepends nothing
void PrependGroupWords(std::string& text, TGroupMagnitude magnitude, int hundreds, int tens, int units,
                       int integerDigitCount);
