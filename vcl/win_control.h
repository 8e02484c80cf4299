#pragma once
// TWinControl: a control that is a real window. It owns its HWND (attached
// at creation, forgotten at WM_NCDESTROY), paints and routes the mouse for
// the drawn controls on it, and tells its form when it receives the focus.

#include <windows.h>

#include <vector>

#include "vcl/control.h"
#include "vcl/window_proc.h"

class TWinControl : public TControl, public TWindowObject {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  bool IsWindowed() const noexcept override { return true; }
  // The window, created (with its parents and children) on first use.
  HWND Handle();
  bool HandleAllocated() const noexcept { return FHandle != nullptr; }
  void DestroyHandle() noexcept;

  const std::vector<TControl*>& Controls() const noexcept { return FControls; }

  int TabOrder() const noexcept { return FTabOrder; }
  void SetTabOrder(int order) { FTabOrder = order; }
  bool TabStop() const noexcept { return FTabStop; }
  void SetTabStop(bool value);
  // Visible, and so are all its parents.
  bool CanFocus() const;
  virtual void SetFocus();

  // The window text while the window exists.
  std::string Text() const override;
  void SetHint(std::string hint) override;

  // Places the aligned children within the client rectangle.
  void AlignControls();
  void ChangeScale(int m, int d) override;

  POINT ClientToScreen(POINT p) const override;
  POINT ScreenToClient(POINT p) const override;

  // The topmost visible drawn control at p (client coordinates), or null.
  TControl* ControlAtPos(POINT p) const;
  // The windowed controls inside this one, in tab order, depth first.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;

  // This control's reply to its parent's WM_CTLCOLOR*: null for the default.
  virtual HBRUSH CtlColor(HDC dc);
  // The reply of a control drawn in its own Color and Font colour.
  HBRUSH OwnColours(HDC dc);

  TNotifyEvent OnExit;
  virtual void DoEnter();
  virtual void DoExit();

  void AttachHandle(HWND window) noexcept override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void WindowDestroyed() noexcept override;

  bool SetProperty(const TPropertyValue& value) override;
  TEventBinding SetEvent(std::string_view event, const TEventHandler& handler) override;

 protected:
  struct TCreateParams {
    const wchar_t* WindowClass;  // the layer's own class unless a standard control
    DWORD Style;
    DWORD ExStyle;
  };
  // The window's class and styles, from the control's properties alone.
  virtual void CreateParams(TCreateParams& params) const;
  // The window the new window is a child of, or is owned by.
  virtual HWND ParentWindow();
  virtual void CreateHandle();
  // After the window (and its children) exist.
  virtual void HandleCreated();
  LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);
  // The background of a window of the layer's own class.
  virtual void PaintWindow(HDC dc);

  void BoundsChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  void TextChanged() override;
  void VisibleChanged() override;

  bool IsStandardControl() const noexcept { return FDefWindowProc != nullptr; }
  // The window if it exists, without creating it.
  HWND ExistingHandle() const noexcept { return FHandle; }

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void PaintHandler();
  void MouseHandler(UINT message, WPARAM wParam, LPARAM lParam);
  void UpdateMouseControl(POINT p);
  bool SetCursorHandler();

  HWND FHandle = nullptr;
  WNDPROC FDefWindowProc = nullptr;
  std::vector<TControl*> FControls;  // stacking order, bottom first
  int FTabOrder = 0;
  bool FTabStop = false;
  TControl* FCaptureControl = nullptr;  // receives the mouse while the left button is held
  bool FClicked = false;
  TControl* FMouseControl = nullptr;    // under the pointer, for enter/leave
  bool FTrackingLeave = false;
};
