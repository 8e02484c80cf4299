#pragma once
// Helpers for tests that drive the real windows under Wine.

#include <windows.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "test_thread.h"

// Dispatches the thread's messages (through the application, as Run would)
// until none has arrived for `quiet`, or `limit` has passed.
void PumpMessages(std::chrono::milliseconds quiet = std::chrono::milliseconds(150),
                  std::chrono::milliseconds limit = std::chrono::seconds(5));

// UTF-8 (readable in test sources) to the program's Windows-1250, and back.
std::string Cp1250(std::string_view utf8);
std::string Utf8(std::string_view cp1250);

struct TShownBox {
  std::string Caption;  // Windows-1250
  std::string Text;
  bool StopIcon = false;
};

// While it lives, every message box this thread opens is recorded and closed
// with its default button (a WH_CBT hook sees it activate), once the input
// given before it has been handled.
class TMessageBoxCatcher {
 public:
  TMessageBoxCatcher();
  ~TMessageBoxCatcher();
  TMessageBoxCatcher(const TMessageBoxCatcher&) = delete;
  TMessageBoxCatcher& operator=(const TMessageBoxCatcher&) = delete;
  const std::vector<TShownBox>& Boxes() const noexcept { return FBoxes; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
  HHOOK FHook;
  std::vector<TShownBox> FBoxes;
};

// The caption, text and icon of a message box window.
TShownBox ReadMessageBox(HWND box);

// "'Blad': 'Nieprawidlowa liczba'; ..." for the dialogs of this process still open.
std::string DescribeOpenDialogs();

// Real input through the system (SendInput), as a user would give it; the
// messages it causes are pumped.
void PressKey(WORD virtualKey, bool withShift = false);
// Keys pressed in order and released in reverse: {VK_CONTROL, 'C'}.
void PressChord(std::initializer_list<WORD> keys);
// Types digits, lower-case letters, ',' and '-' key by key.
void TypeText(std::string_view text);
void ClickAt(POINT screen, bool rightButton = false);
enum TDragButton { dbLeft, dbRight, dbMiddle };
void DragFromTo(POINT from, POINT to, TDragButton button);

// The context menu being shown by this thread (a window of class "#32768"),
// and its menu; null when none is.
HWND ShownMenuWindow();
HMENU ShownMenu();
// A timer procedure that chooses the first item of the menu being shown, by
// keyboard: SetTimer(nullptr, 0, 50, ChooseFirstMenuItem) before opening it.
void CALLBACK ChooseFirstMenuItem(HWND, UINT, UINT_PTR timer, DWORD);
// Clicks the item with this command id in the menu being shown.
void ClickShownMenuItem(UINT id);

// The clipboard's Unicode text (empty when there is none), and setting it.
std::wstring ClipboardUnicode();
// The same text as UTF-8, to compare with the test's literals.
std::string ClipboardUtf8();
void SetClipboardUnicode(const std::wstring& text);

// Another thread with the clipboard open, as a clipboard manager has it,
// until Release() or until `holdFor` has passed.
class TClipboardHolder {
 public:
  explicit TClipboardHolder(std::chrono::milliseconds holdFor = std::chrono::seconds(60));
  ~TClipboardHolder();
  TClipboardHolder(const TClipboardHolder&) = delete;
  TClipboardHolder& operator=(const TClipboardHolder&) = delete;
  void Release();

 private:
  UniqueKernelHandle FOpened;
  UniqueKernelHandle FRelease;
  TTestThread FThread;  // last: its thread uses the events
};
