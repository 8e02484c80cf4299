#pragma once
// The clipboard: plain text in, with the retry that a shared clipboard needs.

#include <windows.h>

#include <chrono>
#include <new>
#include <optional>
#include <string>

#include "base/exceptions.h"

// Another program kept the clipboard open for the whole retry time; nothing
// was copied and the clipboard still holds what it held before.
class EClipboardBusy : public Exception {
 public:
  EClipboardBusy();
};

// OpenClipboard .. CloseClipboard. Clipboard managers, remote-desktop clients
// and other copying programs open the clipboard for a moment, so a failed
// open is retried for up to `patience` before EClipboardBusy is thrown.
class TClipboardGuard {
 public:
  static constexpr std::chrono::milliseconds kPatience{400};
  explicit TClipboardGuard(HWND owner, std::chrono::milliseconds patience = kPatience);
  // The same without the exception: Opened() tells.
  TClipboardGuard(HWND owner, std::nothrow_t, std::chrono::milliseconds patience = kPatience);
  ~TClipboardGuard() {
    if (FOpened) CloseClipboard();
  }
  TClipboardGuard(const TClipboardGuard&) = delete;
  TClipboardGuard& operator=(const TClipboardGuard&) = delete;
  bool Opened() const noexcept { return FOpened; }

 private:
  bool FOpened;
};

// Replaces the clipboard's content with text (Windows-1250): Unicode, with the
// Polish locale from which the system makes the narrow text.
void SetClipboardText(HWND owner, const std::string& text);

// The clipboard's text as Unicode (the system makes it from any text format),
// empty when it holds none; nullopt when another program kept the clipboard
// open for the whole retry time.
std::optional<std::wstring> ClipboardText(HWND owner);
