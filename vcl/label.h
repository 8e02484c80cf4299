#pragma once
// TLabel: a caption drawn by its parent, sized to its text while AutoSize.
// Sizing keeps the left edge, the right edge of a right-justified label, and
// the centre of a centred one (taCenter): the centre its bounds were last
// given, by the layout or the program, so that a label centred for one font
// stays centred in another. A word-wrapped label keeps its width.

#include "vcl/control.h"

enum TAlignment { taLeftJustify, taCenter };

class TLabel : public TControl {
 public:
  static constexpr std::string_view kClassName = "TLabel";
  explicit TLabel(TComponent* owner);

  std::string Caption() const { return Text(); }

  void Paint(HDC dc) override;
  bool SetProperty(const TPropertyValue& value) override;
  void Loaded() override;

 protected:
  void AdjustSize() override;
  void BoundsChanged() override;

 private:
  UINT TextFlags() const;

  int FDoubleCentre = 0;  // twice the x of the centre that sizing keeps
  bool FSizing = false;

  bool FTransparent = false;
  TAlignment FAlignment = taLeftJustify;
  bool FWordWrap = false;
};
