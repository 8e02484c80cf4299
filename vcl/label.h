#pragma once
// TLabel: a caption drawn by its parent, sized to its text while AutoSize.

#include "vcl/control.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TControl {
 public:
  static constexpr std::string_view kClassName = "TLabel";
  explicit TLabel(TComponent* owner);

  std::string Caption() const { return Text(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  bool Transparent() const noexcept { return FTransparent; }
  TAlignment Alignment() const noexcept { return FAlignment; }
  bool WordWrap() const noexcept { return FWordWrap; }

  void Paint(HDC dc) override;
  bool SetProperty(const TPropertyValue& value) override;

 protected:
  void AdjustSize() override;

 private:
  UINT TextFlags() const;

  bool FTransparent = false;
  TAlignment FAlignment = taLeftJustify;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
};
