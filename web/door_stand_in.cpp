// Until the core has its one door (numvox_convert and the tables of choices),
// the calls of that door the package binds to, over numvox_words: the złoty
// alone. Built only while numvox.h lacks them.

#include <cstring>

#include "lib/numvox.h"

namespace {

const char* const kNames[3][3] = {{"classic", "standard", nullptr}, {"digits", "words", nullptr}, {"PLN", nullptr}};
const char* const kSummaries[3][3] = {
    {"as in the Numvox window", "grammatical", nullptr}, {"45/100", "in words", nullptr}, {"złoty, grosz", nullptr}};

// The index of name among the kind's names, 0 for NULL or "", -1 if unknown.
int Find(int kind, const char* name) {
  if (name == nullptr || *name == '\0') return 0;
  for (int i = 0; kNames[kind][i]; ++i)
    if (std::strcmp(kNames[kind][i], name) == 0) return i;
  return -1;
}

int Options(const char* style, const char* grosze, const char* currency, unsigned encoding) {
  const int s = Find(0, style), g = Find(1, grosze), c = Find(2, currency);
  if (s < 0 || g < 0 || c < 0 || (encoding & ~unsigned{NUMVOX_CP1250})) return -1;
  return (s ? NUMVOX_STANDARD : 0) | (g ? NUMVOX_GROSZE_WORDS : 0) | static_cast<int>(encoding);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) const char* numvox_choice_name(int kind, size_t index) noexcept {
  if (kind < 0 || kind > 2 || index >= 3) return nullptr;
  return kNames[kind][index];
}

__attribute__((visibility("default"))) const char* numvox_choice_summary(int kind, size_t index) noexcept {
  if (kind < 0 || kind > 2 || index >= 3 || !kNames[kind][index]) return nullptr;
  return kSummaries[kind][index];
}

__attribute__((visibility("default"))) int numvox_convert(const char* amount, size_t amount_length, char separator,
                                                          const char* style, const char* grosze,
                                                          const char* currency, unsigned int encoding, char* words,
                                                          size_t capacity, size_t* length, char* normalised,
                                                          size_t normalised_capacity) noexcept {
  const int options = Options(style, grosze, currency, encoding);
  if (options < 0) return NUMVOX_BAD_ARGUMENT;
  return numvox_words(amount, amount_length, separator, options, words, capacity, length, normalised,
                      normalised_capacity);
}

__attribute__((visibility("default"))) int numvox_convert_double(double amount, char separator, const char* style,
                                                                 const char* grosze, const char* currency,
                                                                 unsigned int encoding, char* words, size_t capacity,
                                                                 size_t* length, char* normalised,
                                                                 size_t normalised_capacity) noexcept {
  const int options = Options(style, grosze, currency, encoding);
  if (options < 0) return NUMVOX_BAD_ARGUMENT;
  return numvox_words_double(amount, separator, options, words, capacity, length, normalised, normalised_capacity);
}

}  // extern "C"
