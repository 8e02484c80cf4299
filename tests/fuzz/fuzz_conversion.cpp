// Any bytes through the whole conversion run. A first byte of ',' picks the
// comma as separator, any other the point; the rest is the amount text. The
// seeds begin with the separator they are written for.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "tests/core/recording_window.h"
#include "verbalise/conversion.h"
#include "ui/conversion_run.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The window's wording is the classic zloty one with digits. In every style
// and currency it writes the grosze, as digits or as words, follow the same
// integer words, and the grosze words of a currency are the same in every
// style; the double of the normalised amount gives the same words again.
void CheckOtherForms(const std::string& text, char separator, const std::string& windowResult) {
  TConversionOptions options;
  options.Separator = separator;
  options.Style = wsClassic;
  TConversion conversion;
  Check(ConvertAmount(text.data(), text.data() + text.size(), conversion, options) == TConversionOutcome::coConverted);
  Check(conversion.Words() == windowResult);
  const std::string tail = conversion.Amount.GroszeTail.Str();
  const double value = conversion.Amount.Value;
  for (std::size_t currency = 0; currency < std::size(kCurrencies); ++currency) {
    std::string groszeWords;
    for (std::size_t style = 0; style < std::size(kWordingStyles); ++style) {
      options.Style = static_cast<TWordingStyle>(style);
      options.Currency = static_cast<TCurrencyIndex>(currency);
      if (!IsUsable(options)) continue;
      std::string forms[2];
      for (TGroszeForm grosze : {gfDigits, gfWords}) {
        options.Grosze = grosze;
        Check(ConvertAmount(text.data(), text.data() + text.size(), conversion, options) ==
              TConversionOutcome::coConverted);
        forms[grosze] = conversion.Words();
        TConversion fromValue;
        Check(ConvertValue(value, fromValue, options) == TConversionOutcome::coConverted);
        Check(fromValue.Words() == forms[grosze]);
      }
      const std::string& digits = forms[gfDigits];
      const std::string& words = forms[gfWords];
      Check(digits.size() > tail.size());
      const std::size_t integer = digits.size() - tail.size();
      Check(digits.compare(integer, std::string::npos, tail) == 0);
      Check(words.size() > integer && words.compare(0, integer, digits, 0, integer) == 0);
      Check(words.back() != ' ');
      if (groszeWords.empty())
        groszeWords = words.substr(integer);
      else
        Check(words.substr(integer) == groszeWords);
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
