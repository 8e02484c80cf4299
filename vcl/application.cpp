#include "vcl/application.h"

#include <commctrl.h>

#include "vcl/form.h"
#include "vcl/win_error.h"
#include "vcl/win_text.h"

namespace {
TApplication TheApplication;
}

TApplication* Application = &TheApplication;

std::string WithFullStop(std::string text) {
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
  return text;
}

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() { DestroyWindows(); }

void TApplication::DestroyWindows() noexcept {
  DestroyComponents();
  if (FHandle) DestroyWindow(FHandle);  // WM_NCDESTROY forgets the handle
}

void TApplication::Initialize() {
  // The layer scales the forms itself, so it wants the real screen density.
  SetProcessDPIAware();
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  Handle();
}

HICON TApplication::Icon() {
  if (!FIcon) FIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
  return FIcon;
}

HWND TApplication::Handle() {
  if (!FHandle) {
    // Visible but of no size: it exists for its taskbar button.
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
    CheckOS(CreateWindowExW(0, VclWindowClassName(), ToWide(FTitle).c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0,
                            nullptr, nullptr, GetModuleHandleW(nullptr), static_cast<TWindowObject*>(this)),
            "CreateWindowExW(application)");
    if (HICON icon = Icon()) {
      SendMessageW(FHandle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
      SendMessageW(FHandle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
    ShowWindow(FHandle, SW_SHOWNOACTIVATE);
  }
  return FHandle;
}

void TApplication::SetTitle(std::string title) {
  FTitle = std::move(title);
  if (FHandle) SetWindowTextW(FHandle, ToWide(FTitle).c_str());
}

void TApplication::Run() {
  if (FMainForm) FMainForm->Show();
  while (!FTerminated) HandleMessage();
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::ProcessMessage(MSG& message) noexcept {
  if (message.message == WM_QUIT) {
    FTerminated = true;
    return;
  }
  // The key preview runs handlers (menu shortcuts) outside any window
  // procedure; what escapes them is reported here, as the window procedure
  // reports its own, and the loop goes on.
  try {
    TForm* form = nullptr;
    if (auto* control = dynamic_cast<TControl*>(WindowObjectOf(message.hwnd))) form = control->ParentForm();
    if (form && form->PreviewKey(message)) return;
  } catch (...) {
    HandleException();
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void TApplication::HandleMessage() {
  MSG message;
  const BOOL got = GetMessageW(&message, nullptr, 0, 0);
  if (got == 0) {
    FTerminated = true;
    return;
  }
  if (got > 0) ProcessMessage(message);
}

void TApplication::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ProcessMessage(message);
}

// The forms are owned by the application's window. Windows hides owned
// windows with their minimised owner by itself, Wine does not: hidden and
// shown here, as one.
void TApplication::Minimize() {
  ShowOwnedPopups(Handle(), FALSE);
  ShowWindow(Handle(), SW_MINIMIZE);
}

void TApplication::Restore() {
  ShowWindow(Handle(), SW_RESTORE);
  ShowOwnedPopups(Handle(), TRUE);
  if (FMainForm && FMainForm->HandleAllocated()) SetActiveWindow(FMainForm->Handle());
}

namespace {

// Posted by a message box when it closes; see TApplication::MessageBox.
constexpr UINT kReleaseStaleCapture = WM_APP + 1;

bool AnyMouseButtonDown() {
  return GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 || GetKeyState(VK_MBUTTON) < 0;
}

}  // namespace

int TApplication::MessageBox(const std::string& text, const std::string& caption, UINT flags) {
  // A box that comes up inside a press (on the check box, which moved the
  // focus out of a field that needs a box) must not leave the pressed control
  // holding the mouse: every later click would go to it, wherever it
  // pointed. The capture goes before the box, as with the system's own
  // dialogs, and once more after the press's handler: a button takes the
  // capture only once it has the focus, by when the box took its release.
  if (GetCapture()) ReleaseCapture();
  HWND owner = GetActiveWindow();
  if (!owner) owner = FHandle;
  // The wide function with converted text, so the Polish letters show
  // whatever the system's ANSI code page is.
  const int pressed = ::MessageBoxW(owner, ToWide(text).c_str(), ToWide(caption).c_str(), flags);
  PostMessageW(Handle(), kReleaseStaleCapture, 0, 0);
  return pressed;
}

void TApplication::ShowException(const Exception& e) {
  MessageBox(WithFullStop(e.Message()), FTitle, MB_OK | MB_ICONERROR);
}

void TApplication::HandleException() noexcept {
  try {
    try {
      throw;
    } catch (const Exception& e) {
      ShowException(e);
    } catch (const std::exception& e) {
      ShowException(Exception(e.what()));
    } catch (...) {
      ShowException(Exception(""));
    }
  } catch (...) {
    // Nothing is left to report with.
  }
}

LRESULT TApplication::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kReleaseStaleCapture:
      // With a button still held the capture is a press going on.
      if (GetCapture() && !AnyMouseButtonDown()) ReleaseCapture();
      return 0;
    case WM_CLOSE:
      if (FMainForm) FMainForm->Close();
      return 0;
    case WM_SYSCOMMAND:
      // From the taskbar button's menu, or a click on it.
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        Minimize();
        return 0;
      }
      if ((wParam & 0xFFF0) == SC_RESTORE) {
        Restore();
        return 0;
      }
      break;
    case WM_SETFOCUS:
      // Restored from the taskbar: the main form takes the focus on.
      if (FMainForm && FMainForm->HandleAllocated() && IsWindowVisible(FMainForm->Handle()) &&
          IsWindowEnabled(FMainForm->Handle())) {
        SetActiveWindow(FMainForm->Handle());
        return 0;
      }
      break;
  }
  return DefWindowProcW(FHandle, message, wParam, lParam);
}
