#pragma once
// TCheckBox: a two-state check box with its caption on the right.

#include "vcl/win_control.h"

class TCheckBox : public TWinControl {
 public:
  static constexpr std::string_view kClassName = "TCheckBox";
  explicit TCheckBox(TComponent* owner);

  bool Checked() const;
  void SetChecked(bool checked);

  HBRUSH CtlColor(HDC dc) override;
  bool SetProperty(const TPropertyValue& value) override;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void HandleCreated() override;

 private:
  bool FChecked = false;
};
