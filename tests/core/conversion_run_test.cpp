#include "ui/conversion_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "base/cp1250.h"
#include "recording_window.h"
#include "tests/cases/conversion_cases.h"

namespace {

// The window's conversions are the shared rows in its choices, the classic
// wording with the other kinds' defaults, and its separator.
TEST(RunConversion, ConvertedAmounts) {
  int rows = 0;
  for (const TConversionCase& c : ConversionCases()) {
    if (c.Outcome != "converted" || c.Separator != ',' || c.Style != "classic" || !c.Grosze.empty() ||
        !c.Currency.empty() || !c.Forms.empty())
      continue;
    ++rows;
    for (bool autoCopy : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.Trace() << (autoCopy ? " with auto-copy" : ""));
      TRecordingWindow window;
      window.Amount = c.Amount;
      window.AutoCopy = autoCopy;
      double amount = -1.0;
      EXPECT_EQ(RunConversion(window, ',', amount), TConversionOutcome::coConverted);
      EXPECT_EQ(window.Amount, c.Normalised);
      EXPECT_EQ(cp1250::ToUtf8(window.Result), c.Words);
      EXPECT_EQ(window.ResultWrites, 1);
      EXPECT_EQ(window.Clipboard, autoCopy ? window.Result : "clipboard before");
      EXPECT_TRUE(window.Boxes.empty());
      EXPECT_FALSE(window.Focused);
      std::string cText = c.Amount;
      for (char& ch : cText)
        if (ch == ',') ch = '.';
      EXPECT_EQ(amount, std::strtod(cText.c_str(), nullptr)) << "the parsed value";
    }
  }
  EXPECT_GT(rows, 0) << "no row with the window's choices";
}

struct RefusedCase {
  const char* amount;
  TConversionOutcome outcome;
};

const RefusedCase kRefusedCases[] = {
    // No number
    {"abc", TConversionOutcome::coInvalid},
    {" \t ", TConversionOutcome::coInvalid},  // only the space is a blank
    {" + ", TConversionOutcome::coInvalid},
    {"1.5", TConversionOutcome::coInvalid},
    {"1e4999", TConversionOutcome::coInvalid},
    // Negative
    {"-5", TConversionOutcome::coOutOfRange},
    {"-123,45", TConversionOutcome::coOutOfRange},
    {"-0,005", TConversionOutcome::coOutOfRange},
    {"-999999999999", TConversionOutcome::coOutOfRange},
    // Beyond twelve integer digits nothing may be dropped silently
    {"999999999999,996", TConversionOutcome::coOutOfRange},
    {"1234567890123", TConversionOutcome::coOutOfRange},
    {"1e19", TConversionOutcome::coOutOfRange},
};

// Every refusal ends alike: an empty, focused field beside the previous
// words, so that no amount is shown with the words of another.
TEST(RunConversion, RefusedAmountsLeaveResultAndClipboard) {
  for (const auto& c : kRefusedCases) {
    SCOPED_TRACE(c.amount);
    TRecordingWindow window;
    window.Amount = c.amount;
    window.AutoCopy = true;
    double amount = 42.0;
    EXPECT_EQ(RunConversion(window, ',', amount), c.outcome);
    EXPECT_EQ(window.Amount, "");
    EXPECT_EQ(window.Result, "previous result");
    EXPECT_EQ(window.ResultWrites, 0);
    EXPECT_EQ(window.Clipboard, "clipboard before");
    ASSERT_EQ(window.Boxes.size(), 1u);
    EXPECT_EQ(window.Boxes[0], "Blad: " + RefusalMessage(c.outcome, ',').Str());
    EXPECT_TRUE(window.Focused);
    if (c.outcome == TConversionOutcome::coInvalid) {
      EXPECT_EQ(amount, 42.0) << "keeps the previous amount";
    }
  }
}

// A field left empty, or with blanks only, holds no amount to refuse: the
// run does nothing at all, so that leaving it (at the start, or after a
// refusal emptied it) or pressing Enter in it is never met with a box.
TEST(RunConversion, EmptyFieldConvertsNothingAndSaysNothing) {
  for (const char* text : {"", " ", "     "}) {
    SCOPED_TRACE(testing::Message() << "'" << text << "'");
    TRecordingWindow window;
    window.Amount = text;
    window.AutoCopy = true;
    double amount = 42.0;
    EXPECT_EQ(RunConversion(window, ',', amount), std::optional<TConversionOutcome>());
    EXPECT_EQ(window.Amount, text);
    EXPECT_EQ(window.Result, "previous result");
    EXPECT_EQ(window.ResultWrites, 0);
    EXPECT_EQ(window.Clipboard, "clipboard before");
    EXPECT_TRUE(window.Boxes.empty()) << window.Boxes[0];
    EXPECT_FALSE(window.Focused);
    EXPECT_EQ(amount, 42.0);
  }
}

TEST(RunConversion, PointSeparatorInTextsAndMessage) {
  TRecordingWindow window;
  window.Amount = "-1.5";
  double amount = 0;
  RunConversion(window, '.', amount);
  ASSERT_EQ(window.Boxes.size(), 1u);
  EXPECT_EQ(window.Boxes[0], "Blad: " + RefusalMessage(TConversionOutcome::coOutOfRange, '.').Str());
  window.Amount = "7.5";
  EXPECT_EQ(RunConversion(window, '.', amount), TConversionOutcome::coConverted);
  EXPECT_EQ(window.Amount, "7.50");
  EXPECT_EQ(cp1250::ToUtf8(window.Result), "siedem złotych 50/100");
}

// Enter and then leaving the field convert the same entry twice.
TEST(RunConversion, SecondRunOnTheNormalisedTextGivesTheSameTexts) {
  TRecordingWindow window;
  window.Amount = " 0,125e1 ";
  window.AutoCopy = true;
  double amount = 0;
  RunConversion(window, ',', amount);
  const std::string amountText = window.Amount, result = window.Result;
  window.Clipboard.clear();
  RunConversion(window, ',', amount);
  EXPECT_EQ(window.Amount, amountText);
  EXPECT_EQ(window.Result, result);
  EXPECT_EQ(window.Clipboard, result);
}

}  // namespace
