#pragma once
// The clipboard: plain text in, with the retry that a shared clipboard needs.

#include <windows.h>

#include <chrono>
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
  ~TClipboardGuard() { CloseClipboard(); }
  TClipboardGuard(const TClipboardGuard&) = delete;
  TClipboardGuard& operator=(const TClipboardGuard&) = delete;
};

// Replaces the clipboard's content with text (Windows-1250): Unicode, with the
// Polish locale from which the system makes the narrow text.
void SetClipboardText(HWND owner, const std::string& text);
