#pragma once
// TForm: a top-level window laid out by its class's layout resource.

#include <windows.h>

#include <optional>
#include <string_view>

#include "vcl/handles.h"
#include "vcl/layout/form_class.h"
#include "vcl/win_control.h"

// A form has a caption and a sizing frame unless its layout says bsNone.
enum TFormBorderStyle { bsSizeable, bsNone };
enum TPosition { poDesigned, poScreenCenter, poDesktopCenter };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrCancel = IDCANCEL;

class TForm : public TWinControl {
 public:
  static constexpr std::string_view kClassName = "TForm";

  explicit TForm(TComponent* owner);
  ~TForm() override;

  int ClientWidth() const noexcept { return FClientWidth; }
  int ClientHeight() const noexcept { return FClientHeight; }
  void SetClientWidth(int value);
  void SetClientHeight(int value);
  RECT GetClientRect() const override { return {0, 0, FClientWidth, FClientHeight}; }

  void Show();
  void Hide();
  // A modal form ends its ShowModal with mrCancel; the main form ends the program.
  void Close();
  TModalResult ShowModal();
  TModalResult ModalResult() const noexcept { return FModalResult; }

  // The control that has, or will get, the focus within the form.
  void SetActiveControl(TWinControl* control);
  // A control of this form received the focus: fires the previous one's OnExit.
  void SetFocusedControl(TWinControl* control);
  // Moves the focus to the next (or previous) tab stop after current.
  void SelectNext(TWinControl* current, bool forward);
  // Tab, Esc on a modal form and the popup menu shortcuts of the focused
  // control; true when used.
  bool PreviewKey(const MSG& message);

  void ControlRemoved(TControl* control);
  // Registers or updates the tooltip of a control with ShowHint and a hint.
  void UpdateHint(TWinControl* control);

  TNotifyEvent OnCreate;

  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool SetProperty(const TPropertyValue& value) override;
  TEventBinding SetEvent(std::string_view event, const TEventHandler& handler) override;
  void ChangeScale(int m, int d) override;

 protected:
  // Reads the layout resource named after the class ("TFORM1"), builds and
  // binds the components, scales them to the screen, creates the window and
  // calls OnCreate. Derived forms call it from their constructor.
  void Load(const TFormClass& formClass);
  // The same from a given text; source names it in error messages.
  void LoadLayout(std::string_view text, std::string_view source, const TFormClass& formClass);

  void CreateParams(TCreateParams& params) const override;
  // Owned by the application's window, which carries the taskbar button.
  HWND ParentWindow() override;
  void HandleCreated() override;
  void VisibleChanged() override;
  void BoundsChanged() override;

 private:
  void DoCreate();
  void FocusFirstControl();
  void Centre();
  // The frame's width and height around the client area, for the styles.
  SIZE FrameExtra() const;

  int FClientWidth = 0;
  int FClientHeight = 0;
  TFormBorderStyle FBorderStyle = bsSizeable;
  bool FAlphaBlend = false;
  mutable std::optional<SIZE> FFrameExtra;  // until a style changes
  int FAlphaBlendValue = 255;
  TPosition FPosition = poDesigned;
  int FPixelsPerInch = 96;
  bool FShown = false;
  bool FModal = false;
  TModalResult FModalResult = mrNone;
  TWinControl* FActiveControl = nullptr;
  UniqueWindow FHintWindow;
};

// The screen's pixels per inch (96 unless the system says otherwise).
int ScreenPixelsPerInch();
