// The C API over the core's one door: the arguments checked and marshalled
// into its options, then its outcome copied out within the caller's
// capacities.

#include "lib/numvox.h"

#include <array>
#include <cstring>
#include <iterator>
#include <string_view>

#include "base/cp1250.h"
#include "verbalise/conversion.h"

// UTF-8 takes at most three bytes for a byte of Windows-1250.
static_assert(NUMVOX_MAX_WORDS_SIZE >= 3 * kMaxWordingLength + 1);
static_assert(NUMVOX_NORMALISED_SIZE > kMaxNormalisedLength);

static_assert(int{NUMVOX_STYLE} == ckStyle && int{NUMVOX_GROSZE} == ckGrosze && int{NUMVOX_CURRENCY} == ckCurrency);

namespace {

constexpr unsigned kKnownOptions = NUMVOX_STANDARD | NUMVOX_GROSZE_WORDS | NUMVOX_CP1250;

struct TOutputs {
  char* Words;
  std::size_t Capacity;
  std::size_t* Length;
  char* Normalised;
  bool Cp1250;
};

bool ValidOutputs(const char* words, std::size_t capacity, const char* normalised, std::size_t normalisedCapacity) {
  if (words == nullptr && capacity != 0) return false;
  return normalised == nullptr || normalisedCapacity >= NUMVOX_NORMALISED_SIZE;
}

// numvox_words' option bits as the door's options, or false.
bool OptionsFromBits(char separator, unsigned bits, TConversionOptions& options) {
  if ((bits & ~kKnownOptions) != 0) return false;
  options.Separator = separator;
  options.Style = bits & NUMVOX_STANDARD ? wsStandard : wsClassic;
  options.Grosze = bits & NUMVOX_GROSZE_WORDS ? gfWords : gfDigits;
  return IsUsable(options);
}

// A choice by name: NULL or "" is the default, row 0.
bool Choose(TConversionOptions& options, TChoiceKind kind, const char* name) {
  return ChooseByName(options, kind, name != nullptr && *name != '\0' ? name : ChoiceName(kind, 0));
}

// numvox_convert's named choices as the door's options, or false.
bool OptionsFromNames(char separator, const char* style, const char* grosze, const char* currency,
                      unsigned encoding, TConversionOptions& options) {
  if (encoding != NUMVOX_UTF8 && encoding != NUMVOX_CP1250) return false;
  options.Separator = separator;
  return Choose(options, ckStyle, style) && Choose(options, ckGrosze, grosze) &&
         Choose(options, ckCurrency, currency) && IsUsable(options);
}

// numvox_spell's text of choices as the door's options, or false.
bool OptionsFromText(char separator, const char* choices, unsigned encoding, TConversionOptions& options) {
  if (encoding != NUMVOX_UTF8 && encoding != NUMVOX_CP1250) return false;
  options.Separator = separator;
  return ChooseByText(options, choices != nullptr ? choices : "") && IsUsable(options);
}

void Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
}

// Every status but a bad argument leaves both outputs as NUL-terminated texts,
// empty where there is nothing to say.
int Refuse(const TOutputs& out, int status, std::string_view normalised = {}) {
  if (out.Capacity > 0) out.Words[0] = '\0';
  if (out.Length) *out.Length = 0;
  if (out.Normalised) Put(out.Normalised, normalised);
  return status;
}

int Deliver(const TOutputs& out, const TConversion& conversion) {
  switch (conversion.Outcome) {
    case TConversionOutcome::coConverted: break;
    case TConversionOutcome::coInvalid: return Refuse(out, NUMVOX_INVALID_AMOUNT);
    case TConversionOutcome::coOutOfRange:
      return Refuse(out, NUMVOX_OUT_OF_RANGE, conversion.Amount.NormalisedText);
  }
  char utf8[cp1250::Utf8Capacity(kMaxWordingLength)];
  std::string_view words = conversion.Words();
  if (!out.Cp1250) words = {utf8, static_cast<std::size_t>(cp1250::ToUtf8(words, utf8) - utf8)};
  if (out.Normalised) Put(out.Normalised, conversion.Amount.NormalisedText);
  if (out.Length) *out.Length = words.size();
  if (words.size() >= out.Capacity) {
    if (out.Capacity > 0) out.Words[0] = '\0';
    return NUMVOX_BUFFER_TOO_SMALL;
  }
  Put(out.Words, words);
  return NUMVOX_CONVERTED;
}

// Each call's own copy: the calls cost what the conversion costs.
[[gnu::always_inline]] inline int ConvertText(const char* amount, std::size_t amountLength,
                                              const TConversionOptions& options, const TOutputs& out) {
  if (amount == nullptr) amount = "";  // with a length of 0
  TConversion conversion;
  ConvertAmount(amount, amount + amountLength, conversion, options);
  return Deliver(out, conversion);
}

[[gnu::always_inline]] inline int ConvertDouble(double amount, const TConversionOptions& options, const TOutputs& out) {
  TConversion conversion;
  ConvertValue(amount, conversion, options);
  return Deliver(out, conversion);
}

// The invalid amount's message names no separator: the core's literal, which
// ends in a NUL, serves for every one.
constexpr std::string_view kInvalidMessage =
    kRefusalMessages[static_cast<std::size_t>(TConversionOutcome::coInvalid)];
static_assert(kInvalidMessage.find(',') == std::string_view::npos &&
              kInvalidMessage.data()[kInvalidMessage.size()] == '\0');

// The out-of-range message for every separator, built from the core's table
// when the library is compiled, so that a message costs neither an allocation
// nor a write.
// The same with the sign "minus", whose range reaches below zero.
using TMessagesBySeparator = std::array<std::array<char, kMaxRefusalMessageLength + 1>, 128>;
constexpr TMessagesBySeparator OutOfRangeMessages(TSign sign) {
  TMessagesBySeparator messages{};
  for (std::size_t c = 0; c < messages.size(); ++c) {
    const auto text = RefusalMessage(TConversionOutcome::coOutOfRange, static_cast<char>(c), sign);
    for (std::size_t i = 0; i < text.size(); ++i) messages[c][i] = text[i];
  }
  return messages;
}
constexpr TMessagesBySeparator kOutOfRangeMessages = OutOfRangeMessages(snRefuse);
constexpr TMessagesBySeparator kSignedOutOfRangeMessages = OutOfRangeMessages(snMinus);

}  // namespace

extern "C" {

int NUMVOX_CALL numvox_words(const char* amount, size_t amount_length, char separator, unsigned int options,
                             char* words, size_t capacity, size_t* length, char* normalised,
                             size_t normalised_capacity) noexcept {
  TConversionOptions door;
  if ((amount == nullptr && amount_length != 0) || !OptionsFromBits(separator, options, door) ||
      !ValidOutputs(words, capacity, normalised, normalised_capacity))
    return NUMVOX_BAD_ARGUMENT;
  return ConvertText(amount, amount_length, door,
                     {words, capacity, length, normalised, (options & NUMVOX_CP1250) != 0});
}

int NUMVOX_CALL numvox_words_double(double amount, char separator, unsigned int options, char* words,
                                    size_t capacity, size_t* length, char* normalised,
                                    size_t normalised_capacity) noexcept {
  TConversionOptions door;
  if (!OptionsFromBits(separator, options, door) || !ValidOutputs(words, capacity, normalised, normalised_capacity))
    return NUMVOX_BAD_ARGUMENT;
  return ConvertDouble(amount, door, {words, capacity, length, normalised, (options & NUMVOX_CP1250) != 0});
}

int NUMVOX_CALL numvox_convert(const char* amount, size_t amount_length, char separator, const char* style,
                               const char* grosze, const char* currency, unsigned int encoding, char* words,
                               size_t capacity, size_t* length, char* normalised,
                               size_t normalised_capacity) noexcept {
  TConversionOptions door;
  if ((amount == nullptr && amount_length != 0) ||
      !OptionsFromNames(separator, style, grosze, currency, encoding, door) ||
      !ValidOutputs(words, capacity, normalised, normalised_capacity))
    return NUMVOX_BAD_ARGUMENT;
  return ConvertText(amount, amount_length, door, {words, capacity, length, normalised, encoding == NUMVOX_CP1250});
}

int NUMVOX_CALL numvox_convert_double(double amount, char separator, const char* style, const char* grosze,
                                      const char* currency, unsigned int encoding, char* words, size_t capacity,
                                      size_t* length, char* normalised, size_t normalised_capacity) noexcept {
  TConversionOptions door;
  if (!OptionsFromNames(separator, style, grosze, currency, encoding, door) ||
      !ValidOutputs(words, capacity, normalised, normalised_capacity))
    return NUMVOX_BAD_ARGUMENT;
  return ConvertDouble(amount, door, {words, capacity, length, normalised, encoding == NUMVOX_CP1250});
}

int NUMVOX_CALL numvox_spell(const char* amount, size_t amount_length, char separator, const char* choices,
                             unsigned int encoding, char* words, size_t capacity, size_t* length, char* normalised,
                             size_t normalised_capacity) noexcept {
  TConversionOptions door;
  if ((amount == nullptr && amount_length != 0) || !OptionsFromText(separator, choices, encoding, door) ||
      !ValidOutputs(words, capacity, normalised, normalised_capacity))
    return NUMVOX_BAD_ARGUMENT;
  return ConvertText(amount, amount_length, door, {words, capacity, length, normalised, encoding == NUMVOX_CP1250});
}

int NUMVOX_CALL numvox_spell_double(double amount, char separator, const char* choices, unsigned int encoding,
                                    char* words, size_t capacity, size_t* length, char* normalised,
                                    size_t normalised_capacity) noexcept {
  TConversionOptions door;
  if (!OptionsFromText(separator, choices, encoding, door) ||
      !ValidOutputs(words, capacity, normalised, normalised_capacity))
    return NUMVOX_BAD_ARGUMENT;
  return ConvertDouble(amount, door, {words, capacity, length, normalised, encoding == NUMVOX_CP1250});
}

const char* NUMVOX_CALL numvox_message(int status, char separator) noexcept {
  if (!IsSeparator(separator)) return nullptr;
  if (status == NUMVOX_INVALID_AMOUNT) return kInvalidMessage.data();
  if (status == NUMVOX_OUT_OF_RANGE) return kOutOfRangeMessages[static_cast<unsigned char>(separator)].data();
  return nullptr;
}

const char* NUMVOX_CALL numvox_spell_message(int status, char separator, const char* choices) noexcept {
  TConversionOptions door;
  if (!OptionsFromText(separator, choices, NUMVOX_UTF8, door)) return nullptr;
  if (status == NUMVOX_OUT_OF_RANGE && door.Sign == snMinus)
    return kSignedOutOfRangeMessages[static_cast<unsigned char>(separator)].data();
  return numvox_message(status, separator);
}

const char* NUMVOX_CALL numvox_version(void) noexcept { return NUMVOX_VERSION; }

const char* NUMVOX_CALL numvox_choice_kind(int kind) noexcept {
  return kind >= 0 ? ChoiceKindName(static_cast<std::size_t>(kind)) : nullptr;
}

const char* NUMVOX_CALL numvox_choice_name(int kind, size_t index) noexcept {
  return numvox_choice_kind(kind) ? ChoiceName(static_cast<TChoiceKind>(kind), index) : nullptr;
}

const char* NUMVOX_CALL numvox_choice_summary(int kind, size_t index) noexcept {
  return numvox_choice_kind(kind) ? ChoiceSummary(static_cast<TChoiceKind>(kind), index) : nullptr;
}

}  // extern "C"
