#pragma once
// Windows-1250 program text <-> UTF-16 at the Win32 edge. Every text the
// program holds is Windows-1250; the wide functions take UTF-16, so Polish
// letters show whatever the system's ANSI code page is.

#include <windows.h>

#include <string>
#include <string_view>

// "z\xB3ote" (Windows-1250) gives L"z\u0142ote".
std::wstring ToWide(std::string_view text);

// The reverse; a character that Windows-1250 cannot hold becomes '?'.
std::string FromWide(std::wstring_view text);

// The text of a window (GetWindowTextW), as Windows-1250.
std::string WindowText(HWND window);
