#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <iterator>

#include "vcl/application.h"
#include "vcl/win_text.h"

void PumpMessages(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  // Timers (the caret, Wine's mouse tracking) tick on for ever; quiet means
  // nothing else is waiting.
  constexpr UINT kWork = QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE | QS_PAINT | QS_HOTKEY;
  const auto start = Clock::now();
  auto lastWork = start;
  while (Clock::now() - start < limit) {
    const bool work = HIWORD(GetQueueStatus(kWork)) != 0;
    Application->ProcessMessages();
    if (work) lastWork = Clock::now();
    else if (Clock::now() - lastWork >= quiet) return;
    else MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

std::string Cp1250(std::string_view utf8) {
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size)));
  return FromWide(wide);
}

std::string Utf8(std::string_view cp1250) {
  const std::wstring wide = ToWide(cp1250);
  const int size = static_cast<int>(wide.size());
  std::string utf8(wide.size() * 3, '\0');
  utf8.resize(static_cast<std::size_t>(
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr)));
  return utf8;
}

namespace {

TMessageBoxCatcher* TheCatcher = nullptr;

bool IsDialog(HWND window) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  return std::wstring_view(className) == L"#32770";
}

}  // namespace

TShownBox ReadMessageBox(HWND box) {
  TShownBox shown;
  shown.Caption = WindowText(box);
  if (HWND text = GetDlgItem(box, 0xFFFF)) shown.Text = WindowText(text);
  // The icon is the static control with SS_ICON; the stop icon is the shared IDI_HAND.
  const HICON stop = LoadIconW(nullptr, IDI_HAND);
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) continue;
    const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    shown.StopIcon = icon == stop;
  }
  return shown;
}

TMessageBoxCatcher::TMessageBoxCatcher() {
  TheCatcher = this;
  FHook = SetWindowsHookExW(WH_CBT, &Hook, nullptr, GetCurrentThreadId());
}

TMessageBoxCatcher::~TMessageBoxCatcher() {
  if (FHook) UnhookWindowsHookEx(FHook);
  TheCatcher = nullptr;
}

LRESULT CALLBACK TMessageBoxCatcher::Hook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && TheCatcher) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (IsDialog(window)) {
      TheCatcher->FBoxes.push_back(ReadMessageBox(window));
      // Pressed on a timer, which comes once the input already given has been
      // handled: a user lets go of the key or the mouse button before
      // closing the box. The box's own loop handles it, as a click on OK.
      SetTimer(window, 1, 0, [](HWND box, UINT, UINT_PTR timer, DWORD) {
        KillTimer(box, timer);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
      });
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

namespace {

BOOL CALLBACK DescribeDialog(HWND window, LPARAM data) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId() && IsWindowVisible(window) && IsDialog(window)) {
    const TShownBox box = ReadMessageBox(window);
    auto& text = *reinterpret_cast<std::string*>(data);
    if (!text.empty()) text += "; ";
    text.append("'").append(Utf8(box.Caption)).append("': '").append(Utf8(box.Text)).append("'");
  }
  return TRUE;
}

}  // namespace

std::string DescribeOpenDialogs() {
  std::string found;
  EnumWindows(DescribeDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

namespace {

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT Key(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

INPUT Mouse(POINT screen, DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute coordinates run from 0 to 65535 over the primary screen.
  input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
  input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  return input;
}

}  // namespace

void PressKey(WORD virtualKey, bool withShift) {
  std::vector<INPUT> inputs;
  if (withShift) inputs.push_back(Key(VK_SHIFT, false));
  inputs.push_back(Key(virtualKey, false));
  inputs.push_back(Key(virtualKey, true));
  if (withShift) inputs.push_back(Key(VK_SHIFT, true));
  Send(inputs);
}

void PressChord(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) inputs.push_back(Key(key, false));
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) inputs.push_back(Key(*it, true));
  Send(inputs);
}

void TypeText(std::string_view text) {
  for (const char c : text) {
    WORD key = 0;
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) key = static_cast<WORD>(std::toupper(c));
    else if (c == ',') key = VK_OEM_COMMA;
    else if (c == '-') key = VK_SUBTRACT;  // the keypad's: the same on every layout
    else ADD_FAILURE() << "no key for '" << c << "'";
    PressKey(key);
  }
  PumpMessages();
}

void DragFromTo(POINT from, POINT to, TDragButton button) {
  static constexpr DWORD kDown[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN};
  static constexpr DWORD kUp[] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP};
  Send({Mouse(from, MOUSEEVENTF_MOVE), Mouse(from, kDown[button])});
  PumpMessages();
  constexpr int kSteps = 4;
  for (int i = 1; i <= kSteps; ++i) {
    const POINT p{from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps};
    Send({Mouse(p, MOUSEEVENTF_MOVE)});
    PumpMessages();
  }
  Send({Mouse(to, kUp[button])});
  PumpMessages();
}

HWND ShownMenuWindow() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring_view(name) != L"#32768" || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

HMENU ShownMenu() {
  const HWND window = ShownMenuWindow();
  return window ? reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)) : nullptr;
}

void CALLBACK ChooseFirstMenuItem(HWND, UINT, UINT_PTR timer, DWORD) {
  if (!ShownMenuWindow()) return;
  KillTimer(nullptr, timer);
  PressKey(VK_DOWN);
  PressKey(VK_RETURN);
}

void ClickShownMenuItem(UINT id) {
  const HMENU menu = ShownMenu();
  for (int item = 0; menu && item < GetMenuItemCount(menu); ++item) {
    RECT r;
    if (GetMenuItemID(menu, item) != id || !GetMenuItemRect(nullptr, menu, item, &r)) continue;
    ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return;
  }
  ADD_FAILURE() << "no menu item " << id << " on screen";
}

TClipboardHolder::TClipboardHolder(std::chrono::milliseconds holdFor)
    : FOpened(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      FRelease(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      FThread([this, holdFor] {
        const bool opened = OpenClipboard(nullptr) != FALSE;
        SetEvent(FOpened.get());
        if (!opened) return;
        WaitForSingleObject(FRelease.get(), static_cast<DWORD>(holdFor.count()));
        CloseClipboard();
      }) {
  WaitForSingleObject(FOpened.get(), INFINITE);
}

TClipboardHolder::~TClipboardHolder() { Release(); }

void TClipboardHolder::Release() {
  SetEvent(FRelease.get());
  FThread.Join();
}

std::wstring ClipboardUnicode() {
  // Another program may hold the clipboard for a moment.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (!OpenClipboard(nullptr)) {
      Sleep(20);
      continue;
    }
    std::wstring text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
      if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
        text = chars;
        GlobalUnlock(data);
      }
    CloseClipboard();
    return text;
  }
  ADD_FAILURE() << "the clipboard stayed locked";
  return {};
}

std::string ClipboardUtf8() { return Utf8(FromWide(ClipboardUnicode())); }

void SetClipboardUnicode(const std::wstring& text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  ASSERT_NE(memory, nullptr);
  std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  CloseClipboard();
}

void ClickAt(POINT screen, bool rightButton) {
  Send({Mouse(screen, MOUSEEVENTF_MOVE),
        Mouse(screen, rightButton ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN),
        Mouse(screen, rightButton ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP)});
}
