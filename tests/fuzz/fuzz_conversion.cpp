// Any bytes through the parse and the whole conversion run. The first byte
// picks the separator; the rest is the amount text.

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = data[0] & 1 ? ',' : '.';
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
      break;
    }
    case TConversionOutcome::coInvalid: Check(window.Amount.empty() && window.Result.empty()); break;
    case TConversionOutcome::coOutOfRange: Check(!window.Amount.empty() && window.Result.empty()); break;
  }
  return 0;
}
