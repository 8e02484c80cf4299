#pragma once
// TImage: a bitmap drawn by its parent; with Transparent, the colour of its
// bottom-left pixel lets the parent show through.

#include "vcl/control.h"
#include "vcl/handles.h"

class TImage : public TControl {
 public:
  static constexpr std::string_view kClassName = "TImage";
  explicit TImage(TComponent* owner);

  // Loads the bitmap resource of that name.
  void LoadPicture(const std::string& resourceName);

  void Paint(HDC dc) override;
  bool SetProperty(const TPropertyValue& value) override;

 protected:
  void AdjustSize() override;

 private:
  UniqueBitmap FPicture;
  SIZE FPictureSize{};
  bool FTransparent = false;
};
