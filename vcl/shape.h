#pragma once
// TShape: a filled figure drawn by its parent.

#include "vcl/control.h"

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
enum TBrushStyle { bsSolid, bsClear };
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

class TShape : public TControl {
 public:
  static constexpr std::string_view kClassName = "TShape";
  explicit TShape(TComponent* owner);

  TShapeType Shape() const noexcept { return FShape; }

  void Paint(HDC dc) override;
  bool SetProperty(const TPropertyValue& value) override;

 private:
  TShapeType FShape = stRectangle;
  TColor FBrushColor = clWhite;
  TBrushStyle FBrushStyle = bsSolid;
  TColor FPenColor = clBlack;
  TPenStyle FPenStyle = psSolid;
  int FPenWidth = 1;
};
