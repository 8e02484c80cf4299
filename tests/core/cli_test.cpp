// numvox-words end to end: arguments, standard input, TSV protocol, exit codes.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/cases/conversion_cases.h"
#include "verbalise/conversion.h"

namespace {

struct TToolRun {
  std::string Out, Err;
  int ExitCode = -1;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path TempDir() {
  return std::filesystem::temp_directory_path() / ("numvox-cli-" + std::to_string(::getpid()));
}

// Arguments are fixed test strings, quoted for the shell. Standard input and
// output are files unless redirections say otherwise.
TToolRun RunTool(const std::string& arguments, const std::string& input, const std::string& environment = "",
                 const std::string& redirections = "") {
  const auto dir = TempDir();
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "in", std::ios::binary) << input;
  const std::string command = environment + " '" NUMVOX_WORDS "' " + arguments + " < '" + (dir / "in").string() +
                              "' > '" + (dir / "out").string() + "' 2> '" + (dir / "err").string() + "' " +
                              redirections;
  const int status = std::system(command.c_str());
  TToolRun run{ReadFile(dir / "out"), ReadFile(dir / "err"), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  std::filesystem::remove_all(dir);
  return run;
}

constexpr const char* kHelpHint = "Try 'numvox-words --help' for more information.\n";

// The refusals in the core's own words, with the separator ','.
const std::string kInvalid = RefusalMessage(TConversionOutcome::coInvalid, ',').Str();
const std::string kOutOfRange = RefusalMessage(TConversionOutcome::coOutOfRange, ',').Str();

TEST(NumvoxWords, TsvAnswersEveryLineInOrder) {
  const TToolRun run = RunTool("--separator , --tsv", "123,45\n-5\nabc\n1e12\n");
  EXPECT_EQ(run.Out,
            "OK\t123,45\tsto dwadzieścia trzy złote 45/100\n"
            "ERR\trange\t" + kOutOfRange + "\n"
            "ERR\tinvalid\t" + kInvalid + "\n"
            "ERR\trange\t" + kOutOfRange + "\n");
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.ExitCode, 1);
}

// An argument for the shell, in single quotes.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Every shared row through the tool: one run of --tsv for the rows of each
// set of options, the amounts as lines; a row whose options are refused is a
// usage error before any amount is read.
TEST(NumvoxWords, SharedConversions) {
  std::map<std::tuple<char, std::string, std::string, std::string, std::string>, std::vector<TConversionCase>> runs;
  for (const TConversionCase& c : ConversionCases())
    runs[{c.Separator, c.Style, c.Grosze, c.Currency, c.Forms}].push_back(c);
  for (const auto& [key, cases] : runs) {
    const auto& [separator, style, grosze, currency, forms] = key;
    std::string arguments = "--tsv --separator " + ShellQuoted(std::string(1, separator));
    if (!style.empty()) arguments += " --style " + ShellQuoted(style);
    if (!grosze.empty()) arguments += " --grosze " + ShellQuoted(grosze);
    if (!currency.empty()) arguments += " --currency " + ShellQuoted(currency);
    // The forms' pairs kind=name as the options --kind=name.
    std::istringstream pairs(std::regex_replace(forms, std::regex(";"), " "));
    for (std::string pair; pairs >> pair;) arguments += " --" + ShellQuoted(pair);
    const TSign sign = forms.find("sign=minus") != std::string::npos ? snMinus : snRefuse;
    SCOPED_TRACE(arguments);
    std::string input, expected;
    bool refused = false, usage = false;
    for (const TConversionCase& c : cases) {
      input += c.Amount + "\n";
      if (c.Outcome == "converted") {
        expected += "OK\t" + c.Normalised + "\t" + c.Words + "\n";
      } else if (c.Outcome == "invalid") {
        expected += "ERR\tinvalid\t" + kInvalid + "\n";
        refused = true;
      } else if (c.Outcome == "range") {
        expected += "ERR\trange\t" + RefusalMessage(TConversionOutcome::coOutOfRange, separator, sign).Str() + "\n";
        refused = true;
      } else {
        usage = true;
      }
    }
    const TToolRun run = RunTool(arguments, input);
    if (usage) {
      EXPECT_EQ(run.ExitCode, 2);
      EXPECT_EQ(run.Out, "");
      EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 2) << run.Err;  // one line and the hint
      continue;
    }
    EXPECT_EQ(run.Out, expected);
    // Standard error holds no more than the separator hint, once.
    EXPECT_LE(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_TRUE(run.Err.empty() || run.Err.find(": " + kInvalid + " (the decimal separator is ") != std::string::npos)
        << run.Err;
    EXPECT_EQ(run.ExitCode, refused ? 1 : 0);
  }
}

TEST(NumvoxWords, PlainOutputAndErrors) {
  struct PlainCase {
    const char* arguments;
    const char* input;
    std::string out;
    std::string err;
    int exitCode;
  } const cases[] = {
      // A refusal names its argument or line
      {"--separator , 2 -- -5 7", "", "dwa złote 00/100\nsiedem złotych 00/100\n",
       "numvox-words: '-5': " + kOutOfRange + "\n", 1},
      {"--separator , 1 -- -x ''", "", "jeden złoty 00/100\n",
       "numvox-words: '-x': " + kInvalid + "\nnumvox-words: '': " + kInvalid + "\n", 1},
      // "-" is standard input, where it stands among the amounts
      {"--separator , 1 - 7", "2\nx\n", "jeden złoty 00/100\ndwa złote 00/100\nsiedem złotych 00/100\n",
       "numvox-words: line 2: " + kInvalid + "\n", 1},
      {"--separator , -,5 -0", "", "zero złotych 00/100\n",
       "numvox-words: '-,5': " + kOutOfRange + "\n", 1},
      {"--separator .", "1.5\n\n", "jeden złoty 50/100\n", "numvox-words: line 2: " + kInvalid + "\n", 1},
      {"--separator ,", "1\n2\nabc\n-1\n", "jeden złoty 00/100\ndwa złote 00/100\n",
       "numvox-words: line 3: " + kInvalid + "\n"
       "numvox-words: line 4: " + kOutOfRange + "\n",
       1},
      {"--separator , ' 12,345 '", "ignored\n", "dwanaście złotych 35/100\n", "", 0},
      {"--separator , --tsv", " \t7\n", "ERR\tinvalid\t" + kInvalid + "\n", "", 1},  // only spaces are blanks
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
    std::string out;
  } const cases[] = {
      {"--separator , --tsv --style standard --grosze words", "1\n101000,21\n0\n-5\n",
       "OK\t1,00\tjeden złoty zero groszy\n"
       "OK\t101000,21\tsto jeden tysięcy złotych dwadzieścia jeden groszy\n"
       "OK\t0,00\tzero złotych zero groszy\n"
       "ERR\trange\t" + kOutOfRange + "\n"},
      {"--separator , --style classic --grosze digits 1 101000,21", "",
       "jeden złotych 00/100\nsto jeden tysiąc złotych 21/100\n"},
      {"--separator , --style standard 1001000,02", "", "milion tysiąc złotych 02/100\n"},
      {"--separator , --style classic --grosze words 1001000,02", "", "jeden milion jeden tysiąc złotych dwa grosze\n"},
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

// Locales compiled for the test: Polish has the decimal comma, Pashto a
// two-byte decimal point, which no amount could carry.
TEST(NumvoxWords, SeparatorComesFromTheLocale) {
  struct LocaleCase {
    const char* locale;
    std::string out;
  } const cases[] = {
      {"C", "OK\t1.50\tjeden złoty 50/100\nERR\tinvalid\t" + kInvalid + "\n"},
      {"pl_PL.UTF-8", "ERR\tinvalid\t" + kInvalid + "\nOK\t1,50\tjeden złoty 50/100\n"},
      {"ps_AF.UTF-8", "OK\t1.50\tjeden złoty 50/100\nERR\tinvalid\t" + kInvalid + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    const TToolRun run = RunTool("--tsv", "1.5\n1,5\n", "LOCPATH='" NUMVOX_TEST_LOCALES "' LC_ALL=" + std::string(c.locale));
    EXPECT_EQ(run.Out, c.out);
  }
}

// An amount refused as no number that holds the other usual separator says
// which separator was used and how to choose the other; the refusal's own
// words come first, as ever. With --tsv the columns stay as they are, and
// the hint goes to standard error once.
TEST(NumvoxWords, RefusalNamesTheOtherSeparator) {
  const std::string kCommaHint = kInvalid + " (the decimal separator is '.'; use --separator , for ',')";
  const std::string kPointHint = kInvalid + " (the decimal separator is ','; use --separator . for '.')";
  struct HintCase {
    const char* arguments;
    const char* input;
    const char* environment;
    std::string out;
    std::string err;
  } const cases[] = {
      {"--separator . 123,45 -1,5", "", "", "",
       std::string("numvox-words: '123,45': ") + kCommaHint + "\nnumvox-words: '-1,5': " + kCommaHint + "\n"},
      {"--separator ,", "2\n1.5\n", "", "dwa złote 00/100\n", std::string("numvox-words: line 2: ") + kPointHint + "\n"},
      // The motivating case: LANG names a locale this machine does not have,
      // so the separator is the C locale's "."; where it is there, a comma.
      {"123,45", "", "LC_ALL= LC_NUMERIC= LANG=pl_PL.UTF-8 LOCPATH=/nonexistent", "",
       std::string("numvox-words: '123,45': ") + kCommaHint + "\n"},
      {"123,45", "", "LC_ALL= LC_NUMERIC= LANG=pl_PL.UTF-8 LOCPATH='" NUMVOX_TEST_LOCALES "'",
       "sto dwadzieścia trzy złote 45/100\n", ""},
      // No other separator, or no usual one chosen: the refusal alone
      {"--separator . abc 12zł", "", "", "",
       "numvox-words: 'abc': " + kInvalid + "\nnumvox-words: '12zł': " + kInvalid + "\n"},
      {"--separator '#' 1,5 1.5", "", "", "",
       "numvox-words: '1,5': " + kInvalid + "\nnumvox-words: '1.5': " + kInvalid + "\n"},
      {"--separator , 1e,5", "", "", "", "numvox-words: '1e,5': " + kInvalid + "\n"},
      // TSV: the same columns; the first such line's message on standard error
      {"--tsv --separator .", "abc\n1,5\n2,5\n", "",
       "ERR\tinvalid\t" + kInvalid + "\nERR\tinvalid\t" + kInvalid + "\nERR\tinvalid\t" + kInvalid + "\n",
       std::string("numvox-words: line 2: ") + kCommaHint + "\n"},
      {"--tsv --separator , 7 1.5", "", "", "OK\t7,00\tsiedem złotych 00/100\nERR\tinvalid\t" + kInvalid + "\n",
       std::string("numvox-words: '1.5': ") + kPointHint + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.environment) + " " + c.arguments);
    const TToolRun run = RunTool(c.arguments, c.input, c.environment);
    EXPECT_EQ(run.Out, c.out);
    EXPECT_EQ(run.Err, c.err);
    EXPECT_EQ(run.ExitCode, c.out.find("ERR") == std::string::npos && c.err.empty() ? 0 : 1);
  }
}

// A usage error is one line and a hint, nothing on standard output.
TEST(NumvoxWords, UsageErrors) {
  struct UsageCase {
    const char* arguments;
    const char* message;
  } const cases[] = {
      {"--separator", "option '--separator' needs a value"},
      {"--bogus", "unknown option '--bogus'"},
      {"--bogus=1", "unknown option '--bogus'"},
      {"--tsv=yes", "option '--tsv' takes no value"},
      {"--style", "option '--style' needs a value"},
      {"--style grammatical", "--style takes standard or classic"},
      {"--style=Standard", "--style takes standard or classic"},
      {"--grosze", "option '--grosze' needs a value"},
      {"--grosze word", "--grosze takes digits or words"},
      // A dash and a letter is an option; "-5" and "-" are not
      {"-x", "unknown option '-x'"},
      {"-v 1", "unknown option '-v'"},
      {"-E5", "unknown option '-E5'"},
      {"--currency", "option '--currency' needs a value"},
      {"--currency=eur", "--currency takes PLN, EUR, USD, GBP, CHF or CZK"},
      {"--style standard --currency XYZ", "--currency takes PLN, EUR, USD, GBP, CHF or CZK"},
      // The forms, by the same rule
      {"--join", "option '--join' needs a value"},
      {"--case=Capital 1", "--case takes lower or capital"},
      {"--case title 1", "--case takes lower or capital"},
      {"--letters=ASCII", "--letters takes polish or ascii"},
      // The classic wording is the zloty's alone, wherever the options stand
      {"--currency EUR --style classic 1", "the classic style writes PLN only, not EUR (--style standard takes every currency and form)"},
      {"--currency CZK --style standard --style classic 1",
       "the classic style writes PLN only, not CZK (--style standard takes every currency and form)"},
      {"--style classic --join i 1",
       "the classic style writes the window's words alone, without forms (--style standard takes every currency and "
       "form)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const TToolRun run = RunTool(c.arguments, "");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, std::string("numvox-words: ") + c.message + "\n" + kHelpHint);
  }
}

// One printable ASCII character that means nothing else in an amount; a tab
// would split the TSV fields, a newline the lines.
TEST(NumvoxWords, SeparatorIsOnePrintableCharacterOfItsOwn) {
  for (const char* separator : {"ab", "", "5", "-", "+", "e", "E", " ", "\t", "\n", "\r", "\x01", "\x7f",
                                "\xc3\xa9", "\xb3"}) {
    SCOPED_TRACE(testing::Message() << '"' << separator << '"');
    for (const std::string& form : {std::string("--separator '") + separator + "' 1",
                                    std::string("'--separator=") + separator + "' 1"}) {
      const TToolRun run = RunTool(form, "");
      EXPECT_EQ(run.ExitCode, 2);
      EXPECT_EQ(run.Out, "");
      EXPECT_EQ(run.Err, std::string("numvox-words: --separator takes one printable ASCII character other than a "
                                     "digit, sign, E or e\n") + kHelpHint);
    }
  }
  for (const char separator : {',', '.', '#', '~', '/'}) {
    SCOPED_TRACE(separator);
    const TToolRun run = RunTool(std::string("--tsv --separator '") + separator + "'", std::string("7") + separator + "5\n");
    EXPECT_EQ(run.Out, std::string("OK\t7") + separator + "50\tsiedem złotych 50/100\n");
  }
}

TEST(NumvoxWords, OptionValuesAfterAnEqualsSign) {
  const TToolRun run = RunTool("--separator=, --style=standard --grosze=words --tsv 1,01", "");
  EXPECT_EQ(run.Out, "OK\t1,01\tjeden złoty jeden grosz\n");
  EXPECT_EQ(run.ExitCode, 0);
}

TEST(NumvoxWords, HelpAndVersion) {
  for (const char* option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    const TToolRun help = RunTool(std::string(option) + " 1", "");
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_EQ(help.Err, "");
    for (const char* mentioned : {"--separator", "--tsv", "ERR<TAB>range", "standard input", "UTF-8", "--style",
                                  "classic", "standard", "--grosze", "digits", "words", "\"jeden złoty 00/100\"",
                                  "\"jeden złotych 00/100\"", "\"dwa złote dwadzieścia dwa grosze\"", "--version",
                                  "--currency", "PLN", "CZK", "korona, halerz", "\"dwie korony dwa halerze\"",
                                  "LC_NUMERIC", "AMOUNT of -", "CR", "--join=J", "--zero=Z", "--case=C",
                                  "--sign=S", "--letters=L", "\"minus pięć złotych 00/100\"",
                                  "\"sto dwadziescia trzy zlote 45/100\"",
                                  "0 every amount converted", "1 some refused", "2 usage error",
                                  "3 read or write error"})
      EXPECT_NE(help.Out.find(mentioned), std::string::npos) << mentioned;
  }
  const TToolRun version = RunTool("--version", "");
  EXPECT_EQ(version.Out, "numvox-words " NUMVOX_VERSION "\n");
  EXPECT_EQ(version.ExitCode, 0);
}

// Files saved on Windows begin with a byte-order mark; only there is it
// skipped, and a file of nothing else is empty.
TEST(NumvoxWords, ByteOrderMarkAtTheStart) {
  const TToolRun run = RunTool("--separator , --tsv", "\xef\xbb\xbf" "1,50\n\xef\xbb\xbf" "2\n");
  EXPECT_EQ(run.Out, "OK\t1,50\tjeden złoty 50/100\nERR\tinvalid\t" + kInvalid + "\n");
  for (const char* input : {"\xef\xbb\xbf", ""}) {
    const TToolRun empty = RunTool("--separator , --tsv", input);
    EXPECT_EQ(empty.Out, "");
    EXPECT_EQ(empty.ExitCode, 0);
  }
  EXPECT_EQ(RunTool("--separator , --tsv", "\xef\xbb").Out, "ERR\tinvalid\t" + kInvalid + "\n");
  EXPECT_EQ(RunTool("--separator , --tsv", "\xef\xbb\xbf\n").Out, "ERR\tinvalid\t" + kInvalid + "\n");
}

// Lines end at LF, CRLF or a lone CR, as files from any system end them.
TEST(NumvoxWords, LineEndings) {
  const TToolRun run = RunTool("--separator , --tsv", "1\r2\r\n3\n\r4\r");
  EXPECT_EQ(run.Out,
            "OK\t1,00\tjeden złoty 00/100\nOK\t2,00\tdwa złote 00/100\nOK\t3,00\ttrzy złote 00/100\n"
            "ERR\tinvalid\t" + kInvalid + "\nOK\t4,00\tcztery złote 00/100\n");
}

// The help's first example converts in a bare environment (cron, containers).
TEST(NumvoxWords, HelpExampleInABareEnvironment) {
  const TToolRun help = RunTool("--help", "", "env -i");
  ASSERT_NE(help.Out.find("numvox-words --separator , 123,45  ->  \"sto dwadzieścia trzy złote 45/100\""),
            std::string::npos);
  const TToolRun run = RunTool("--separator , 123,45", "", "env -i");
  EXPECT_EQ(run.Out, "sto dwadzieścia trzy złote 45/100\n");
  EXPECT_EQ(run.ExitCode, 0);
}

// On a terminal each refusal shows where it happens, between the words of
// the amounts around it; into files the two streams are gathered apart.
// script(1) gives the tool a terminal for both.
TEST(NumvoxWords, ErrorsInPlaceOnATerminal) {
  const auto dir = TempDir();
  std::filesystem::create_directories(dir);
  const std::string command = "script -qec \"'" NUMVOX_WORDS "' --separator , 2 -- -5 7\" /dev/null < /dev/null > '" +
                              (dir / "out").string() + "'";
  const int status = std::system(command.c_str());
  EXPECT_EQ(ReadFile(dir / "out"),
            "dwa złote 00/100\r\n"
            "numvox-words: '-5': " + kOutOfRange + "\r\n"
            "siedem złotych 00/100\r\n");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  std::filesystem::remove_all(dir);
}

// A failed write or read ends the program with a status of its own, after
// saying why; so does help that cannot be written.
TEST(NumvoxWords, ReadAndWriteErrors) {
  struct IoCase {
    const char* arguments;
    const char* redirections;
    const char* err;
  } const cases[] = {
      {"--separator , 1", "> /dev/full", "numvox-words: write error: No space left on device\n"},
      {"--separator , --tsv", "> /dev/full", "numvox-words: write error: No space left on device\n"},
      {"--help", "> /dev/full", "numvox-words: write error: No space left on device\n"},
      {"--separator , 1", ">&-", "numvox-words: write error: Bad file descriptor\n"},
      {"--separator , --tsv", "< /", "numvox-words: read error: Is a directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.arguments << " " << c.redirections);
    const TToolRun run = RunTool(c.arguments, "1\n", "LC_ALL=C", c.redirections);
    EXPECT_EQ(run.Err, c.err);
    EXPECT_EQ(run.ExitCode, 3);
  }
}

// A reader that goes away ends the program as it ends any other: by the
// signal, with nothing said.
TEST(NumvoxWords, BrokenPipeKeepsTheDefault) {
  const auto dir = TempDir();
  std::filesystem::create_directories(dir);
  std::string lines;
  for (int i = 0; i < 200000; ++i) lines += "123456,78\n";
  std::ofstream(dir / "in", std::ios::binary) << lines;
  // The test's own process may ignore the signal; the tool must get the default.
  const std::string command = "{ '" NUMVOX_WORDS "' --separator , --tsv < '" + (dir / "in").string() +
                              "' 2> '" + (dir / "err").string() + "'; echo $? > '" + (dir / "status").string() +
                              "'; } | head -c 1 > /dev/null";
  ::signal(SIGPIPE, SIG_DFL);
  std::system(command.c_str());
  EXPECT_EQ(ReadFile(dir / "status"), std::to_string(128 + SIGPIPE) + "\n");
  EXPECT_EQ(ReadFile(dir / "err"), "");
  std::filesystem::remove_all(dir);
}

// A program that writes one line and waits for the answer gets it: the
// output goes out whenever the input has nothing more ready.
TEST(NumvoxWords, AnswersEachLineBeforeWaitingForTheNext) {
  int toTool[2], fromTool[2];
  ASSERT_EQ(::pipe(toTool), 0);
  ASSERT_EQ(::pipe(fromTool), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toTool[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromTool[1], 1);
  for (int fd : {toTool[0], toTool[1], fromTool[0], fromTool[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  char program[] = NUMVOX_WORDS, separator[] = "--separator", comma[] = ",", tsv[] = "--tsv";
  char* argv[] = {program, separator, comma, tsv, nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(toTool[0]);
  ::close(fromTool[1]);

  // Reads what has come within a generous bound; a tool that holds its
  // answer back gives nothing.
  auto answer = [&](const std::string& line) {
    EXPECT_EQ(::write(toTool[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    std::string got;
    while (got.empty() || got.back() != '\n') {
      pollfd ready{fromTool[0], POLLIN, 0};
      if (::poll(&ready, 1, 10000) != 1) break;
      char buffer[256];
      const ssize_t n = ::read(fromTool[0], buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
  };
  EXPECT_EQ(answer("1,5\n"), "OK\t1,50\tjeden złoty 50/100\n");
  EXPECT_EQ(answer("abc\n"), "ERR\tinvalid\t" + kInvalid + "\n");
  ::close(toTool[1]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(fromTool[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

// A line of a million characters is answered, not stalled on: the test's
// time limit catches anything worse than linear.
TEST(NumvoxWords, MillionCharacterLines) {
  const std::string huge(1000000, '7');
  const std::string tiny = "0," + std::string(1000000, '0') + "1";
  const std::string junk = std::string(1000000, '1') + "x";
  const TToolRun run = RunTool("--separator , --tsv", huge + "\n" + tiny + "\n" + junk + "\n");
  EXPECT_EQ(run.Out,
            "ERR\tinvalid\t" + kInvalid + "\n"
            "OK\t0,00\tzero złotych 00/100\n"
            "ERR\tinvalid\t" + kInvalid + "\n");
}

}  // namespace
