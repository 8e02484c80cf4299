// The package's way into the core: a conversion into a result of the
// module's own, with the words as the table slots they are made of
// (TWordPieces), each named by its address in the module's memory. The loader
// keeps a JavaScript string for each slot it has seen and joins a few of them,
// so that a conversion decodes no text: making a string from bytes costs
// JavaScript more than the whole conversion. The choices are indexes into the
// core's tables, the loader's lists of them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/cp1250.h"
#include "lib/numvox.h"
#include "verbalise/conversion.h"

namespace {

// What the loader reads after each conversion beside its pieces.
struct TResult {
  char Normalised[NUMVOX_NORMALISED_SIZE];
  char PieceText[cp1250::Utf8Capacity(sizeof(TGroupSlot))];  // numvox_web_piece_text's, of the largest slot
};

// One conversion at a time: JavaScript calls the module from one thread.
TResult result;
TConversionTo<TWordPieces> conversion;

bool Options(char separator, unsigned style, unsigned grosze, unsigned currency, TConversionOptions& options) {
  if (style >= std::size(kWordingStyles) || grosze >= std::size(kGroszeForms) || currency >= std::size(kCurrencies))
    return false;
  options = {separator, static_cast<TWordingStyle>(style), static_cast<TGroszeForm>(grosze),
             static_cast<TCurrencyIndex>(currency)};
  return IsUsable(options);
}

// The normalised text, for normalise() and the refusals out of range.
int Deliver(TConversionOutcome outcome) {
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

// Where the loader reads: the pieces' starts, lengths and count, the
// normalised text, a piece's text.
__attribute__((export_name("numvox_web_layout"))) const std::uintptr_t* numvox_web_layout() noexcept {
  static const std::uintptr_t layout[] = {
      reinterpret_cast<std::uintptr_t>(conversion.Wording.Starts),
      reinterpret_cast<std::uintptr_t>(conversion.Wording.Lengths),
      reinterpret_cast<std::uintptr_t>(&conversion.Wording.Count), reinterpret_cast<std::uintptr_t>(result.Normalised),
      reinterpret_cast<std::uintptr_t>(result.PieceText),
  };
  return layout;
}

// A conversion of the typed amount, or of a double, into the result; the
// choices are row numbers. The statuses are numvox.h's.
__attribute__((export_name("numvox_web_convert"))) int numvox_web_convert(const char* amount, size_t amount_length,
                                                                          char separator, unsigned style,
                                                                          unsigned grosze, unsigned currency) noexcept {
  TConversionOptions options;
  if (!Options(separator, style, grosze, currency, options)) return NUMVOX_BAD_ARGUMENT;
  return Deliver(ConvertAmount(amount, amount + amount_length, conversion, options));
}

__attribute__((export_name("numvox_web_convert_double"))) int numvox_web_convert_double(double amount, char separator,
                                                                                        unsigned style, unsigned grosze,
                                                                                        unsigned currency) noexcept {
  TConversionOptions options;
  if (!Options(separator, style, grosze, currency, options)) return NUMVOX_BAD_ARGUMENT;
  return Deliver(ConvertValue(amount, conversion, options));
}

// The text of a piece the loader has not seen before, in UTF-8 into the
// result; returns its length.
__attribute__((export_name("numvox_web_piece_text"))) size_t numvox_web_piece_text(const char* start,
                                                                                   size_t length) noexcept {
  return static_cast<size_t>(cp1250::ToUtf8({start, length}, result.PieceText) - result.PieceText);
}

}  // extern "C"
