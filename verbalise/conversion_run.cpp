#include "verbalise/conversion_run.h"

TConversionOutcome RunConversion(TConversionWindow& window, char separator, double& amount) {
  const std::string text = window.AmountText();
  TNormalisedAmount normalised;
  TWording wording;
  const TConversionOutcome outcome = ConvertAmount(text, separator, wsClassic, gfDigits, normalised, wording);
  if (outcome == TConversionOutcome::coInvalid) {
    window.ShowErrorBox(kInvalidNumberMessage, kErrorCaption);
    window.SetAmountText(std::string());
    window.FocusAmount();
    return outcome;
  }

  amount = normalised.Value;
  window.SetAmountText(normalised.NormalisedText.Str());
  // Four groups spell 0 to 999 999 999 999; anything else would read as the
  // words of a different amount, so it is refused before the result changes.
  if (outcome == TConversionOutcome::coOutOfRange) {
    window.ShowErrorBox(OutOfRangeMessage(separator), kErrorCaption);
    window.FocusAmount();
    return outcome;
  }

  window.SetResultText(std::string(wording.View()));
  if (window.AutoCopyChecked()) window.CopyResult();
  return outcome;
}
