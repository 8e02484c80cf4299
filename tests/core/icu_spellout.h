#pragma once
// ICU's Polish cardinal spellout (masculine numerals), the outside reference
// that the cross-check test and the benchmark hold Numvox against.

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <memory>

// The formatter, or null with `status` saying why.
inline std::unique_ptr<icu::RuleBasedNumberFormat> PolishSpellout(UErrorCode& status) {
  status = U_ZERO_ERROR;
  auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("pl"), status);
  if (U_SUCCESS(status)) format->setDefaultRuleSet(icu::UnicodeString("%spellout-cardinal-masculine"), status);
  if (U_FAILURE(status)) format.reset();
  return format;
}
