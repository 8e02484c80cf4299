#include "verbalise/conversion.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// The groups read the last twelve characters of the integer part at most.
constexpr int kGroupedDigits = 12;

// The subunits, 0 to 99.
std::size_t SubunitNumber(const TNormalisedAmount& amount) {
  return static_cast<std::size_t>((amount.Grosze[0] - '0') * 10 + amount.Grosze[1] - '0');
}

// The subunits as digits: as bytes the amount's own tail, as a piece the slot
// of a table, which a program that writes no pieces then does not carry.
void PutSubunitTail(TByteSink& sink, const TNormalisedAmount& amount) {
  std::memcpy(sink.Out, amount.GroszeTail.data(), amount.GroszeTail.size());
  sink.Out += amount.GroszeTail.size();
}

void PutSubunitTail(TPieceSink& sink, const TNormalisedAmount& amount) { sink.Put(kSubunitTails[SubunitNumber(amount)]); }

// Writes the words of the integer part, highest group first, then the
// subunits: as the tail "NN/100", or in words agreeing with their number.
// Into a TByteSink or a TPieceSink, which it returns; for an amount that
// IsWithinWordRange accepts and a style that writes the currency. Internal
// and called once a sink, so that a program with fixed choices (the window)
// gets it compiled for them alone.
template <class Sink>
Sink WriteWording(Sink sink, const TNormalisedAmount& amount, TWordingStyle styleIndex, TCurrencyIndex currencyIndex,
                  TGroszeForm grosze) {
  const TWordingStyleEntry& style = kWordingStyles[styleIndex];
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
    PutGroupWords(sink, style.Groups[magnitude - 1], static_cast<TGroupMagnitude>(magnitude), group[0] - '0',
                  group[1] - '0', group[2] - '0', f);
  }
  const char* units = digits + kGroupedDigits - 3;
  PutGroupWords(sink, style.UnitGroups[currencyIndex], gmZloty, units[0] - '0', units[1] - '0', units[2] - '0', f);
  if (grosze == gfWords) {
    sink.Put(kSubunitWords[currencyIndex].Words[SubunitNumber(amount)]);
    return sink;
  }
  PutSubunitTail(sink, amount);
  return sink;
}

// Normalises a finite value into conversion.Amount; whether it is within the
// word range, with the outcome set where it is not.
[[gnu::always_inline]] inline bool NormaliseFinite(double value, TConversion& conversion, char separator) {
  NormaliseValue(value, separator, conversion.Amount);
  if (IsWithinWordRange(conversion.Amount)) return true;
  conversion.Outcome = TConversionOutcome::coOutOfRange;
  return false;
}

// The same for a text.
[[gnu::always_inline]] inline bool NormaliseText(const char* first, const char* last, TConversion& conversion,
                                                 char separator) {
  const std::string_view text(first, static_cast<std::size_t>(last - first));
  if (NormalisePlainAmount(text, separator, conversion.Amount)) {
    // A plain amount has twelve digits at most: only a sign can put it out of range.
    if (conversion.Amount.NormalisedText[0] != '-') return true;
    conversion.Outcome = TConversionOutcome::coOutOfRange;
    return false;
  }
  // Any other number the exact way: TryParseAmount, then NormaliseValue.
  double value = 0.0;
  if (!TryParseAmount(text, separator, value)) {
    conversion.Outcome = TConversionOutcome::coInvalid;
    return false;
  }
  return NormaliseFinite(value, conversion, separator);
}

// The same for a double.
[[gnu::always_inline]] inline bool NormaliseDouble(double value, TConversion& conversion, char separator) {
  if (!std::isfinite(value)) {
    conversion.Outcome = TConversionOutcome::coInvalid;
    return false;
  }
  return NormaliseFinite(value, conversion, separator);
}

// The words of a normalised amount within the word range, as bytes.
TConversionOutcome Words(TConversion& conversion, TWordingStyle style, TGroszeForm grosze, TCurrencyIndex currency) {
  TWording& wording = conversion.Wording;
  const char* end = WriteWording(TByteSink{wording.Text}, conversion.Amount, style, currency, grosze).Out;
  wording.Length = static_cast<std::size_t>(end - wording.Text);
  return conversion.Outcome = TConversionOutcome::coConverted;
}

// Or as pieces.
TConversionOutcome Pieces(TConversion& conversion, TWordPieces& pieces, const TConversionOptions& options) {
  pieces.Count = WriteWording(TPieceSink{&pieces}, conversion.Amount, options.Style, options.Currency, options.Grosze).Count;
  return conversion.Outcome = TConversionOutcome::coConverted;
}

template <class Row, std::size_t Count>
const Row* RowAt(const Row (&table)[Count], std::size_t index) {
  return index < Count ? &table[index] : nullptr;
}

template <class Row, std::size_t Count>
bool FindRow(const Row (&table)[Count], std::string_view name, std::size_t& index) {
  for (std::size_t i = 0; i < Count; ++i) {
    if (name == table[i].Name) {
      index = i;
      return true;
    }
  }
  return false;
}

// The row's Name and Summary, whatever the kind.
struct TChoiceRow {
  const char* Name = nullptr;
  const char* Summary = nullptr;
};

TChoiceRow Choice(TChoiceKind kind, std::size_t index) {
  auto row = [](const auto* found) { return found ? TChoiceRow{found->Name, found->Summary} : TChoiceRow{}; };
  switch (kind) {
    case ckStyle: return row(RowAt(kWordingStyles, index));
    case ckGrosze: return row(RowAt(kGroszeForms, index));
    case ckCurrency: return row(RowAt(kCurrencies, index));
  }
  return {};
}

}  // namespace

namespace door_detail {

TConversionOutcome ConvertText(const char* first, const char* last, TConversion& conversion, char separator,
                               TWordingStyle style, TGroszeForm grosze, TCurrencyIndex currency) {
  assert(ChoicesUsable({separator, style, grosze, currency}));
  if (!NormaliseText(first, last, conversion, separator)) return conversion.Outcome;
  return Words(conversion, style, grosze, currency);
}

TConversionOutcome ConvertDouble(double value, TConversion& conversion, char separator, TWordingStyle style,
                                 TGroszeForm grosze, TCurrencyIndex currency) {
  assert(ChoicesUsable({separator, style, grosze, currency}));
  if (!NormaliseDouble(value, conversion, separator)) return conversion.Outcome;
  return Words(conversion, style, grosze, currency);
}

}  // namespace door_detail

TConversionOutcome ConvertAmountToPieces(const char* first, const char* last, TConversion& conversion,
                                         TWordPieces& pieces, TConversionOptions options) {
  assert(ChoicesUsable(options));
  if (!NormaliseText(first, last, conversion, options.Separator)) return conversion.Outcome;
  return Pieces(conversion, pieces, options);
}

TConversionOutcome ConvertValueToPieces(double value, TConversion& conversion, TWordPieces& pieces,
                                        TConversionOptions options) {
  assert(ChoicesUsable(options));
  if (!NormaliseDouble(value, conversion, options.Separator)) return conversion.Outcome;
  return Pieces(conversion, pieces, options);
}

std::string OptionsProblem(const TConversionOptions& options) {
  if (!IsSeparator(options.Separator))
    return "the separator must be one printable ASCII character other than a digit, sign, E or e";
  if (ChoicesUsable(options)) return {};
  if (options.Style >= std::size(kWordingStyles) || options.Grosze >= std::size(kGroszeForms) ||
      options.Currency >= std::size(kCurrencies))
    return "no such choice";
  const TWordingStyleEntry& style = kWordingStyles[options.Style];
  std::string written;
  for (std::size_t c = 0; c < style.UnitGroups.size(); ++c)
    written += (c == 0 ? "" : ", ") + std::string(kCurrencies[c].Name);
  return std::string("the ") + style.Name + " style writes " + written + " only, not " +
         kCurrencies[options.Currency].Name;
}

const char* ChoiceName(TChoiceKind kind, std::size_t index) { return Choice(kind, index).Name; }

const char* ChoiceSummary(TChoiceKind kind, std::size_t index) { return Choice(kind, index).Summary; }

bool FindChoice(TChoiceKind kind, std::string_view name, std::size_t& index) {
  switch (kind) {
    case ckStyle: return FindRow(kWordingStyles, name, index);
    case ckGrosze: return FindRow(kGroszeForms, name, index);
    case ckCurrency: return FindRow(kCurrencies, name, index);
  }
  return false;
}

bool ChooseByName(TConversionOptions& options, TChoiceKind kind, std::string_view name) {
  std::size_t index = 0;
  if (!FindChoice(kind, name, index)) return false;
  switch (kind) {
    case ckStyle: options.Style = static_cast<TWordingStyle>(index); break;
    case ckGrosze: options.Grosze = static_cast<TGroszeForm>(index); break;
    case ckCurrency: options.Currency = static_cast<TCurrencyIndex>(index); break;
  }
  return true;
}
