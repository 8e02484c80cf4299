// The C API as a program calls it: tables of amounts in every style, form and
// encoding, the refusals, the double call against the text call, the
// caller's capacities and the arguments the calls refuse.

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

#include "verbalise/amount.h"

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

struct WordsCase {
  const char* amount;
  char separator;
  unsigned options;
  const char* words;
  const char* normalised;
};

const WordsCase kWordsCases[] = {
    // Each style and grosze form
    {"123,45", ',', kClassic, "sto dwadzieścia trzy złote 45/100", "123,45"},
    {"123,45", ',', kStandard | kGroszeWords, "sto dwadzieścia trzy złote czterdzieści pięć groszy", "123,45"},
    {"1,01", ',', kClassic, "jeden złotych 01/100", "1,01"},  // the window's odd form
    {"1,01", ',', kClassic | kGroszeWords, "jeden złotych jeden grosz", "1,01"},
    {"1,01", ',', kStandard, "jeden złoty 01/100", "1,01"},
    {"1,01", ',', kStandard | kGroszeWords, "jeden złoty jeden grosz", "1,01"},
    {"0", ',', kClassic, "złotych 00/100", "0,00"},
    {"0", ',', kStandard | kGroszeWords, "zero złotych zero groszy", "0,00"},
    {"2,22", ',', kClassic | kGroszeWords, "dwa złote dwadzieścia dwa grosze", "2,22"},
    {"101000,21", ',', kClassic, "sto jeden tysiąc złotych 21/100", "101000,21"},
    {"101000,21", ',', kStandard, "sto jeden tysięcy złotych 21/100", "101000,21"},
    {"1001000,12", ',', kStandard | kGroszeWords, "milion tysiąc złotych dwanaście groszy", "1001000,12"},
    {"999999999999,99", ',', kStandard | kGroszeWords,
     "dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt dziewięć milionów "
     "dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć złotych "
     "dziewięćdziesiąt dziewięć groszy",
     "999999999999,99"},
    // The separator reads the amount and writes the normalised text
    {"7.5", '.', kClassic, "siedem złotych 50/100", "7.50"},
    {"7;5", ';', kStandard, "siedem złotych 50/100", "7;50"},
    // Typed texts the way the core reads them
    {" 1,5e3 ", ',', kStandard, "tysiąc pięćset złotych 00/100", "1500,00"},
    {"+0012", ',', kClassic, "dwanaście złotych 00/100", "12,00"},
    {",5", ',', kClassic, "złotych 50/100", "0,50"},
    {" 0,125 ", ',', kClassic, "złotych 13/100", "0,13"},    // 0.125 is a double: the half goes up
    {"0,145", ',', kClassic, "złotych 14/100", "0,14"},      // the double is 0.14499999999999999...
    {"-0,004", ',', kClassic, "złotych 00/100", "0,00"},     // no sign on a zero
    {"999999999999,994", ',', kClassic,
     "dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt dziewięć milionów "
     "dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć złotych 99/100",
     "999999999999,99"},
    // Windows-1250: ł is B3, ś 9C, ą B9
    {"2,22", ',', kCp1250, "dwa z\xB3ote 22/100", "2,22"},
    {"123,45", ',', kCp1250 | kStandard, "sto dwadzie\x9C" "cia trzy z\xB3ote 45/100", "123,45"},
    {"1000", ',', kCp1250 | kClassic | kGroszeWords, "jeden tysi\xB9" "c z\xB3otych zero groszy", "1000,00"},
};

TEST(NumvoxWords, Table) {
  for (const WordsCase& c : kWordsCases) {
    SCOPED_TRACE(std::string(c.amount) + " options " + std::to_string(c.options));
    const TAnswer answer = Words(c.amount, c.separator, c.options);
    EXPECT_EQ(answer.Status, NUMVOX_CONVERTED);
    EXPECT_EQ(answer.Words, c.words);
    EXPECT_EQ(answer.Length, std::strlen(c.words));
    EXPECT_EQ(answer.Normalised, c.normalised);
  }
}

struct RefusalCase {
  std::string_view amount;
  int status;
  const char* normalised;
};

using namespace std::string_view_literals;

const RefusalCase kRefusalCases[] = {
    // No number
    {"abc", NUMVOX_INVALID_AMOUNT, ""},
    {"", NUMVOX_INVALID_AMOUNT, ""},
    {"   ", NUMVOX_INVALID_AMOUNT, ""},
    {"1,2,3", NUMVOX_INVALID_AMOUNT, ""},
    {"1 000", NUMVOX_INVALID_AMOUNT, ""},
    {"12.5", NUMVOX_INVALID_AMOUNT, ""},         // not the separator
    {"1\0"sv, NUMVOX_INVALID_AMOUNT, ""},        // the length counts, not a NUL
    {"1e4999", NUMVOX_INVALID_AMOUNT, ""},       // beyond a double
    // Numbers without words: normalised all the same
    {"-5", NUMVOX_OUT_OF_RANGE, "-5,00"},
    {"-0,005", NUMVOX_OUT_OF_RANGE, "-0,01"},
    {"1e12", NUMVOX_OUT_OF_RANGE, "1000000000000,00"},
    {"999999999999,999", NUMVOX_OUT_OF_RANGE, "1000000000000,00"},  // rounds up to 10^12
    {"1e20", NUMVOX_OUT_OF_RANGE, "1E20"},
};

TEST(NumvoxWords, Refusals) {
  for (const RefusalCase& c : kRefusalCases) {
    SCOPED_TRACE(std::string(c.amount));
    const TAnswer answer = Words(c.amount, ',', kClassic);
    EXPECT_EQ(answer.Status, c.status);
    EXPECT_EQ(answer.Words, "");
    EXPECT_EQ(answer.Length, 0u);
    EXPECT_EQ(answer.Normalised, c.normalised);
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
  }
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

// The library keeps its own copy of the message, to give it without an
// allocation: it must read as the program's, for every separator.
TEST(NumvoxMessage, OutOfRangeAsTheProgramWritesIt) {
  int separators = 0;
  for (int c = 0; c < 256; ++c) {
    const char separator = static_cast<char>(c);
    if (Words("1", separator, kClassic).Status == NUMVOX_BAD_ARGUMENT) continue;
    ++separators;
    SCOPED_TRACE(separator);
    ASSERT_NE(numvox_message(NUMVOX_OUT_OF_RANGE, separator), nullptr);
    EXPECT_EQ(numvox_message(NUMVOX_OUT_OF_RANGE, separator), OutOfRangeMessage(separator));
    EXPECT_STREQ(numvox_message(NUMVOX_INVALID_AMOUNT, separator), kInvalidNumberMessage);
  }
  EXPECT_EQ(separators, 94 - 10 - 4);  // printable ASCII but the space, less digits, signs and E, e
}

TEST(NumvoxVersion, IsTheProjectVersion) { EXPECT_STREQ(numvox_version(), NUMVOX_TEST_VERSION); }

}  // namespace
