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

// The tables of a wording in Polish letters, or in ASCII ones.
template <bool Ascii>
struct TLetterTables {
  static const THigherGroupWords& Groups(const TWordingStyleEntry& style) { return style.Groups; }
  static const TGroupWords& UnitGroup(const TWordingStyleEntry& style, std::size_t c) { return style.UnitGroups[c]; }
  static constexpr const THundredsSlots& kHundreds = kHundredsSlots;
  static constexpr const auto& kSubunits = kSubunitWords;
};

template <>
struct TLetterTables<true> {
  static const THigherGroupWords& Groups(const TWordingStyleEntry& style) { return style.AsciiGroups; }
  static const TGroupWords& UnitGroup(const TWordingStyleEntry& style, std::size_t c) {
    return style.AsciiUnitGroups[c];
  }
  static constexpr const THundredsSlots& kHundreds = kAsciiHundredsSlots;
  static constexpr const auto& kSubunits = kAsciiSubunitWords;
};

// Writes the words of the integer part, highest group first, then the
// subunits: as the tail "NN/100", or in words agreeing with their number.
// Into a TByteSink or a TPieceSink, which it returns; for an amount that
// IsWithinWordRange accepts and options that ChoicesUsable accepts. Formed,
// it writes the forms of forms.h but for the case, and takes an amount that
// IsWithinSignedWordRange accepts too; else it reads no form, so that the
// default wording costs what it did before there were any.
template <bool Formed, bool Ascii, class Sink>
Sink WriteWording(Sink sink, const TNormalisedAmount& amount, const TConversionOptions& options) {
  using Tables = TLetterTables<Ascii>;
  const TWordingStyleEntry& style = kWordingStyles[options.Style];
  int sign = 0;  // the minus sign's place in the digits
  if constexpr (Formed) {
    sign = amount.NormalisedText.View()[0] == '-';
    if (sign) sink.Put(kMinusSlot);
  }
  const int f = amount.IntegerDigitCount - sign;
  const int grouped = f < kGroupedDigits ? f : kGroupedDigits;
  // Leading zeros in front, so that every group has three digits; the last
  // twelve characters then start at f. Copies of fixed size are the fast ones.
  char padded[kGroupedDigits + kMaxNormalisedLength];
  std::memset(padded, '0', kGroupedDigits);
  std::memcpy(padded + kGroupedDigits, amount.IntegerDigits.data() + sign, kMaxNormalisedLength - (Formed ? 1 : 0));
  const char* const digits = padded + f;
  for (int magnitude = (grouped - 1) / 3; magnitude > 0; --magnitude) {
    const char* group = digits + kGroupedDigits - 3 - 3 * magnitude;
    PutGroupWords(sink, Tables::Groups(style)[magnitude - 1], static_cast<TGroupMagnitude>(magnitude),
                  group[0] - '0', group[1] - '0', group[2] - '0', f, Tables::kHundreds);
  }
  const char* units = digits + kGroupedDigits - 3;
  PutGroupWords(sink, Tables::UnitGroup(style, options.Currency), gmZloty, units[0] - '0', units[1] - '0',
                units[2] - '0', f, Tables::kHundreds);
  if constexpr (Formed) {
    if (options.Zero == zgOmit && SubunitNumber(amount) == 0) {
      sink.DropLastByte();
      return sink;
    }
    if (options.Join == jnI) sink.Put(kJoinSlot);
  }
  if (options.Grosze == gfWords) {
    sink.Put(Tables::kSubunits[options.Currency].Words[SubunitNumber(amount)]);
    return sink;
  }
  PutSubunitTail(sink, amount);
  return sink;
}

// The wording into its destination: bytes, or the slots' places. A program
// that writes one of them with fixed choices (the window) gets WriteWording
// compiled for those alone. The bytes get their case here; the pieces' joiner
// gives them theirs (the npm package's module, by CapitalLetter).
void WriteWords(TWording& wording, const TNormalisedAmount& amount, const TConversionOptions& options,
                bool negative) {
  if (!negative && !HasWordForms(options)) [[likely]] {
    wording.Length =
        static_cast<std::size_t>(WriteWording<false, false>(TByteSink{wording.Text}, amount, options).Out - wording.Text);
    return;
  }
  const TByteSink sink{wording.Text};
  const char* end = options.Letters == ltAscii ? WriteWording<true, true>(sink, amount, options).Out
                                               : WriteWording<true, false>(sink, amount, options).Out;
  wording.Length = static_cast<std::size_t>(end - wording.Text);
  if (options.Case == lcCapital) wording.Text[0] = cp1250::CapitalLetter(wording.Text[0]);
}

void WriteWords(TWordPieces& pieces, const TNormalisedAmount& amount, const TConversionOptions& options,
                bool negative) {
  if (!negative && !HasWordForms(options)) [[likely]] {
    pieces.Count = WriteWording<false, false>(TPieceSink{&pieces}, amount, options).Count;
    return;
  }
  pieces.Count = options.Letters == ltAscii ? WriteWording<true, true>(TPieceSink{&pieces}, amount, options).Count
                                            : WriteWording<true, false>(TPieceSink{&pieces}, amount, options).Count;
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
// where it is coConverted, or where the sign "minus" spells a negative amount.
template <class Destination>
[[gnu::always_inline]] inline TConversionOutcome Conclude(TConversionTo<Destination>& conversion,
                                                          const TConversionOptions& options,
                                                          TConversionOutcome normalised) {
  assert(ChoicesUsable(options));
  if (normalised == TConversionOutcome::coConverted) {
    WriteWords(conversion.Wording, conversion.Amount, options, false);
  } else if (normalised == TConversionOutcome::coOutOfRange && options.Sign == snMinus &&
             IsWithinSignedWordRange(conversion.Amount)) {
    WriteWords(conversion.Wording, conversion.Amount, options, true);
    normalised = TConversionOutcome::coConverted;
  }
  return conversion.Outcome = normalised;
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
