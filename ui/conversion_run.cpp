#include "ui/conversion_run.h"

TConversionOutcome RunConversion(TConversionWindow& window, char separator, double& amount) {
  const std::string text = window.AmountText();
  TConversion conversion;
  TConversionOptions options;
  options.Separator = separator;
  options.Style = wsClassic;  // the window's own wording, whatever the other front ends default to
  const TConversionOutcome outcome = ConvertAmount(text.data(), text.data() + text.size(), conversion, options);
  if (outcome != TConversionOutcome::coInvalid) amount = conversion.Amount.Value;
  // Four groups spell 0 to 999 999 999 999; a negative amount or a larger one
  // would read as the words of a different amount. Refused like a text that is
  // no number, with an empty field: no amount stands beside another's words.
  if (outcome != TConversionOutcome::coConverted) {
    window.ShowErrorBox(RefusalMessage(outcome, separator).Str(), kErrorCaption);
    window.SetAmountText(std::string());
    window.FocusAmount();
    return outcome;
  }

  window.SetAmountText(conversion.Amount.NormalisedText.Str());
  window.SetResultText(std::string(conversion.Words()));
  if (window.AutoCopyChecked()) window.CopyResult();
  return outcome;
}
