#include "vcl/win_text.h"

#include <windows.h>

namespace {
constexpr UINT kProgramCodePage = 1250;
}

std::wstring ToWide(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // Every byte of Windows-1250 maps to exactly one UTF-16 unit.
  std::wstring wide(text.size(), L'\0');
  const int written = MultiByteToWideChar(kProgramCodePage, 0, text.data(), size, wide.data(), size);
  wide.resize(static_cast<std::size_t>(written > 0 ? written : 0));
  return wide;
}

std::string FromWide(std::wstring_view text, bool* exact) {
  if (exact) *exact = true;
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // No best fit: it would read "5\u00BD" as "51" and full-width digits as
  // digits. What has no exact equivalent becomes the default character.
  constexpr DWORD kFlags = WC_NO_BEST_FIT_CHARS;
  const char kDefault[] = {kUnmapped, '\0'};
  BOOL usedDefault = FALSE;
  const int needed = WideCharToMultiByte(kProgramCodePage, kFlags, text.data(), size, nullptr, 0, kDefault, nullptr);
  if (needed <= 0) return {};
  std::string narrow(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(kProgramCodePage, kFlags, text.data(), size, narrow.data(), needed, kDefault, &usedDefault);
  if (exact) *exact = !usedDefault;
  return narrow;
}

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, wide.data(), length + 1);
  wide.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return FromWide(wide);
}
