#include "verbalise/wording.h"

#include <cstring>

namespace {

// The groups read the last twelve characters of the integer part at most.
constexpr int kGroupedDigits = 12;

}  // namespace

char* WriteWording(char* out, const TNormalisedAmount& amount, const TWordingStyleEntry& style,
                   const TCurrency& currency, TGroszeForm grosze) {
  const int f = amount.IntegerDigitCount;
  const int grouped = f < kGroupedDigits ? f : kGroupedDigits;
  // Leading zeros in front, so that every group has three digits; the last
  // twelve characters then start at f. Copies of fixed size are the fast ones.
  char padded[kGroupedDigits + kMaxNormalisedLength];
  std::memset(padded, '0', kGroupedDigits);
  std::memcpy(padded + kGroupedDigits, amount.IntegerDigits.data(), kMaxNormalisedLength);
  const char* const digits = padded + f;
  for (int magnitude = (grouped - 1) / 3; magnitude > 0; --magnitude) {
    const char* group = digits + kGroupedDigits - 3 - 3 * magnitude;
    out = WriteGroupWords(out, style.Groups, static_cast<TGroupMagnitude>(magnitude), group[0] - '0', group[1] - '0',
                          group[2] - '0', f);
  }
  const char* units = digits + kGroupedDigits - 3;
  out = WriteUnitGroupWords(out, *style.UnitGroups[currency.Unit.Gender], currency.Unit, units[0] - '0',
                            units[1] - '0', units[2] - '0', f);
  if (grosze == gfWords) {
    const TSubunitWords& words = kSubunitWords[currency.Subunit.Gender];
    const int tu = (amount.Grosze[0] - '0') * 10 + amount.Grosze[1] - '0';
    out = PutWords(out, words.Numerals[tu]);
    return PutWords(out, currency.Subunit.Forms[words.Forms[tu]]) - 1;  // the last word ends the text
  }
  std::memcpy(out, amount.GroszeTail.data(), amount.GroszeTail.size());
  return out + amount.GroszeTail.size();
}
