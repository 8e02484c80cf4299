#pragma once
// The two ways to a normalised amount as one call, for the tests that hold
// them against each other. The door makes the same dispatch in its own
// NormaliseText, inlined for speed.

#include <string_view>

#include "verbalise/amount.h"

// TryParseAmount, then NormaliseValue: false for a text that is no number, and
// amount is then left as it was. A plain amount takes the short way of
// NormalisePlainAmount, everything else the exact one; both give the same.
//   "12,345", ',' -> "12,35", 2, "12", "35", "35/100"
inline bool TryNormaliseAmount(std::string_view text, char separator, TNormalisedAmount& amount) {
  if (NormalisePlainAmount(text, separator, amount)) return true;
  double value = 0.0;
  if (!TryParseAmount(text, separator, value)) return false;
  NormaliseValue(value, separator, amount);
  return true;
}
