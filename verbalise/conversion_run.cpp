#include "verbalise/conversion_run.h"

TConversionOutcome RunConversion(TConversionWindow& window, char separator, double& amount) {
  const std::string text = window.AmountText();
  TNormalisedAmount normalised;
  TWording wording;
  const TConversionOutcome outcome = ConvertAmount(text, separator, wsClassic, gfDigits, normalised, wording);
  if (outcome != TConversionOutcome::coInvalid) amount = normalised.Value;
  // Four groups spell 0 to 999 999 999 999; a negative amount or a larger one
  // would read as the words of a different amount. Refused like a text that is
  // no number, with an empty field: no amount stands beside another's words.
  if (outcome != TConversionOutcome::coConverted) {
    window.ShowErrorBox(outcome == TConversionOutcome::coInvalid ? std::string(kInvalidNumberMessage)
                                                                 : OutOfRangeMessage(separator),
                        kErrorCaption);
    window.SetAmountText(std::string());
    window.FocusAmount();
    return outcome;
  }

  window.SetAmountText(normalised.NormalisedText.Str());
  window.SetResultText(std::string(wording.View()));
  if (window.AutoCopyChecked()) window.CopyResult();
  return outcome;
}
