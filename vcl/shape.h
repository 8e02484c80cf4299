#pragma once
// TShape: a filled rectangle or ellipse drawn by its parent.

#include "vcl/control.h"

enum TShapeType { stRectangle, stEllipse };
enum TPenStyle { psSolid, psClear };

class TShape : public TControl {
 public:
  static constexpr std::string_view kClassName = "TShape";
  explicit TShape(TComponent* owner);

  void Paint(HDC dc) override;
  bool SetProperty(const TPropertyValue& value) override;

 private:
  TShapeType FShape = stRectangle;
  TColor FBrushColor = clWhite;
  TPenStyle FPenStyle = psSolid;  // one pixel, black
};
