#pragma once
// The program's one window procedure. Every window the layer creates or
// subclasses routes its messages to a TWindowObject; an exception that leaves
// a handler stops here and goes to the application's report, since it must
// never unwind through the window manager's frames.

#include <windows.h>

class TWindowObject {
 public:
  virtual ~TWindowObject() = default;
  // The window is being created (WM_NCCREATE) or subclassed.
  virtual void AttachHandle(HWND window) noexcept = 0;
  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // WM_NCDESTROY has been handled: the window is gone.
  virtual void WindowDestroyed() noexcept = 0;
};

// The class of the layer's own windows; CreateWindowExW's lpParam is the TWindowObject*.
const wchar_t* VclWindowClassName();

// Routes an existing window (a standard control) through the window
// procedure; returns the procedure it had, for the default handling.
WNDPROC SubclassControl(HWND window, TWindowObject* object);

// The object a window belongs to, or null for a window of someone else.
TWindowObject* WindowObjectOf(HWND window) noexcept;
