#pragma once
// The window as the run sees it, recording what the user would notice; the
// run's tests and its fuzz target share it.

#include <string>
#include <vector>

#include "ui/conversion_run.h"

class TRecordingWindow final : public TConversionWindow {
 public:
  std::string Amount, Result = "previous result", Clipboard = "clipboard before";
  bool AutoCopy = false, Focused = false;
  int ResultWrites = 0;            // the run sets the result once, or not at all
  std::vector<std::string> Boxes;  // "caption: message"

  std::string AmountText() const override { return Amount; }
  void SetAmountText(const std::string& text) override { Amount = text; }
  void FocusAmount() override { Focused = true; }
  void ShowErrorBox(const std::string& message, const std::string& caption) override {
    Boxes.push_back(caption + ": " + message);
  }
  void SetResultText(const std::string& text) override {
    Result = text;
    ++ResultWrites;
  }
  bool AutoCopyChecked() const override { return AutoCopy; }
  void CopyResult() override { Clipboard = Result; }
};
