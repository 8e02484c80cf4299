// numvox-words: amounts to Polish words for scripts and invoice generators.

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1250.h"
#include "verbalise/conversion.h"

namespace {

// Exit statuses.
constexpr int kAllConverted = 0, kSomeRefused = 1, kUsageError = 2, kIoError = 3;

constexpr std::string_view kProgram = "numvox-words";

[[noreturn]] void IoFailure(const char* what, int error);

// Output gathered in a buffer and written when the input has nothing more
// ready, when the buffer is full, and at the end.
class TOutput {
 public:
  explicit TOutput(int fd) : FFd(fd), FBuffer(1 << 17) {}

  // Room for size bytes at the returned place; Commit says how many were used.
  char* Reserve(std::size_t size) {
    if (FBuffer.size() - FUsed < size) {
      Flush();
      if (FBuffer.size() < size) FBuffer.resize(size);
    }
    return FBuffer.data() + FUsed;
  }
  void Commit(const char* end) { FUsed = static_cast<std::size_t>(end - FBuffer.data()); }
  void Write(std::string_view text) {
    char* out = Reserve(text.size());
    std::memcpy(out, text.data(), text.size());
    Commit(out + text.size());
  }

  void Flush() {
    const char* p = FBuffer.data();
    while (FUsed > 0) {
      const ssize_t written = ::write(FFd, p, FUsed);
      if (written < 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        FUsed = 0;
        if (FFd == STDOUT_FILENO) IoFailure("write error", error);
        return;  // nowhere left to say so
      }
      p += written;
      FUsed -= static_cast<std::size_t>(written);
    }
  }

 private:
  int FFd;
  std::vector<char> FBuffer;
  std::size_t FUsed = 0;
};

TOutput Out(STDOUT_FILENO), Err(STDERR_FILENO);

void FlushAll() {
  Out.Flush();
  Err.Flush();
}

void IoFailure(const char* what, int error) {
  Err.Write(std::string(kProgram) + ": " + what + ": " + std::strerror(error) + "\n");
  Err.Flush();
  std::exit(kIoError);
}

// Standard input as lines, read in large blocks.
class TLineReader {
 public:
  explicit TLineReader(int fd) : FFd(fd), FBuffer(1 << 16) {}

  // The next line without its newline, or false at the end of the input.
  bool Next(std::string_view& line) {
    for (;;) {
      if (const void* newline = std::memchr(FBuffer.data() + FScan, '\n', FEnd - FScan)) {
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(newline) - FBuffer.data());
        line = {FBuffer.data() + FBegin, at - FBegin};
        FBegin = FScan = at + 1;
        return true;
      }
      FScan = FEnd;
      if (FAtEnd) {
        if (FBegin == FEnd) return false;
        line = {FBuffer.data() + FBegin, FEnd - FBegin};  // a last line without a newline
        FBegin = FScan = FEnd;
        return true;
      }
      Fill();
    }
  }

 private:
  void Fill() {
    // Keep the unfinished line, at the front, in a buffer with room behind it.
    if (FBegin > 0) {
      std::memmove(FBuffer.data(), FBuffer.data() + FBegin, FEnd - FBegin);
      FEnd -= FBegin;
      FScan -= FBegin;
      FBegin = 0;
    }
    if (FEnd == FBuffer.size()) FBuffer.resize(2 * FBuffer.size());
    // Whoever waits for an answer gets it before the program waits in turn.
    pollfd ready{FFd, POLLIN, 0};
    if (::poll(&ready, 1, 0) == 0) FlushAll();
    for (;;) {
      const ssize_t got = ::read(FFd, FBuffer.data() + FEnd, FBuffer.size() - FEnd);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        const int error = errno;
        Out.Flush();
        IoFailure("read error", error);
      }
      if (got == 0) FAtEnd = true;
      FEnd += static_cast<std::size_t>(got);
      return;
    }
  }

  int FFd;
  std::vector<char> FBuffer;
  std::size_t FBegin = 0, FScan = 0, FEnd = 0;
  bool FAtEnd = false;
};

char LocaleSeparator() {
  std::setlocale(LC_ALL, "");
  const char* point = std::localeconv()->decimal_point;
  return point && point[0] && !point[1] && IsSeparator(point[0]) ? point[0] : '.';
}

struct TOptions {
  TConversionOptions Conversion;
  bool Tsv = false;
  std::vector<std::string_view> Amounts;
};

class TConverter {
 public:
  explicit TConverter(const TOptions& options)
      : FOptions(options),
        FInvalid(RefusalMessage(TConversionOutcome::coInvalid, options.Conversion.Separator).Str()),
        FOutOfRange(RefusalMessage(TConversionOutcome::coOutOfRange, options.Conversion.Separator).Str()) {}

  // Converts one amount and writes its answer, but for a refusal in plain
  // output, which Refuse writes once the caller has named its place.
  TConversionOutcome Convert(std::string_view text) {
    const TConversionOutcome outcome =
        ConvertAmount(text.data(), text.data() + text.size(), FConversion, FOptions.Conversion);
    if (outcome != TConversionOutcome::coConverted) FAllConverted = false;
    if (FOptions.Tsv) {
      switch (outcome) {
        case TConversionOutcome::coConverted: {
          char* out = Out.Reserve(kMaxTsvLine);
          out = Put(out, "OK\t");
          out = Put(out, FConversion.Amount.NormalisedText);
          *out++ = '\t';
          out = cp1250::ToUtf8(FConversion.Words(), out);
          *out++ = '\n';
          Out.Commit(out);
          break;
        }
        case TConversionOutcome::coInvalid: WriteLine(Out, "ERR\tinvalid\t", FInvalid); break;
        case TConversionOutcome::coOutOfRange: WriteLine(Out, "ERR\trange\t", FOutOfRange); break;
      }
    } else if (outcome == TConversionOutcome::coConverted) {
      char* out = Out.Reserve(kMaxTsvLine);
      out = cp1250::ToUtf8(FConversion.Words(), out);
      *out++ = '\n';
      Out.Commit(out);
    }
    return outcome;
  }

  // "numvox-words: line 3: Nieprawidlowa liczba" on standard error.
  void Refuse(TConversionOutcome outcome, std::string_view place) {
    Err.Write(kProgram);
    Err.Write(": ");
    Err.Write(place);
    WriteLine(Err, ": ", outcome == TConversionOutcome::coInvalid ? FInvalid : FOutOfRange);
  }

  bool AllConverted() const { return FAllConverted; }

 private:
  static constexpr std::size_t kMaxTsvLine = 3 + kMaxNormalisedLength + 1 + cp1250::Utf8Capacity(kMaxWordingLength) + 1;

  static char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }
  static void WriteLine(TOutput& output, std::string_view head, std::string_view message) {
    output.Write(head);
    output.Write(message);
    output.Write("\n");
  }

  const TOptions& FOptions;
  const std::string FInvalid, FOutOfRange;
  TConversion FConversion;
  bool FAllConverted = true;
};

std::string Usage() {
  std::string usage =
      "Usage: numvox-words [OPTION]... [AMOUNT]...\n"
      "Writes each amount in Polish words, as on invoices: 123,45 -> \"sto dwadzie\xC5\x9B"
      "cia trzy z\xC5\x82ote 45/100\".\n"
      "With no AMOUNT, reads standard input, one amount per line.\n"
      "\n"
      "  --separator=C  decimal separator, one printable ASCII character other than\n"
      "                 a digit, sign, E or e (default: the locale's, or \".\")\n"
      "  --tsv          one line per amount: OK<TAB>normalised<TAB>words,\n"
      "                 ERR<TAB>invalid<TAB>message or ERR<TAB>range<TAB>message\n"
      "  --style=S      the wording, S one of these (with what 1 reads):\n";
  // Each style's line from the style table, with what it makes of 1.
  for (std::size_t i = 0; const char* name = ChoiceName(ckStyle, i); ++i) {
    TConversionOptions options;
    options.Style = static_cast<TWordingStyle>(i);
    TConversion conversion;
    ConvertAmount("1", "1" + 1, conversion, options);
    std::string line = std::string("                   ") + name;
    line.append(line.size() < 29 ? 29 - line.size() : 1, ' ');
    usage += line + ChoiceSummary(ckStyle, i) + ": \"" + cp1250::ToUtf8(conversion.Words()) + "\"" +
             (i == 0 ? " (default)" : "") + "\n";
  }
  usage +=
      "  --grosze=G     G is digits (default) or words:\n"
      "                 2,22 -> \"dwa z\xC5\x82ote 22/100\" or \"dwa z\xC5\x82ote dwadzie\xC5\x9B"
      "cia dwa grosze\"\n"
      "  --currency=C   the currency, C one of these (standard style only but PLN):\n";
  for (std::size_t i = 0; const char* name = ChoiceName(ckCurrency, i); ++i) {
    std::string line = std::string("                   ") + name;
    line.append(line.size() < 29 ? 29 - line.size() : 1, ' ');
    usage += line + ChoiceSummary(ckCurrency, i) + (i == 0 ? " (default)" : "") + "\n";
  }
  usage +=
      "  -h, --help     this help\n"
      "  --version      the version\n"
      "Options also take their value as the next argument (--style standard).\n"
      "\n"
      "Amounts from 0,00 to 999999999999,99; negative or larger ones are refused.\n"
      "Output is UTF-8, written when the input has nothing more ready.\n"
      "\n"
      "Exit status: 0 every amount converted, 1 some refused, 2 usage error,\n"
      "3 read or write error.\n";
  return usage;
}

int UsageError(const std::string& what) {
  Err.Write(std::string(kProgram) + ": " + what + "\nTry 'numvox-words --help' for more information.\n");
  Err.Flush();
  return kUsageError;
}

// Argument lists are short; the whole option grammar lives here.
int ParseArguments(int argc, char** argv, TOptions& options, bool& done) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // "-5" is an amount (refused as negative), not an option.
    if (optionsEnded || (arg.substr(0, 2) != "--" && arg != "-h")) {
      options.Amounts.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const bool hasValue = equals != std::string_view::npos;
    if (name == "--help" || name == "-h" || name == "--version" || name == "--tsv") {
      if (hasValue) return UsageError("option '" + std::string(name) + "' takes no value");
      if (name == "--tsv") {
        options.Tsv = true;
        continue;
      }
      Out.Write(name == "--version" ? std::string(kProgram) + " " NUMVOX_VERSION "\n" : Usage());
      done = true;
      return kAllConverted;
    }
    if (name != "--separator" && name != "--style" && name != "--grosze" && name != "--currency")
      return UsageError("unknown option '" + std::string(name) + "'");
    if (!hasValue && i + 1 >= argc) return UsageError("option '" + std::string(name) + "' needs a value");
    const std::string_view value = hasValue ? arg.substr(equals + 1) : std::string_view(argv[++i]);
    if (name == "--separator") {
      if (value.size() != 1 || !IsSeparator(value[0]))
        return UsageError("--separator takes one printable ASCII character other than a digit, sign, E or e");
      options.Conversion.Separator = value[0];
      continue;
    }
    const TChoiceKind kind = name == "--style" ? ckStyle : name == "--grosze" ? ckGrosze : ckCurrency;
    std::size_t index = 0;
    if (!FindChoice(kind, value, index)) {
      std::string names;
      for (std::size_t k = 0; const char* choice = ChoiceName(kind, k); ++k)
        names += (k == 0 ? "" : ChoiceName(kind, k + 1) ? ", " : " or ") + std::string(choice);
      return UsageError(std::string(name) + " takes " + names);
    }
    if (kind == ckStyle) options.Conversion.Style = static_cast<TWordingStyle>(index);
    if (kind == ckGrosze) options.Conversion.Grosze = static_cast<TGroszeForm>(index);
    if (kind == ckCurrency) options.Conversion.Currency = static_cast<TCurrencyIndex>(index);
  }
  if (const std::string problem = OptionsProblem(options.Conversion); !problem.empty()) return UsageError(problem);
  return kAllConverted;
}

// An argument in a message, on one line.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) quoted += static_cast<unsigned char>(c) < ' ' || c == 0x7F ? '?' : c;
  return quoted + "'";
}

}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  options.Conversion.Separator = LocaleSeparator();
  bool done = false;
  if (const int status = ParseArguments(argc, argv, options, done); status != kAllConverted || done) {
    FlushAll();
    return status;
  }

  TConverter converter(options);
  auto refusedInPlainOutput = [&](TConversionOutcome outcome) {
    return !options.Tsv && outcome != TConversionOutcome::coConverted;
  };
  if (!options.Amounts.empty()) {
    for (std::string_view amount : options.Amounts) {
      const TConversionOutcome outcome = converter.Convert(amount);
      if (refusedInPlainOutput(outcome)) converter.Refuse(outcome, Quoted(amount));
    }
  } else {
    TLineReader reader(STDIN_FILENO);
    std::string_view line;
    for (unsigned long long number = 1; reader.Next(line); ++number) {
      // Files saved on Windows often begin with a byte-order mark.
      if (number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const TConversionOutcome outcome = converter.Convert(line);
      if (refusedInPlainOutput(outcome)) converter.Refuse(outcome, "line " + std::to_string(number));
    }
  }
  FlushAll();
  return converter.AllConverted() ? kAllConverted : kSomeRefused;
}
