#pragma once
// A Win32 call that failed. The message reads "<what>: <system message>",
// e.g. "CreateWindowExW: Invalid window handle".

#include <string>

#include "base/exceptions.h"

class EOSError : public Exception {
 public:
  EOSError(const std::string& what, unsigned long errorCode);
};

// Throws EOSError for GetLastError().
[[noreturn]] void RaiseLastOSError(const std::string& what);

// Passes value through, or throws EOSError when it is null/zero/false.
template <class T>
T CheckOS(T value, const char* what) {
  if (!value) RaiseLastOSError(what);
  return value;
}
