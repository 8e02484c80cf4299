#include "verbalise/conversion.h"

#include <algorithm>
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

void PutSubunitTail(TPieceSink& sink, const TNormalisedAmount& amount) {
  sink.Put(kSubunitTails[SubunitNumber(amount)]);
}

// Writes the words of the integer part, highest group first, then the
// subunits: as the tail "NN/100", or in words agreeing with their number.
// Into a TByteSink or a TPieceSink, which it returns; for an amount that
// IsWithinWordRange accepts and options that ChoicesUsable accepts.
template <class Sink>
Sink WriteWording(Sink sink, const TNormalisedAmount& amount, const TConversionOptions& options) {
  const TWordingStyleEntry& style = kWordingStyles[options.Style];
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
  PutGroupWords(sink, style.UnitGroups[options.Currency], gmZloty, units[0] - '0', units[1] - '0', units[2] - '0', f);
  if (options.Grosze == gfWords) {
    sink.Put(kSubunitWords[options.Currency].Words[SubunitNumber(amount)]);
    return sink;
  }
  PutSubunitTail(sink, amount);
  return sink;
}

// The wording into its destination: bytes, or the slots' places. A program
// that writes one of them with fixed choices (the window) gets WriteWording
// compiled for those alone.
void WriteWords(TWording& wording, const TNormalisedAmount& amount, const TConversionOptions& options) {
  wording.Length = static_cast<std::size_t>(WriteWording(TByteSink{wording.Text}, amount, options).Out - wording.Text);
}

void WriteWords(TWordPieces& pieces, const TNormalisedAmount& amount, const TConversionOptions& options) {
  pieces.Count = WriteWording(TPieceSink{&pieces}, amount, options).Count;
}

// Normalises a finite value into amount: coConverted where the words can
// spell it, else coOutOfRange.
[[gnu::always_inline]] inline TConversionOutcome NormaliseFinite(double value, char separator,
                                                                 TNormalisedAmount& amount) {
  NormaliseValue(value, separator, amount);
  return IsWithinWordRange(amount) ? TConversionOutcome::coConverted : TConversionOutcome::coOutOfRange;
}

// The same for a text, which may be no number: coInvalid.
[[gnu::always_inline]] inline TConversionOutcome NormaliseText(const char* first, const char* last, char separator,
                                                               TNormalisedAmount& amount) {
  const std::string_view text(first, static_cast<std::size_t>(last - first));
  if (NormalisePlainAmount(text, separator, amount)) {
    // A plain amount has twelve digits at most: only a sign can put it out of range.
    return amount.NormalisedText[0] != '-' ? TConversionOutcome::coConverted : TConversionOutcome::coOutOfRange;
  }
  // Any other number the exact way: TryParseAmount, then NormaliseValue.
  double value = 0.0;
  if (!TryParseAmount(text, separator, value)) return TConversionOutcome::coInvalid;
  return NormaliseFinite(value, separator, amount);
}

// The same for a double, which may be no number.
[[gnu::always_inline]] inline TConversionOutcome NormaliseDouble(double value, char separator,
                                                                 TNormalisedAmount& amount) {
  if (!std::isfinite(value)) return TConversionOutcome::coInvalid;
  return NormaliseFinite(value, separator, amount);
}

// What both doors end with: the outcome of the normalisation, and the words
// where it is coConverted.
template <class Destination>
[[gnu::always_inline]] inline TConversionOutcome Conclude(TConversionTo<Destination>& conversion,
                                                          const TConversionOptions& options,
                                                          TConversionOutcome normalised) {
  assert(ChoicesUsable(options));
  if (normalised == TConversionOutcome::coConverted) WriteWords(conversion.Wording, conversion.Amount, options);
  return conversion.Outcome = normalised;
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

template <class Destination>
TConversionOutcome ConvertAmount(const char* first, const char* last, TConversionTo<Destination>& conversion,
                                 TConversionOptions options) {
  return Conclude(conversion, options, NormaliseText(first, last, options.Separator, conversion.Amount));
}

template <class Destination>
TConversionOutcome ConvertValue(double value, TConversionTo<Destination>& conversion, TConversionOptions options) {
  return Conclude(conversion, options, NormaliseDouble(value, options.Separator, conversion.Amount));
}

template TConversionOutcome ConvertAmount(const char*, const char*, TConversionTo<TWording>&, TConversionOptions);
template TConversionOutcome ConvertAmount(const char*, const char*, TConversionTo<TWordPieces>&, TConversionOptions);
template TConversionOutcome ConvertValue(double, TConversionTo<TWording>&, TConversionOptions);
template TConversionOutcome ConvertValue(double, TConversionTo<TWordPieces>&, TConversionOptions);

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

const char* ChoiceKindName(std::size_t kind) { return kind < std::size(kChoiceKindNames) ? kChoiceKindNames[kind] : nullptr; }

bool ChooseByText(TConversionOptions& options, std::string_view text) {
  TConversionOptions chosen = options;
  bool named[std::size(kChoiceKindNames)] = {};
  constexpr std::string_view kBetween = " ;";
  for (std::size_t start = text.find_first_not_of(kBetween); start != std::string_view::npos;
       start = text.find_first_not_of(kBetween, start)) {
    const std::size_t end = std::min(text.find_first_of(kBetween, start), text.size());
    const std::string_view pair = text.substr(start, end - start);
    start = end;
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) return false;
    std::size_t kind = 0;
    while (kind < std::size(kChoiceKindNames) && pair.substr(0, equals) != kChoiceKindNames[kind]) ++kind;
    if (kind == std::size(kChoiceKindNames) || named[kind]) return false;
    named[kind] = true;
    if (!ChooseByName(chosen, static_cast<TChoiceKind>(kind), pair.substr(equals + 1))) return false;
  }
  options = chosen;
  return true;
}
