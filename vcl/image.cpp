/*
 * Holds one bitmap, loaded from the program's resources, and draws it at the control's own
 * position on the device context it is given. Loading measures the bitmap once, and the stored
 * size then serves both automatic sizing and painting. Layout properties arrive through
 * SetProperty, which passes names it does not know to the base class.
 */
#include "vcl/image.h"

#include "vcl/layout/property_value.h"
#include "vcl/win_error.h"
#include "vcl/win_text.h"

TImage::TImage(TComponent* owner) : TControl(owner) { SetBounds(0, 0, 105, 105); }

void TImage::LoadPicture(const std::string& resourceName) {
  auto* bitmap = static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), ToWide(resourceName).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!bitmap) RaiseLastOSError("LoadImageW(" + resourceName + ")");
  FPicture.reset(bitmap);
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  FPictureSize = {info.bmWidth, info.bmHeight};
  AdjustSize();
  Invalidate();
}

void TImage::AdjustSize() {
  if (AutoSize() && FPicture) SetBounds(FLeft, FTop, FPictureSize.cx, FPictureSize.cy);
}

void TImage::Paint(HDC dc) {
  if (!FPicture) return;
  UniqueMemoryDc source(CreateCompatibleDC(dc));
  if (!source) RaiseLastOSError("CreateCompatibleDC");
  // Declared after source, so the selection guard is destroyed before the DC it refers to.
  TSelectGuard select(source.get(), FPicture.get());
  const int width = FPictureSize.cx;
  const int height = FPictureSize.cy;
  if (FTransparent) {
    // Row 0 is the top here, so the bottom-left pixel of a bitmap 16 pixels high is (0, 15).
    const COLORREF transparent = GetPixel(source.get(), 0, height - 1);
    TransparentBlt(dc, FLeft, FTop, width, height, source.get(), 0, 0, width, height, transparent);
  } else {
    BitBlt(dc, FLeft, FTop, width, height, source.get(), 0, 0, SRCCOPY);
  }
}

bool TImage::SetProperty(const TPropertyValue& value) {
  const std::string& name = value.Name();
  if (name == "Picture") {
    const std::string resource = value.Text();
    try {
      LoadPicture(resource);
    } catch (const EOSError&) {
      // Turns the system error into a layout error that carries the property's line.
      value.Fail("no bitmap resource " + resource);
    }
  } else if (name == "AutoSize") SetAutoSize(value.Boolean());
  else if (name == "Transparent") {
    FTransparent = value.Boolean();
    Invalidate();
  } else return TControl::SetProperty(value);
  return true;
}
