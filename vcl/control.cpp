#include "vcl/control.h"

#include "vcl/form.h"
#include "vcl/layout/property_value.h"
#include "vcl/menus.h"
#include "vcl/win_control.h"

TControl::TControl(TComponent* owner) : TComponent(owner) {
  FFont.OnChange = [this] {
    if (!FCopyingParentFont) FParentFont = false;
    FontChanged();
  };
}

TControl::~TControl() {
  if (FParent) FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  if (FParent) FParent->RemoveControl(this);
  FParent = nullptr;
  if (parent) {
    parent->InsertControl(this);
    FParent = parent;
    ParentFontChanged();
    ParentColorChanged();
  }
}

TForm* TControl::ParentForm() const {
  const TControl* control = this;
  while (control->FParent) control = control->FParent;
  return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  if (!IsWindowed()) Invalidate();
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  BoundsChanged();
  if (!IsWindowed()) Invalidate();
}

void TControl::SetAlign(TAlign align) {
  FAlign = align;
  if (FParent) FParent->AlignControls();
}

void TControl::SetVisible(bool visible) {
  if (visible == FVisible) return;
  if (!IsWindowed()) Invalidate();
  FVisible = visible;
  VisibleChanged();
  if (!IsWindowed()) Invalidate();
}

void TControl::SetHint(std::string hint) { FHint = std::move(hint); }

bool TControl::ShowHint() const {
  if (FParentShowHint && FParent) return FParent->ShowHint();
  return FShowHint;
}

void TControl::SetShowHint(bool show) {
  FShowHint = show;
  FParentShowHint = false;
}

void TControl::SetText(const std::string& text) {
  FText = text;
  TextChanged();
  AdjustSize();
  Invalidate();
}

void TControl::SetParentFont(bool value) {
  FParentFont = value;
  ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || !FParent) return;
  FCopyingParentFont = true;
  FFont = FParent->Font();
  FCopyingParentFont = false;
}

void TControl::FontChanged() {
  AdjustSize();
  Invalidate();
}

TColor TControl::Color() const { return FColor; }

void TControl::SetColor(TColor color) {
  FParentColor = false;
  if (color == FColor) return;
  FColor = color;
  ColorChanged();
}

void TControl::SetParentColor(bool value) {
  FParentColor = value;
  ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!FParentColor || !FParent) return;
  FColor = FParent->Color();
  ColorChanged();
}

void TControl::SetAutoSize(bool value) {
  FAutoSize = value;
  AdjustSize();
}

POINT TControl::ClientToScreen(POINT p) const {
  p.x += FLeft;
  p.y += FTop;
  return FParent ? FParent->ClientToScreen(p) : p;
}

POINT TControl::ScreenToClient(POINT p) const {
  p = FParent ? FParent->ScreenToClient(p) : p;
  p.x -= FLeft;
  p.y -= FTop;
  return p;
}

void TControl::Invalidate() {
  if (FParent && FParent->HandleAllocated()) {
    RECT r = BoundsRect();
    InvalidateRect(FParent->Handle(), &r, FALSE);
  }
}

void TControl::ChangeScale(int m, int d) {
  const int left = MulDiv(FLeft, m, d);
  const int top = MulDiv(FTop, m, d);
  const int width = MulDiv(FLeft + FWidth, m, d) - left;
  const int height = MulDiv(FTop + FHeight, m, d) - top;
  if (!FParentFont) FFont.SetHeight(MulDiv(FFont.Height(), m, d));
  SetBounds(left, top, width, height);
  AdjustSize();
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}
void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}
void TControl::Click() {
  if (OnClick) OnClick(this);
}
void TControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}
void TControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

namespace {

BYTE CharsetValue(const TPropertyValue& value) {
  return value.Enum<BYTE>({
      {"ANSI_CHARSET", ANSI_CHARSET},
      {"DEFAULT_CHARSET", DEFAULT_CHARSET},
      {"EASTEUROPE_CHARSET", EASTEUROPE_CHARSET},
  });
}

TFontStyles FontStylesValue(const TPropertyValue& value) {
  TFontStyles styles;
  for (const std::string& item : value.Set()) {
    if (item == "fsBold") styles << fsBold;
    else if (item == "fsUnderline") styles << fsUnderline;
    else value.BadValue(item);
  }
  return styles;
}

}  // namespace

bool TControl::SetProperty(const TPropertyValue& value) {
  const std::string& name = value.Name();
  if (name == "Left") SetLeft(value.Integer());
  else if (name == "Top") SetTop(value.Integer());
  else if (name == "Width") SetWidth(value.Integer());
  else if (name == "Height") SetHeight(value.Integer());
  else if (name == "Align")
    SetAlign(value.Enum<TAlign>({{"alNone", alNone}, {"alTop", alTop}, {"alBottom", alBottom}, {"alClient", alClient}}));
  else if (name == "Visible") SetVisible(value.Boolean());
  else if (name == "Cursor")
    SetCursor(value.Enum<TCursor>({{"crDefault", crDefault}, {"crHandPoint", crHandPoint}}));
  else if (name == "Hint") SetHint(value.Text());
  else if (name == "ShowHint") SetShowHint(value.Boolean());
  else if (name == "ParentShowHint") FParentShowHint = value.Boolean();
  else if (name == "Font.Name") FFont.SetName(value.Text());
  else if (name == "Font.Height") FFont.SetHeight(value.Integer());
  else if (name == "Font.Color") FFont.SetColor(value.Color());
  else if (name == "Font.Charset") FFont.SetCharset(CharsetValue(value));
  else if (name == "Font.Style") FFont.SetStyle(FontStylesValue(value));
  else if (name == "ParentFont") SetParentFont(value.Boolean());
  else if (name == "Color") SetColor(value.Color());
  else if (name == "ParentColor") SetParentColor(value.Boolean());
  else return TComponent::SetProperty(value);
  return true;
}

TComponent::TEventBinding TControl::SetEvent(std::string_view event, const TEventHandler& handler) {
  if (event == "OnClick") return Bind(OnClick, handler);
  if (event == "OnMouseDown") return Bind(OnMouseDown, handler);
  if (event == "OnMouseMove") return Bind(OnMouseMove, handler);
  if (event == "OnMouseEnter") return Bind(OnMouseEnter, handler);
  if (event == "OnMouseLeave") return Bind(OnMouseLeave, handler);
  return TComponent::SetEvent(event, handler);
}

TShiftState MouseShiftState(WPARAM keys) {
  TShiftState shift;
  if (keys & MK_SHIFT) shift << ssShift;
  if (keys & MK_CONTROL) shift << ssCtrl;
  if (keys & MK_LBUTTON) shift << ssLeft;
  if (keys & MK_RBUTTON) shift << ssRight;
  if (keys & MK_MBUTTON) shift << ssMiddle;
  if (GetKeyState(VK_MENU) < 0) shift << ssAlt;
  return shift;
}

TShiftState KeyboardShiftState() {
  TShiftState shift;
  if (GetKeyState(VK_SHIFT) < 0) shift << ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift << ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift << ssAlt;
  return shift;
}
