#include "verbalise/conversion.h"

#include <algorithm>
#include <array>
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

// The tables the default wording is written from, known when it is compiled.
struct TDefaultTables {
  static const TWordingStyleEntry& Style(std::size_t style) { return kWordingStyles[style]; }
  static const THundredsSlots& Hundreds() { return kHundredsSlots; }
  static const TSubunitWords& Subunits(std::size_t currency) { return kSubunitWords[currency]; }
};

// The tables of a wording with forms, in the letters asked for, found at run
// time: a program that asks for no forms (the window) drops the call and its
// reference to kLetterTables, and so carries none of the tables beyond its own.
struct TLetterTables {
  const TStyleTables* Styles;  // [style]
  const THundredsSlots* HundredsWords;
  const TSubunitWords* SubunitWords;  // [currency]

  const TStyleTables& Style(std::size_t style) const { return Styles[style]; }
  const THundredsSlots& Hundreds() const { return *HundredsWords; }
  const TSubunitWords& Subunits(std::size_t currency) const { return SubunitWords[currency]; }
};

// The styles' tables in Polish letters, as kAsciiStyleTables holds them.
constexpr auto kPolishStyleTables = [] {
  std::array<TStyleTables, std::size(kWordingStyles)> tables{};
  for (std::size_t i = 0; i < tables.size(); ++i) tables[i] = {kWordingStyles[i].Groups, kWordingStyles[i].UnitGroups};
  return tables;
}();

// By TLetters.
constexpr TLetterTables kLetterTables[] = {
    {kPolishStyleTables.data(), &kHundredsSlots, kSubunitWords.data()},
    {kAsciiStyleTables, &kAsciiHundredsSlots, kAsciiSubunitWords.data()},
};
static_assert(std::size(kLetterTables) == std::size(kLetterSets));

// Writes the words of the integer part, highest group first, then the
// subunits: as the tail "NN/100", or in words agreeing with their number.
// Into a TByteSink or a TPieceSink, which it returns, from the tables given;
// for an amount that IsWithinWordRange accepts and options that
// ChoicesUsable accepts. Formed, it writes the forms of forms.h but for the
// case and the letters, which are the tables'; else it reads no form, so that
// the default wording costs what it did before there were any. Negative, it
// writes an amount that IsWithinSignedWordRange accepts, after "minus". Each
// is known when compiled: a sign read at run time would hold every digit's
// load up behind it.
template <bool Formed, bool Negative, class Sink, class Tables>
Sink WriteWording(Sink sink, const TNormalisedAmount& amount, const TConversionOptions& options,
                  const Tables& tables) {
  static_assert(Formed || !Negative);
  const auto& style = tables.Style(options.Style);
  constexpr int sign = Negative ? 1 : 0;  // the minus sign's place in the digits
  if constexpr (Negative) sink.Put(kMinusSlot);
  const int f = amount.IntegerDigitCount - sign;
  const int grouped = f < kGroupedDigits ? f : kGroupedDigits;
  // Leading zeros in front, so that every group has three digits; the last
  // twelve characters then start at f. Copies of fixed size are the fast ones.
  char padded[kGroupedDigits + kMaxNormalisedLength];
  std::memset(padded, '0', kGroupedDigits);
  // A minus sign lands in the padding, where a zero goes back over it: the
  // digits are read as they were written, a copy that sees its stores whole.
  std::memcpy(padded + kGroupedDigits - sign, amount.IntegerDigits.data(), kMaxNormalisedLength);
  if constexpr (Negative) padded[kGroupedDigits - 1] = '0';
  const char* const digits = padded + f;
  for (int magnitude = (grouped - 1) / 3; magnitude > 0; --magnitude) {
    const char* group = digits + kGroupedDigits - 3 - 3 * magnitude;
    PutGroupWords(sink, style.Groups[magnitude - 1], static_cast<TGroupMagnitude>(magnitude), group[0] - '0',
                  group[1] - '0', group[2] - '0', f, tables.Hundreds());
  }
  const char* units = digits + kGroupedDigits - 3;
  PutGroupWords(sink, style.UnitGroups[options.Currency], gmZloty, units[0] - '0', units[1] - '0',
                units[2] - '0', f, tables.Hundreds());
  if constexpr (Formed) {
    if (options.Zero == zgOmit && SubunitNumber(amount) == 0) {
      sink.DropLastByte();
      return sink;
    }
    if (options.Join == jnI) sink.Put(kJoinSlot);
  }
  if (options.Grosze == gfWords) {
    sink.Put(tables.Subunits(options.Currency).Words[SubunitNumber(amount)]);
    return sink;
  }
  PutSubunitTail(sink, amount);
  return sink;
}

// The wording into its destination: bytes, or the slots' places. A program
// that writes one of them with fixed choices (the window) gets WriteWording
// compiled for those alone.
void WriteWords(TWording& wording, const TNormalisedAmount& amount, const TConversionOptions& options) {
  wording.Length = static_cast<std::size_t>(
      WriteWording<false, false>(TByteSink{wording.Text}, amount, options, TDefaultTables{}).Out - wording.Text);
}

void WriteWords(TWordPieces& pieces, const TNormalisedAmount& amount, const TConversionOptions& options) {
  pieces.Count = WriteWording<false, false>(TPieceSink{&pieces}, amount, options, TDefaultTables{}).Count;
}

// The same with the forms, out of the default path's way: bytes in their case
// too, while the pieces' joiner gives them theirs (the npm package's module,
// by CapitalLetter).
template <bool Negative>
[[gnu::noinline]] void WriteFormedWords(TWording& wording, const TNormalisedAmount& amount,
                                        const TConversionOptions& options, const TLetterTables& tables) {
  wording.Length = static_cast<std::size_t>(
      WriteWording<true, Negative>(TByteSink{wording.Text}, amount, options, tables).Out - wording.Text);
  if (options.Case == lcCapital) wording.Text[0] = cp1250::CapitalLetter(wording.Text[0]);
}

template <bool Negative>
[[gnu::noinline]] void WriteFormedWords(TWordPieces& pieces, const TNormalisedAmount& amount,
                                        const TConversionOptions& options, const TLetterTables& tables) {
  pieces.Count = WriteWording<true, Negative>(TPieceSink{&pieces}, amount, options, tables).Count;
}

// What a normalisation finds: a conversion's outcome, or a negative amount
// that only the sign "minus" gives words.
enum TNormalised { nmConverted, nmInvalid, nmOutOfRange, nmNegative };
static_assert(nmOutOfRange == static_cast<int>(TConversionOutcome::coOutOfRange));

// Normalises a finite value into amount: nmConverted where the words can
// spell it, nmNegative where they can spell its magnitude, else nmOutOfRange.
[[gnu::always_inline]] inline TNormalised NormaliseFinite(double value, char separator, TNormalisedAmount& amount) {
  NormaliseValue(value, separator, amount);
  if (IsWithinWordRange(amount)) return nmConverted;
  return IsWithinSignedWordRange(amount) ? nmNegative : nmOutOfRange;
}

// The same for a text, which may be no number: nmInvalid.
[[gnu::always_inline]] inline TNormalised NormaliseText(const char* first, const char* last, char separator,
                                                        TNormalisedAmount& amount) {
  const std::string_view text(first, static_cast<std::size_t>(last - first));
  if (NormalisePlainAmount(text, separator, amount)) {
    // A plain amount has twelve digits at most: only a sign can put it out of range.
    return amount.NormalisedText[0] != '-' ? nmConverted : nmNegative;
  }
  // Any other number the exact way: TryParseAmount, then NormaliseValue.
  double value = 0.0;
  if (!TryParseAmount(text, separator, value)) return nmInvalid;
  return NormaliseFinite(value, separator, amount);
}

// The same for a double, which may be no number.
[[gnu::always_inline]] inline TNormalised NormaliseDouble(double value, char separator, TNormalisedAmount& amount) {
  if (!std::isfinite(value)) return nmInvalid;
  return NormaliseFinite(value, separator, amount);
}

// What both doors end with: the outcome of the normalisation, and the words
// where it is coConverted, or where the sign "minus" spells a negative amount.
template <class Destination>
[[gnu::always_inline]] inline TConversionOutcome Conclude(TConversionTo<Destination>& conversion,
                                                          const TConversionOptions& options, TNormalised normalised) {
  assert(ChoicesUsable(options));
  TConversionOutcome outcome = TConversionOutcome::coConverted;
  // The style's TakesForms is known where the style is (the window's
  // classic), and the forms' code then goes.
  auto takesForms = [&options] { return kStyleTakesForms[options.Style]; };
  if (normalised == nmConverted) {
    if (HasWordForms(options) && takesForms()) [[unlikely]]
      WriteFormedWords<false>(conversion.Wording, conversion.Amount, options, kLetterTables[options.Letters]);
    else
      WriteWords(conversion.Wording, conversion.Amount, options);
  } else if (normalised == nmNegative && options.Sign == snMinus && takesForms()) {
    WriteFormedWords<true>(conversion.Wording, conversion.Amount, options, kLetterTables[options.Letters]);
  } else {
    outcome = normalised == nmInvalid ? TConversionOutcome::coInvalid : TConversionOutcome::coOutOfRange;
  }
  return conversion.Outcome = outcome;
}

}  // namespace

template <class Destination>
TConversionOutcome ConvertAmount(const char* first, const char* last, TConversionTo<Destination>& conversion,
                                 TConversionOptions options) {
  return Conclude(conversion, options, NormaliseText(first, last, options.Separator, conversion.Amount));
}

template <class Destination>
TConversionOutcome ConvertValue(double value, TConversionTo<Destination>& conversion,
                                TConversionOptions options) {
  return Conclude(conversion, options, NormaliseDouble(value, options.Separator, conversion.Amount));
}

template TConversionOutcome ConvertAmount(const char*, const char*, TConversionTo<TWording>&, TConversionOptions);
template TConversionOutcome ConvertAmount(const char*, const char*, TConversionTo<TWordPieces>&, TConversionOptions);
template TConversionOutcome ConvertValue(double, TConversionTo<TWording>&, TConversionOptions);
template TConversionOutcome ConvertValue(double, TConversionTo<TWordPieces>&, TConversionOptions);
