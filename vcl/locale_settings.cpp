#include "vcl/locale_settings.h"

#include <windows.h>

#include "vcl/win_text.h"

char DecimalSeparator() {
  wchar_t symbol[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) <= 1 || symbol[0] == L'\0') return '.';
  const std::string narrow = FromWide(std::wstring_view(symbol, 1));
  return narrow.empty() ? '.' : narrow[0];
}
