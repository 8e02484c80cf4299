#include "vcl/graphics.h"

#include <array>
#include <map>
#include <utility>

#include "vcl/win_error.h"
#include "vcl/win_text.h"

COLORREF ColorToRGB(TColor color) {
  if (color & clSystemColor) return GetSysColor(color & 0xFF);
  return static_cast<COLORREF>(color & 0xFFFFFF);
}

std::optional<TColor> IdentToColor(std::string_view name) {
  // The colours the layouts name.
  static constexpr std::pair<std::string_view, TColor> kColors[] = {
      {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clNavy", clNavy}, {"clPurple", clPurple},
      {"clTeal", clTeal},   {"clYellow", clYellow}, {"clBlue", clBlue}, {"clWindowText", clWindowText},
  };
  for (const auto& [ident, color] : kColors)
    if (ident == name) return color;
  return std::nullopt;
}

HBRUSH SolidBrushFor(TColor color) {
  static std::map<TColor, UniqueBrush> brushes;
  UniqueBrush& brush = brushes[color];
  if (!brush) brush.reset(CheckOS(CreateSolidBrush(ColorToRGB(color)), "CreateSolidBrush"));
  return brush.get();
}

TFont::TFont(const TFont& other)
    : FName(other.FName),
      FHeight(other.FHeight),
      FColor(other.FColor),
      FCharset(other.FCharset),
      FStyle(other.FStyle) {}

TFont& TFont::operator=(const TFont& other) {
  if (this != &other) {
    FName = other.FName;
    FHeight = other.FHeight;
    FColor = other.FColor;
    FCharset = other.FCharset;
    FStyle = other.FStyle;
    Changed();
  }
  return *this;
}

void TFont::SetName(std::string name) {
  FName = std::move(name);
  Changed();
}
void TFont::SetHeight(int height) {
  FHeight = height;
  Changed();
}
void TFont::SetColor(TColor color) {
  FColor = color;
  Changed();
}
void TFont::SetCharset(BYTE charset) {
  FCharset = charset;
  Changed();
}
void TFont::SetStyle(TFontStyles style) {
  FStyle = style;
  Changed();
}

void TFont::Changed() {
  FHandle.reset();
  if (OnChange) OnChange();
}

HFONT TFont::Handle() const {
  if (!FHandle) {
    LOGFONTW font{};
    font.lfHeight = FHeight;
    font.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = FStyle.Contains(fsUnderline);
    font.lfCharSet = FCharset;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH;
    const std::wstring face = InstalledFaceFor(FName);
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    FHandle.reset(CheckOS(CreateFontIndirectW(&font), "CreateFontIndirectW"));
  }
  return FHandle.get();
}

namespace {

int CALLBACK FaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(const std::wstring& face) {
  TWindowDcGuard screen(nullptr);
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(screen.Dc(), &wanted, FaceFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

}  // namespace

std::wstring InstalledFaceFor(const std::string& name) {
  // Substitutes with the same metrics first, then look-alikes.
  static const std::map<std::string, std::array<const wchar_t*, 3>> kSubstitutes = {
      {"Arial", {L"Liberation Sans", L"DejaVu Sans", L"Tahoma"}},
      {"Courier New", {L"Liberation Mono", L"DejaVu Sans Mono", L"Courier"}},
      {"Verdana", {L"DejaVu Sans", L"Liberation Sans", L"Tahoma"}},
      {"MS Sans Serif", {L"Microsoft Sans Serif", L"Tahoma", L"Liberation Sans"}},
  };
  static std::map<std::string, std::wstring> resolved;
  if (auto it = resolved.find(name); it != resolved.end()) return it->second;
  std::wstring face = ToWide(name);
  if (!FaceInstalled(face)) {
    if (auto it = kSubstitutes.find(name); it != kSubstitutes.end())
      for (const wchar_t* substitute : it->second)
        if (FaceInstalled(substitute)) {
          face = substitute;
          break;
        }
  }
  resolved.emplace(name, face);
  return face;
}
