// numvox-words: amounts to Polish words for scripts and invoice generators.

#include <clocale>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/text_window.h"
#include "verbalise/conversion_run.h"
#include "verbalise/cp1250.h"

namespace {

constexpr const char* kUsage =
    "Usage: numvox-words [--separator C] [--tsv] [--style S] [--grosze G] [AMOUNT...]\n"
    "Writes each amount in Polish words, as on invoices: 123,45 -> \"sto dwadzie\xC5\x9B" "cia trzy z\xC5\x82ote 45/100\".\n"
    "With no AMOUNT, reads standard input, one amount per line.\n"
    "  --separator C  decimal separator (default: the locale's, or \".\")\n"
    "  --tsv          one line per amount: OK<TAB>normalised<TAB>words,\n"
    "                 ERR<TAB>invalid<TAB>message or ERR<TAB>range<TAB>message\n"
    "  --style S      S is classic (default, as in the Numvox window) or standard (grammatical):\n"
    "                 1 -> \"jeden z\xC5\x82otych 00/100\" or \"jeden z\xC5\x82oty 00/100\"\n"
    "  --grosze G     G is digits (default) or words:\n"
    "                 2,22 -> \"dwa z\xC5\x82ote 22/100\" or \"dwa z\xC5\x82ote dwadzie\xC5\x9B" "cia dwa grosze\"\n"
    "Amounts from 0,00 to 999999999999,99; negative or larger ones are refused.\n"
    "Output is UTF-8. Exit status: 0 all converted, 1 some refused, 2 usage error.\n";

char LocaleSeparator() {
  std::setlocale(LC_ALL, "");
  const char* point = std::localeconv()->decimal_point;
  return point && *point ? *point : '.';
}

struct TOptions {
  char Separator = '.';
  bool Tsv = false;
  TWordingStyle Style = wsClassic;
  TGroszeForm Grosze = gfDigits;
  std::vector<std::string> Amounts;
};

// Converts one amount and prints it; returns whether it was converted.
bool Convert(std::string amount, const TOptions& options) {
  TTextWindow window(std::move(amount));
  double value = 0.0;
  const TConversionOutcome outcome = RunConversion(window, options.Separator, value, options.Style, options.Grosze);
  if (options.Tsv) {
    switch (outcome) {
      case TConversionOutcome::coConverted:
        std::cout << "OK\t" << window.AmountText() << '\t' << cp1250::ToUtf8(window.ResultText()) << '\n';
        break;
      case TConversionOutcome::coInvalid: std::cout << "ERR\tinvalid\t" << window.Error() << '\n'; break;
      case TConversionOutcome::coOutOfRange: std::cout << "ERR\trange\t" << window.Error() << '\n'; break;
    }
  } else if (outcome == TConversionOutcome::coConverted) {
    std::cout << cp1250::ToUtf8(window.ResultText()) << '\n';
  } else {
    std::cerr << "numvox-words: " << window.Error() << '\n';
  }
  return outcome == TConversionOutcome::coConverted;
}

int UsageError(const std::string& what) {
  std::cerr << "numvox-words: " << what << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  TOptions options;
  options.Separator = LocaleSeparator();
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // "-5" is an amount (refused as negative), not an option.
    if (optionsEnded || arg.size() < 2 || arg.substr(0, 2) != "--") {
      options.Amounts.emplace_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--tsv") {
      options.Tsv = true;
    } else if (arg == "--separator") {
      if (i + 1 >= argc || std::strlen(argv[i + 1]) != 1) return UsageError("--separator takes one character");
      options.Separator = argv[++i][0];
    } else if (arg == "--style") {
      const std::string_view style = i + 1 < argc ? argv[++i] : "";
      if (style == "classic") {
        options.Style = wsClassic;
      } else if (style == "standard") {
        options.Style = wsStandard;
      } else {
        return UsageError("--style takes classic or standard");
      }
    } else if (arg == "--grosze") {
      const std::string_view grosze = i + 1 < argc ? argv[++i] : "";
      if (grosze == "digits") {
        options.Grosze = gfDigits;
      } else if (grosze == "words") {
        options.Grosze = gfWords;
      } else {
        return UsageError("--grosze takes digits or words");
      }
    } else {
      return UsageError("unknown option " + std::string(arg));
    }
  }
  // These already have a meaning in an amount.
  if (std::strchr("0123456789+-Ee ", options.Separator) != nullptr)
    return UsageError(std::string("the separator cannot be '") + options.Separator + "'");

  bool allConverted = true;
  if (!options.Amounts.empty()) {
    for (std::string& amount : options.Amounts) allConverted &= Convert(std::move(amount), options);
  } else {
    std::string line;
    while (std::getline(std::cin, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      allConverted &= Convert(std::move(line), options);
      line = std::string();
    }
  }
  std::cout.flush();
  return allConverted ? 0 : 1;
}
