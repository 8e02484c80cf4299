// numvox-words end to end: arguments, standard input, TSV protocol, exit codes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "run_cases.h"

namespace {

struct TToolRun {
  std::string Out, Err;
  int ExitCode = -1;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Arguments are fixed test strings, quoted for the shell.
TToolRun RunTool(const std::string& arguments, const std::string& input, const std::string& environment = "") {
  const auto dir = std::filesystem::temp_directory_path() / ("numvox-cli-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "in", std::ios::binary) << input;
  const std::string command = environment + " '" NUMVOX_WORDS "' " + arguments + " < '" + (dir / "in").string() +
                              "' > '" + (dir / "out").string() + "' 2> '" + (dir / "err").string() + "'";
  const int status = std::system(command.c_str());
  TToolRun run{ReadFile(dir / "out"), ReadFile(dir / "err"), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  std::filesystem::remove_all(dir);
  return run;
}

TEST(NumvoxWords, TsvAnswersEveryLineInOrder) {
  const TToolRun run = RunTool("--separator , --tsv", "123,45\n-5\nabc\n1e12\n");
  EXPECT_EQ(run.Out,
            "OK\t123,45\tsto dwadzieścia trzy złote 45/100\n"
            "ERR\trange\tKwota spoza zakresu 0,00 - 999999999999,99\n"
            "ERR\tinvalid\tNieprawidlowa liczba\n"
            "ERR\trange\tKwota spoza zakresu 0,00 - 999999999999,99\n");
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.ExitCode, 1);
}

TEST(NumvoxWords, EveryConvertedRowThroughTheTool) {
  std::string input, expected;
  for (const auto& c : kConvertedRunCases) {
    input += std::string(c.amount) + "\r\n";  // CRLF lines lose their CR
    expected += std::string("OK\t") + c.amountAfter + "\t" + c.resultAfter + "\n";
  }
  const TToolRun run = RunTool("--separator , --tsv", input);
  EXPECT_EQ(run.Out, expected);
  EXPECT_EQ(run.ExitCode, 0);
}

TEST(NumvoxWords, PlainOutputAndErrors) {
  struct PlainCase {
    const char* arguments;
    const char* input;
    const char* out;
    const char* err;
    int exitCode;
  } const cases[] = {
      {"--separator , 2 -- -5 7", "", "dwa złote 00/100\nsiedem złotych 00/100\n",
       "numvox-words: Kwota spoza zakresu 0,00 - 999999999999,99\n", 1},
      {"--separator .", "1.5\n\n", "jeden złotych 50/100\n", "numvox-words: Nieprawidlowa liczba\n", 1},
      {"--separator , ' 12,345 '", "ignored\n", "dwanaście złotych 35/100\n", "", 0},
      {"--separator , --tsv", " \t7\n", "ERR\tinvalid\tNieprawidlowa liczba\n", "", 1},  // only spaces are blanks
      {"--separator , --tsv", "", "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const TToolRun run = RunTool(c.arguments, c.input);
    EXPECT_EQ(run.Out, c.out);
    EXPECT_EQ(run.Err, c.err);
    EXPECT_EQ(run.ExitCode, c.exitCode);
  }
}

// The options apply to every amount, wherever they stand; the TSV lines keep
// their shape.
TEST(NumvoxWords, StyleAndGroszeOptions) {
  struct StyleCase {
    const char* arguments;
    const char* input;
    const char* out;
  } const cases[] = {
      {"--separator , --tsv --style standard --grosze words", "1\n101000,21\n0\n-5\n",
       "OK\t1,00\tjeden złoty zero groszy\n"
       "OK\t101000,21\tsto jeden tysięcy złotych dwadzieścia jeden groszy\n"
       "OK\t0,00\tzero złotych zero groszy\n"
       "ERR\trange\tKwota spoza zakresu 0,00 - 999999999999,99\n"},
      {"--separator , --style classic --grosze digits 1 101000,21", "",
       "jeden złotych 00/100\nsto jeden tysiąc złotych 21/100\n"},
      {"--separator , --style standard 1001000,02", "", "milion tysiąc złotych 02/100\n"},
      {"--separator , --grosze words 1001000,02", "", "jeden milion jeden tysiąc złotych dwa grosze\n"},
      {"--separator , 1 --style standard", "", "jeden złoty 00/100\n"},
      {"--separator , --style standard --style classic 1", "", "jeden złotych 00/100\n"},  // the last one counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const TToolRun run = RunTool(c.arguments, c.input);
    EXPECT_EQ(run.Out, c.out);
    EXPECT_EQ(run.Err, "");
  }
}

TEST(NumvoxWords, SeparatorComesFromTheLocale) {
  const TToolRun run = RunTool("--tsv", "1.5\n1,5\n", "LC_ALL=C");
  EXPECT_EQ(run.Out, "OK\t1.50\tjeden złotych 50/100\nERR\tinvalid\tNieprawidlowa liczba\n");
}

TEST(NumvoxWords, UsageErrors) {
  for (const char* arguments : {"--separator", "--separator ab", "--separator 5", "--separator -", "--bogus",
                                "--style", "--style grammatical", "--style Standard", "--grosze", "--grosze word"}) {
    SCOPED_TRACE(arguments);
    const TToolRun run = RunTool(arguments, "");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("Usage: numvox-words"), std::string::npos);
  }
  const TToolRun help = RunTool("--help", "");
  EXPECT_EQ(help.ExitCode, 0);
  for (const char* mentioned : {"--separator", "--tsv", "ERR<TAB>range", "standard input", "UTF-8", "--style",
                                "classic", "standard", "--grosze", "digits", "words", "\"jeden złoty 00/100\"",
                                "\"dwa złote dwadzieścia dwa grosze\""})
    EXPECT_NE(help.Out.find(mentioned), std::string::npos) << mentioned;
}

// A line of a million characters is answered, not stalled on: the test's
// time limit catches anything worse than linear.
TEST(NumvoxWords, MillionCharacterLines) {
  const std::string huge(1000000, '7');
  const std::string tiny = "0," + std::string(1000000, '0') + "1";
  const std::string junk = std::string(1000000, '1') + "x";
  const TToolRun run = RunTool("--separator , --tsv", huge + "\n" + tiny + "\n" + junk + "\n");
  EXPECT_EQ(run.Out,
            "ERR\tinvalid\tNieprawidlowa liczba\n"
            "OK\t0,00\tzłotych 00/100\n"
            "ERR\tinvalid\tNieprawidlowa liczba\n");
}

}  // namespace
