// The C API as a program calls it: the shared conversions through every call
// that can express them, what is the C API's own (the encodings, the double
// calls, the caller's capacities, the arguments the calls refuse, the
// messages and the choices by name).

#include <gtest/gtest.h>
#include <numvox.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/cases/conversion_cases.h"
#include "verbalise/conversion.h"

namespace {

constexpr unsigned kClassic = NUMVOX_CLASSIC, kStandard = NUMVOX_STANDARD, kGroszeWords = NUMVOX_GROSZE_WORDS,
                   kCp1250 = NUMVOX_CP1250;

struct TAnswer {
  int Status;
  std::string Words;
  std::string Normalised;
  std::size_t Length;
};

TAnswer Words(std::string_view amount, char separator, unsigned options) {
  char words[NUMVOX_MAX_WORDS_SIZE];
  char normalised[NUMVOX_NORMALISED_SIZE];
  std::size_t length = 99;
  const int status = numvox_words(amount.data(), amount.size(), separator, options, words, sizeof words, &length,
                                  normalised, sizeof normalised);
  return {status, words, normalised, length};
}

TAnswer WordsOfDouble(double amount, char separator, unsigned options) {
  char words[NUMVOX_MAX_WORDS_SIZE];
  char normalised[NUMVOX_NORMALISED_SIZE];
  std::size_t length = 99;
  const int status = numvox_words_double(amount, separator, options, words, sizeof words, &length, normalised,
                                         sizeof normalised);
  return {status, words, normalised, length};
}

TAnswer Convert(std::string_view amount, char separator, const char* style, const char* grosze,
                const char* currency, unsigned encoding = NUMVOX_UTF8) {
  char words[NUMVOX_MAX_WORDS_SIZE];
  char normalised[NUMVOX_NORMALISED_SIZE];
  std::size_t length = 99;
  const int status = numvox_convert(amount.data(), amount.size(), separator, style, grosze, currency, encoding, words,
                                    sizeof words, &length, normalised, sizeof normalised);
  return {status, status == NUMVOX_BAD_ARGUMENT ? "" : words, status == NUMVOX_BAD_ARGUMENT ? "" : normalised,
          length};
}

// The same through numvox_spell, the choices in one text.
TAnswer Spell(std::string_view amount, char separator, const char* choices, unsigned encoding = NUMVOX_UTF8) {
  char words[NUMVOX_MAX_WORDS_SIZE];
  char normalised[NUMVOX_NORMALISED_SIZE];
  std::size_t length = 99;
  const int status = numvox_spell(amount.data(), amount.size(), separator, choices, encoding, words, sizeof words,
                                  &length, normalised, sizeof normalised);
  return {status, status == NUMVOX_BAD_ARGUMENT ? "" : words, status == NUMVOX_BAD_ARGUMENT ? "" : normalised,
          length};
}

// "style=standard currency=EUR" for the choices named, in any order the
// kinds come; NULL-named ones left out, as numvox_spell's defaults.
// kinds come; NULL-named ones left out, as numvox_spell's defaults. forms is
// a text of the other choices, put first.
std::string ChoicesText(const char* style, const char* grosze, const char* currency, const char* between = " ",
                        const std::string& forms = "") {
  std::string text = forms;
  for (auto [kind, name] : {std::pair{"currency", currency}, {"style", style}, {"grosze", grosze}}) {
    if (name == nullptr || *name == '\0') continue;
    text += (text.empty() ? "" : between) + std::string(kind) + "=" + name;
  }
  return text;
}

TAnswer ConvertDouble(double amount, char separator, const char* style, const char* grosze, const char* currency,
                      unsigned encoding = NUMVOX_UTF8) {
  char words[NUMVOX_MAX_WORDS_SIZE];
  char normalised[NUMVOX_NORMALISED_SIZE];
  std::size_t length = 99;
  const int status = numvox_convert_double(amount, separator, style, grosze, currency, encoding, words, sizeof words,
                                           &length, normalised, sizeof normalised);
  return {status, status == NUMVOX_BAD_ARGUMENT ? "" : words, status == NUMVOX_BAD_ARGUMENT ? "" : normalised,
          length};
}

int StatusOf(const std::string& outcome) {
  if (outcome == "converted") return NUMVOX_CONVERTED;
  if (outcome == "invalid") return NUMVOX_INVALID_AMOUNT;
  if (outcome == "range") return NUMVOX_OUT_OF_RANGE;
  return NUMVOX_BAD_ARGUMENT;
}

// numvox_words' option bits for a row's choices, where they can say them.
// Its bits name every style, the default one too, which for numvox_words is
// the classic: an empty style is the library's default by name.
bool OptionBits(const TConversionCase& c, unsigned& bits) {
  if (c.Outcome == "options" || !(c.Currency.empty() || c.Currency == "PLN")) return false;
  const std::string style = c.Style.empty() ? numvox_choice_name(NUMVOX_STYLE, 0) : c.Style;
  bits = 0;
  if (style == "standard") bits |= NUMVOX_STANDARD;
  else if (style != "classic") return false;
  if (c.Grosze == "words") bits |= NUMVOX_GROSZE_WORDS;
  else if (!c.Grosze.empty() && c.Grosze != "digits") return false;
  return true;
}

const char* OrNull(const std::string& name) { return name.empty() ? nullptr : name.c_str(); }

void ExpectAnswer(const TAnswer& answer, const TConversionCase& c) {
  EXPECT_EQ(answer.Status, StatusOf(c.Outcome));
  EXPECT_EQ(answer.Words, c.Words);
  EXPECT_EQ(answer.Normalised, c.Normalised);
  if (answer.Status != NUMVOX_BAD_ARGUMENT) {
    EXPECT_EQ(answer.Length, c.Words.size());
  }
}

// Every shared row through numvox_spell, and through numvox_convert, a
// default asked for both as NULL and as "", and through numvox_words where
// they can say the choices: the forms only numvox_spell can.
TEST(SharedConversions, ThroughEveryCall) {
  for (const TConversionCase& c : ConversionCases()) {
    SCOPED_TRACE(c.Trace());
    ExpectAnswer(
        Spell(c.Amount, c.Separator,
              ChoicesText(c.Style.c_str(), c.Grosze.c_str(), c.Currency.c_str(), " ", c.Forms).c_str()),
        c);
    ExpectAnswer(Spell(c.Amount, c.Separator,
                       ChoicesText(c.Style.c_str(), c.Grosze.c_str(), c.Currency.c_str(), " ; ", c.Forms).c_str()),
                 c);
    if (!c.Forms.empty()) continue;
    ExpectAnswer(Convert(c.Amount, c.Separator, OrNull(c.Style), OrNull(c.Grosze), OrNull(c.Currency)), c);
    ExpectAnswer(Convert(c.Amount, c.Separator, c.Style.c_str(), c.Grosze.c_str(), c.Currency.c_str()), c);
    unsigned bits = 0;
    if (OptionBits(c, bits)) ExpectAnswer(Words(c.Amount, c.Separator, bits), c);
  }
}

struct WordsCase {
  const char* amount;
  char separator;
  unsigned options;
  const char* words;
  const char* normalised;
};

// Windows-1250, the encoding the shared rows leave to each binding: ł is B3,
// ś 9C, ą B9.
const WordsCase kCp1250Cases[] = {
    {"2,22", ',', kCp1250, "dwa z\xB3ote 22/100", "2,22"},
    {"123,45", ',', kCp1250 | kStandard, "sto dwadzie\x9C" "cia trzy z\xB3ote 45/100", "123,45"},
    {"1000", ',', kCp1250 | kClassic | kGroszeWords, "jeden tysi\xB9" "c z\xB3otych zero groszy", "1000,00"},
};

TEST(NumvoxWords, Cp1250) {
  for (const WordsCase& c : kCp1250Cases) {
    SCOPED_TRACE(std::string(c.amount) + " options " + std::to_string(c.options));
    const TAnswer answer = Words(c.amount, c.separator, c.options);
    EXPECT_EQ(answer.Status, NUMVOX_CONVERTED);
    EXPECT_EQ(answer.Words, c.words);
    EXPECT_EQ(answer.Length, std::strlen(c.words));
    EXPECT_EQ(answer.Normalised, c.normalised);
  }
}

TEST(NumvoxConvert, Cp1250) {
  // "dwie korony dwa halerze", "sto dwadzieścia trzy euro"
  EXPECT_EQ(Convert("2,02", ',', "standard", "words", "CZK", NUMVOX_CP1250).Words, "dwie korony dwa halerze");
  EXPECT_EQ(Convert("123", ',', "standard", nullptr, "EUR", NUMVOX_CP1250).Words,
            "sto dwadzie\x9C" "cia trzy euro 00/100");
  EXPECT_EQ(Convert("5,05", ',', "standard", "words", "GBP", NUMVOX_CP1250).Words,
            "pi\xEA\xE6 funt\xF3w pi\xEA\xE6 pens\xF3w");
}

struct RefusalCase {
  std::string_view amount;
  int status;
  const char* normalised;
};

using namespace std::string_view_literals;

// The shared rows hold the refusals; these are the C API's own: the length
// counts, not a NUL.
const RefusalCase kRefusalCases[] = {
    {"1\0"sv, NUMVOX_INVALID_AMOUNT, ""},
    {"-5\0"sv, NUMVOX_INVALID_AMOUNT, ""},
    {"1,2345"sv.substr(0, 4), NUMVOX_CONVERTED, "1,23"},
};

TEST(NumvoxWords, AmountIsItsLength) {
  for (const RefusalCase& c : kRefusalCases) {
    SCOPED_TRACE(std::string(c.amount));
    for (const TAnswer& answer : {Words(c.amount, ',', kClassic), Convert(c.amount, ',', nullptr, nullptr, nullptr)}) {
      EXPECT_EQ(answer.Status, c.status);
      EXPECT_EQ(answer.Normalised, c.normalised);
      if (c.status != NUMVOX_CONVERTED) {
        EXPECT_EQ(answer.Words, "");
        EXPECT_EQ(answer.Length, 0u);
      }
    }
  }
}

TEST(NumvoxWords, NoAmountTextIsAnEmptyText) {
  char words[8] = "x";
  EXPECT_EQ(numvox_words(nullptr, 0, ',', kClassic, words, sizeof words, nullptr, nullptr, 0),
            NUMVOX_INVALID_AMOUNT);
  EXPECT_STREQ(words, "");
}

struct DoubleCase {
  double amount;
  unsigned options;
  int status;
  const char* words;
  const char* normalised;
};

const double kInfinity = std::numeric_limits<double>::infinity();

const DoubleCase kDoubleCases[] = {
    {123.45, kClassic, NUMVOX_CONVERTED, "sto dwadzieścia trzy złote 45/100", "123,45"},
    {1.01, kStandard | kGroszeWords, NUMVOX_CONVERTED, "jeden złoty jeden grosz", "1,01"},
    // The double, not its shortest text, decides the half
    {2.675, kClassic, NUMVOX_CONVERTED, "dwa złote 67/100", "2,67"},      // 2.67499999999999982...
    {1.005, kClassic, NUMVOX_CONVERTED, "jeden złotych 00/100", "1,00"},  // 1.00499999999999989...
    {0.125, kClassic, NUMVOX_CONVERTED, "złotych 13/100", "0,13"},        // exact: away from zero
    {-0.0, kStandard, NUMVOX_CONVERTED, "zero złotych 00/100", "0,00"},
    {5e-324, kClassic, NUMVOX_CONVERTED, "złotych 00/100", "0,00"},
    {999999999999.99, kCp1250, NUMVOX_CONVERTED,
     "dziewi\xEA\xE6set dziewi\xEA\xE6" "dziesi\xB9t dziewi\xEA\xE6 miliard\xF3w "
     "dziewi\xEA\xE6set dziewi\xEA\xE6" "dziesi\xB9t dziewi\xEA\xE6 milion\xF3w "
     "dziewi\xEA\xE6set dziewi\xEA\xE6" "dziesi\xB9t dziewi\xEA\xE6 tysi\xEA" "cy "
     "dziewi\xEA\xE6set dziewi\xEA\xE6" "dziesi\xB9t dziewi\xEA\xE6 z\xB3otych 99/100",
     "999999999999,99"},
    // Refused
    {-0.01, kClassic, NUMVOX_OUT_OF_RANGE, "", "-0,01"},
    {1e12, kClassic, NUMVOX_OUT_OF_RANGE, "", "1000000000000,00"},
    {1e20, kClassic, NUMVOX_OUT_OF_RANGE, "", "1E20"},  // 10^20 is a double exactly
    {std::nan(""), kClassic, NUMVOX_INVALID_AMOUNT, "", ""},
    {kInfinity, kClassic, NUMVOX_INVALID_AMOUNT, "", ""},
    {-kInfinity, kClassic, NUMVOX_INVALID_AMOUNT, "", ""},
};

TEST(NumvoxWordsDouble, Table) {
  for (const DoubleCase& c : kDoubleCases) {
    SCOPED_TRACE(c.amount);
    const TAnswer answer = WordsOfDouble(c.amount, ',', c.options);
    EXPECT_EQ(answer.Status, c.status);
    EXPECT_EQ(answer.Words, c.words);
    EXPECT_EQ(answer.Normalised, c.normalised);
  }
}

// The shortest text of a double reads back as that double, so both calls
// must agree on it in every option; the neighbours of each x,xx5 are where a
// rounding of the double's own would show.
TEST(NumvoxWordsDouble, AgreesWithTheTextOfTheDouble) {
  std::vector<double> amounts;
  std::mt19937_64 random(20240612);
  for (int i = 0; i < 3000; ++i) {
    const double grosze = static_cast<double>(random() % 100000000000000ull);
    const double half = (std::floor(grosze / 10) * 10 + 5) / 1000;  // x,xx5
    amounts.push_back(grosze / 100);
    amounts.push_back(-grosze / 100);
    amounts.push_back(half);
    amounts.push_back(std::nextafter(half, 0.0));
    amounts.push_back(std::nextafter(half, 1e13));
    amounts.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 120) - 80));
  }
  for (double amount : amounts) {
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, amount).ptr;
    const std::string shortest(text, end);
    SCOPED_TRACE(shortest);
    for (unsigned options = 0; options < 8; ++options) {
      const TAnswer fromDouble = WordsOfDouble(amount, '.', options);
      const TAnswer fromText = Words(shortest, '.', options);
      ASSERT_EQ(fromDouble.Status, fromText.Status);
      ASSERT_EQ(fromDouble.Words, fromText.Words);
      ASSERT_EQ(fromDouble.Normalised, fromText.Normalised);
    }
    // Every choice by name, the refused combinations included.
    for (std::size_t style = 0; const char* styleName = numvox_choice_name(NUMVOX_STYLE, style); ++style) {
      for (std::size_t grosze = 0; const char* groszeName = numvox_choice_name(NUMVOX_GROSZE, grosze); ++grosze) {
        for (std::size_t currency = 0; const char* code = numvox_choice_name(NUMVOX_CURRENCY, currency); ++currency) {
          SCOPED_TRACE(std::string(styleName) + " " + groszeName + " " + code);
          const TAnswer fromDouble = ConvertDouble(amount, '.', styleName, groszeName, code);
          const TAnswer fromText = Convert(shortest, '.', styleName, groszeName, code);
          ASSERT_EQ(fromDouble.Status, fromText.Status);
          ASSERT_EQ(fromDouble.Words, fromText.Words);
          ASSERT_EQ(fromDouble.Normalised, fromText.Normalised);
        }
      }
    }
  }
}

// The double call takes the currencies too.
TEST(NumvoxConvertDouble, Currencies) {
  struct DoubleCase {
    double amount;
    const char* currency;
    int status;
    const char* words;
  } const cases[] = {
      {1.01, "EUR", NUMVOX_CONVERTED, "jedno euro jeden cent"},
      {2.675, "CZK", NUMVOX_CONVERTED, "dwie korony sześćdziesiąt siedem halerzy"},  // 2.67499999999999982...
      {-1.0, "USD", NUMVOX_OUT_OF_RANGE, ""},
      {std::nan(""), "GBP", NUMVOX_INVALID_AMOUNT, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.currency);
    const TAnswer answer = ConvertDouble(c.amount, ',', "standard", "words", c.currency);
    EXPECT_EQ(answer.Status, c.status);
    EXPECT_EQ(answer.Words, c.words);
  }
  EXPECT_EQ(ConvertDouble(1.0, ',', "classic", "words", "EUR").Status, NUMVOX_BAD_ARGUMENT);
}

// A buffer one byte short of the words and their NUL gets nothing but an
// empty text and the length needed; no capacity is ever overrun.
TEST(NumvoxWords, NeverWritesPastTheCapacity) {
  const WordsCase cases[] = {
      {"123,45", ',', kClassic, nullptr, "123,45"},
      {"123,45", ',', kCp1250, nullptr, "123,45"},
      {"999999999999,99", ',', kStandard | kGroszeWords, nullptr, "999999999999,99"},
  };
  constexpr char kGuard = '\x5A';
  for (const WordsCase& c : cases) {
    const TAnswer full = Words(c.amount, c.separator, c.options);
    ASSERT_EQ(full.Status, NUMVOX_CONVERTED);
    for (std::size_t capacity = 0; capacity <= full.Length + 2; ++capacity) {
      SCOPED_TRACE(std::string(c.amount) + " capacity " + std::to_string(capacity));
      std::vector<char> words(capacity + 16, kGuard);
      char normalised[NUMVOX_NORMALISED_SIZE + 4];
      std::memset(normalised, kGuard, sizeof normalised);
      std::size_t length = 0;
      const int status = numvox_words(c.amount, std::strlen(c.amount), c.separator, c.options, words.data(),
                                      capacity, &length, normalised, NUMVOX_NORMALISED_SIZE);
      EXPECT_EQ(length, full.Length);
      EXPECT_STREQ(normalised, c.normalised);
      for (std::size_t i = NUMVOX_NORMALISED_SIZE; i < sizeof normalised; ++i) ASSERT_EQ(normalised[i], kGuard);
      for (std::size_t i = capacity; i < words.size(); ++i) ASSERT_EQ(words[i], kGuard) << "byte " << i;
      if (capacity > full.Length) {
        EXPECT_EQ(status, NUMVOX_CONVERTED);
        EXPECT_EQ(std::string(words.data()), full.Words);
      } else {
        EXPECT_EQ(status, NUMVOX_BUFFER_TOO_SMALL);
        if (capacity > 0) {
          EXPECT_EQ(words[0], '\0');
        }
      }
    }
  }
}

TEST(NumvoxWords, NoBufferAsksForTheLength) {
  std::size_t length = 0;
  EXPECT_EQ(numvox_words("1,01", 4, ',', kStandard | kGroszeWords, nullptr, 0, &length, nullptr, 0),
            NUMVOX_BUFFER_TOO_SMALL);
  EXPECT_EQ(length, std::strlen("jeden złoty jeden grosz"));
  EXPECT_EQ(numvox_words_double(1.01, ',', kCp1250 | kStandard | kGroszeWords, nullptr, 0, &length, nullptr, 0),
            NUMVOX_BUFFER_TOO_SMALL);
  EXPECT_EQ(length, std::strlen("jeden z\xB3oty jeden grosz"));
}

// One argument wrong at a time; the call then writes nothing at all.
struct BadArgumentCase {
  const char* why;
  const char* amount;
  std::size_t amountLength;
  char separator;
  unsigned options;
  bool noWords;
  std::size_t capacity;
  std::size_t normalisedCapacity;
};

const BadArgumentCase kBadArguments[] = {
    {"no amount, but a length", nullptr, 3, ',', kClassic, false, 64, NUMVOX_NORMALISED_SIZE},
    {"a digit as the separator", "1", 1, '5', kClassic, false, 64, NUMVOX_NORMALISED_SIZE},
    {"a sign as the separator", "1", 1, '-', kClassic, false, 64, NUMVOX_NORMALISED_SIZE},
    {"a plus as the separator", "1", 1, '+', kClassic, false, 64, NUMVOX_NORMALISED_SIZE},
    {"the exponent as the separator", "1", 1, 'e', kClassic, false, 64, NUMVOX_NORMALISED_SIZE},
    {"the capital exponent as the separator", "1", 1, 'E', kClassic, false, 64, NUMVOX_NORMALISED_SIZE},
    {"a space as the separator", "1", 1, ' ', kClassic, false, 64, NUMVOX_NORMALISED_SIZE},
    {"a tab as the separator", "1", 1, '\t', kClassic, false, 64, NUMVOX_NORMALISED_SIZE},
    {"NUL as the separator", "1", 1, '\0', kClassic, false, 64, NUMVOX_NORMALISED_SIZE},
    {"DEL as the separator", "1", 1, '\x7F', kClassic, false, 64, NUMVOX_NORMALISED_SIZE},
    {"a byte above ASCII as the separator", "1", 1, '\xB3', kClassic, false, 64, NUMVOX_NORMALISED_SIZE},
    {"an unknown option", "1", 1, ',', 8, false, 64, NUMVOX_NORMALISED_SIZE},
    {"the highest option bit", "1", 1, ',', 0x80000000u, false, 64, NUMVOX_NORMALISED_SIZE},
    {"no words buffer, but a capacity", "1", 1, ',', kClassic, true, 64, NUMVOX_NORMALISED_SIZE},
    {"a normalised buffer too small", "1", 1, ',', kClassic, false, 64, NUMVOX_NORMALISED_SIZE - 1},
};

TEST(NumvoxWords, BadArguments) {
  for (const BadArgumentCase& c : kBadArguments) {
    SCOPED_TRACE(c.why);
    char words[64], normalised[NUMVOX_NORMALISED_SIZE];
    std::memset(words, 'w', sizeof words);
    std::memset(normalised, 'n', sizeof normalised);
    std::size_t length = 77;
    char* const wordsBuffer = c.noWords ? nullptr : words;
    EXPECT_EQ(numvox_words(c.amount, c.amountLength, c.separator, c.options, wordsBuffer, c.capacity, &length,
                           normalised, c.normalisedCapacity),
              NUMVOX_BAD_ARGUMENT);
    if (c.amount) {  // the same arguments but the amount's, for a double
      EXPECT_EQ(numvox_words_double(1.0, c.separator, c.options, wordsBuffer, c.capacity, &length, normalised,
                                    c.normalisedCapacity),
                NUMVOX_BAD_ARGUMENT);
    }
    EXPECT_EQ(length, 77u);
    EXPECT_EQ(std::string(words, sizeof words), std::string(sizeof words, 'w'));
    EXPECT_EQ(std::string(normalised, sizeof normalised), std::string(sizeof normalised, 'n'));
  }
}

// The same for the calls by name, and what only they can get wrong.
struct NamedBadArgumentCase {
  const char* why;
  const char* amount;
  std::size_t amountLength;
  char separator;
  const char* style;
  const char* grosze;
  const char* currency;
  unsigned encoding;
  bool noWords;
  std::size_t normalisedCapacity;
};

const NamedBadArgumentCase kNamedBadArguments[] = {
    {"no amount, but a length", nullptr, 3, ',', "standard", "words", "EUR", NUMVOX_UTF8, false,
     NUMVOX_NORMALISED_SIZE},
    {"a digit as the separator", "1", 1, '5', "standard", "words", "EUR", NUMVOX_UTF8, false, NUMVOX_NORMALISED_SIZE},
    {"a byte above ASCII as the separator", "1", 1, '\xB3', nullptr, nullptr, nullptr, NUMVOX_UTF8, false,
     NUMVOX_NORMALISED_SIZE},
    {"the classic style in euro", "1", 1, ',', "classic", "words", "EUR", NUMVOX_UTF8, false, NUMVOX_NORMALISED_SIZE},
    {"the classic style in crowns", "1", 1, ',', "classic", nullptr, "CZK", NUMVOX_UTF8, false, NUMVOX_NORMALISED_SIZE},
    {"an unknown style", "1", 1, ',', "fancy", nullptr, nullptr, NUMVOX_UTF8, false, NUMVOX_NORMALISED_SIZE},
    {"a style's name in capitals", "1", 1, ',', "Standard", nullptr, nullptr, NUMVOX_UTF8, false,
     NUMVOX_NORMALISED_SIZE},
    {"an unknown grosze form", "1", 1, ',', nullptr, "letters", nullptr, NUMVOX_UTF8, false, NUMVOX_NORMALISED_SIZE},
    {"a currency in lower case", "1", 1, ',', "standard", nullptr, "eur", NUMVOX_UTF8, false, NUMVOX_NORMALISED_SIZE},
    {"an unknown currency", "1", 1, ',', "standard", nullptr, "XYZ", NUMVOX_UTF8, false, NUMVOX_NORMALISED_SIZE},
    {"a currency with a blank", "1", 1, ',', "standard", nullptr, "EUR ", NUMVOX_UTF8, false, NUMVOX_NORMALISED_SIZE},
    {"a style bit as the encoding", "1", 1, ',', nullptr, nullptr, nullptr, NUMVOX_STANDARD, false,
     NUMVOX_NORMALISED_SIZE},
    {"an unknown encoding", "1", 1, ',', nullptr, nullptr, nullptr, 8, false, NUMVOX_NORMALISED_SIZE},
    {"no words buffer, but a capacity", "1", 1, ',', nullptr, nullptr, nullptr, NUMVOX_UTF8, true,
     NUMVOX_NORMALISED_SIZE},
    {"a normalised buffer too small", "1", 1, ',', nullptr, nullptr, nullptr, NUMVOX_UTF8, false,
     NUMVOX_NORMALISED_SIZE - 1},
};

TEST(NumvoxConvert, BadArguments) {
  for (const NamedBadArgumentCase& c : kNamedBadArguments) {
    SCOPED_TRACE(c.why);
    char words[64], normalised[NUMVOX_NORMALISED_SIZE];
    std::memset(words, 'w', sizeof words);
    std::memset(normalised, 'n', sizeof normalised);
    std::size_t length = 77;
    char* const wordsBuffer = c.noWords ? nullptr : words;
    EXPECT_EQ(numvox_convert(c.amount, c.amountLength, c.separator, c.style, c.grosze, c.currency, c.encoding,
                             wordsBuffer, sizeof words, &length, normalised, c.normalisedCapacity),
              NUMVOX_BAD_ARGUMENT);
    // A blank ends a name in a text of choices: "EUR " is "EUR" there.
    const std::string choices = ChoicesText(c.style, c.grosze, c.currency);
    bool textSaysIt = true;
    for (const char* name : {c.style, c.grosze, c.currency})
      if (name != nullptr && std::string_view(name).find_first_of(" ;") != std::string_view::npos) textSaysIt = false;
    if (textSaysIt) {
      EXPECT_EQ(numvox_spell(c.amount, c.amountLength, c.separator, choices.c_str(), c.encoding, wordsBuffer,
                             sizeof words, &length, normalised, c.normalisedCapacity),
                NUMVOX_BAD_ARGUMENT);
    }
    if (c.amount) {
      EXPECT_EQ(numvox_convert_double(1.0, c.separator, c.style, c.grosze, c.currency, c.encoding, wordsBuffer,
                                      sizeof words, &length, normalised, c.normalisedCapacity),
                NUMVOX_BAD_ARGUMENT);
      if (textSaysIt) {
        EXPECT_EQ(numvox_spell_double(1.0, c.separator, choices.c_str(), c.encoding, wordsBuffer, sizeof words,
                                      &length, normalised, c.normalisedCapacity),
                  NUMVOX_BAD_ARGUMENT);
      }
    }
    EXPECT_EQ(length, 77u);
    EXPECT_EQ(std::string(words, sizeof words), std::string(sizeof words, 'w'));
    EXPECT_EQ(std::string(normalised, sizeof normalised), std::string(sizeof normalised, 'n'));
  }
}

// What only a text of choices can get wrong; its manual's examples. The
// double call takes the same choices.
TEST(NumvoxSpell, ChoicesText) {
  struct SpellCase {
    const char* amount;
    double value;
    const char* choices;
    int status;
    const char* words;
  } const cases[] = {
      {"123,45", 123.45, "style=standard grosze=words", NUMVOX_CONVERTED,
       "sto dwadzieścia trzy złote czterdzieści pięć groszy"},
      {"1", 1, nullptr, NUMVOX_CONVERTED, "jeden złoty 00/100"},
      {"1", 1, "", NUMVOX_CONVERTED, "jeden złoty 00/100"},
      {"1", 1, " ;; ", NUMVOX_CONVERTED, "jeden złoty 00/100"},
      {"1", 1, "style=classic", NUMVOX_CONVERTED, "jeden złotych 00/100"},
      {"22,10", 22.1, "currency=CZK;grosze=words", NUMVOX_CONVERTED, "dwadzieścia dwie korony dziesięć halerzy"},
      {"1", 1, "style=classic currency=EUR", NUMVOX_BAD_ARGUMENT, ""},
      {"1", 1, "colour=red", NUMVOX_BAD_ARGUMENT, ""},
      {"1", 1, "style=classic style=standard", NUMVOX_BAD_ARGUMENT, ""},
      {"1", 1, "style", NUMVOX_BAD_ARGUMENT, ""},
      {"1", 1, "style=", NUMVOX_BAD_ARGUMENT, ""},
      {"1", 1, "=classic", NUMVOX_BAD_ARGUMENT, ""},
      {"1", 1, "Style=classic", NUMVOX_BAD_ARGUMENT, ""},
      {"1", 1, "style = classic", NUMVOX_BAD_ARGUMENT, ""},
      {"1", 1, "style=classic,grosze=words", NUMVOX_BAD_ARGUMENT, ""},
  };
  for (const SpellCase& c : cases) {
    SCOPED_TRACE(c.choices ? c.choices : "NULL");
    const TAnswer answer = Spell(c.amount, ',', c.choices);
    EXPECT_EQ(answer.Status, c.status);
    EXPECT_EQ(answer.Words, c.words);
    char words[NUMVOX_MAX_WORDS_SIZE] = "";
    EXPECT_EQ(numvox_spell_double(c.value, ',', c.choices, NUMVOX_UTF8, words, sizeof words, nullptr, nullptr, 0),
              c.status);
    EXPECT_STREQ(words, c.words);
  }
}

// Every kind by its name, NULL past the last; each kind's choices by index.
TEST(NumvoxChoice, Kinds) {
  std::vector<std::string> kinds;
  for (int kind = 0; const char* name = numvox_choice_kind(kind); ++kind) {
    kinds.push_back(name);
    EXPECT_NE(numvox_choice_name(kind, 0), nullptr) << name;
  }
  EXPECT_EQ(kinds,
            (std::vector<std::string>{"style", "grosze", "currency", "join", "zero", "case", "sign", "letters"}));
  EXPECT_EQ(numvox_choice_kind(-1), nullptr);
  EXPECT_EQ(numvox_choice_name(static_cast<int>(kinds.size()), 0), nullptr);
}

// The choices' names and summaries, index 0 the default, NULL past the last.
TEST(NumvoxChoice, NamesAndSummaries) {
  struct ChoiceCase {
    int kind;
    std::vector<std::string> names;
    std::vector<std::string> summaries;
  } const cases[] = {
      {NUMVOX_STYLE, {"standard", "classic"}, {"grammatical", "as in the Numvox window"}},
      {NUMVOX_GROSZE, {"digits", "words"}, {"as NN/100", "in words"}},
      {NUMVOX_CURRENCY,
       {"PLN", "EUR", "USD", "GBP", "CHF", "CZK"},
       {"złoty, grosz", "euro, cent", "dolar, cent", "funt, pens", "frank, centym", "korona, halerz"}},
      {NUMVOX_JOIN, {"none", "i"}, {"the grosze straight after the unit", "\"i\" before the grosze"}},
      {NUMVOX_LETTERS, {"polish", "ascii"}, {"Polish letters", "no Polish letters"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<std::string> names, summaries;
    for (std::size_t i = 0; const char* name = numvox_choice_name(c.kind, i); ++i) {
      names.push_back(name);
      const char* summary = numvox_choice_summary(c.kind, i);
      ASSERT_NE(summary, nullptr);
      summaries.push_back(summary);
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(summaries, c.summaries);
    EXPECT_EQ(numvox_choice_summary(c.kind, names.size()), nullptr);
    EXPECT_EQ(numvox_choice_name(c.kind, static_cast<std::size_t>(-1)), nullptr);
  }
  for (int kind : {-1, NUMVOX_LETTERS + 1, 1000}) {
    EXPECT_EQ(numvox_choice_name(kind, 0), nullptr);
    EXPECT_EQ(numvox_choice_summary(kind, 0), nullptr);
  }
}

TEST(NumvoxWords, OptionalOutputsMayBeLeftOut) {
  char words[NUMVOX_MAX_WORDS_SIZE];
  EXPECT_EQ(numvox_words("5", 1, ',', kClassic, words, sizeof words, nullptr, nullptr, 0), NUMVOX_CONVERTED);
  EXPECT_STREQ(words, "pięć złotych 00/100");
  EXPECT_EQ(numvox_words("-5", 2, ',', kClassic, nullptr, 0, nullptr, nullptr, 0), NUMVOX_OUT_OF_RANGE);
}

struct MessageCase {
  int status;
  char separator;
  const char* message;  // nullptr: none
};

const MessageCase kMessageCases[] = {
    {NUMVOX_INVALID_AMOUNT, ',', "Nieprawidlowa liczba"},
    {NUMVOX_INVALID_AMOUNT, '.', "Nieprawidlowa liczba"},
    {NUMVOX_OUT_OF_RANGE, ',', "Kwota spoza zakresu 0,00 - 999999999999,99"},
    {NUMVOX_OUT_OF_RANGE, '.', "Kwota spoza zakresu 0.00 - 999999999999.99"},
    {NUMVOX_CONVERTED, ',', nullptr},
    {NUMVOX_BUFFER_TOO_SMALL, ',', nullptr},
    {NUMVOX_BAD_ARGUMENT, ',', nullptr},
    {-1, ',', nullptr},
    {99, ',', nullptr},
    {NUMVOX_OUT_OF_RANGE, '5', nullptr},  // a separator the calls refuse
    {NUMVOX_INVALID_AMOUNT, '\xB3', nullptr},
};

TEST(NumvoxMessage, Table) {
  for (const MessageCase& c : kMessageCases) {
    SCOPED_TRACE(std::to_string(c.status) + " '" + c.separator + "'");
    const char* message = numvox_message(c.status, c.separator);
    if (c.message == nullptr) {
      EXPECT_EQ(message, nullptr);
    } else {
      ASSERT_NE(message, nullptr);
      EXPECT_STREQ(message, c.message);
    }
  }
}

// Every separator the calls take has both messages, written with it.
TEST(NumvoxMessage, EverySeparatorTheCallsTake) {
  int separators = 0;
  for (int c = 0; c < 256; ++c) {
    const char separator = static_cast<char>(c);
    if (Words("1", separator, kClassic).Status == NUMVOX_BAD_ARGUMENT) {
      EXPECT_EQ(numvox_message(NUMVOX_INVALID_AMOUNT, separator), nullptr);
      continue;
    }
    ++separators;
    SCOPED_TRACE(separator);
    ASSERT_NE(numvox_message(NUMVOX_OUT_OF_RANGE, separator), nullptr);
    EXPECT_EQ(numvox_message(NUMVOX_OUT_OF_RANGE, separator),
              RefusalMessage(TConversionOutcome::coOutOfRange, separator).Str());
    EXPECT_EQ(numvox_message(NUMVOX_INVALID_AMOUNT, separator),
              RefusalMessage(TConversionOutcome::coInvalid, separator).Str());
    // The choices of numvox_spell: only "minus" moves the range.
    ASSERT_NE(numvox_spell_message(NUMVOX_OUT_OF_RANGE, separator, "sign=minus case=capital"), nullptr);
    EXPECT_EQ(numvox_spell_message(NUMVOX_OUT_OF_RANGE, separator, "sign=minus case=capital"),
              RefusalMessage(TConversionOutcome::coOutOfRange, separator, snMinus).Str());
    EXPECT_STREQ(numvox_spell_message(NUMVOX_OUT_OF_RANGE, separator, nullptr),
                 numvox_message(NUMVOX_OUT_OF_RANGE, separator));
    EXPECT_STREQ(numvox_spell_message(NUMVOX_INVALID_AMOUNT, separator, "sign=minus"),
                 numvox_message(NUMVOX_INVALID_AMOUNT, separator));
    EXPECT_EQ(numvox_spell_message(NUMVOX_OUT_OF_RANGE, separator, "sign=Minus"), nullptr);
  }
  EXPECT_EQ(separators, 94 - 10 - 4);  // printable ASCII but the space, less digits, signs and E, e
}

TEST(NumvoxVersion, IsTheProjectVersion) { EXPECT_STREQ(numvox_version(), NUMVOX_TEST_VERSION); }

}  // namespace
