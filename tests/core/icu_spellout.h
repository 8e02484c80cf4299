#pragma once
// ICU's Polish cardinal spellout, the outside reference that the cross-check
// test and the benchmark hold Numvox against: masculine numerals unless a
// rule set of another gender is named.

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <memory>

// The formatter, or null with `status` saying why.
inline std::unique_ptr<icu::RuleBasedNumberFormat> PolishSpellout(
    UErrorCode& status, const char* ruleSet = "%spellout-cardinal-masculine") {
  status = U_ZERO_ERROR;
  auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("pl"), status);
  if (U_SUCCESS(status)) format->setDefaultRuleSet(icu::UnicodeString(ruleSet), status);
  if (U_FAILURE(status)) format.reset();
  return format;
}
