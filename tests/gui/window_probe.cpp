// Reads a running program's window from outside its process, as a screen
// reader would: window_probe "<window title>" prints the shown window's rectangle
// and the text of each edit field inside it (WM_GETTEXT), in UTF-8:
//   RECT 370 396 910 627
//   EDIT 0 1234567890,12
//   EDIT 1 jeden miliard ...      (the read-only field: 1)

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

BOOL CALLBACK CollectEdit(HWND child, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(child, name, 16);
  if (_wcsicmp(name, L"Edit") == 0) reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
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
  std::vector<HWND> edits;
  EnumChildWindows(window, CollectEdit, reinterpret_cast<LPARAM>(&edits));
  for (HWND edit : edits) {
    wchar_t text[4096] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(edit, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &copied);
    const bool readOnly = (GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY) != 0;
    std::printf("EDIT %d %s\n", readOnly ? 1 : 0, Utf8(text).c_str());
  }
  return 0;
}
