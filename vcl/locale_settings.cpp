#include "vcl/locale_settings.h"

#include <windows.h>

#include "vcl/win_text.h"

char DecimalSeparator() {
  wchar_t symbol[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) <= 1 || symbol[0] == L'\0') return '.';
  // A symbol without an exact Windows-1250 equivalent would become kUnmapped,
  // which would then read as a separator where the user typed a look-alike.
  bool exact = false;
  const std::string narrow = FromWide(std::wstring_view(symbol, 1), &exact);
  return narrow.size() == 1 && exact ? narrow[0] : '.';
}
