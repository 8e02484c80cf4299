// The package's way into the core: a conversion into a result of the
// module's own, with the words as the table slots they are made of
// (TWordPieces), each named by its address in the module's memory. The loader
// keeps a JavaScript string for each slot it has seen and joins a few of them,
// so that a conversion decodes no text: making a string from bytes costs
// JavaScript more than the whole conversion. The choices are a row number of
// each kind of the core's tables, in the order of kChoiceKinds, the loader's
// lists of them: a new kind needs no new parameter here.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "base/cp1250.h"
#include "lib/numvox.h"
#include "verbalise/choices.h"
#include "verbalise/conversion.h"

namespace {

constexpr std::size_t kKinds = std::size(kChoiceKinds);

// What the loader reads after each conversion beside its pieces, and the
// rows it writes before one.
struct TResult {
  char Normalised[NUMVOX_NORMALISED_SIZE];
  char PieceText[cp1250::Utf8Capacity(sizeof(TGroupSlot))];  // numvox_web_piece_text's, of the largest slot
  char Message[kMaxRefusalMessageLength + 1];                 // numvox_web_message's
  // Whether the words begin with a capital: the pieces are the table's
  // slots, small letters, and the loader makes the first piece's capital.
  unsigned char Capital;
  unsigned Rows[kKinds];
};
// The default of every kind, for normalise().
constexpr unsigned kDefaultRows[kKinds] = {};

// One conversion at a time: JavaScript calls the module from one thread.
TResult result;
TConversionTo<TWordPieces> conversion;

// The rows as options, or false for a row past its kind's last.
bool Chosen(char separator, const unsigned* rows, TConversionOptions& options) {
  options.Separator = separator;
  for (std::size_t k = 0; k < kKinds; ++k) {
    if (rows[k] >= kChoiceKinds[k].Count) return false;
    kChoiceKinds[k].Set(options, rows[k]);
  }
  return true;
}

// The same, and false for options the conversion refuses.
bool Options(char separator, const unsigned* rows, TConversionOptions& options) {
  return Chosen(separator, rows, options) && IsUsable(options);
}

// The normalised text, for normalise() and the refusals out of range.
int Deliver(TConversionOutcome outcome, const TConversionOptions& options) {
  result.Capital = options.Case == lcCapital;
  if (outcome == TConversionOutcome::coInvalid) {
    result.Normalised[0] = '\0';
    return NUMVOX_INVALID_AMOUNT;
  }
  const std::string_view normalised = conversion.Amount.NormalisedText.View();
  normalised.copy(result.Normalised, normalised.size());
  result.Normalised[normalised.size()] = '\0';
  return outcome == TConversionOutcome::coConverted ? NUMVOX_CONVERTED : NUMVOX_OUT_OF_RANGE;
}

}  // namespace

// Exported from the module under their own names.
extern "C" {

// Where the loader reads and writes: the pieces' starts, lengths and count,
// the normalised text, a piece's text, a message, the capital, the rows and
// the defaults' rows.
__attribute__((export_name("numvox_web_layout"))) const std::uintptr_t* numvox_web_layout() noexcept {
  static const std::uintptr_t layout[] = {
      reinterpret_cast<std::uintptr_t>(conversion.Wording.Starts),
      reinterpret_cast<std::uintptr_t>(conversion.Wording.Lengths),
      reinterpret_cast<std::uintptr_t>(&conversion.Wording.Count), reinterpret_cast<std::uintptr_t>(result.Normalised),
      reinterpret_cast<std::uintptr_t>(result.PieceText),  reinterpret_cast<std::uintptr_t>(result.Message),
      reinterpret_cast<std::uintptr_t>(&result.Capital),  reinterpret_cast<std::uintptr_t>(result.Rows),
      reinterpret_cast<std::uintptr_t>(kDefaultRows),
  };
  return layout;
}

// A conversion of the typed amount, or of a double, into the result; rows
// are a row number of each kind (the result's Rows or the defaults'). The
// statuses are numvox.h's.
__attribute__((export_name("numvox_web_convert"))) int numvox_web_convert(const char* amount, size_t amount_length,
                                                                          char separator,
                                                                          const unsigned* rows) noexcept {
  TConversionOptions options;
  if (!Options(separator, rows, options)) return NUMVOX_BAD_ARGUMENT;
  return Deliver(ConvertAmount(amount, amount + amount_length, conversion, options), options);
}

__attribute__((export_name("numvox_web_convert_double"))) int numvox_web_convert_double(double amount, char separator,
                                                                                        const unsigned* rows) noexcept {
  TConversionOptions options;
  if (!Options(separator, rows, options)) return NUMVOX_BAD_ARGUMENT;
  return Deliver(ConvertValue(amount, conversion, options), options);
}

// The message of a refusal with these choices, whose range depends on the
// sign, into the result; null for options the conversion refuses.
__attribute__((export_name("numvox_web_message"))) const char* numvox_web_message(int status, char separator,
                                                                                  const unsigned* rows) noexcept {
  TConversionOptions options;
  if (!Options(separator, rows, options)) return nullptr;
  if (status != NUMVOX_INVALID_AMOUNT && status != NUMVOX_OUT_OF_RANGE) return nullptr;
  const auto outcome =
      status == NUMVOX_INVALID_AMOUNT ? TConversionOutcome::coInvalid : TConversionOutcome::coOutOfRange;
  const auto message = RefusalMessage(outcome, separator, options.Sign);
  message.View().copy(result.Message, message.View().size());
  result.Message[message.View().size()] = '\0';
  return result.Message;
}

// Why the conversion refuses these choices, in English, as the core says it;
// null for choices it takes.
__attribute__((export_name("numvox_web_problem"))) const char* numvox_web_problem(char separator,
                                                                                  const unsigned* rows) noexcept {
  static char problem[128];
  TConversionOptions options;
  if (!Chosen(separator, rows, options)) return nullptr;
  const std::string text = OptionsProblem(options);
  if (text.empty()) return nullptr;
  const std::size_t size = std::min(text.size(), sizeof problem - 1);
  text.copy(problem, size);
  problem[size] = '\0';
  return problem;
}

// The text of a piece the loader has not seen before, in UTF-8 into the
// result, with the core's capital first letter when asked; returns its length.
__attribute__((export_name("numvox_web_piece_text"))) size_t numvox_web_piece_text(const char* start, size_t length,
                                                                                   bool capital) noexcept {
  char piece[sizeof(TGroupSlot)];
  if (capital && length > 0 && length <= sizeof piece) {
    std::memcpy(piece, start, length);
    piece[0] = cp1250::CapitalLetter(piece[0]);
    start = piece;
  }
  return static_cast<size_t>(cp1250::ToUtf8({start, length}, result.PieceText) - result.PieceText);
}

}  // extern "C"
