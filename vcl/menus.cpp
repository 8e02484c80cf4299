/*
 * Builds a native popup menu from the items each time it is shown, and finds an item by its packed
 * shortcut value. A shortcut keeps the key in its low byte and the modifiers in its top three
 * bits, so one integer comparison tests both. The native menu lives only for one Popup call, so
 * captions and shortcuts are read afresh at each showing.
 */
#include "vcl/menus.h"

#include <algorithm>

#include "vcl/handles.h"
#include "vcl/layout/property_value.h"
#include "vcl/win_error.h"
#include "vcl/win_text.h"

TShortCut ShortCutOf(WORD virtualKey, TShiftState shift) {
  TShortCut shortCut = virtualKey & 0xFF;
  if (shift.Contains(ssShift)) shortCut |= scShift;
  if (shift.Contains(ssCtrl)) shortCut |= scCtrl;
  if (shift.Contains(ssAlt)) shortCut |= scAlt;
  return shortCut;
}

std::string ShortCutToText(TShortCut shortCut) {
  const WORD key = shortCut & 0xFF;
  if (key == 0) return {};
  std::string text;
  if (shortCut & scShift) text += "Shift+";
  if (shortCut & scCtrl) text += "Ctrl+";
  if (shortCut & scAlt) text += "Alt+";
  return text + static_cast<char>(key);
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

bool TMenuItem::SetProperty(const TPropertyValue& value) {
  if (value.Name() == "Caption") FCaption = value.Text();
  else if (value.Name() == "ShortCut") {
    const int shortCut = value.Integer();
    const int key = shortCut & 0xFF;
    const bool letterOrDigit = (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
    // Bits 8 to 12 belong to neither key nor modifier and are refused. Keys are limited to 0-9 and
    // A-Z because ShortCutToText prints the code itself as the character. 16451 is 0x4043: scCtrl
    // plus 0x43, 'C'.
    if (shortCut < 0 || shortCut > 0xFFFF || (shortCut & 0x1F00) || (key != 0 && !letterOrDigit))
      value.BadValue(std::to_string(shortCut));
    FShortCut = static_cast<TShortCut>(shortCut);
  } else return TComponent::SetProperty(value);
  return true;
}

TComponent::TEventBinding TMenuItem::SetEvent(std::string_view event, const TEventHandler& handler) {
  if (event == "OnClick") return Bind(OnClick, handler);
  return TComponent::SetEvent(event, handler);
}

TPopupMenu::~TPopupMenu() = default;

TMenuItem* TPopupMenu::FindShortCut(TShortCut shortCut) const {
  auto it = std::find_if(FItems.begin(), FItems.end(),
                         [shortCut](const TMenuItem* item) { return item->ShortCut() == shortCut; });
  return it == FItems.end() ? nullptr : *it;
}

void TPopupMenu::Popup(int x, int y, HWND owner) {
  UniqueMenu menu(CheckOS(CreatePopupMenu(), "CreatePopupMenu"));
  // Ids start at 1 because TrackPopupMenu returns 0 when the menu is dismissed without a choice.
  // The tab puts the keys in a column of their own.
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    std::string caption = FItems[i]->Caption();
    if (const std::string keys = ShortCutToText(FItems[i]->ShortCut()); !keys.empty()) caption += "\t" + keys;
    CheckOS(AppendMenuW(menu.get(), MF_STRING, i + 1, ToWide(caption).c_str()), "AppendMenuW");
  }
  const int chosen = static_cast<int>(
      TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, x, y, 0, owner, nullptr));
  if (chosen > 0 && static_cast<std::size_t>(chosen) <= FItems.size()) FItems[chosen - 1]->Click();
}
