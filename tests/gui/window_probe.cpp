// Reads a running program's window from outside its process, as a screen
// reader would: window_probe "<window title>" prints the shown window's
// rectangle, the text of each edit field inside it (WM_GETTEXT), whether each
// check box is ticked, and a message box's text, in UTF-8, with a line break
// or a backslash in a text written as \r, \n or \\:
//   RECT 370 396 910 627
//   EDIT 0 1234567890,12
//   EDIT 1 jeden miliard ...      (the read-only field: 1)
//   CHECK 1                       (ticked)
//   TEXT Nieprawidlowa liczba     (a message box's text)

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  std::string utf8(text.size() * 3 + 1, '\0');
  utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                           utf8.data(), static_cast<int>(utf8.size()), nullptr,
                                                           nullptr)));
  return utf8;
}

std::wstring Wide(const char* utf8) {
  std::wstring wide(std::strlen(utf8) + 1, L'\0');
  wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(),
                                                           static_cast<int>(wide.size()))) - 1);
  return wide;
}

// Line breaks written out, so that each text stays on its line of the output.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\r') escaped += "\\r";
    else if (c == '\n') escaped += "\\n";
    else if (c == '\\') escaped += "\\\\";
    else escaped += c;
  }
  return escaped;
}

std::wstring Text(HWND window) {
  wchar_t text[4096] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &copied);
  return text;
}

BOOL CALLBACK PrintControl(HWND child, LPARAM) {
  wchar_t name[16] = {};
  GetClassNameW(child, name, 16);
  const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
  if (_wcsicmp(name, L"Edit") == 0) {
    std::printf("EDIT %d %s\n", (style & ES_READONLY) ? 1 : 0, Escaped(Utf8(Text(child))).c_str());
  } else if (_wcsicmp(name, L"Button") == 0 && ((style & BS_TYPEMASK) == BS_AUTOCHECKBOX ||
                                                 (style & BS_TYPEMASK) == BS_CHECKBOX)) {
    DWORD_PTR state = 0;
    SendMessageTimeoutW(child, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state);
    std::printf("CHECK %d\n", state == BST_CHECKED ? 1 : 0);
  } else if (_wcsicmp(name, L"Static") == 0 && GetDlgCtrlID(child) == 0xFFFF) {
    std::printf("TEXT %s\n", Escaped(Utf8(Text(child))).c_str());
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_probe \"<window title>\"\n");
    return 2;
  }
  // Only a window on screen: a form exists hidden, where its layout puts it,
  // before its first showing centres it.
  const HWND window = FindWindowW(nullptr, Wide(argv[1]).c_str());
  if (!window || !IsWindowVisible(window)) {
    std::fprintf(stderr, "no window titled %s on screen\n", argv[1]);
    return 1;
  }
  RECT r;
  GetWindowRect(window, &r);
  std::printf("RECT %ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
  EnumChildWindows(window, PrintControl, 0);
  return 0;
}
