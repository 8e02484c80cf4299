#pragma once
// numvox-words' command line: the options, its help, and how it is read.
// Every choice's name, help line and check comes from the core's tables.

#include <string>
#include <string_view>
#include <vector>

#include "verbalise/conversion.h"

struct TOptions {
  TConversionOptions Conversion;
  bool Tsv = false;
  std::vector<std::string_view> Amounts;  // "-" stands for standard input
};

// The answer to the command line: run, or print Text (the help, the version)
// and end with esAllConverted, or report Text as a usage error.
enum class TParse { paRun, paPrint, paUsageError };

// Reads argv into options, whose separator starts as the locale's.
TParse ParseArguments(int argc, char** argv, TOptions& options, std::string& text);

// The locale's decimal point (LC_ALL, LC_NUMERIC, LANG), when it is one
// character IsSeparator takes, else '.'.
char LocaleSeparator();
