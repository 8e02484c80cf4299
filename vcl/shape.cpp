#include "vcl/shape.h"

#include <algorithm>

#include "vcl/handles.h"
#include "vcl/property_value.h"
#include "vcl/win_error.h"

TShape::TShape(TComponent* owner) : TControl(owner) { SetBounds(0, 0, 65, 65); }

void TShape::Paint(HDC dc) {
  UniqueGdi<HPEN> pen;
  if (FPenStyle != psClear) {
    static constexpr int kPenStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL};
    pen.reset(CheckOS(CreatePen(kPenStyles[FPenStyle], FPenWidth, ColorToRGB(FPenColor)), "CreatePen"));
  }
  TSelectGuard selectPen(dc, pen ? static_cast<HGDIOBJ>(pen.get()) : GetStockObject(NULL_PEN));
  TSelectGuard selectBrush(dc, FBrushStyle == bsClear ? GetStockObject(NULL_BRUSH)
                                                      : static_cast<HGDIOBJ>(SolidBrushFor(FBrushColor)));
  // The figure's box within the control, as the pen width leaves it.
  const int inset = FPenWidth / 2;
  int width = Width() - FPenWidth + 1;
  int height = Height() - FPenWidth + 1;
  if (FPenWidth == 0) {
    --width;
    --height;
  }
  if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) width = height = std::min(width, height);
  const int x = FLeft + inset;
  const int y = FTop + inset;
  switch (FShape) {
    case stRectangle:
    case stSquare: Rectangle(dc, x, y, x + width, y + height); break;
    case stRoundRect:
    case stRoundSquare: RoundRect(dc, x, y, x + width, y + height, width / 4, height / 4); break;
    case stEllipse:
    case stCircle: Ellipse(dc, x, y, x + width, y + height); break;
  }
}

bool TShape::SetProperty(const TPropertyValue& value) {
  const std::string& name = value.Name();
  if (name == "Shape")
    FShape = value.Enum<TShapeType>({{"stRectangle", stRectangle}, {"stSquare", stSquare},
                                     {"stRoundRect", stRoundRect}, {"stRoundSquare", stRoundSquare},
                                     {"stEllipse", stEllipse}, {"stCircle", stCircle}});
  else if (name == "Brush.Color") FBrushColor = value.Color();
  else if (name == "Brush.Style") FBrushStyle = value.Enum<TBrushStyle>({{"bsSolid", bsSolid}, {"bsClear", bsClear}});
  else if (name == "Pen.Color") FPenColor = value.Color();
  else if (name == "Pen.Style")
    FPenStyle = value.Enum<TPenStyle>({{"psSolid", psSolid}, {"psDash", psDash}, {"psDot", psDot},
                                       {"psDashDot", psDashDot}, {"psDashDotDot", psDashDotDot},
                                       {"psClear", psClear}});
  else if (name == "Pen.Width") FPenWidth = value.Integer();
  else return TControl::SetProperty(value);
  Invalidate();
  return true;
}
