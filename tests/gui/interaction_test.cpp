// The main window's interaction: dragging by the body, the Enter key, the
// copy command with its menu and shortcut, auto-copy, minimise.

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "main_window_fixture.h"
#include "vcl/win_text.h"

namespace {

// Where a drag starts, with which button, and whether it moves the window.
struct TDragCase {
  const char* Where;
  TControl* (*Control)();
  int X, Y;  // in the control
  TDragButton Button;
  bool Moves;
};

const TDragCase kDrags[] = {
    // The drag surfaces, with the left button
    {"ellipse", []() -> TControl* { return Form1->Shape1; }, 40, 100, dbLeft, true},
    {"label KWOTA:", []() -> TControl* { return Form1->Label1; }, 10, 8, dbLeft, true},
    {"label PODANA NUMVOX :", []() -> TControl* { return Form1->Label2; }, 20, 8, dbLeft, true},
    {"black rim", []() -> TControl* { return Form1->Panel2; }, 1, 102, dbLeft, true},
    // Other buttons never move it
    {"ellipse, right button", []() -> TControl* { return Form1->Shape1; }, 40, 100, dbRight, false},
    {"ellipse, middle button", []() -> TControl* { return Form1->Shape1; }, 40, 100, dbMiddle, false},
    // Controls that are no drag surface
    {"amount field", []() -> TControl* { return Form1->Edit1; }, 20, 10, dbLeft, false},
    {"result field", []() -> TControl* { return Form1->Edit2; }, 20, 10, dbLeft, false},
    {"check box", []() -> TControl* { return Form1->CheckBox1; }, 60, 8, dbLeft, false},
};

TEST_F(MainWindow, DraggingTheBodyMovesTheWindow) {
  Form1->Edit1->SetText("1");  // leaving the field must not stop on a message box
  for (const TDragCase& c : kDrags) {
    SCOPED_TRACE(c.Where);
    const int left = Form1->Left();
    const int top = Form1->Top();
    const POINT from = ScreenPoint(c.Control(), c.X, c.Y);
    DragFromTo(from, {from.x + 30, from.y + 20}, c.Button);
    RECT window;
    GetWindowRect(Form1->Handle(), &window);
    EXPECT_EQ(window.left - left, c.Moves ? 30 : 0);
    EXPECT_EQ(window.top - top, c.Moves ? 20 : 0);
    EXPECT_EQ(Form1->Left(), window.left);
    EXPECT_EQ(Form1->Top(), window.top);
    // Back where it was, for the next row.
    Form1->SetBounds(left, top, Form1->Width(), Form1->Height());
    PumpMessages();
  }
}

TEST_F(MainWindow, EnterConvertsAndKeepsTheFocus) {
  Form1->Edit1->SetText("2000");
  PressKey(VK_RETURN);
  PumpMessages();
  EXPECT_EQ(Utf8(Form1->Edit1->Text()), "2000,00");
  EXPECT_EQ(Utf8(Form1->Edit2->Text()), "dwa tysiące złotych 00/100");
  EXPECT_EQ(Focus(), Form1->Edit1->Handle());
  // Leaving afterwards converts the normalised text to the same words.
  Form1->Edit2->SetText("");
  PressKey(VK_TAB);
  PumpMessages();
  EXPECT_EQ(Utf8(Form1->Edit1->Text()), "2000,00");
  EXPECT_EQ(Utf8(Form1->Edit2->Text()), "dwa tysiące złotych 00/100");
}

// Amounts typed key by key, each entered with Enter, auto-copy ticked.
struct TEnterCase {
  const char* First;
  const char* Second;
  const char* Box;  // shown for the second; null: none
  const char* AmountAfter;
  const char* ResultAfter;
  bool Copied;  // the second's words went to the clipboard
};
const TEnterCase kEnters[] = {
    // The first amount, normalised, is selected: the second replaces it
    {"12", "5", nullptr, "5,00", "pięć złotych 00/100", true},
    {"12,34", "1e3", nullptr, "1000,00", "jeden tysiąc złotych 00/100", true},
    // Refused: an empty field beside the first words, nothing copied
    {"12,34", "9999999999999", kOutOfRange, "", "dwanaście złotych 34/100", false},
    {"12,34", "-5", kOutOfRange, "", "dwanaście złotych 34/100", false},
    {"12,34", "abc", kInvalid, "", "dwanaście złotych 34/100", false},
};

TEST_F(MainWindow, EachEnteredAmountIsReadAlone) {
  Form1->CheckBox1->SetChecked(true);
  for (const TEnterCase& c : kEnters) {
    SCOPED_TRACE(std::string(c.First) + " then " + c.Second);
    Form1->Edit1->SetText("");
    TypeText(c.First);
    PressKey(VK_RETURN);
    PumpMessages();
    SetClipboardUnicode(L"przedtem");
    {
      TMessageBoxCatcher boxes;
      TypeText(c.Second);
      PressKey(VK_RETURN);
      PumpMessages();
      if (c.Box) {
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].Text, c.Box);
      } else {
        EXPECT_TRUE(boxes.Boxes().empty()) << "box: " << boxes.Boxes()[0].Text;
      }
    }
    EXPECT_EQ(Utf8(Form1->Edit1->Text()), c.AmountAfter);
    EXPECT_EQ(Utf8(Form1->Edit2->Text()), c.ResultAfter);
    EXPECT_EQ(ClipboardUtf8(), c.Copied ? c.ResultAfter : "przedtem");
    EXPECT_EQ(Focus(), Form1->Edit1->Handle());
    // And the next one too.
    TypeText("2");
    PressKey(VK_RETURN);
    PumpMessages();
    EXPECT_EQ(Utf8(Form1->Edit2->Text()), "dwa złote 00/100");
  }
}

// Enter in a field with no amount: nothing to convert and nothing to say, as
// when the field is left. The words stay, on the clipboard too, and so does
// the focus.
struct TEmptyEnterCase {
  const char* Name;
  const char* Refused;  // typed and entered first, emptying the field
  const char* Field;
};
const TEmptyEnterCase kEmptyEnters[] = {
    {"an empty field", "", ""},
    {"the field a refusal emptied", "abc", ""},
    {"blanks only", "", "   "},
};

TEST_F(MainWindow, EnterInAnEmptyFieldDoesNothing) {
  Form1->CheckBox1->SetChecked(true);
  const std::string previous = Cp1250("poprzedni wynik");
  for (const TEmptyEnterCase& c : kEmptyEnters) {
    SCOPED_TRACE(c.Name);
    Form1->Edit1->SetText("");
    Form1->Edit2->SetText(previous);
    if (*c.Refused) {
      TMessageBoxCatcher refusal;
      TypeText(c.Refused);
      PressKey(VK_RETURN);
      PumpMessages();
      ASSERT_EQ(refusal.Boxes().size(), 1u);
    }
    Form1->Edit1->SetText(c.Field);
    SetClipboardUnicode(L"przedtem");
    TMessageBoxCatcher boxes;
    PressKey(VK_RETURN);
    PumpMessages();
    EXPECT_TRUE(boxes.Boxes().empty()) << "box: " << boxes.Boxes()[0].Text;
    EXPECT_EQ(Form1->Edit1->Text(), c.Field);
    EXPECT_EQ(Form1->Edit2->Text(), previous);
    EXPECT_EQ(ClipboardUtf8(), "przedtem");
    EXPECT_EQ(Focus(), Form1->Edit1->Handle());
  }
}

TEST_F(MainWindow, CtrlCInTheResultCopiesAllOfIt) {
  Form1->Edit1->SetText("123,45");
  Form1->Edit2->SetFocus();
  PumpMessages();
  Form1->Edit2->SetSelection(4, 6);  // "dwadzi"
  PressChord({VK_CONTROL, 'C'});
  PumpMessages();
  EXPECT_EQ(ClipboardUtf8(), "sto dwadzieścia trzy złote 45/100");
  EXPECT_EQ(Form1->Edit2->SelStart(), 0);
  EXPECT_EQ(Form1->Edit2->SelLength(), static_cast<int>(Form1->Edit2->Text().size()));
  // The narrow text is there too, in Windows-1250.
  ASSERT_TRUE(OpenClipboard(nullptr));
  const auto* narrow = static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT)));
  const std::string text = narrow ? narrow : "";
  GlobalUnlock(GetClipboardData(CF_TEXT));
  CloseClipboard();
  EXPECT_EQ(text, Form1->Edit2->Text());
}

TEST_F(MainWindow, CtrlCInTheAmountFieldCopiesItsSelectionOnly) {
  SetClipboardUnicode(L"przedtem");
  Form1->Edit1->SetText("123,45");
  Form1->Edit1->SetSelection(0, 3);
  PressChord({VK_CONTROL, 'C'});
  PumpMessages();
  EXPECT_EQ(ClipboardUtf8(), "123");
  EXPECT_EQ(Focus(), Form1->Edit1->Handle());
}

struct TShownMenu {
  int Items = -1;
  std::wstring Text;
};
TShownMenu TheShownMenu;

void CALLBACK ReadAndCloseMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  if (HMENU menu = ShownMenu()) {
    TheShownMenu.Items = GetMenuItemCount(menu);
    wchar_t text[128] = {};
    GetMenuStringW(menu, 0, text, 128, MF_BYPOSITION);
    TheShownMenu.Text = text;
    KillTimer(nullptr, timer);
    EndMenu();
  }
}

TEST_F(MainWindow, ResultFieldHasTheCopyMenuWithItsShortcut) {
  Form1->Edit1->SetText("5");
  Form1->Edit2->SetFocus();
  PumpMessages();
  // The menu runs its own loop; a timer looks at it there and closes it.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadAndCloseMenu);
  ClickAt(ScreenPoint(Form1->Edit2, 30, 10), true);
  PumpMessages();
  KillTimer(nullptr, timer);
  EXPECT_EQ(TheShownMenu.Items, 1);
  EXPECT_EQ(Utf8(FromWide(TheShownMenu.Text)), "Kopiuj do schowka\tCtrl+C");
}

// With nothing to copy the clipboard keeps what another program put there.
TEST_F(MainWindow, CopyingAnEmptyResultLeavesTheClipboard) {
  // At the start, from the menu: the focus stays in the empty amount field.
  SetClipboardUnicode(L"przedtem");
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, ChooseFirstMenuItem);
  ClickAt(ScreenPoint(Form1->Edit2, 30, 10), true);
  PumpMessages();
  KillTimer(nullptr, timer);
  EXPECT_EQ(ClipboardUtf8(), "przedtem");
  // With Ctrl+C in the result field, emptied after a conversion.
  Form1->Edit1->SetText("5");
  Form1->Edit2->SetFocus();
  Form1->Edit2->SetText("");
  PumpMessages();
  PressChord({VK_CONTROL, 'C'});
  PumpMessages();
  EXPECT_EQ(ClipboardUtf8(), "przedtem");
}

// Auto-copy: what the clipboard holds after a conversion with the box ticked.
struct TAutoCopyCase {
  const char* Amount;
  const char* Clipboard;  // null: unchanged
};
const TAutoCopyCase kAutoCopies[] = {
    {"12,345", "dwanaście złotych 35/100"},
    {"1000000,01", "jeden milion złotych 01/100"},
    {"abc", nullptr},
    {"-5", nullptr},
};

TEST_F(MainWindow, AutoCopyCopiesEveryFinishedConversion) {
  // Ticking the box copies nothing by itself.
  SetClipboardUnicode(L"przedtem");
  Form1->Edit1->SetText("7");
  ClickAt(ScreenPoint(Form1->CheckBox1, 6, 8));
  PumpMessages();
  ASSERT_TRUE(Form1->CheckBox1->Checked());
  EXPECT_EQ(ClipboardUtf8(), "przedtem");
  for (const TAutoCopyCase& c : kAutoCopies) {
    SCOPED_TRACE(c.Amount);
    SetClipboardUnicode(L"przedtem");
    Form1->Edit1->SetFocus();
    Form1->Edit1->SetText(Cp1250(c.Amount));
    PumpMessages();
    TMessageBoxCatcher boxes;
    PressKey(VK_TAB);
    PumpMessages();
    EXPECT_EQ(ClipboardUtf8(), c.Clipboard ? c.Clipboard : "przedtem");
  }
}

// A box shown inside a click on the check box: the press moves the focus out
// of the amount field, which converts. After the box a click goes where it
// points.
struct TBoxInAClickCase {
  const char* Name;
  const char* Amount;
  bool ClipboardBusy;  // with auto-copy ticked
};
const TBoxInAClickCase kBoxesInAClick[] = {
    {"no number", "abc", false},
    {"busy clipboard", "123,45", true},
};

TEST_F(MainWindow, ClickAfterABoxFromTheCheckBoxGoesWhereItPoints) {
  for (const TBoxInAClickCase& c : kBoxesInAClick) {
    SCOPED_TRACE(c.Name);
    Form1->Edit1->SetFocus();
    Form1->CheckBox1->SetChecked(c.ClipboardBusy);
    Form1->Edit1->SetText(c.Amount);
    PumpMessages();
    {
      std::optional<TClipboardHolder> holder;
      if (c.ClipboardBusy) holder.emplace();
      TMessageBoxCatcher boxes;
      ClickAt(ScreenPoint(Form1->CheckBox1, 6, 8));
      PumpMessages();
      ASSERT_EQ(boxes.Boxes().size(), 1u);
    }
    EXPECT_EQ(GetCapture(), nullptr);
    TMessageBoxCatcher boxes;
    ClickAt(ScreenPoint(Form1->Edit1, 20, 10));
    PumpMessages();
    EXPECT_TRUE(boxes.Boxes().empty()) << "box: " << boxes.Boxes()[0].Text;
    EXPECT_EQ(Focus(), Form1->Edit1->Handle());
    // The next amount converts as ever.
    Form1->Edit1->SetText("5");
    PressKey(VK_TAB);
    PumpMessages();
    EXPECT_TRUE(boxes.Boxes().empty()) << "box: " << boxes.Boxes()[0].Text;
    EXPECT_EQ(Utf8(Form1->Edit2->Text()), "pięć złotych 00/100");
  }
}

TEST_F(MainWindow, MinimiseHidesTheWindowBehindItsTaskbarButton) {
  const POINT at{Form1->Left(), Form1->Top()};
  ClickAt(ScreenPoint(Form1->Image2, 10, 10));
  PumpMessages();
  EXPECT_TRUE(IsIconic(Application->Handle()));
  EXPECT_FALSE(IsWindowVisible(Form1->Handle()));
  // A click on the taskbar button.
  SendMessageW(Application->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  PumpMessages();
  EXPECT_FALSE(IsIconic(Application->Handle()));
  EXPECT_TRUE(IsWindowVisible(Form1->Handle()));
  EXPECT_EQ(Form1->Left(), at.x);
  EXPECT_EQ(Form1->Top(), at.y);
}

TEST_F(MainWindow, CloseButtonEndsTheProgram) {
  ClickAt(ScreenPoint(Form1->Image1, 10, 10));
  PumpMessages();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(IsWindowVisible(Form1->Handle()));
}

}  // namespace
