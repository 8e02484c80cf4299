#pragma once
// TPanel: a plain coloured window with optional one-pixel bevels that holds controls.

#include "vcl/win_control.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  static constexpr std::string_view kClassName = "TPanel";
  explicit TPanel(TComponent* owner);

  bool SetProperty(const TPropertyValue& value) override;

 protected:
  void PaintWindow(HDC dc) override;

 private:
  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
};
