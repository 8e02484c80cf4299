#include "verbalise/conversion_run.h"

TConversionOutcome RunConversion(TConversionWindow& window, char separator, double& amount) {
  const std::string text = window.AmountText();
  TConversion conversion;
  TConversionOptions options;
  options.Separator = separator;
  const TConversionOutcome outcome = ConvertAmount(text.data(), text.data() + text.size(), conversion, options);
  if (outcome == TConversionOutcome::coInvalid) {
    window.ShowErrorBox(RefusalMessage(outcome, separator).Str(), kErrorCaption);
    window.SetAmountText(std::string());
    window.FocusAmount();
    return outcome;
  }

  amount = conversion.Amount.Value;
  window.SetAmountText(conversion.Amount.NormalisedText.Str());
  // Four groups spell 0 to 999 999 999 999; anything else would read as the
  // words of a different amount, so it is refused before the result changes.
  if (outcome == TConversionOutcome::coOutOfRange) {
    window.ShowErrorBox(RefusalMessage(outcome, separator).Str(), kErrorCaption);
    window.FocusAmount();
    return outcome;
  }

  window.SetResultText(std::string(conversion.Words()));
  if (window.AutoCopyChecked()) window.CopyResult();
  return outcome;
}
