#include "ui/conversion_run.h"

#include <algorithm>

std::optional<TConversionOutcome> RunConversion(TConversionWindow& window, char separator, double& amount) {
  const std::string text = window.AmountText();
  // The field is empty at the start and after every refusal: refusing it too
  // would hold the focus there until some amount was typed.
  if (std::all_of(text.begin(), text.end(), IsBlank)) return std::nullopt;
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
