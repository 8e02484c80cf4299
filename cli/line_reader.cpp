#include "cli/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

TLineReader::TLineReader(int fd, TOutput& out, TOutput& err) : FFd(fd), FOut(out), FErr(err), FBuffer(1 << 16) {}

bool TLineReader::Next(std::string_view& line) {
  for (;;) {
    // What the block's first bytes decide: a mark at the start of the input,
    // the LF of a CRLF split between two blocks.
    if (FAtStart) {
      const std::size_t have = FEnd - FBegin;
      const std::size_t look = have < kByteOrderMark.size() ? have : kByteOrderMark.size();
      if (std::string_view(FBuffer.data() + FBegin, look) != kByteOrderMark.substr(0, look)) {
        FAtStart = false;
      } else if (look == kByteOrderMark.size()) {
        FBegin = FScan = FBegin + look;
        FAtStart = false;
      } else if (FAtEnd) {
        FAtStart = false;  // a part of a mark, then nothing: a line of its own
      }
    }
    if (FSkipNewline && FScan < FEnd) {
      if (FBuffer[FScan] == '\n') FBegin = ++FScan;
      FSkipNewline = false;
    }
    if (!FAtStart) {
      const char* const scan = FBuffer.data() + FScan;
      const std::size_t left = FEnd - FScan;
      const void* newline = std::memchr(scan, '\n', left);
      const std::size_t beforeNewline =
          newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - scan) : left;
      if (const void* cr = std::memchr(scan, '\r', beforeNewline)) {
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(cr) - FBuffer.data());
        line = {FBuffer.data() + FBegin, at - FBegin};
        FBegin = FScan = at + 1;
        FSkipNewline = true;
        return true;
      }
      if (newline) {
        const std::size_t at = FScan + beforeNewline;
        line = {FBuffer.data() + FBegin, at - FBegin};
        FBegin = FScan = at + 1;
        return true;
      }
      FScan = FEnd;
      if (FAtEnd) {
        if (FBegin == FEnd) return false;
        line = {FBuffer.data() + FBegin, FEnd - FBegin};  // a last line without an ending
        FBegin = FScan = FEnd;
        return true;
      }
    }
    Fill();
  }
}

void TLineReader::Fill() {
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
  if (::poll(&ready, 1, 0) == 0) {
    FOut.Flush();
    FErr.Flush();
  }
  for (;;) {
    const ssize_t got = ::read(FFd, FBuffer.data() + FEnd, FBuffer.size() - FEnd);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      FOut.Flush();
      IoFailure(FErr, "read error", error);
    }
    if (got == 0) FAtEnd = true;
    FEnd += static_cast<std::size_t>(got);
    return;
  }
}
