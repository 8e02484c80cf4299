// Any bytes through the whole conversion run. A first byte of ',' picks the
// comma as separator, any other the point; the rest is the amount text. The
// seeds begin with the separator they are written for.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/core/recording_window.h"
#include "verbalise/amount.h"
#include "verbalise/conversion_run.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The window's wording is the classic one with digits. In every style the
// grosze, as digits or as words, follow the same zloty words, and the grosze
// words are the same in every style; the tool's conversion gives each form
// exactly as ComposeWording does.
void CheckOtherForms(const std::string& text, char separator, const std::string& windowResult) {
  const TNormalisedAmount amount = NormaliseAmount(text, separator);
  const std::string_view tail = amount.GroszeTail;
  Check(ComposeWording(amount, wsClassic, gfDigits).View() == windowResult);
  std::string groszeWords;
  for (const TWordingStyleEntry& entry : kWordingStyles) {
    const std::string digits(ComposeWording(amount, entry.Style, gfDigits).View());
    const std::string words(ComposeWording(amount, entry.Style, gfWords).View());
    const std::size_t zloty = digits.size() - tail.size();
    Check(digits.size() > tail.size());
    Check(digits.compare(zloty, std::string::npos, tail) == 0);
    Check(words.size() > zloty && words.compare(0, zloty, digits, 0, zloty) == 0);
    Check(words.back() != ' ');
    if (groszeWords.empty())
      groszeWords = words.substr(zloty);
    else
      Check(words.substr(zloty) == groszeWords);
    for (TGroszeForm grosze : {gfDigits, gfWords}) {
      TNormalisedAmount converted;
      TWording wording;
      Check(ConvertAmount(text, separator, entry.Style, grosze, converted, wording) == TConversionOutcome::coConverted);
      Check(wording.View() == (grosze == gfDigits ? digits : words));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = data[0] == ',' ? ',' : '.';
  TRecordingWindow window;
  window.Amount.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string typed = window.Amount, before = window.Result;
  double value = 0.0;
  switch (RunConversion(window, separator, value)) {
    case TConversionOutcome::coConverted: {
      // What the window shows converts again to the same texts.
      const std::string amount = window.Amount, result = window.Result;
      Check(window.ResultWrites == 1);
      Check(result.size() > 7 && result.compare(result.size() - 4, 4, "/100") == 0);
      Check(RunConversion(window, separator, value) == TConversionOutcome::coConverted);
      Check(window.Amount == amount && window.Result == result && window.ResultWrites == 2);
      CheckOtherForms(typed, separator, result);
      break;
    }
    case TConversionOutcome::coInvalid:
    case TConversionOutcome::coOutOfRange:
      Check(window.Amount.empty() && window.Result == before && window.ResultWrites == 0);
      break;
  }
  return 0;
}
