// The core's door: the shared conversions, and what the options value and
// the outcome type promise beyond them.

#include "verbalise/conversion.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <limits>
#include <string>

#include "base/cp1250.h"
#include "tests/cases/conversion_cases.h"
#include "tests/core/door_words.h"

namespace {

// A row's choices as the door's options, or false for a name that is no
// choice.
bool OptionsFor(const TConversionCase& c, TConversionOptions& options) {
  options.Separator = c.Separator;
  TConversionOptions chosen{c.Separator};
  auto choose = [&chosen](TChoiceKind kind, std::string_view name) {
    return name.empty() || ChooseByName(chosen, kind, name);
  };
  if (!choose(ckStyle, c.Style) || !choose(ckGrosze, c.Grosze) || !choose(ckCurrency, c.Currency) ||
      !ChooseByText(chosen, c.Forms))
    return false;
  options = chosen;
  return true;
}

// The words of the table slots, joined, with the case the joiner gives them.
std::string Joined(const TWordPieces& pieces, const TConversionOptions& options) {
  std::string words;
  for (std::size_t i = 0; i < pieces.Count; ++i) words.append(pieces.Starts[i], pieces.Lengths[i]);
  if (options.Case == lcCapital) words[0] = cp1250::CapitalLetter(words[0]);
  return words;
}

const char* OutcomeName(TConversionOutcome outcome) {
  switch (outcome) {
    case TConversionOutcome::coConverted: return "converted";
    case TConversionOutcome::coInvalid: return "invalid";
    case TConversionOutcome::coOutOfRange: return "range";
  }
  return "?";
}

TEST(SharedConversions, ThroughTheDoor) {
  for (const TConversionCase& c : ConversionCases()) {
    SCOPED_TRACE(c.Trace());
    TConversionOptions options;
    const bool usable = OptionsFor(c, options) && IsUsable(options);
    EXPECT_EQ(usable, c.Outcome != "options");
    EXPECT_EQ(OptionsProblem(options).empty(), IsUsable(options));
    if (!usable) continue;
    TConversion conversion;
    const TConversionOutcome outcome =
        ConvertAmount(c.Amount.data(), c.Amount.data() + c.Amount.size(), conversion, options);
    EXPECT_EQ(OutcomeName(outcome), c.Outcome);
    EXPECT_EQ(conversion.Outcome, outcome);
    if (outcome != TConversionOutcome::coInvalid) {
      EXPECT_EQ(conversion.Amount.NormalisedText, c.Normalised);
    }
    if (outcome == TConversionOutcome::coConverted) {
      EXPECT_EQ(cp1250::ToUtf8(conversion.Words()), c.Words);
      // A program's double of the same value says the same.
      TConversion fromValue;
      EXPECT_EQ(ConvertValue(conversion.Amount.Value, fromValue, options), TConversionOutcome::coConverted);
      EXPECT_EQ(fromValue.Words(), conversion.Words());
      TConversionTo<TWordPieces> valueInPieces;
      EXPECT_EQ(ConvertValue(conversion.Amount.Value, valueInPieces, options), TConversionOutcome::coConverted);
      EXPECT_EQ(Joined(valueInPieces.Wording, options), conversion.Words());
    }
    // The same as the table slots the words are made of.
    TConversionTo<TWordPieces> inPieces;
    EXPECT_EQ(ConvertAmount(c.Amount.data(), c.Amount.data() + c.Amount.size(), inPieces, options), outcome);
    EXPECT_EQ(inPieces.Outcome, outcome);
    if (outcome != TConversionOutcome::coInvalid) {
      EXPECT_EQ(inPieces.Amount.NormalisedText, c.Normalised);
    }
    if (outcome == TConversionOutcome::coConverted) {
      EXPECT_EQ(Joined(inPieces.Wording, options), conversion.Words());
    }
  }
}

// The whole conversion reports a refusal as its outcome; the normalised amount
// is there unless the text is no number.
TEST(ConvertAmount, OutcomesWithoutExceptions) {
  struct ConvertCase {
    const char* text;
    TConversionOutcome outcome;
    const char* normalised;  // the amount's text afterwards; "untouched" stands for the one before
    const char* wording;
  } const cases[] = {
      {"123,45", TConversionOutcome::coConverted, "123,45", "sto dwadzieścia trzy złote 45/100"},
      {" 0,125e1 ", TConversionOutcome::coConverted, "1,25", "jeden złotych 25/100"},  // the exact way
      {"999999999999,995", TConversionOutcome::coConverted, "999999999999,99", nullptr},
      {"", TConversionOutcome::coInvalid, "untouched", nullptr},
      {"abc", TConversionOutcome::coInvalid, "untouched", nullptr},
      {"1,5,", TConversionOutcome::coInvalid, "untouched", nullptr},
      {"1e4999", TConversionOutcome::coInvalid, "untouched", nullptr},
      {"-5", TConversionOutcome::coOutOfRange, "-5,00", nullptr},
      {"-0,005", TConversionOutcome::coOutOfRange, "-0,01", nullptr},
      {"1000000000000", TConversionOutcome::coOutOfRange, "1000000000000,00", nullptr},
      {"1e19", TConversionOutcome::coOutOfRange, "1E19", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TConversion conversion;
    conversion.Amount.NormalisedText = "untouched";
    const std::string_view text = c.text;
    EXPECT_EQ(ConvertAmount(text.data(), text.data() + text.size(), conversion, DoorOptions(wsClassic, gfDigits)),
              c.outcome);
    EXPECT_EQ(conversion.Outcome, c.outcome);
    EXPECT_EQ(conversion.Amount.NormalisedText, c.normalised);
    if (c.wording) {
      EXPECT_EQ(cp1250::ToUtf8(conversion.Words()), c.wording);
    }
  }
}

// A piece is a slot of the tables, never the conversion's own memory: the
// npm package keeps a text for each address it has seen.
TEST(ConvertAmount, PiecesAreTableSlots) {
  auto convert = [](std::string_view text, TConversionTo<TWordPieces>& conversion) {
    ASSERT_EQ(ConvertAmount(text.data(), text.data() + text.size(), conversion, DoorOptions(wsClassic, gfDigits)),
              TConversionOutcome::coConverted);
  };
  TConversionTo<TWordPieces> first, second;
  convert("123,45", first);
  ASSERT_EQ(first.Wording.Count, 3u);
  const char* const expected[] = {"sto ", "dwadzie\x9C" "cia trzy z\xB3ote ", "45/100"};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(std::string_view(first.Wording.Starts[i], first.Wording.Lengths[i]), expected[i]);
  // Another amount that shares the hundreds word, then the first again into the same conversion.
  convert("100,46", second);
  EXPECT_EQ(second.Wording.Starts[0], first.Wording.Starts[0]);
  const char* const tail = first.Wording.Starts[2];
  convert("123,45", second);
  EXPECT_EQ(second.Wording.Starts[2], tail);
  convert("7,99", first);
  EXPECT_EQ(std::string_view(tail, 6), "45/100");
}

// The outcome of a double: no number where a text beyond a double is none.
TEST(ConvertValue, NotFiniteIsNoNumber) {
  for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
    TConversion conversion;
    EXPECT_EQ(ConvertValue(value, conversion), TConversionOutcome::coInvalid);
  }
  TConversion conversion;
  TConversionOptions options;
  options.Separator = ',';
  EXPECT_EQ(ConvertValue(2.675, conversion, options), TConversionOutcome::coConverted);
  EXPECT_EQ(conversion.Amount.NormalisedText, "2,67");  // the double is 2.67499999999999982...
  EXPECT_EQ(ConvertValue(-0.01, conversion, options), TConversionOutcome::coOutOfRange);
  EXPECT_EQ(conversion.Amount.NormalisedText, "-0,01");
}

// Why options are refused, for the front ends' usage messages.
TEST(OptionsProblem, SaysWhy) {
  TConversionOptions options;
  options.Separator = 'e';
  EXPECT_EQ(OptionsProblem(options),
            "the separator must be one printable ASCII character other than a digit, sign, E or e");
  options.Separator = ',';
  std::size_t czk = 0;
  ASSERT_TRUE(FindChoice(ckCurrency, "CZK", czk));
  options.Currency = static_cast<TCurrencyIndex>(czk);
  EXPECT_EQ(OptionsProblem(options), "");
  options.Style = wsClassic;
  EXPECT_EQ(OptionsProblem(options), "the classic style writes PLN only, not CZK");
}

// The names front ends take, exactly as the tables spell them.
TEST(FindChoice, ExactNames) {
  std::size_t index = 99;
  EXPECT_TRUE(FindChoice(ckStyle, "standard", index));
  EXPECT_EQ(index, static_cast<std::size_t>(wsStandard));
  EXPECT_TRUE(FindChoice(ckGrosze, "words", index));
  EXPECT_EQ(index, static_cast<std::size_t>(gfWords));
  EXPECT_TRUE(FindChoice(ckCurrency, "PLN", index));
  EXPECT_EQ(index, static_cast<std::size_t>(cuPLN));
  index = 99;
  for (const char* name : {"Standard", "", "standard ", "pln", "EURO"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(FindChoice(ckStyle, name, index));
    EXPECT_FALSE(FindChoice(ckCurrency, name, index));
  }
  EXPECT_EQ(index, 99u);
  EXPECT_EQ(ChoiceName(ckCurrency, std::size(kCurrencies)), nullptr);
  EXPECT_STREQ(ChoiceSummary(ckCurrency, 0), "złoty, grosz");
}

// A text of choices: the kinds by name, each once, in any order; a refused
// text leaves the options as they were.
TEST(ChooseByText, KindsAndNames) {
  struct TextCase {
    const char* text;
    bool chosen;
    TWordingStyle style;
    TGroszeForm grosze;
    const char* currency;
  } const cases[] = {
      {"", true, wsStandard, gfDigits, "PLN"},
      {"style=classic grosze=words", true, wsClassic, gfWords, "PLN"},
      {" currency=CZK;style=standard ", true, wsStandard, gfDigits, "CZK"},
      {"style=classic style=standard", false, wsStandard, gfDigits, "PLN"},
      {"grosze=words colour=red", false, wsStandard, gfDigits, "PLN"},
      {"style", false, wsStandard, gfDigits, "PLN"},
      {"style=", false, wsStandard, gfDigits, "PLN"},
      {"style=Classic", false, wsStandard, gfDigits, "PLN"},
      {"letters=ascii style=classic letters=polish", false, wsStandard, gfDigits, "PLN"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    TConversionOptions options;
    EXPECT_EQ(ChooseByText(options, c.text), c.chosen);
    EXPECT_EQ(options.Style, c.style);
    EXPECT_EQ(options.Grosze, c.grosze);
    EXPECT_STREQ(ChoiceName(ckCurrency, options.Currency), c.currency);
  }
  EXPECT_STREQ(ChoiceKindName(ckCurrency), "currency");
  EXPECT_STREQ(ChoiceKindName(ckLetters), "letters");
  EXPECT_EQ(ChoiceKindName(std::size(kChoiceKinds)), nullptr);
}

}  // namespace
