#include "vcl/window_proc.h"

#include "vcl/application.h"
#include "vcl/win_error.h"

namespace {

// The object lives in a window property rather than GWLP_USERDATA: the
// standard controls that the layer subclasses (EDIT, BUTTON) are windows of
// classes it does not own, whose user data belongs to whoever created them.
// A property is the layer's own whatever the class, and one lookup serves all.
constexpr const wchar_t* kObjectProperty = L"Numvox.WindowObject";

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    if (auto* object = static_cast<TWindowObject*>(create->lpCreateParams)) {
      SetPropW(window, kObjectProperty, object);
      object->AttachHandle(window);
    }
  }
  TWindowObject* object = WindowObjectOf(window);
  if (!object) return DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  try {
    result = object->WndProc(message, wParam, lParam);
  } catch (...) {
    Application->HandleException();
  }
  if (message == WM_NCDESTROY) {
    RemovePropW(window, kObjectProperty);
    object->WindowDestroyed();
  }
  return result;
}

}  // namespace

const wchar_t* VclWindowClassName() {
  static const wchar_t* const kName = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"NumvoxWindow";
    CheckOS(RegisterClassExW(&windowClass), "RegisterClassExW");
    return windowClass.lpszClassName;
  }();
  return kName;
}

WNDPROC SubclassControl(HWND window, TWindowObject* object) {
  CheckOS(SetPropW(window, kObjectProperty, object), "SetPropW");
  object->AttachHandle(window);
  return reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure)));
}

TWindowObject* WindowObjectOf(HWND window) noexcept {
  return window ? static_cast<TWindowObject*>(GetPropW(window, kObjectProperty)) : nullptr;
}
