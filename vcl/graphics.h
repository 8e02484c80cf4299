#pragma once
// Colours and fonts as the layouts give them.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "vcl/handles.h"

// Red in the lowest byte, then green, then blue; with the top bit set, the low
// byte is a system colour index (GetSysColor).
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
constexpr TColor clWindow = clSystemColor | COLOR_WINDOW;
constexpr TColor clWindowText = clSystemColor | COLOR_WINDOWTEXT;
constexpr TColor clBtnFace = clSystemColor | COLOR_BTNFACE;

COLORREF ColorToRGB(TColor color);
// clYellow, clWindowText ...; nullopt for an unknown name.
std::optional<TColor> IdentToColor(std::string_view name);

// A solid brush per colour, kept for the life of the program (the controls
// hand them out from WM_CTLCOLOR*).
HBRUSH SolidBrushFor(TColor color);

enum TFontStyle { fsBold, fsUnderline };

class TFontStyles {
 public:
  TFontStyles() = default;
  TFontStyles(std::initializer_list<TFontStyle> styles) {
    for (TFontStyle s : styles) *this << s;
  }
  bool Contains(TFontStyle s) const noexcept { return (FBits >> s) & 1u; }
  TFontStyles& operator<<(TFontStyle s) noexcept {
    FBits = static_cast<unsigned char>(FBits | (1u << s));
    return *this;
  }
  bool operator==(const TFontStyles&) const = default;

 private:
  unsigned char FBits = 0;
};

// A negative height is the character height in pixels without internal
// leading, a positive one the cell height (LOGFONT's lfHeight).
class TFont {
 public:
  TFont() = default;
  TFont(const TFont& other);
  TFont& operator=(const TFont& other);

  const std::string& Name() const noexcept { return FName; }
  int Height() const noexcept { return FHeight; }
  TColor Color() const noexcept { return FColor; }
  TFontStyles Style() const noexcept { return FStyle; }
  void SetName(std::string name);
  void SetHeight(int height);
  void SetColor(TColor color);
  void SetCharset(BYTE charset);
  void SetStyle(TFontStyles style);

  // Created on first use; the face is replaced by an installed one when the
  // named font is missing.
  HFONT Handle() const;
  // Called after every change.
  std::function<void()> OnChange;

 private:
  void Changed();

  std::string FName = "MS Sans Serif";
  int FHeight = -11;
  TColor FColor = clWindowText;
  BYTE FCharset = DEFAULT_CHARSET;
  TFontStyles FStyle;
  mutable UniqueFont FHandle;
};

// The face GDI will be asked for: name itself when installed, else a
// metric-compatible or similar installed face ("Arial" -> "Liberation Sans").
std::wstring InstalledFaceFor(const std::string& name);
