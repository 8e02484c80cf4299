#pragma once
// The amount operations as the window's platform names them, throwing
// EConvertError for a text that is no number: the tests' shorthand over the
// core's non-throwing ones.

#include <string_view>

#include "base/exceptions.h"
#include "verbalise/amount.h"
#include "verbalise/conversion.h"

inline double ParseAmount(std::string_view text, char separator) {
  double value = 0.0;
  if (!TryParseAmount(text, separator, value))
    throw EConvertError(RefusalMessage(TConversionOutcome::coInvalid, separator).Str());
  return value;
}

inline TNormalisedAmount NormaliseAmount(std::string_view text, char separator) {
  return NormaliseValue(ParseAmount(text, separator), separator);
}
