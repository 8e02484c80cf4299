#pragma once
// TControl: what every control has, windowed or drawn by its parent.

#include <windows.h>

#include <string>

#include "vcl/component.h"
#include "vcl/graphics.h"

class TWinControl;
class TForm;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alClient };

enum TCursor { crDefault = 0, crHandPoint = -21 };

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const noexcept { return FParent; }
  virtual void SetParent(TWinControl* parent);
  // The form this control sits on (itself for a form), or null.
  TForm* ParentForm() const;

  int Left() const noexcept { return FLeft; }
  int Top() const noexcept { return FTop; }
  int Width() const noexcept { return FWidth; }
  int Height() const noexcept { return FHeight; }
  void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
  void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
  void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
  void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
  virtual void SetBounds(int left, int top, int width, int height);
  RECT BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
  // (0, 0, Width, Height): a control's own coordinates.
  virtual RECT GetClientRect() const { return {0, 0, FWidth, FHeight}; }

  TAlign Align() const noexcept { return FAlign; }
  void SetAlign(TAlign align);
  bool Visible() const noexcept { return FVisible; }
  virtual void SetVisible(bool visible);
  TCursor Cursor() const noexcept { return FCursor; }
  void SetCursor(TCursor cursor) { FCursor = cursor; }

  const std::string& Hint() const noexcept { return FHint; }
  virtual void SetHint(std::string hint);
  // ShowHint as the control uses it: its own, or its parent's while ParentShowHint.
  bool ShowHint() const;
  void SetShowHint(bool show);

  // The caption of a label, check box or form, the text of an edit field.
  virtual std::string Text() const { return FText; }
  virtual void SetText(const std::string& text);

  // The control's font, a copy of its parent's while ParentFont.
  TFont& Font() noexcept { return FFont; }
  const TFont& Font() const noexcept { return FFont; }
  bool ParentFont() const noexcept { return FParentFont; }
  void SetParentFont(bool value);
  TColor Color() const;
  void SetColor(TColor color);
  void SetParentColor(bool value);

  // Screen coordinates <-> this control's.
  virtual POINT ClientToScreen(POINT p) const;
  virtual POINT ScreenToClient(POINT p) const;

  void Invalidate();

  // Scales position, size and an own font by m/d, as a layout made at d
  // pixels per inch is shown at m.
  virtual void ChangeScale(int m, int d);

  bool SetProperty(const TPropertyValue& value) override;
  TEventBinding SetEvent(std::string_view event, const TEventHandler& handler) override;

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // Mouse input, in the control's own coordinates; the parent routes it here
  // for drawn controls.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void Click();
  virtual void MouseEnter();
  virtual void MouseLeave();

  // Drawn controls paint themselves on their parent's DC, whose origin is the
  // parent's client origin.
  virtual bool IsWindowed() const noexcept { return false; }
  virtual void Paint(HDC) {}

  TPopupMenu* PopupMenu() const noexcept { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* menu) { FPopupMenu = menu; }

  // While AutoSize, the control fits its content (picture, caption).
  bool AutoSize() const noexcept { return FAutoSize; }
  void SetAutoSize(bool value);

 protected:
  virtual void BoundsChanged() {}
  virtual void FontChanged();
  virtual void ColorChanged() { Invalidate(); }
  virtual void TextChanged() {}
  virtual void VisibleChanged() {}
  virtual void AdjustSize() {}
  // The parent's font or colour changed.
  void ParentFontChanged();
  void ParentColorChanged();

  TWinControl* FParent = nullptr;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;

 private:
  TAlign FAlign = alNone;
  bool FVisible = true;
  TCursor FCursor = crDefault;
  std::string FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  std::string FText;
  TFont FFont;
  bool FParentFont = true;
  bool FCopyingParentFont = false;
  TColor FColor = clBtnFace;
  bool FParentColor = false;
  TPopupMenu* FPopupMenu = nullptr;
  bool FAutoSize = false;

  friend class TWinControl;
};

// The shift state of a mouse message's wParam, with Alt from the keyboard.
TShiftState MouseShiftState(WPARAM keys);
// The shift state of the keyboard now.
TShiftState KeyboardShiftState();
