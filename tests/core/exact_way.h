#pragma once
// The exact way to a normalised amount as one call, for the tests that hold
// the door and the short way against it.

#include <string_view>

#include "verbalise/amount.h"

// TryParseAmount, then NormaliseValue: false for a text that is no number,
// and amount is then left as it was.
//   "12,345", ',' -> "12,35", 2, "12", "35", "35/100"
inline bool ExactWay(std::string_view text, char separator, TNormalisedAmount& amount) {
  double value = 0.0;
  if (!TryParseAmount(text, separator, value)) return false;
  NormaliseValue(value, separator, amount);
  return true;
}
