// numvox-words: amounts to Polish words for scripts and invoice generators.

#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>

#include "base/cp1250.h"
#include "cli/exit_status.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/separator_hint.h"
#include "verbalise/conversion.h"

namespace {

// An argument in a message, on one line.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) quoted += static_cast<unsigned char>(c) < ' ' || c == 0x7F ? '?' : c;
  return quoted + "'";
}

// Converts the amounts of one run, each with its answer.
class TConverter {
 public:
  TConverter(const TOptions& options, TOutput& out, TOutput& err)
      : FOptions(options),
        FOut(out),
        FErr(err),
        FInvalid(RefusalMessage(TConversionOutcome::coInvalid, options.Conversion.Separator).Str()),
        FOutOfRange(RefusalMessage(TConversionOutcome::coOutOfRange, options.Conversion.Separator,
                                   options.Conversion.Sign)
                        .Str()),
        // On a terminal each message shows where it happens, among the words.
        FErrorsAtOnce(::isatty(STDERR_FILENO) == 1) {}

  // Converts one amount and writes its answer; a refusal in plain output is
  // reported on standard error, naming its place (Report).
  void Convert(std::string_view text, unsigned long long line = 0) {
    const TConversionOutcome outcome =
        ConvertAmount(text.data(), text.data() + text.size(), FConversion, FOptions.Conversion);
    if (outcome != TConversionOutcome::coConverted) FAllConverted = false;
    if (FOptions.Tsv) {
      switch (outcome) {
        case TConversionOutcome::coConverted: {
          char* out = FOut.Reserve(kMaxTsvLine);
          out = Put(out, "OK\t");
          out = Put(out, FConversion.Amount.NormalisedText);
          *out++ = '\t';
          out = cp1250::ToUtf8(FConversion.Words(), out);
          *out++ = '\n';
          FOut.Commit(out);
          break;
        }
        case TConversionOutcome::coInvalid:
          WriteLine(FOut, "ERR\tinvalid\t", FInvalid);
          // The columns stay the protocol's: the separator hint goes to
          // standard error, once, as a file of such amounts would repeat it
          // on every line.
          if (!FHinted) {
            const std::string message = InvalidMessage(text);
            FHinted = message.size() > FInvalid.size();
            if (FHinted) Report(text, line, message);
          }
          break;
        case TConversionOutcome::coOutOfRange: WriteLine(FOut, "ERR\trange\t", FOutOfRange); break;
      }
    } else if (outcome == TConversionOutcome::coConverted) {
      char* out = FOut.Reserve(kMaxTsvLine);
      out = cp1250::ToUtf8(FConversion.Words(), out);
      *out++ = '\n';
      FOut.Commit(out);
    } else if (outcome == TConversionOutcome::coInvalid) {
      Report(text, line, InvalidMessage(text));
    } else {
      Report(text, line, FOutOfRange);
    }
  }

  bool AllConverted() const { return FAllConverted; }

 private:
  static constexpr std::size_t kMaxTsvLine =
      3 + kMaxNormalisedLength + 1 + cp1250::Utf8Capacity(kMaxWordingLength) + 1;

  static char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }
  static void WriteLine(TOutput& output, std::string_view head, std::string_view message) {
    output.Write(head);
    output.Write(message);
    output.Write("\n");
  }

  // "Nieprawidlowa liczba", and the separator hint in brackets when the text
  // has one.
  std::string InvalidMessage(std::string_view text) const {
    const std::string hint = SeparatorHint(text, FOptions.Conversion.Separator);
    return hint.empty() ? FInvalid : FInvalid + " (" + hint + ")";
  }

  // "numvox-words: line 3: Nieprawidlowa liczba" on standard error, naming
  // the amount's line of standard input (from 1), or else the argument.
  void Report(std::string_view text, unsigned long long line, std::string_view message) {
    if (FErrorsAtOnce) FOut.Flush();
    FErr.Write("numvox-words: ");
    FErr.Write(line ? "line " + std::to_string(line) : Quoted(text));
    WriteLine(FErr, ": ", message);
    if (FErrorsAtOnce) FErr.Flush();
  }

  const TOptions& FOptions;
  TOutput& FOut;
  TOutput& FErr;
  const std::string FInvalid, FOutOfRange;
  const bool FErrorsAtOnce;
  TConversion FConversion;
  bool FAllConverted = true;
  bool FHinted = false;  // the separator hint of a TSV run is given
};

}  // namespace

int main(int argc, char** argv) {
  TOutput err(STDERR_FILENO, nullptr);
  TOutput out(STDOUT_FILENO, &err);
  TOptions options;
  options.Conversion.Separator = LocaleSeparator();
  std::string text;
  switch (ParseArguments(argc, argv, options, text)) {
    case TParse::paRun: break;
    case TParse::paPrint:
      out.Write(text);
      out.Flush();
      return esAllConverted;
    case TParse::paUsageError:
      err.Write("numvox-words: " + text + "\nTry 'numvox-words --help' for more information.\n");
      err.Flush();
      return esUsageError;
  }

  TConverter converter(options, out, err);
  auto readStandardInput = [&] {
    TLineReader reader(STDIN_FILENO, out, err);
    std::string_view line;
    for (unsigned long long number = 1; reader.Next(line); ++number) converter.Convert(line, number);
  };
  if (options.Amounts.empty()) readStandardInput();
  for (std::string_view amount : options.Amounts) {
    if (amount == "-")
      readStandardInput();
    else
      converter.Convert(amount);
  }
  out.Flush();
  err.Flush();
  return converter.AllConverted() ? esAllConverted : esSomeRefused;
}
