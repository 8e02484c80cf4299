#pragma once
// TForm: a top-level window laid out by its class's layout resource.

#include <windows.h>

#include <string_view>

#include "vcl/form_class.h"
#include "vcl/handles.h"
#include "vcl/win_control.h"

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = IDOK;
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

  TFormBorderStyle BorderStyle() const noexcept { return FBorderStyle; }
  bool AlphaBlend() const noexcept { return FAlphaBlend; }
  int AlphaBlendValue() const noexcept { return FAlphaBlendValue; }
  TPosition Position() const noexcept { return FPosition; }
  int PixelsPerInch() const noexcept { return FPixelsPerInch; }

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
  // Tab and the popup menu shortcuts of the focused control; true when used.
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

  void CreateParams(TCreateParams& params) override;
  void HandleCreated() override;
  void VisibleChanged() override;
  void BoundsChanged() override;

 private:
  void DoCreate();
  void FocusFirstControl();
  void Centre();

  int FClientWidth = 0;
  int FClientHeight = 0;
  TFormBorderStyle FBorderStyle = bsSizeable;
  bool FAlphaBlend = false;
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
