#include "verbalise/conversion_run.h"

#include "verbalise/exceptions.h"
#include "verbalise/group_words.h"
#include "verbalise/standard_words.h"

namespace {

// One character of the integer part as a group digit.
int DigitValue(char c) {
  if (c < '0' || c > '9') throw EConvertError("'" + std::string(1, c) + "' is not a valid integer value");
  return c - '0';
}

struct TGroupStep {
  TGroupMagnitude Magnitude;
  int Threshold;  // runs when the integer part has at least this many characters
};
constexpr TGroupStep kGroupSteps[] = {
    {gmZloty, 1}, {gmThousands, 4}, {gmMillions, 7}, {gmBillions, 10}};

}  // namespace

void ComposeWording(const TNormalisedAmount& amount, std::string& out, TWordingStyle style, TGroszeForm grosze) {
  if (grosze == gfWords) {
    out.clear();
    PrependGroszeWords(out, DigitValue(amount.Grosze[0]), DigitValue(amount.Grosze[1]));
    out.pop_back();  // the last word ends the text
  } else {
    out = amount.GroszeTail;
  }
  const int f = amount.IntegerDigitCount;
  const std::string& digits = amount.IntegerDigits;
  // Position p counts from 1 at the left; a position in front of the first
  // character is a leading zero.
  auto digitAt = [&](int p) { return p >= 1 ? DigitValue(digits[static_cast<std::size_t>(p - 1)]) : 0; };
  for (const TGroupStep& step : kGroupSteps) {
    if (f < step.Threshold) break;
    const int units = f - (step.Threshold - 1);
    const int h = digitAt(units - 2);
    const int t = digitAt(units - 1);
    const int u = digitAt(units);
    if (style == wsStandard)
      PrependStandardGroupWords(out, step.Magnitude, h, t, u, f);
    else
      PrependGroupWords(out, step.Magnitude, h, t, u, f);
  }
}

TConversionOutcome RunConversion(TConversionWindow& window, char separator, double& amount, TWordingStyle style,
                                 TGroszeForm grosze) {
  double value = 0.0;
  try {
    value = ParseAmount(window.AmountText(), separator);
  } catch (const EConvertError&) {
    window.ShowErrorBox(kInvalidNumberMessage, kErrorCaption);
    window.SetAmountText(std::string());
    window.FocusAmount();
    return TConversionOutcome::coInvalid;
  }

  const TNormalisedAmount normalised = NormaliseValue(value, separator);
  amount = value;
  window.SetAmountText(normalised.NormalisedText);
  // Four groups spell 0 to 999 999 999 999; anything else would read as the
  // words of a different amount, so it is refused before the result changes.
  if (!IsWithinWordRange(normalised)) {
    window.ShowErrorBox(OutOfRangeMessage(separator), kErrorCaption);
    window.FocusAmount();
    return TConversionOutcome::coOutOfRange;
  }

  std::string wording;
  ComposeWording(normalised, wording, style, grosze);
  window.SetResultText(wording);
  if (window.AutoCopyChecked()) window.CopyResult();
  return TConversionOutcome::coConverted;
}
