#include "cli/options.h"

#include <clocale>
#include <cstddef>
#include <iterator>

#include "base/cp1250.h"

namespace {

constexpr std::size_t kChoiceColumn = 29;

// "                   standard  grammatical", padded for what follows.
std::string ChoiceLine(const char* name, const char* summary) {
  std::string line = std::string("                   ") + name;
  line.append(line.size() < kChoiceColumn ? kChoiceColumn - line.size() : 1, ' ');
  return line + summary;
}

// The words of a plain amount in the given choices, UTF-8, or "refused".
std::string Example(std::string_view amount, const TConversionOptions& options) {
  TConversion conversion;
  if (ConvertAmount(amount.data(), amount.data() + amount.size(), conversion, options) !=
      TConversionOutcome::coConverted)
    return "refused";
  std::string quoted(1, '"');
  quoted += cp1250::ToUtf8(conversion.Words());
  return quoted += '"';
}

// A line for each choice of the kind, with what amount reads in it, the
// other choices those of options.
std::string ChoiceLines(TChoiceKind kind, TConversionOptions options, std::string_view amount) {
  std::string lines;
  for (std::size_t i = 0; const char* name = ChoiceName(kind, i); ++i) {
    ChooseByName(options, kind, name);
    lines += ChoiceLine(name, ChoiceSummary(kind, i)) + ": " + Example(amount, options) +
             (i == 0 ? " (default)" : "") + "\n";
  }
  return lines;
}

// "classic or standard", "PLN, EUR, USD, GBP, CHF or CZK".
std::string Names(TChoiceKind kind) {
  std::string names;
  for (std::size_t i = 0; const char* name = ChoiceName(kind, i); ++i)
    names += (i == 0 ? "" : ChoiceName(kind, i + 1) ? ", " : " or ") + std::string(name);
  return names;
}

// What the help shows of each kind, in kChoiceKinds' order: the amount each
// choice reads, and a note on the kind.
struct THelpExample {
  const char* Amount;
  const char* Note;
};
constexpr THelpExample kHelpExamples[] = {
    {"1", ""},
    {"2,22", ""},
    {"2,02", ";\n                 the classic style writes PLN only"},
    {"123,45", ""},
    {"100", ""},
    {"123,45", ""},
    {"-5", ""},
    {"123,45", ""},
};
static_assert(std::size(kHelpExamples) == std::size(kChoiceKinds));

// "  --style=S      the wording, one of these (what 1 reads in each):", and
// a line for each of its choices.
std::string KindLines(std::size_t kind, TConversionOptions options) {
  const TChoiceKindEntry& entry = kChoiceKinds[kind];
  std::string head = std::string("  --") + entry.Name + "=" + cp1250::CapitalLetter(entry.Name[0]);
  head.append(head.size() < 17 ? 17 - head.size() : 1, ' ');
  return head + entry.Summary + ", one of these (what " + kHelpExamples[kind].Amount + " reads in each" +
         kHelpExamples[kind].Note + "):\n" +
         ChoiceLines(static_cast<TChoiceKind>(kind), options, kHelpExamples[kind].Amount);
}

std::string Usage() {
  TConversionOptions options;
  options.Separator = ',';
  std::string usage =
      "Usage: numvox-words [OPTION]... [AMOUNT]...\n"
      "Writes each amount in Polish words, as on invoices:\n"
      "  numvox-words --separator , 123,45  ->  ";
  usage += Example("123,45", options);
  usage +=
      "\n"
      "With no AMOUNT, and for an AMOUNT of -, reads standard input, one amount a\n"
      "line (LF, CRLF or CR). An amount is [+|-]digits[,digits][e[+|-]digits] in\n"
      "its separator, spaces around; negative ones (unless --sign minus) and those\n"
      "from 10^12 are refused.\n"
      "\n"
      "  --separator=C  the decimal separator, one printable ASCII character other\n"
      "                 than a digit, sign, E or e. Default: the locale's decimal\n"
      "                 point (LC_ALL, LC_NUMERIC, LANG) when it is such a\n"
      "                 character, else \".\"; the C locale's is \".\"\n"
      "  --tsv          one line per amount: OK<TAB>normalised<TAB>words,\n"
      "                 ERR<TAB>invalid<TAB>message or ERR<TAB>range<TAB>message\n";
  // The currencies read their amount with the grosze in words, where each
  // shows its subunit.
  for (std::size_t kind = 0; kind < std::size(kChoiceKinds); ++kind) {
    TConversionOptions shown = options;
    if (kind == ckCurrency) shown.Grosze = gfWords;
    usage += KindLines(kind, shown);
  }
  usage +=
      "  -h, --help     this help\n"
      "  --version      the version\n"
      "Options also take their value as the next argument (--style standard).\n"
      "\n"
      "Output is UTF-8, written when the input has nothing more ready.\n"
      "\n"
      "Exit status: 0 every amount converted, 1 some refused, 2 usage error,\n"
      "3 read or write error.\n";
  return usage;
}

TParse UsageError(std::string& text, const std::string& what) {
  text = what;
  return TParse::paUsageError;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// An option is "--" and a name, or "-" and a letter; "-5" is an amount (refused
// as negative), "-" standard input.
bool IsOption(std::string_view arg) {
  return arg.size() >= 2 && arg[0] == '-' && (arg[1] == '-' || IsLetter(arg[1]));
}

}  // namespace

char LocaleSeparator() {
  std::setlocale(LC_ALL, "");
  const char* point = std::localeconv()->decimal_point;
  return point && point[0] && !point[1] && IsSeparator(point[0]) ? point[0] : '.';
}

// Argument lists are short; the whole option grammar lives here.
TParse ParseArguments(int argc, char** argv, TOptions& options, std::string& text) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || !IsOption(arg)) {
      options.Amounts.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name(arg.substr(0, equals));
    const bool hasValue = equals != std::string_view::npos;
    if (name == "--help" || name == "-h" || name == "--version" || name == "--tsv") {
      if (hasValue) return UsageError(text, "option '" + name + "' takes no value");
      if (name == "--tsv") {
        options.Tsv = true;
        continue;
      }
      text = name == "--version" ? "numvox-words " NUMVOX_VERSION "\n" : Usage();
      return TParse::paPrint;
    }
    std::size_t kind = 0;
    while (kind < std::size(kChoiceKinds) && name != std::string("--") + kChoiceKinds[kind].Name) ++kind;
    if (name != "--separator" && kind == std::size(kChoiceKinds))
      return UsageError(text, "unknown option '" + name + "'");
    if (!hasValue && i + 1 >= argc) return UsageError(text, "option '" + name + "' needs a value");
    const std::string_view value = hasValue ? arg.substr(equals + 1) : std::string_view(argv[++i]);
    if (name == "--separator") {
      if (value.size() != 1 || !IsSeparator(value[0]))
        return UsageError(text, "--separator takes one printable ASCII character other than a digit, sign, E or e");
      options.Conversion.Separator = value[0];
      continue;
    }
    if (!ChooseByName(options.Conversion, static_cast<TChoiceKind>(kind), value))
      return UsageError(text, name + " takes " + Names(static_cast<TChoiceKind>(kind)));
  }
  // The choices together: the classic wording is the zloty's alone.
  if (const std::string problem = OptionsProblem(options.Conversion); !problem.empty()) {
    return UsageError(text, problem + " (--style " + kWordingStyles[wsStandard].Name + " takes every currency and form)");
  }
  return TParse::paRun;
}
