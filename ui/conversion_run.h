#pragma once
// One conversion of the amount field into words in the result field.

#include <optional>
#include <string>

#include "verbalise/conversion.h"

// The caption of the window's error boxes.
inline constexpr const char* kErrorCaption = "Blad";

// What the run needs of the window, and nothing more.
class TConversionWindow {
 public:
  virtual ~TConversionWindow() = default;
  virtual std::string AmountText() const = 0;
  virtual void SetAmountText(const std::string& text) = 0;
  virtual void FocusAmount() = 0;
  // Modal, stop icon, one OK button; returns when the user closes it.
  virtual void ShowErrorBox(const std::string& message, const std::string& caption) = 0;
  virtual void SetResultText(const std::string& text) = 0;
  virtual bool AutoCopyChecked() const = 0;
  // Selects the whole result and puts it on the clipboard.
  virtual void CopyResult() = 0;
};

// Validates and normalises the amount text (writing the normalised text back
// and the value to amount), sets the result field once to the classic wording
// with the grosze tail and, with auto-copy ticked, copies it. A text that is
// no number gets the box "Nieprawidlowa liczba", a negative amount or one of
// 10^12 and more the box of its RefusalMessage; after either box the field
// is empty and has the focus. An empty text, or one of blanks only, is no
// amount typed: nothing happens, and the focus goes on where it was sent.
//   "123,45" -> coConverted, result "sto dwadzie\x9C" "cia trzy z\xB3ote 45/100"
//   "abc"    -> coInvalid, amount field "", amount unchanged
//   "-5"     -> coOutOfRange, amount field "", amount -5.0
//   "  "     -> no outcome, no box, amount field "  ", amount unchanged
// A refused amount leaves the result field and the clipboard as they were.
std::optional<TConversionOutcome> RunConversion(TConversionWindow& window, char separator, double& amount);
