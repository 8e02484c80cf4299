// The C API over the core: arguments checked, then the core's conversion,
// then the texts copied out within the caller's capacities.

#include "lib/numvox.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "base/cp1250.h"
#include "verbalise/amount.h"
#include "verbalise/wording.h"

// UTF-8 takes at most three bytes for a byte of Windows-1250.
static_assert(NUMVOX_MAX_WORDS_SIZE >= 3 * kMaxWordingLength + 1);
static_assert(NUMVOX_NORMALISED_SIZE > kMaxNormalisedLength);

namespace {

constexpr unsigned kKnownOptions = NUMVOX_STANDARD | NUMVOX_GROSZE_WORDS | NUMVOX_CP1250;

// As the tool takes it: one printable ASCII character that means nothing else
// in an amount.
constexpr bool IsSeparator(char c) {
  if (c <= ' ' || c >= 0x7F || (c >= '0' && c <= '9')) return false;
  return c != '+' && c != '-' && c != 'E' && c != 'e';
}

struct TOutputs {
  char* Words;
  std::size_t Capacity;
  std::size_t* Length;
  char* Normalised;
};

bool ValidOutputs(char separator, unsigned options, const char* words, std::size_t capacity,
                  const char* normalised, std::size_t normalisedCapacity) {
  if (!IsSeparator(separator) || (options & ~kKnownOptions) != 0) return false;
  if (words == nullptr && capacity != 0) return false;
  return normalised == nullptr || normalisedCapacity >= NUMVOX_NORMALISED_SIZE;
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

int Deliver(const TOutputs& out, const TNormalisedAmount& amount, const TWording& wording, unsigned options) {
  char utf8[cp1250::Utf8Capacity(kMaxWordingLength)];
  std::string_view words = wording.View();
  if (!(options & NUMVOX_CP1250)) words = {utf8, static_cast<std::size_t>(cp1250::ToUtf8(words, utf8) - utf8)};
  if (out.Normalised) Put(out.Normalised, amount.NormalisedText);
  if (out.Length) *out.Length = words.size();
  if (words.size() >= out.Capacity) {
    if (out.Capacity > 0) out.Words[0] = '\0';
    return NUMVOX_BUFFER_TOO_SMALL;
  }
  Put(out.Words, words);
  return NUMVOX_CONVERTED;
}

TWordingStyle Style(unsigned options) { return options & NUMVOX_STANDARD ? wsStandard : wsClassic; }
TGroszeForm Grosze(unsigned options) { return options & NUMVOX_GROSZE_WORDS ? gfWords : gfDigits; }

// "Kwota spoza zakresu 0,00 - 999999999999,99" for every separator, built when
// the library is compiled, so that a message costs neither an allocation nor
// a write.
constexpr std::string_view kOutOfRangePattern = "Kwota spoza zakresu 0,00 - 999999999999,99";
using TRangeMessage = std::array<char, kOutOfRangePattern.size() + 1>;
constexpr auto kOutOfRangeMessages = [] {
  std::array<TRangeMessage, 128> messages{};
  for (std::size_t c = 0; c < messages.size(); ++c) {
    for (std::size_t i = 0; i < kOutOfRangePattern.size(); ++i)
      messages[c][i] = kOutOfRangePattern[i] == ',' ? static_cast<char>(c) : kOutOfRangePattern[i];
  }
  return messages;
}();

}  // namespace

extern "C" {

int NUMVOX_CALL numvox_words(const char* amount, size_t amount_length, char separator, unsigned int options,
                             char* words, size_t capacity, size_t* length, char* normalised,
                             size_t normalised_capacity) noexcept {
  if (amount == nullptr && amount_length != 0) return NUMVOX_BAD_ARGUMENT;
  if (!ValidOutputs(separator, options, words, capacity, normalised, normalised_capacity))
    return NUMVOX_BAD_ARGUMENT;
  const TOutputs out{words, capacity, length, normalised};
  const std::string_view text = amount_length ? std::string_view(amount, amount_length) : std::string_view();
  TNormalisedAmount normalisedAmount;
  TWording wording;
  switch (ConvertAmount(text, separator, Style(options), Grosze(options), normalisedAmount, wording)) {
    case TConversionOutcome::coConverted: return Deliver(out, normalisedAmount, wording, options);
    case TConversionOutcome::coInvalid: return Refuse(out, NUMVOX_INVALID_AMOUNT);
    case TConversionOutcome::coOutOfRange: return Refuse(out, NUMVOX_OUT_OF_RANGE, normalisedAmount.NormalisedText);
  }
  return Refuse(out, NUMVOX_INVALID_AMOUNT);
}

int NUMVOX_CALL numvox_words_double(double amount, char separator, unsigned int options, char* words,
                                    size_t capacity, size_t* length, char* normalised,
                                    size_t normalised_capacity) noexcept {
  if (!ValidOutputs(separator, options, words, capacity, normalised, normalised_capacity))
    return NUMVOX_BAD_ARGUMENT;
  const TOutputs out{words, capacity, length, normalised};
  // A typed text beyond a double's range is no number either.
  if (!std::isfinite(amount)) return Refuse(out, NUMVOX_INVALID_AMOUNT);
  const TNormalisedAmount normalisedAmount = NormaliseValue(amount, separator);
  if (!IsWithinWordRange(normalisedAmount)) return Refuse(out, NUMVOX_OUT_OF_RANGE, normalisedAmount.NormalisedText);
  try {
    return Deliver(out, normalisedAmount, ComposeWording(normalisedAmount, Style(options), Grosze(options)), options);
  } catch (...) {
    // The core refuses only a character that is no digit, which the range
    // check has ruled out; were it ever to, the amount has no words.
    return Refuse(out, NUMVOX_INVALID_AMOUNT);
  }
}

const char* NUMVOX_CALL numvox_message(int status, char separator) noexcept {
  if (!IsSeparator(separator)) return nullptr;
  if (status == NUMVOX_INVALID_AMOUNT) return kInvalidNumberMessage;
  if (status == NUMVOX_OUT_OF_RANGE) return kOutOfRangeMessages[static_cast<unsigned char>(separator)].data();
  return nullptr;
}

const char* NUMVOX_CALL numvox_version(void) noexcept { return NUMVOX_VERSION; }

}  // extern "C"
