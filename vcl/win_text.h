#pragma once
// Windows-1250 program text <-> UTF-16 at the Win32 edge. Every text the
// program holds is Windows-1250; the wide functions take UTF-16, so Polish
// letters show whatever the system's ANSI code page is.

#include <windows.h>

#include <string>
#include <string_view>

// "z\xB3ote" (Windows-1250) gives L"z\u0142ote".
std::wstring ToWide(std::string_view text);

// The reverse. A character that Windows-1250 cannot hold exactly becomes
// kUnmapped, never a look-alike: L"5\u00BD" (5 and a half) gives "5?", not
// "51". `exact`, when given, tells whether every character was held.
inline constexpr char kUnmapped = '?';
std::string FromWide(std::wstring_view text, bool* exact = nullptr);

// The text of a window (GetWindowTextW), as Windows-1250.
std::string WindowText(HWND window);
