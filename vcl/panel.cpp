#include "vcl/panel.h"

#include "vcl/property_value.h"
#include "vcl/win_text.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  FBevelOuter = bevel;
  Invalidate();
}

void TPanel::SetBevelInner(TBevelCut bevel) {
  FBevelInner = bevel;
  Invalidate();
}

namespace {

// One ring of a bevel: top and left in one colour, bottom and right in the other.
void Frame3D(HDC dc, RECT& r, TColor topLeft, TColor bottomRight, int width) {
  for (int i = 0; i < width; ++i) {
    const RECT top{r.left, r.top, r.right - 1, r.top + 1};
    const RECT left{r.left, r.top, r.left + 1, r.bottom - 1};
    const RECT bottom{r.left, r.bottom - 1, r.right, r.bottom};
    const RECT right{r.right - 1, r.top, r.right, r.bottom};
    FillRect(dc, &top, SolidBrushFor(topLeft));
    FillRect(dc, &left, SolidBrushFor(topLeft));
    FillRect(dc, &bottom, SolidBrushFor(bottomRight));
    FillRect(dc, &right, SolidBrushFor(bottomRight));
    InflateRect(&r, -1, -1);
  }
}

constexpr TColor clBtnHighlight = clSystemColor | COLOR_BTNHIGHLIGHT;
constexpr TColor clBtnShadow = clSystemColor | COLOR_BTNSHADOW;

void Bevel(HDC dc, RECT& r, TBevelCut cut, int width) {
  if (cut == bvRaised) Frame3D(dc, r, clBtnHighlight, clBtnShadow, width);
  else if (cut == bvLowered) Frame3D(dc, r, clBtnShadow, clBtnHighlight, width);
  else if (cut == bvSpace) InflateRect(&r, -width, -width);
}

}  // namespace

void TPanel::PaintWindow(HDC dc) {
  RECT r = GetClientRect();
  FillRect(dc, &r, SolidBrushFor(Color()));
  Bevel(dc, r, FBevelOuter, FBevelWidth);
  Bevel(dc, r, FBevelInner, FBevelWidth);
  const std::string caption = TControl::Text();
  if (!caption.empty()) {
    const std::wstring wide = ToWide(caption);
    TSelectGuard font(dc, Font().Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(Font().Color()));
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

bool TPanel::SetProperty(const TPropertyValue& value) {
  const std::string& name = value.Name();
  auto bevel = [&] {
    return value.Enum<TBevelCut>({{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised},
                                  {"bvSpace", bvSpace}});
  };
  if (name == "BevelOuter") SetBevelOuter(bevel());
  else if (name == "BevelInner") SetBevelInner(bevel());
  else if (name == "BevelWidth") FBevelWidth = value.Integer();
  else if (name == "Caption") SetText(value.Text());
  // Drawn in its own colour either way: no panel here is transparent.
  else if (name == "ParentBackground") (void)value.Boolean();
  else return TWinControl::SetProperty(value);
  return true;
}
