#include "cli/separator_hint.h"

std::string SeparatorHint(std::string_view amount, char separator) {
  if (separator != '.' && separator != ',') return {};
  const char other = separator == '.' ? ',' : '.';
  if (amount.find(other) == std::string_view::npos) return {};
  return std::string("the decimal separator is '") + separator + "'; use --separator " + other + " for '" + other +
         "'";
}
