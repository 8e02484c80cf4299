#pragma once
// The shared table of conversions (tests/cases/conversions.tsv), read into
// rows for the C++ front ends' tests.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "conversion_cases_tsv.h"

struct TConversionCase {
  int Line = 0;  // in conversions.tsv, for the trace
  std::string Amount;
  char Separator = ',';
  std::string Style, Grosze, Currency;  // empty: the default
  std::string Forms;                    // the other choices as a text: "join=i case=capital"
  std::string Outcome;                  // "converted", "invalid", "range" or "options"
  std::string Normalised, Words;        // Words in UTF-8

  // "line 12: '1,01' standard words EUR", for a test's trace.
  std::string Trace() const {
    return "conversions.tsv line " + std::to_string(Line) + ": '" + Amount + "' '" + Separator + "' " + Style + " " +
           Grosze + " " + Currency + " " + Forms;
  }
};

inline std::vector<TConversionCase> ConversionCases() {
  std::vector<TConversionCase> cases;
  std::string_view text = kConversionCasesTsv;
  for (int line = 1; !text.empty(); ++line) {
    const std::size_t end = text.find('\n');
    std::string_view row = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (row.empty() || row[0] == '#') continue;
    std::vector<std::string> fields;
    for (std::size_t tab; (tab = row.find('\t')) != std::string_view::npos; row.remove_prefix(tab + 1))
      fields.emplace_back(row.substr(0, tab));
    fields.emplace_back(row);
    if (fields.size() != 9 || fields[1].size() != 1)
      throw std::runtime_error("conversions.tsv: malformed line " + std::to_string(line));
    cases.push_back(
        {line, fields[0], fields[1][0], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7], fields[8]});
  }
  return cases;
}
