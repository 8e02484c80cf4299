/*
 * Draws a rectangle or ellipse straight onto the device context it is handed, placed by its own
 * Left and Top, having no window of its own.
 */
#include "vcl/shape.h"

#include "vcl/handles.h"
#include "vcl/layout/property_value.h"
#include "vcl/win_error.h"

TShape::TShape(TComponent* owner) : TControl(owner) { SetBounds(0, 0, 65, 65); }

void TShape::Paint(HDC dc) {
  // Declared before the guards, so the pen outlives its selection into dc; GDI does not delete a
  // pen that is still selected. It stays empty for psClear, where the stock null pen draws no
  // outline.
  UniqueGdi<HPEN> pen;
  if (FPenStyle == psSolid) pen.reset(CheckOS(CreatePen(PS_SOLID, 1, ColorToRGB(clBlack)), "CreatePen"));
  TSelectGuard selectPen(dc, pen ? static_cast<HGDIOBJ>(pen.get()) : GetStockObject(NULL_PEN));
  TSelectGuard selectBrush(dc, SolidBrushFor(FBrushColor));
  const int right = FLeft + Width();
  const int bottom = FTop + Height();
  if (FShape == stEllipse) Ellipse(dc, FLeft, FTop, right, bottom);
  else Rectangle(dc, FLeft, FTop, right, bottom);
}

bool TShape::SetProperty(const TPropertyValue& value) {
  const std::string& name = value.Name();
  if (name == "Shape") FShape = value.Enum<TShapeType>({{"stRectangle", stRectangle}, {"stEllipse", stEllipse}});
  else if (name == "Brush.Color") FBrushColor = value.Color();
  else if (name == "Pen.Style") FPenStyle = value.Enum<TPenStyle>({{"psSolid", psSolid}, {"psClear", psClear}});
  else return TControl::SetProperty(value);
  Invalidate();
  return true;
}
