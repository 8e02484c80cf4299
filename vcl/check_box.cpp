#include "vcl/check_box.h"

#include "vcl/layout/property_value.h"

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 97, 17);
  SetTabStop(true);
  SetParentColor(true);
}

void TCheckBox::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.WindowClass = L"BUTTON";
  params.Style = WS_CHILD | WS_CLIPSIBLINGS | BS_AUTOCHECKBOX;
  if (TabStop()) params.Style |= WS_TABSTOP;
}

void TCheckBox::HandleCreated() {
  TWinControl::HandleCreated();
  SendMessageW(Handle(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TCheckBox::Checked() const {
  if (HWND window = ExistingHandle()) return SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
  return FChecked;
}

void TCheckBox::SetChecked(bool checked) {
  FChecked = checked;
  if (HandleAllocated()) SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The button asks its parent for its colours with WM_CTLCOLORSTATIC; without
// this reply it would sit in a grey box on the pale ellipse.
HBRUSH TCheckBox::CtlColor(HDC dc) { return OwnColours(dc); }

bool TCheckBox::SetProperty(const TPropertyValue& value) {
  const std::string& name = value.Name();
  if (name == "Caption") SetText(value.Text());
  else if (name == "Checked") SetChecked(value.Boolean());
  else return TWinControl::SetProperty(value);
  return true;
}
