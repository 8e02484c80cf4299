#pragma once
// The conversion run's window, made of plain strings, so the tool gives
// exactly what the program's window would show.

#include <string>

#include "verbalise/conversion_run.h"

class TTextWindow final : public TConversionWindow {
 public:
  explicit TTextWindow(std::string amount) : FAmount(std::move(amount)) {}

  std::string AmountText() const override { return FAmount; }
  void SetAmountText(const std::string& text) override { FAmount = text; }
  void FocusAmount() override {}
  void ShowErrorBox(const std::string& message, const std::string&) override { FError = message; }
  std::string ResultText() const override { return FResult; }
  void SetResultText(const std::string& text) override { FResult = text; }
  bool AutoCopyChecked() const override { return false; }
  void CopyResult() override {}

  const std::string& Error() const { return FError; }

 private:
  std::string FAmount, FResult, FError;
};
