/*
 * Draws a caption and, while AutoSize is on, fits the bounds to the measured text. Painting and
 * measuring take their DrawText flags from the same method, so both treat line breaks alike.
 * Sizing is held back while the layout is loading; after that, each property handled here asks for
 * a new fit.
 */
#include "vcl/label.h"

#include "vcl/handles.h"
#include "vcl/layout/property_value.h"
#include "vcl/win_text.h"

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  SetBounds(0, 0, 65, 17);
  SetAutoSize(true);
  SetParentColor(true);
}

UINT TLabel::TextFlags() const {
  UINT flags = FWordWrap ? DT_WORDBREAK : DT_SINGLELINE;
  if (FAlignment == taCenter) flags |= DT_CENTER;
  return flags;
}

void TLabel::Loaded() {
  TControl::Loaded();
  // Makes up for the calls AdjustSize turned away while Loading() was true.
  AdjustSize();
}

void TLabel::BoundsChanged() {
  TControl::BoundsChanged();
  // Bounds set by sizing itself must not move the kept centre: with a doubled centre of 85 and a
  // text 40 wide, left becomes 22, and recomputing from that would give 84, half a pixel off.
  if (!FSizing) FDoubleCentre = 2 * FLeft + FWidth;
}

void TLabel::AdjustSize() {
  if (!AutoSize() || Loading()) return;
  std::wstring text = ToWide(Text());
  if (text.empty()) text = L" ";  // an empty label keeps the height of a line
  TWindowDcGuard screen(nullptr);
  TSelectGuard font(screen.Dc(), Font().Handle());
  // DT_CALCRECT wraps within the given width and extends the bottom; for a single line it sets the
  // right edge to the text's width.
  RECT r{0, 0, FWordWrap ? FWidth : 0, 0};
  DrawTextW(screen.Dc(), text.c_str(), static_cast<int>(text.size()), &r, TextFlags() | DT_CALCRECT);
  int left = FLeft;
  if (!FWordWrap && FAlignment == taCenter) left = (FDoubleCentre - r.right) / 2;
  FSizing = true;
  SetBounds(left, FTop, FWordWrap ? FWidth : r.right, r.bottom);
  FSizing = false;
}

void TLabel::Paint(HDC dc) {
  RECT r = BoundsRect();
  if (!FTransparent) FillRect(dc, &r, SolidBrushFor(Color()));
  const std::wstring text = ToWide(Text());
  TSelectGuard font(dc, Font().Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(Font().Color()));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, TextFlags());
}

bool TLabel::SetProperty(const TPropertyValue& value) {
  const std::string& name = value.Name();
  if (name == "Caption") SetText(value.Text());
  else if (name == "AutoSize") SetAutoSize(value.Boolean());
  else if (name == "Transparent") FTransparent = value.Boolean();
  else if (name == "Alignment")
    FAlignment = value.Enum<TAlignment>({{"taLeftJustify", taLeftJustify}, {"taCenter", taCenter}});
  else if (name == "WordWrap") FWordWrap = value.Boolean();
  else return TControl::SetProperty(value);
  AdjustSize();
  Invalidate();
  return true;
}
