#pragma once
// Output gathered in a buffer and written when asked, when the buffer is
// full, and at the end.

#include <cstddef>
#include <string_view>
#include <vector>

class TOutput {
 public:
  // errors: where a failed write is reported before the program ends with
  // esIoError; null for the error output itself, which has nowhere to say so.
  TOutput(int fd, TOutput* errors);

  // Room for size bytes at the returned place; Commit says how many were used.
  char* Reserve(std::size_t size);
  void Commit(const char* end);
  void Write(std::string_view text);
  void Flush();

 private:
  int FFd;
  TOutput* FErrors;
  std::vector<char> FBuffer;
  std::size_t FUsed = 0;
};

// "numvox-words: <what>: <the system's message>" on errors, then the end,
// with esIoError.
[[noreturn]] void IoFailure(TOutput& errors, const char* what, int error);
