#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/exit_status.h"

TOutput::TOutput(int fd, TOutput* errors) : FFd(fd), FErrors(errors), FBuffer(1 << 17) {}

char* TOutput::Reserve(std::size_t size) {
  if (FBuffer.size() - FUsed < size) {
    Flush();
    if (FBuffer.size() < size) FBuffer.resize(size);
  }
  return FBuffer.data() + FUsed;
}

void TOutput::Commit(const char* end) { FUsed = static_cast<std::size_t>(end - FBuffer.data()); }

void TOutput::Write(std::string_view text) {
  char* out = Reserve(text.size());
  std::memcpy(out, text.data(), text.size());
  Commit(out + text.size());
}

void TOutput::Flush() {
  const char* p = FBuffer.data();
  while (FUsed > 0) {
    const ssize_t written = ::write(FFd, p, FUsed);
    if (written < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      FUsed = 0;
      if (FErrors) IoFailure(*FErrors, "write error", error);
      return;
    }
    p += written;
    FUsed -= static_cast<std::size_t>(written);
  }
}

void IoFailure(TOutput& errors, const char* what, int error) {
  errors.Write(std::string("numvox-words: ") + what + ": " + std::strerror(error) + "\n");
  errors.Flush();
  std::exit(esIoError);
}
