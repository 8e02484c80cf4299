#include "vcl/clipboard.h"

#include <algorithm>
#include <cstring>

#include "base/cp1250.h"
#include "vcl/handles.h"
#include "vcl/win_error.h"
#include "vcl/win_text.h"

namespace {

constexpr cp1250::TLiteral<128> kBusyMessage(
    u8"Schowek jest zajęty przez inny program. Tekst nie został skopiowany; "
    u8"w schowku pozostała jego wcześniejsza zawartość.");

UniqueGlobal GlobalCopy(const void* data, std::size_t size) {
  UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) RaiseLastOSError("GlobalAlloc");
  void* target = GlobalLock(memory.get());
  if (!target) RaiseLastOSError("GlobalLock");
  std::memcpy(target, data, size);
  GlobalUnlock(memory.get());
  return memory;
}

}  // namespace

EClipboardBusy::EClipboardBusy() : Exception(std::string(kBusyMessage.View())) {}

TClipboardGuard::TClipboardGuard(HWND owner, std::nothrow_t, std::chrono::milliseconds patience) {
  using Clock = std::chrono::steady_clock;
  const auto giveUp = Clock::now() + patience;
  // A short sleep between tries: the window freezes for the retry time at most.
  while (!(FOpened = OpenClipboard(owner) != FALSE)) {
    if (Clock::now() >= giveUp) return;
    Sleep(10);
  }
}

TClipboardGuard::TClipboardGuard(HWND owner, std::chrono::milliseconds patience)
    : TClipboardGuard(owner, std::nothrow, patience) {
  if (!FOpened) throw EClipboardBusy();
}

void SetClipboardText(HWND owner, const std::string& text) {
  const std::wstring wide = ToWide(text);
  UniqueGlobal unicode = GlobalCopy(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  const LCID polish = MAKELCID(MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT), SORT_DEFAULT);
  UniqueGlobal locale = GlobalCopy(&polish, sizeof polish);
  TClipboardGuard clipboard(owner);
  CheckOS(EmptyClipboard(), "EmptyClipboard");
  // The clipboard owns what it accepted.
  if (!SetClipboardData(CF_UNICODETEXT, unicode.get())) RaiseLastOSError("SetClipboardData");
  (void)unicode.release();
  // The system makes the narrow text (CF_TEXT) for programs that ask for it,
  // in the code page of this locale: Windows-1250, whatever the system's is.
  if (SetClipboardData(CF_LOCALE, locale.get())) (void)locale.release();
}

std::optional<std::wstring> ClipboardText(HWND owner) {
  TClipboardGuard clipboard(owner, std::nothrow);
  if (!clipboard.Opened()) return std::nullopt;
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) return std::wstring();
  const auto* chars = static_cast<const wchar_t*>(GlobalLock(data));
  if (!chars) return std::wstring();
  // Up to the first null, within the block whatever its writer put there.
  const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
  std::wstring text(chars, std::find(chars, chars + capacity, L'\0'));
  GlobalUnlock(data);
  return text;
}
