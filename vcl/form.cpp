#include "vcl/form.h"

#include <commctrl.h>

#include <algorithm>
#include <cctype>

#include "base/cp1250.h"
#include "vcl/application.h"
#include "vcl/layout/form_binder.h"
#include "vcl/layout/property_value.h"
#include "vcl/menus.h"
#include "vcl/win_error.h"
#include "vcl/win_text.h"

int ScreenPixelsPerInch() {
  TWindowDcGuard screen(nullptr);
  const int dpi = screen.Dc() ? GetDeviceCaps(screen.Dc(), LOGPIXELSY) : 0;
  return dpi > 0 ? dpi : 96;
}

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  SetVisible(false);
  SetColor(clBtnFace);
  SetParentFont(false);
}

TForm::~TForm() {
  // The controls go first, while the form is still whole.
  FActiveControl = nullptr;
  FHintWindow.reset();
  DestroyComponents();
  if (Application && Application->MainForm() == this) Application->MainFormDestroyed();
  DestroyHandle();
}

void TForm::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.Style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  params.Style |= FBorderStyle == bsNone ? WS_POPUP : WS_OVERLAPPEDWINDOW;
  if (FAlphaBlend) params.ExStyle |= WS_EX_LAYERED;
}

HWND TForm::ParentWindow() { return Application->Handle(); }

void TForm::HandleCreated() {
  TWinControl::HandleCreated();
  if (FAlphaBlend)
    CheckOS(SetLayeredWindowAttributes(Handle(), 0, static_cast<BYTE>(FAlphaBlendValue), LWA_ALPHA),
            "SetLayeredWindowAttributes");
  if (HICON icon = Application->Icon()) {
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  }
}

SIZE TForm::FrameExtra() const {
  if (!FFrameExtra) {
    TCreateParams params{};
    CreateParams(params);
    RECT r{0, 0, 0, 0};
    AdjustWindowRectEx(&r, params.Style, FALSE, params.ExStyle);
    FFrameExtra = SIZE{r.right - r.left, r.bottom - r.top};
  }
  return *FFrameExtra;
}

void TForm::SetClientWidth(int value) { SetWidth(value + FrameExtra().cx); }

void TForm::SetClientHeight(int value) { SetHeight(value + FrameExtra().cy); }

void TForm::BoundsChanged() {
  const SIZE extra = FrameExtra();
  FClientWidth = std::max(0, FWidth - static_cast<int>(extra.cx));
  FClientHeight = std::max(0, FHeight - static_cast<int>(extra.cy));
  TWinControl::BoundsChanged();
}

void TForm::ChangeScale(int m, int d) {
  // The window keeps its place; its client area, fonts and controls scale.
  const int clientWidth = MulDiv(FClientWidth, m, d);
  const int clientHeight = MulDiv(FClientHeight, m, d);
  if (!ParentFont()) Font().SetHeight(MulDiv(Font().Height(), m, d));
  for (TControl* control : Controls()) control->ChangeScale(m, d);
  SetClientWidth(clientWidth);
  SetClientHeight(clientHeight);
  AlignControls();
}

void TForm::Centre() {
  const bool desktop = FPosition == poDesktopCenter;
  const int areaWidth = GetSystemMetrics(desktop ? SM_CXVIRTUALSCREEN : SM_CXSCREEN);
  const int areaHeight = GetSystemMetrics(desktop ? SM_CYVIRTUALSCREEN : SM_CYSCREEN);
  SetBounds(std::max(0, (areaWidth - FWidth) / 2), std::max(0, (areaHeight - FHeight) / 2), FWidth, FHeight);
}

void TForm::Show() {
  Handle();
  if (FPosition == poScreenCenter || (FPosition == poDesktopCenter && !FShown)) Centre();
  FShown = true;
  SetVisible(true);
}

void TForm::Hide() { SetVisible(false); }

void TForm::VisibleChanged() {
  if (!HandleAllocated()) return;
  ShowWindow(Handle(), Visible() ? SW_SHOWNORMAL : SW_HIDE);
}

void TForm::Close() {
  if (FModal) {
    FModalResult = mrCancel;
    return;
  }
  Hide();
  if (Application->MainForm() == this) Application->Terminate();
}

namespace {

struct TDisabledWindows {
  HWND Self;
  std::vector<HWND> Windows;
};

BOOL CALLBACK DisableWindow(HWND window, LPARAM data) {
  auto* disabled = reinterpret_cast<TDisabledWindows*>(data);
  if (window != disabled->Self && IsWindowVisible(window) && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    disabled->Windows.push_back(window);
  }
  return TRUE;
}

}  // namespace

TModalResult TForm::ShowModal() {
  // The other windows of the program take no input meanwhile.
  TDisabledWindows disabled{Handle(), {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableWindow, reinterpret_cast<LPARAM>(&disabled));
  FModal = true;
  FModalResult = mrNone;
  {
    // However the loop ends, the others are enabled again before this form
    // hides, so that the activation goes back to them.
    struct TModalEnd {
      TForm& Form;
      const std::vector<HWND>& Disabled;
      ~TModalEnd() {
        Form.FModal = false;
        for (HWND window : Disabled) EnableWindow(window, TRUE);
        Form.Hide();
      }
    } end{*this, disabled.Windows};
    Show();
    while (FModalResult == mrNone) {
      Application->HandleMessage();
      if (Application->Terminated()) FModalResult = mrCancel;
    }
  }
  return FModalResult;
}

void TForm::SetActiveControl(TWinControl* control) {
  FActiveControl = control;
  if (control && HandleAllocated() && GetActiveWindow() == Handle()) control->SetFocus();
}

void TForm::SetFocusedControl(TWinControl* control) {
  if (control == this || control == FActiveControl) return;
  TWinControl* previous = FActiveControl;
  FActiveControl = control;
  if (previous) previous->DoExit();
  // OnExit may have sent the focus elsewhere (back to the field it checked).
  if (control && FActiveControl == control) control->DoEnter();
}

void TForm::ControlRemoved(TControl* control) {
  if (FActiveControl == control) FActiveControl = nullptr;
}

void TForm::FocusFirstControl() {
  std::vector<TWinControl*> order;
  GetTabOrderList(order);
  for (TWinControl* control : order)
    if (control->TabStop() && control->CanFocus()) {
      control->SetFocus();
      return;
    }
}

void TForm::SelectNext(TWinControl* current, bool forward) {
  std::vector<TWinControl*> order;
  GetTabOrderList(order);
  std::erase_if(order, [](TWinControl* c) { return !c->TabStop() || !c->CanFocus(); });
  if (order.empty()) return;
  if (!forward) std::reverse(order.begin(), order.end());
  auto it = std::find(order.begin(), order.end(), current);
  TWinControl* next = (it == order.end() || std::next(it) == order.end()) ? order.front() : *std::next(it);
  next->SetFocus();
}

bool TForm::PreviewKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  const TShiftState shift = KeyboardShiftState();
  // Esc dismisses a modal form, as it dismisses a dialog box.
  if (FModal && message.wParam == VK_ESCAPE && shift == TShiftState{}) {
    Close();
    return true;
  }
  if (message.wParam == VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
    SelectNext(FActiveControl, !shift.Contains(ssShift));
    return true;
  }
  // The popup menu's shortcuts work while its control has the focus.
  auto* focused = dynamic_cast<TControl*>(WindowObjectOf(message.hwnd));
  if (focused && focused->PopupMenu()) {
    const TShortCut shortCut = ShortCutOf(static_cast<WORD>(message.wParam), shift);
    if (TMenuItem* item = focused->PopupMenu()->FindShortCut(shortCut)) {
      item->Click();
      return true;
    }
  }
  return false;
}

void TForm::UpdateHint(TWinControl* control) {
  if (!control->HandleAllocated() || !HandleAllocated()) return;
  const bool wanted = control->ShowHint() && !control->Hint().empty();
  if (!wanted && !FHintWindow) return;
  if (!FHintWindow) {
    static const bool initialised = [] {
      INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
      return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)initialised;
    FHintWindow.reset(CheckOS(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                                              GetModuleHandleW(nullptr), nullptr),
                              "CreateWindowExW(tooltip)"));
    // A width limit makes the tooltip honour the line feeds in a hint.
    SendMessageW(FHintWindow.get(), TTM_SETMAXTIPWIDTH, 0, 600);
  }
  std::wstring text = ToWide(control->Hint());
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = Handle();
  tool.uId = reinterpret_cast<UINT_PTR>(control->Handle());
  SendMessageW(FHintWindow.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (!wanted) return;
  tool.lpszText = text.data();
  // The message sets no error code to report.
  static constexpr cp1250::TLiteral<64> kRefused(u8"TTM_ADDTOOLW: podpowiedź nie została dodana");
  if (!SendMessageW(FHintWindow.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)))
    throw Exception(std::string(kRefused.View()));
}

void TForm::DoCreate() {
  if (!OnCreate) return;
  try {
    OnCreate(this);
  } catch (...) {
    // Reported, and the form is shown with what was done before the failure.
    Application->HandleException();
  }
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
        // Not DefWindowProc, which would give the focus to the form itself.
        if (FActiveControl && FActiveControl->CanFocus()) FActiveControl->SetFocus();
        else FocusFirstControl();
        return 0;
      }
      break;
    case WM_SETFOCUS:
      if (FActiveControl && FActiveControl->CanFocus()) {
        FActiveControl->SetFocus();
        return 0;
      }
      break;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_MOVE:
      if (!IsIconic(Handle())) {
        RECT r;
        GetWindowRect(Handle(), &r);
        FLeft = r.left;
        FTop = r.top;
      }
      break;
  }
  return TWinControl::WndProc(message, wParam, lParam);
}

bool TForm::SetProperty(const TPropertyValue& value) {
  const std::string& name = value.Name();
  if (name == "Caption") SetText(value.Text());
  else if (name == "ClientWidth") SetClientWidth(value.Integer());
  else if (name == "ClientHeight") SetClientHeight(value.Integer());
  else if (name == "BorderStyle") {
    FBorderStyle = value.Enum<TFormBorderStyle>({{"bsNone", bsNone}});
    FFrameExtra.reset();
  } else if (name == "BorderIcons") {
    // A borderless window shows no border icons; the layout keeps the one it names.
    for (const std::string& item : value.Set())
      if (item != "biMinimize") value.BadValue(item);
  } else if (name == "AlphaBlend") {
    FAlphaBlend = value.Boolean();
    FFrameExtra.reset();
  }
  else if (name == "AlphaBlendValue") {
    const int alpha = value.Integer();
    if (alpha < 0 || alpha > 255) value.BadValue(std::to_string(alpha));
    FAlphaBlendValue = alpha;
  } else if (name == "Position")
    FPosition = value.Enum<TPosition>(
        {{"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter}, {"poDesktopCenter", poDesktopCenter}});
  else if (name == "PixelsPerInch") {
    const int dpi = value.Integer();
    if (dpi <= 0) value.BadValue(std::to_string(dpi));
    FPixelsPerInch = dpi;
  } else if (name == "TextHeight" || name == "OldCreateOrder") {
    // Designer metrics and an ordering choice that this layer fixes (OnCreate after construction).
    if (name == "TextHeight") (void)value.Integer();
    else (void)value.Boolean();
  } else return TWinControl::SetProperty(value);
  return true;
}

TComponent::TEventBinding TForm::SetEvent(std::string_view event, const TEventHandler& handler) {
  if (event == "OnCreate") return Bind(OnCreate, handler);
  return TWinControl::SetEvent(event, handler);
}

void TForm::Load(const TFormClass& formClass) {
  std::string name(formClass.ClassName);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, ToWide(name).c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  if (!resource) RaiseLastOSError("FindResourceW(" + name + ")");
  HGLOBAL loaded = CheckOS(LoadResource(module, resource), "LoadResource");
  const auto* bytes = static_cast<const char*>(CheckOS(LockResource(loaded), "LockResource"));
  LoadLayout(std::string_view(bytes, SizeofResource(module, resource)), name, formClass);
}

void TForm::LoadLayout(std::string_view text, std::string_view source, const TFormClass& formClass) {
  BindLayout(*this, ReadLayout(text, source), source, formClass);
  const int dpi = ScreenPixelsPerInch();
  if (dpi != FPixelsPerInch) ChangeScale(dpi, FPixelsPerInch);
  AlignControls();
  Handle();
  DoCreate();
}
