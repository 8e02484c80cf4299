#pragma once
// TEdit: a single-line edit control.

#include "vcl/win_control.h"

class TEdit : public TWinControl {
 public:
  static constexpr std::string_view kClassName = "TEdit";
  explicit TEdit(TComponent* owner);

  void SetReadOnly(bool value);

  // Selection in characters.
  int SelStart() const;
  int SelLength() const;
  void SetSelection(int start, int length);
  void SelectAll();
  std::string SelText() const;
  // Puts the selected text on the clipboard (SetClipboardText); EClipboardBusy
  // when another program keeps the clipboard open. With nothing selected the
  // clipboard keeps what it holds, as the control's own copy does.
  void CopyToClipboard();
  // Replaces the selection with the clipboard's text, all of it: the control
  // itself keeps only the first line of a paste into a single-line field and
  // drops the rest unseen, and the first line alone may read as something
  // else than what was copied. The one line break that ends a text (a
  // spreadsheet's cell comes with it) is dropped; any other stays in the
  // text, for its reader to refuse. While another program keeps the clipboard
  // open nothing is pasted, as with the control's own paste. Every paste
  // into the field comes here, whichever key, menu or program asked for it.
  void PasteFromClipboard();

  TKeyPressEvent OnKeyPress;

  // Entering the field from the keyboard selects its whole text (AutoSelect).
  void DoEnter() override;

  HBRUSH CtlColor(HDC dc) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool SetProperty(const TPropertyValue& value) override;
  TEventBinding SetEvent(std::string_view event, const TEventHandler& handler) override;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void HandleCreated() override;
  void KeyPress(char& key);

 private:
  bool FReadOnly = false;
  bool FAutoSelect = true;
};
