/*
 * Turns a failed Windows call into an EOSError whose text joins the caller's label and the
 * system's own message, as in "CreatePopupMenu: Access is denied".
 */
#include "vcl/win_error.h"

#include <windows.h>

#include "vcl/win_text.h"

namespace {

std::string SystemMessage(DWORD errorCode) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, errorCode, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (length == 0 || buffer == nullptr) return "error " + std::to_string(errorCode);
  // Copied first, since the buffer FormatMessageW allocated must be given back through LocalFree.
  std::wstring text(buffer, length);
  LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                           text.back() == L'.'))
    text.pop_back();
  return FromWide(text);
}

}  // namespace

EOSError::EOSError(const std::string& what, unsigned long errorCode)
    : Exception(what + ": " + SystemMessage(errorCode)) {}

// Must run straight after the failing call, before another call replaces the last error.
void RaiseLastOSError(const std::string& what) { throw EOSError(what, GetLastError()); }
