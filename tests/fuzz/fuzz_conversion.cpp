// Any bytes through the parse and the whole conversion run. A first byte of
// ',' picks the comma as separator, any other the point; the rest is the
// amount text. The seeds begin with the separator they are written for.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "verbalise/amount.h"
#include "verbalise/conversion_run.h"

namespace {

class TStringWindow final : public TConversionWindow {
 public:
  std::string Amount, Result, Message;
  std::string AmountText() const override { return Amount; }
  void SetAmountText(const std::string& text) override { Amount = text; }
  void FocusAmount() override {}
  void ShowErrorBox(const std::string& message, const std::string&) override { Message = message; }
  std::string ResultText() const override { return Result; }
  void SetResultText(const std::string& text) override { Result = text; }
  bool AutoCopyChecked() const override { return true; }
  void CopyResult() override {}
};

void Check(bool condition) {
  if (!condition) std::abort();
}

// The window's wording is the classic one with digits. In every style the
// grosze, as digits or as words, follow the same zloty words, and the grosze
// words are the same in both styles.
void CheckOtherForms(const TNormalisedAmount& amount, const std::string& windowResult) {
  std::string digits, words, groszeWords;
  ComposeWording(amount, digits, wsClassic, gfDigits);
  Check(digits == windowResult);
  for (TWordingStyle style : {wsClassic, wsStandard}) {
    ComposeWording(amount, digits, style, gfDigits);
    ComposeWording(amount, words, style, gfWords);
    const std::size_t zloty = digits.size() - amount.GroszeTail.size();
    Check(digits.size() > amount.GroszeTail.size());
    Check(digits.compare(zloty, std::string::npos, amount.GroszeTail) == 0);
    Check(words.size() > zloty && words.compare(0, zloty, digits, 0, zloty) == 0);
    Check(words.back() != ' ');
    if (style == wsClassic)
      groszeWords = words.substr(zloty);
    else
      Check(words.substr(zloty) == groszeWords);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = data[0] == ',' ? ',' : '.';
  TStringWindow window;
  window.Amount.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  double value = 0.0;
  switch (RunConversion(window, separator, value)) {
    case TConversionOutcome::coConverted: {
      // What the window shows converts again to the same texts.
      const std::string amount = window.Amount, result = window.Result;
      Check(result.size() > 7 && result.compare(result.size() - 4, 4, "/100") == 0);
      Check(RunConversion(window, separator, value) == TConversionOutcome::coConverted);
      Check(window.Amount == amount && window.Result == result);
      CheckOtherForms(NormaliseAmount(amount, separator), result);
      break;
    }
    case TConversionOutcome::coInvalid: Check(window.Amount.empty() && window.Result.empty()); break;
    case TConversionOutcome::coOutOfRange: Check(!window.Amount.empty() && window.Result.empty()); break;
  }
  return 0;
}
