#pragma once
// Standard input as lines, read in large blocks. A line ends at LF, CRLF or
// a lone CR; a UTF-8 byte-order mark at the very start is no part of the
// first line, so a file holding only one has no lines.

#include <cstddef>
#include <string_view>
#include <vector>

#include "cli/output.h"

class TLineReader {
 public:
  // Before it waits for input it writes what out and err hold, so that
  // whoever waits for an answer gets it first.
  TLineReader(int fd, TOutput& out, TOutput& err);

  // The next line without its ending, or false at the end of the input.
  bool Next(std::string_view& line);

 private:
  void Fill();

  int FFd;
  TOutput& FOut;
  TOutput& FErr;
  std::vector<char> FBuffer;
  std::size_t FBegin = 0, FScan = 0, FEnd = 0;
  bool FAtEnd = false;
  bool FAtStart = true;      // the byte-order mark is still to be looked for
  bool FSkipNewline = false;  // a CR ended the last line at the end of a block: an LF next belongs to it
};
