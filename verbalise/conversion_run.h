#pragma once
// One conversion of the amount field into words in the result field.

#include <string>

#include "verbalise/amount.h"

// What the run needs of the window, and nothing more.
class TConversionWindow {
 public:
  virtual ~TConversionWindow() = default;
  virtual std::string AmountText() const = 0;
  virtual void SetAmountText(const std::string& text) = 0;
  virtual void FocusAmount() = 0;
  // Modal, stop icon, one OK button; returns when the user closes it.
  virtual void ShowErrorBox(const std::string& message, const std::string& caption) = 0;
  virtual std::string ResultText() const = 0;
  virtual void SetResultText(const std::string& text) = 0;
  virtual bool AutoCopyChecked() const = 0;
  // Selects the whole result and puts it on the clipboard.
  virtual void CopyResult() = 0;
};

// The window shows only the classic wording, with the grosze as digits; the
// tool offers the others.
enum TWordingStyle {
  wsClassic,   // "jeden złotych", "sto jeden tysiąc", "złotych" for zero, kept byte for byte
  wsStandard,  // grammatical: "jeden złoty", "sto jeden tysięcy", "tysiąc", "zero złotych"
};
enum TGroszeForm {
  gfDigits,  // "45/100"
  gfWords,   // "czterdzieści pięć groszy", "jeden grosz", "zero groszy"
};

enum class TConversionOutcome {
  coConverted,   // the result field holds the words (and, with auto-copy, the clipboard)
  coInvalid,     // no number: the amount field was emptied and focused
  coOutOfRange,  // negative or 10^12 and more: the field keeps the normalised text
};

// Validates and normalises the amount text (writing the normalised text back
// and the value to amount), starts the result with the grosze (the tail, or
// their words), prepends the words of up to four groups in the given style
// and, with auto-copy ticked, copies the result.
// A refused amount leaves the result field and the clipboard as they were.
TConversionOutcome RunConversion(TConversionWindow& window, char separator, double& amount,
                                 TWordingStyle style = wsClassic, TGroszeForm grosze = gfDigits);

// The wording the run would leave in the result field, for an amount that
// IsWithinWordRange accepts. Reuses out's storage. For 1,01:
//   wsClassic,  gfDigits  "jeden z\xB3otych 01/100"
//   wsStandard, gfDigits  "jeden z\xB3oty 01/100"
//   wsStandard, gfWords   "jeden z\xB3oty jeden grosz"
// The grosze in words agree grammatically in both styles: wsClassic, gfWords
// gives "jeden z\xB3otych jeden grosz".
// Throws EConvertError "'-' is not a valid integer value" for a group that
// holds the minus sign of a negative amount.
void ComposeWording(const TNormalisedAmount& amount, std::string& out, TWordingStyle style = wsClassic,
                    TGroszeForm grosze = gfDigits);
