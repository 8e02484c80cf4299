#include "vcl/edit.h"

#include <algorithm>
#include <iterator>

#include "vcl/clipboard.h"
#include "vcl/layout/property_value.h"
#include "vcl/menus.h"
#include "vcl/win_error.h"
#include "vcl/win_text.h"

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 21);
  SetColor(clWindow);
  SetTabStop(true);
}

void TEdit::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.WindowClass = L"EDIT";
  params.Style = WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | ES_LEFT;
  if (FReadOnly) params.Style |= ES_READONLY;
  if (TabStop()) params.Style |= WS_TABSTOP;
  params.ExStyle = WS_EX_CLIENTEDGE;
}

void TEdit::HandleCreated() {
  TWinControl::HandleCreated();
  // No length limit: the control's default would cut a long paste silently,
  // and the cut text would then read as another amount.
  SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
}

void TEdit::SetReadOnly(bool value) {
  FReadOnly = value;
  if (HandleAllocated()) SendMessageW(Handle(), EM_SETREADONLY, value, 0);
}

int TEdit::SelStart() const {
  DWORD start = 0;
  if (HWND window = ExistingHandle()) SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return static_cast<int>(start);
}

int TEdit::SelLength() const {
  DWORD start = 0;
  DWORD end = 0;
  if (HWND window = ExistingHandle())
    SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end - start);
}

void TEdit::SetSelection(int start, int length) {
  SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + length));
}

void TEdit::SelectAll() { SendMessageW(Handle(), EM_SETSEL, 0, -1); }

std::string TEdit::SelText() const {
  // Windows-1250 has one byte per character, so the character offsets hold.
  const std::string text = Text();
  const auto start = static_cast<std::size_t>(SelStart());
  if (start >= text.size()) return {};
  return text.substr(start, static_cast<std::size_t>(SelLength()));
}

void TEdit::CopyToClipboard() {
  const std::string selected = SelText();
  if (!selected.empty()) SetClipboardText(Handle(), selected);
}

void TEdit::PasteFromClipboard() {
  std::optional<std::wstring> text = ClipboardText(Handle());
  if (!text) return;
  if (text->ends_with(L"\r\n")) text->resize(text->size() - 2);
  else if (text->ends_with(L'\n') || text->ends_with(L'\r')) text->pop_back();
  SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text->c_str()));
}

void TEdit::DoEnter() {
  // A click places the caret where it lands instead.
  if (FAutoSelect && GetKeyState(VK_LBUTTON) >= 0) SelectAll();
  TWinControl::DoEnter();
}

void TEdit::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

HBRUSH TEdit::CtlColor(HDC dc) { return OwnColours(dc); }

namespace {

// The paste keys the control handles by itself at WM_KEYDOWN, without
// WM_PASTE: Wine's edit control pastes Shift+Insert (Ctrl held or not)
// straight, keeping the first line. Ctrl+V comes as its character, which the
// control turns into WM_PASTE.
constexpr TShortCut kOwnPasteKeys[] = {scShift | VK_INSERT, scShift | scCtrl | VK_INSERT};

bool IsOwnPasteKey(WPARAM key) {
  const TShortCut shortCut = ShortCutOf(static_cast<WORD>(key), KeyboardShiftState());
  return std::find(std::begin(kOwnPasteKeys), std::end(kOwnPasteKeys), shortCut) != std::end(kOwnPasteKeys);
}

}  // namespace

LRESULT TEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Every paste comes here: Ctrl+V, the keys above, the control's own menu
  // and WM_PASTE from another program.
  if (!FReadOnly && (message == WM_PASTE || (message == WM_KEYDOWN && IsOwnPasteKey(wParam)))) {
    PasteFromClipboard();
    return 0;
  }
  if (message == WM_CHAR) {
    const wchar_t typed = static_cast<wchar_t>(wParam);
    const std::string narrow = FromWide(std::wstring_view(&typed, 1));
    char key = narrow.empty() ? '?' : narrow[0];
    const char before = key;
    KeyPress(key);
    if (key == 0) return 0;
    if (key != before) wParam = ToWide(std::string_view(&key, 1))[0];
  }
  return TWinControl::WndProc(message, wParam, lParam);
}

bool TEdit::SetProperty(const TPropertyValue& value) {
  const std::string& name = value.Name();
  if (name == "Text") SetText(value.Text());
  else if (name == "ReadOnly") SetReadOnly(value.Boolean());
  else if (name == "AutoSelect") FAutoSelect = value.Boolean();
  else if (name == "PopupMenu") {
    auto* menu = dynamic_cast<TPopupMenu*>(value.Component());
    if (!menu) value.BadValue(value.Identifier());
    SetPopupMenu(menu);
  } else return TWinControl::SetProperty(value);
  return true;
}

TComponent::TEventBinding TEdit::SetEvent(std::string_view event, const TEventHandler& handler) {
  if (event == "OnKeyPress") return Bind(OnKeyPress, handler);
  return TWinControl::SetEvent(event, handler);
}
