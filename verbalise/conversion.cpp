#include "verbalise/conversion.h"

#include <cassert>
#include <cmath>
#include <iterator>

namespace {

// IsUsable, whatever the separator.
bool ChoicesUsable(const TConversionOptions& options) {
  return options.Style < std::size(kWordingStyles) && options.Grosze < std::size(kGroszeForms) &&
         options.Currency < std::size(kCurrencies) &&
         StyleWritesCurrency(kWordingStyles[options.Style], kCurrencies[options.Currency]);
}

// The words of a normalised amount within the word range.
TConversionOutcome Words(TConversion& conversion, const TConversionOptions& options) {
  TWording& wording = conversion.Wording;
  wording.Length = static_cast<std::size_t>(WriteWording(wording.Text, conversion.Amount, kWordingStyles[options.Style],
                                                         kCurrencies[options.Currency], options.Grosze) -
                                            wording.Text);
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

TConversionOutcome ConvertAmount(const char* first, const char* last, TConversion& conversion,
                                 const TConversionOptions& options) {
  assert(ChoicesUsable(options));
  const std::string_view text(first, static_cast<std::size_t>(last - first));
  // A plain amount has twelve digits at most: only a sign can put it out of range.
  if (NormalisePlainAmount(text, options.Separator, conversion.Amount)) {
    if (conversion.Amount.NormalisedText[0] == '-') return conversion.Outcome = TConversionOutcome::coOutOfRange;
    return Words(conversion, options);
  }
  if (!TryNormaliseAmount(text, options.Separator, conversion.Amount))
    return conversion.Outcome = TConversionOutcome::coInvalid;
  if (!IsWithinWordRange(conversion.Amount)) return conversion.Outcome = TConversionOutcome::coOutOfRange;
  return Words(conversion, options);
}

TConversionOutcome ConvertValue(double value, TConversion& conversion, const TConversionOptions& options) {
  assert(ChoicesUsable(options));
  if (!std::isfinite(value)) return conversion.Outcome = TConversionOutcome::coInvalid;
  conversion.Amount = NormaliseValue(value, options.Separator);
  if (!IsWithinWordRange(conversion.Amount)) return conversion.Outcome = TConversionOutcome::coOutOfRange;
  return Words(conversion, options);
}

bool IsUsable(const TConversionOptions& options) { return IsSeparator(options.Separator) && ChoicesUsable(options); }

std::string OptionsProblem(const TConversionOptions& options) {
  if (!IsSeparator(options.Separator))
    return "the separator must be one printable ASCII character other than a digit, sign, E or e";
  if (ChoicesUsable(options)) return {};
  if (options.Style >= std::size(kWordingStyles) || options.Grosze >= std::size(kGroszeForms) ||
      options.Currency >= std::size(kCurrencies))
    return "no such choice";
  const TWordingStyleEntry& style = kWordingStyles[options.Style];
  return std::string("the ") + style.Name + " style writes " + style.OnlyCurrency + " only, not " +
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
