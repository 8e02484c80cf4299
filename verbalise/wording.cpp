#include "verbalise/wording.h"

#include <cstring>
#include <string>

#include "base/exceptions.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The groups read the last twelve characters of the integer part at most.
constexpr int kGroupedDigits = 12;

// For digits only; the groups are written highest first.
char* WriteWording(char* out, const TNormalisedAmount& amount, TWordingStyle style, TGroszeForm grosze) {
  const TWordingStyleEntry& entry = kWordingStyles[style];
  const int f = amount.IntegerDigitCount;
  const int grouped = f < kGroupedDigits ? f : kGroupedDigits;
  // Leading zeros in front, so that every group has three digits; the last
  // twelve characters then start at f. Copies of fixed size are the fast ones.
  char padded[kGroupedDigits + kMaxNormalisedLength];
  std::memset(padded, '0', kGroupedDigits);
  std::memcpy(padded + kGroupedDigits, amount.IntegerDigits.data(), kMaxNormalisedLength);
  const char* const digits = padded + f;
  for (int magnitude = (grouped - 1) / 3; magnitude >= 0; --magnitude) {
    const char* group = digits + kGroupedDigits - 3 - 3 * magnitude;
    out = WriteGroupWords(out, entry.Groups, static_cast<TGroupMagnitude>(magnitude), group[0] - '0', group[1] - '0',
                          group[2] - '0', f);
  }
  if (grosze == gfWords) return PutWords(out, entry.Grosze.Words[(amount.Grosze[0] - '0') * 10 + amount.Grosze[1] - '0']);
  std::memcpy(out, amount.GroszeTail.data(), amount.GroszeTail.size());
  return out + amount.GroszeTail.size();
}

// Each character a group reads, in the order the window's run has always
// converted them to digits: the grosze first when in words, then the groups
// from the zloty up, each from its hundreds.
void CheckDigits(const TNormalisedAmount& amount, TGroszeForm grosze) {
  auto check = [](char c) {
    if (!IsDigit(c)) throw EConvertError("'" + std::string(1, c) + "' is not a valid integer value");
  };
  if (grosze == gfWords) {
    check(amount.Grosze[0]);
    check(amount.Grosze[1]);
  }
  const int f = amount.IntegerDigitCount;
  for (int threshold = 1; threshold <= 10 && f >= threshold; threshold += 3) {
    const int units = f - (threshold - 1);  // positions count from 1 at the left
    for (int p = units - 2; p <= units; ++p)
      if (p >= 1) check(amount.IntegerDigits[static_cast<std::size_t>(p - 1)]);
  }
}

}  // namespace

TWording ComposeWording(const TNormalisedAmount& amount, TWordingStyle style, TGroszeForm grosze) {
  CheckDigits(amount, grosze);
  TWording wording;
  wording.Length = static_cast<std::size_t>(WriteWording(wording.Text, amount, style, grosze) - wording.Text);
  return wording;
}

TConversionOutcome ConvertAmount(std::string_view text, char separator, TWordingStyle style, TGroszeForm grosze,
                                 TNormalisedAmount& amount, TWording& wording) {
  // A plain amount has twelve digits at most: only a sign can put it out of range.
  if (NormalisePlainAmount(text, separator, amount)) {
    if (amount.NormalisedText[0] == '-') return TConversionOutcome::coOutOfRange;
  } else {
    if (!TryNormaliseAmount(text, separator, amount)) return TConversionOutcome::coInvalid;
    if (!IsWithinWordRange(amount)) return TConversionOutcome::coOutOfRange;
  }
  wording.Length = static_cast<std::size_t>(WriteWording(wording.Text, amount, style, grosze) - wording.Text);
  return TConversionOutcome::coConverted;
}
