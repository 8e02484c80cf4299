#pragma once
// TApplication: start-up, the event loop, message boxes and the default
// exception report. Its hidden window carries the taskbar button, titled
// with Title; the forms are owned by it.

#include <windows.h>

#include <string>

#include "base/exceptions.h"
#include "vcl/component.h"
#include "vcl/window_proc.h"

class TForm;

class TApplication : public TComponent, public TWindowObject {
 public:
  TApplication();
  ~TApplication() override;

  // Prepares the application before any window exists.
  void Initialize();
  // Deletes the forms and destroys the application's window. The entry point
  // calls it before it returns, while everything the windows use still exists;
  // the application object itself is a static and outlives them.
  void DestroyWindows() noexcept;

  void SetTitle(std::string title);

  // Constructs a T owned by the application into reference (left null when
  // the construction fails); the first form created is the main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = nullptr;
    T* form = new T(this);
    reference = form;
    if (!FMainForm) FMainForm = form;
  }

  TForm* MainForm() const noexcept { return FMainForm; }
  void MainFormDestroyed() noexcept { FMainForm = nullptr; }

  // Shows the main form and dispatches messages until it closes.
  void Run();
  // Ends Run (posts WM_QUIT).
  void Terminate();
  bool Terminated() const noexcept { return FTerminated; }
  // Waits for one message and dispatches it.
  void HandleMessage();
  // Dispatches the messages waiting now, without waiting.
  void ProcessMessages();

  // Hides the forms behind the taskbar button; Restore shows them again.
  void Minimize();
  void Restore();

  // MessageBox with the active window as owner; returns the button pressed.
  // No control holds the mouse capture meanwhile, nor, with no mouse button
  // down, once the handler that showed the box has returned.
  int MessageBox(const std::string& text, const std::string& caption, UINT flags);
  // The report: the message (with a full stop when it ends in a character
  // after '.') in a stop-icon box captioned with the title.
  void ShowException(const Exception& e);
  // Reports the exception being handled. For catch blocks.
  void HandleException() noexcept;

  HWND Handle();
  HICON Icon();

  void AttachHandle(HWND window) noexcept override { FHandle = window; }
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void WindowDestroyed() noexcept override { FHandle = nullptr; }

 private:
  void ProcessMessage(MSG& message) noexcept;

  std::string FTitle;
  TForm* FMainForm = nullptr;
  HWND FHandle = nullptr;
  HICON FIcon = nullptr;
  bool FTerminated = false;
};

extern TApplication* Application;

// "text" with a full stop appended when its last character sorts after '.':
// "Failed" -> "Failed.", "Done." and "Why?" stay, "" stays empty.
std::string WithFullStop(std::string text);
