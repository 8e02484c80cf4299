#pragma once
// TPopupMenu and TMenuItem: a context menu with shortcuts shown beside the captions.

#include <windows.h>

#include <string>
#include <vector>

#include "vcl/component.h"

// A virtual-key code plus scShift, scCtrl, scAlt: Ctrl+C is 16451.
using TShortCut = unsigned short;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

class TShiftState;
TShortCut ShortCutOf(WORD virtualKey, TShiftState shift);
// "Ctrl+C", "Shift+Alt+7"; empty for no shortcut. Keys are letters and digits.
std::string ShortCutToText(TShortCut shortCut);

class TMenuItem : public TComponent {
 public:
  static constexpr std::string_view kClassName = "TMenuItem";
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}

  const std::string& Caption() const noexcept { return FCaption; }
  TShortCut ShortCut() const noexcept { return FShortCut; }
  void Click();

  TNotifyEvent OnClick;

  bool SetProperty(const TPropertyValue& value) override;
  TEventBinding SetEvent(std::string_view event, const TEventHandler& handler) override;

 private:
  std::string FCaption;
  TShortCut FShortCut = 0;
};

class TPopupMenu : public TComponent {
 public:
  static constexpr std::string_view kClassName = "TPopupMenu";
  explicit TPopupMenu(TComponent* owner) : TComponent(owner) {}
  ~TPopupMenu() override;

  void Add(TMenuItem* item) { FItems.push_back(item); }
  TMenuItem* FindShortCut(TShortCut shortCut) const;
  // Shows the menu at a screen point and runs the chosen item.
  void Popup(int x, int y, HWND owner);

 private:
  std::vector<TMenuItem*> FItems;
};
