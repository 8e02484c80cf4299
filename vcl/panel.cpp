/*
 * Paints a panel as a filled background with up to two bevel rings, the outer first. The rectangle
 * is passed by reference and shrinks with each ring drawn, so the inner bevel lands inside the
 * outer one, or at the edge when the outer is bvNone.
 */
#include "vcl/panel.h"

#include "vcl/layout/property_value.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

namespace {

// One ring of a bevel: top and left in one colour, bottom and right in the other.
void Frame3D(HDC dc, RECT& r, TColor topLeft, TColor bottomRight) {
  // Top and left stop a pixel short, so the top right and bottom left corners take the second
  // colour. For 185 by 41 the top strip covers x 0 to 183, and the next ring starts from (1, 1,
  // 184, 40).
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

constexpr TColor clBtnHighlight = clSystemColor | COLOR_BTNHIGHLIGHT;
constexpr TColor clBtnShadow = clSystemColor | COLOR_BTNSHADOW;

void Bevel(HDC dc, RECT& r, TBevelCut cut) {
  if (cut == bvRaised) Frame3D(dc, r, clBtnHighlight, clBtnShadow);
  else if (cut == bvLowered) Frame3D(dc, r, clBtnShadow, clBtnHighlight);
}

}  // namespace

void TPanel::PaintWindow(HDC dc) {
  RECT r = GetClientRect();
  FillRect(dc, &r, SolidBrushFor(Color()));
  Bevel(dc, r, FBevelOuter);
  Bevel(dc, r, FBevelInner);
}

bool TPanel::SetProperty(const TPropertyValue& value) {
  const std::string& name = value.Name();
  // A lambda, so the value is read as a bevel name only once the property is known to be one.
  auto bevel = [&] {
    return value.Enum<TBevelCut>({{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}});
  };
  if (name == "BevelOuter") FBevelOuter = bevel();
  else if (name == "BevelInner") FBevelInner = bevel();
  // Drawn in its own colour either way: no panel here is transparent.
  else if (name == "ParentBackground") (void)value.Boolean();
  else return TWinControl::SetProperty(value);
  Invalidate();
  return true;
}
