#pragma once
// TPanel: a plain coloured window with optional bevels that holds controls.

#include "vcl/win_control.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
 public:
  static constexpr std::string_view kClassName = "TPanel";
  explicit TPanel(TComponent* owner);

  TBevelCut BevelOuter() const noexcept { return FBevelOuter; }
  TBevelCut BevelInner() const noexcept { return FBevelInner; }
  void SetBevelOuter(TBevelCut bevel);
  void SetBevelInner(TBevelCut bevel);

  bool SetProperty(const TPropertyValue& value) override;

 protected:
  void PaintWindow(HDC dc) override;

 private:
  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
  int FBevelWidth = 1;
};
