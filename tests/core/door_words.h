#pragma once
// Words through the core's door, for tests that pin a wording.

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/cp1250.h"
#include "verbalise/conversion.h"

// The options for a currency by its code.
inline TConversionOptions DoorOptions(TWordingStyle style, TGroszeForm grosze, std::string_view currency = "PLN",
                                      char separator = ',') {
  TConversionOptions options;
  options.Separator = separator;
  options.Style = style;
  options.Grosze = grosze;
  if (!ChooseByName(options, ckCurrency, currency)) throw std::invalid_argument("no such currency");
  return options;
}

// The words of a typed amount, Windows-1250, or "(refused)".
inline std::string DoorWordsCp1250(std::string_view amount, const TConversionOptions& options) {
  TConversion conversion;
  if (ConvertAmount(amount.data(), amount.data() + amount.size(), conversion, options) !=
      TConversionOutcome::coConverted)
    return "(refused)";
  return std::string(conversion.Words());
}

// The same in UTF-8.
inline std::string DoorWords(std::string_view amount, const TConversionOptions& options) {
  return cp1250::ToUtf8(DoorWordsCp1250(amount, options));
}
