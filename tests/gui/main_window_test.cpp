// The main window as the program builds it, driven through real messages.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "main_window_fixture.h"
#include "resources/version.h"
#include "vcl/win_text.h"

namespace {

TEST_F(MainWindow, OpensEmptyWithTheCaretInTheAmountField) {
  EXPECT_EQ(Focus(), Form1->Edit1->Handle());
  EXPECT_EQ(Form1->Edit1->Text(), "");
  EXPECT_EQ(Form1->Edit2->Text(), "");
  EXPECT_FALSE(Form1->CheckBox1->Checked());
  EXPECT_EQ(TForm1Access::Amount(*Form1), 0.0);
  // The drag anchor starts at the position as loaded, before the centring.
  EXPECT_EQ(TForm1Access::DragAnchor(*Form1).x, 216);
  EXPECT_EQ(TForm1Access::DragAnchor(*Form1).y, 111);
}

TEST_F(MainWindow, IsCentredOnTheDesktop) {
  RECT window;
  GetWindowRect(Form1->Handle(), &window);
  const int desktopWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int desktopHeight = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  EXPECT_EQ(window.right - window.left, 540);
  EXPECT_EQ(window.bottom - window.top, 231);
  EXPECT_EQ(window.left, (desktopWidth - 540) / 2);
  EXPECT_EQ(window.top, (desktopHeight - 231) / 2);
  EXPECT_EQ(Form1->Left(), window.left);
  EXPECT_EQ(Form1->Top(), window.top);
}

TEST_F(MainWindow, IsLayeredAtOpacity220) {
  const HWND window = Form1->Handle();
  EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
  EXPECT_TRUE(flags & LWA_ALPHA);
  EXPECT_EQ(alpha, 220);
  EXPECT_FALSE(GetWindowLongPtrW(window, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | WS_BORDER));
}

// The window region: the ellipse and the three discs, nothing else.
struct TRegionPoint {
  const char* Where;
  int X, Y;
  bool Inside;
};
const TRegionPoint kRegionPoints[] = {
    // Corners of the 540 x 231 box
    {"top left corner", 0, 0, false},
    {"top right corner", 539, 0, false},
    {"bottom left corner", 0, 230, false},
    {"bottom right corner", 539, 230, false},
    // The title strip around the discs
    {"strip left of the about disc", 460, 13, false},
    {"strip between about and minimise", 486, 13, false},
    {"strip between minimise and close", 510, 13, false},
    {"strip right of the close disc", 536, 13, false},
    {"strip above the ellipse's middle", 270, 10, false},
    {"box corner of a disc", 464, 3, false},
    // The discs: boxes (464, 3)-(485, 24), (488, 3)-(509, 24), (512, 3)-(533, 24)
    {"about disc centre", 474, 13, true},
    {"minimise disc centre", 498, 13, true},
    {"close disc centre", 522, 13, true},
    {"close disc's lower part", 522, 21, true},
    // The ellipse in (0, 26)-(540, 231)
    {"ellipse centre", 270, 128, true},
    {"ellipse left end", 2, 128, true},
    {"ellipse right end", 537, 128, true},
    {"ellipse top", 270, 27, true},
    {"ellipse bottom", 270, 229, true},
    {"above the ellipse's top", 270, 25, false},
    {"beside the ellipse's shoulder", 30, 40, false},
};

TEST_F(MainWindow, RegionHoldsTheEllipseAndTheDiscsOnly) {
  UniqueRgn region(CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(GetWindowRgn(Form1->Handle(), region.get()), ERROR);
  for (const TRegionPoint& p : kRegionPoints) {
    SCOPED_TRACE(p.Where);
    EXPECT_EQ(PtInRegion(region.get(), p.X, p.Y) != FALSE, p.Inside) << "(" << p.X << ", " << p.Y << ")";
  }
}

TEST_F(MainWindow, ShapeLeavesABlackRimOfPanel2) {
  EXPECT_EQ(Form1->Shape1->Left(), 2);
  EXPECT_EQ(Form1->Shape1->Top(), 2);
  EXPECT_EQ(Form1->Shape1->Width(), 535);
  EXPECT_EQ(Form1->Shape1->Height(), 200);
}

TEST_F(MainWindow, CaptionsAreCentredOverTheEllipse) {
  // The ellipse's middle is x = 270 in Panel2; a label sized to its caption
  // in the fonts at hand stays centred there to within a pixel.
  for (const TLabel* label : {Form1->Label1, Form1->Label2}) {
    SCOPED_TRACE(label->Name());
    EXPECT_NEAR(label->Left() + label->Width() / 2.0, 270.0, 1.0);
  }
}

TEST_F(MainWindow, TaskbarButtonIsTheApplicationsTitledNumvox) {
  const HWND application = Application->Handle();
  EXPECT_EQ(WindowText(application), "Numvox");
  EXPECT_EQ(WindowText(Form1->Handle()), "Numvox v" NUMVOX_SHORT_VERSION_TEXT);
  // An owned window has no button of its own.
  EXPECT_EQ(GetWindow(Form1->Handle(), GW_OWNER), application);
  EXPECT_FALSE(GetWindowLongPtrW(Form1->Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
  const HICON icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(application, WM_GETICON, ICON_BIG, 0)), icon);
}

TEST_F(MainWindow, TabMovesBetweenTheTwoFieldsOnly) {
  Form1->Edit1->SetText("1");
  struct TStep {
    bool Shift;
    TWinControl* Expected;
  };
  const TStep steps[] = {{false, Form1->Edit2}, {false, Form1->Edit1}, {true, Form1->Edit2}, {true, Form1->Edit1}};
  for (const TStep& step : steps) {
    PressKey(VK_TAB, step.Shift);
    PumpMessages();
    EXPECT_EQ(Focus(), step.Expected->Handle()) << (step.Shift ? "Shift+Tab" : "Tab") << " to " << step.Expected->Name();
  }
}

BOOL CALLBACK FindTooltip(HWND window, LPARAM found) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (std::wstring_view(name) == TOOLTIPS_CLASSW) *reinterpret_cast<HWND*>(found) = window;
  return TRUE;
}

TEST_F(MainWindow, CheckBoxSitsOnThePaleYellowWithTheOnlyHint) {
  // The colours the check box is drawn with, asked as the button asks them.
  UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(Form1->Panel2->Handle(), WM_CTLCOLORSTATIC,
                                                           reinterpret_cast<WPARAM>(dc.get()),
                                                           reinterpret_cast<LPARAM>(Form1->CheckBox1->Handle())));
  ASSERT_NE(brush, nullptr);
  LOGBRUSH painted{};
  GetObjectW(brush, sizeof painted, &painted);
  EXPECT_EQ(painted.lbColor, RGB(255, 255, 213));
  EXPECT_EQ(GetBkColor(dc.get()), RGB(255, 255, 213));

  EXPECT_EQ(Utf8(Form1->CheckBox1->Hint()),
            "Podczas tworzenia słownej wartości kwoty\nbędzie ona automatycznie kopiowana do schowka");
  // One tooltip window for the form, with one tool: the check box.
  HWND tooltip = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindTooltip, reinterpret_cast<LPARAM>(&tooltip));
  ASSERT_NE(tooltip, nullptr);
  ASSERT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
  wchar_t text[256] = {};
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.lpszText = text;
  ASSERT_TRUE(SendMessageW(tooltip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)));
  EXPECT_EQ(reinterpret_cast<HWND>(tool.uId), Form1->CheckBox1->Handle());
  EXPECT_EQ(FromWide(text), Form1->CheckBox1->Hint());
  // A width limit is what makes the tooltip break at the line feed.
  EXPECT_GT(SendMessageW(tooltip, TTM_GETMAXTIPWIDTH, 0, 0), 0);
}

// Leaving the amount field: how the focus leaves, what the fields hold after.
enum TLeave { lvTab, lvShiftTab, lvSetFocus, lvClickCheckBox, lvClickResult };
enum TFocusAfter { faEdit1, faEdit2, faCheckBox1 };

struct TConversionCase {
  const char* Amount;  // UTF-8
  TLeave Leave;
  const char* AmountAfter;
  const char* ResultAfter;  // null: the result field keeps what it held
  const char* Box;          // null: no message box
  TFocusAfter FocusAfter;
};

const TConversionCase kConversions[] = {
    // Converted, whichever way the focus leaves
    {"123,45", lvTab, "123,45", "sto dwadzieścia trzy złote 45/100", nullptr, faEdit2},
    {"1234567890,12", lvTab, "1234567890,12",
     "jeden miliard dwieście trzydzieści cztery miliony pięćset sześćdziesiąt siedem tysięcy osiemset "
     "dziewięćdziesiąt złotych 12/100",
     nullptr, faEdit2},
    {"12,345", lvShiftTab, "12,35", "dwanaście złotych 35/100", nullptr, faEdit2},
    {"0", lvSetFocus, "0,00", "złotych 00/100", nullptr, faEdit2},
    {"1e3", lvClickCheckBox, "1000,00", "jeden tysiąc złotych 00/100", nullptr, faCheckBox1},
    // Nothing typed, as at the start or after a refusal: nothing to convert
    // and nothing to say, and the focus goes where it was sent
    {"", lvTab, "", nullptr, nullptr, faEdit2},
    {"", lvSetFocus, "", nullptr, nullptr, faEdit2},
    {"", lvClickCheckBox, "", nullptr, nullptr, faCheckBox1},
    {"", lvClickResult, "", nullptr, nullptr, faEdit2},
    {"   ", lvShiftTab, "   ", nullptr, nullptr, faEdit2},
    // No number: one box, then the field is empty and has the focus back
    {"abc", lvTab, "", nullptr, kInvalid, faEdit1},
    {"12,3,4", lvClickCheckBox, "", nullptr, kInvalid, faEdit1},
    {" + ", lvClickResult, "", nullptr, kInvalid, faEdit1},
    // Out of range: one box, then as for no number, so no amount stands
    // beside the words of another
    {"-5", lvTab, "", nullptr, kOutOfRange, faEdit1},
    {"-123,45", lvSetFocus, "", nullptr, kOutOfRange, faEdit1},
    {"1e12", lvTab, "", nullptr, kOutOfRange, faEdit1},
    {"9999999999999", lvClickCheckBox, "", nullptr, kOutOfRange, faEdit1},
};

TEST_F(MainWindow, LeavingTheAmountFieldConverts) {
  const std::string previous = Cp1250("poprzedni wynik");
  for (const TConversionCase& c : kConversions) {
    static const char* const kLeaves[] = {"Tab", "Shift+Tab", "SetFocus", "a click on the check box",
                                          "a click on the result field"};
    SCOPED_TRACE(std::string("amount '") + c.Amount + "', leaving by " + kLeaves[c.Leave]);
    Form1->Edit1->SetFocus();
    Form1->CheckBox1->SetChecked(false);
    Form1->Edit1->SetText(Cp1250(c.Amount));
    Form1->Edit2->SetText(previous);
    PumpMessages();
    TMessageBoxCatcher boxes;
    switch (c.Leave) {
      case lvTab: PressKey(VK_TAB); break;
      case lvShiftTab: PressKey(VK_TAB, true); break;
      case lvSetFocus: Form1->Edit2->SetFocus(); break;
      case lvClickCheckBox: ClickAt(ScreenPoint(Form1->CheckBox1, 6, 8)); break;
      case lvClickResult: ClickAt(ScreenPoint(Form1->Edit2, 30, 10)); break;
    }
    PumpMessages();
    EXPECT_EQ(Utf8(Form1->Edit1->Text()), c.AmountAfter);
    EXPECT_EQ(Utf8(Form1->Edit2->Text()), c.ResultAfter ? c.ResultAfter : Utf8(previous));
    if (c.Box) {
      // Once per leaving: the box does not come back when the focus returns.
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_EQ(boxes.Boxes()[0].Caption, "Blad");
      EXPECT_EQ(boxes.Boxes()[0].Text, c.Box);
      EXPECT_TRUE(boxes.Boxes()[0].StopIcon);
    } else {
      EXPECT_TRUE(boxes.Boxes().empty()) << "box: " << Utf8(boxes.Boxes()[0].Text);
    }
    TWinControl* const focused[] = {Form1->Edit1, Form1->Edit2, Form1->CheckBox1};
    EXPECT_EQ(Focus(), focused[c.FocusAfter]->Handle()) << "focus should be in " << focused[c.FocusAfter]->Name();
    // A box in the middle of the click swallows it.
    EXPECT_EQ(Form1->CheckBox1->Checked(), c.Leave == lvClickCheckBox && !c.Box);
  }
}

// Characters that look like digits, or that the system would map to digits
// by best fit, are no digits: the amount is refused, never read as another.
struct TLookAlikeCase {
  const char* Name;
  const wchar_t* Amount;
};
const TLookAlikeCase kLookAlikes[] = {
    {"vulgar fraction one half", L"5\u00BD"},
    {"vulgar fraction three quarters", L"5\u00BE"},
    {"superscript two", L"1\u00B2"},
    {"subscript five", L"1\u2085"},
    {"superscript exponent", L"1e\u00B2"},
    {"full-width digits", L"\uFF11\uFF12\uFF0C\uFF15"},
    {"Arabic-Indic digit", L"\u0661"},
};

TEST_F(MainWindow, LookAlikeDigitsAreRefused) {
  const std::string previous = Cp1250("poprzedni wynik");
  for (const TLookAlikeCase& c : kLookAlikes) {
    SCOPED_TRACE(c.Name);
    Form1->Edit1->SetFocus();
    SetWindowTextW(Form1->Edit1->Handle(), c.Amount);
    Form1->Edit2->SetText(previous);
    PumpMessages();
    TMessageBoxCatcher boxes;
    PressKey(VK_TAB);
    PumpMessages();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, kInvalid);
    EXPECT_EQ(Form1->Edit1->Text(), "");
    EXPECT_EQ(Form1->Edit2->Text(), previous);
    EXPECT_EQ(Focus(), Form1->Edit1->Handle());
  }
}

TEST_F(MainWindow, LongPasteIsReadWhole) {
  // Past the edit control's default limit of 30 000 characters: cut there,
  // the zeros alone would read as 0,00.
  const std::wstring pasted = std::wstring(39997, L'0') + L"123";
  SetClipboardUnicode(pasted);
  Form1->Edit1->SetFocus();
  PumpMessages();
  PressChord({VK_CONTROL, 'V'});
  PumpMessages(std::chrono::milliseconds(150), std::chrono::seconds(30));
  EXPECT_EQ(Form1->Edit1->Text().size(), pasted.size());
  TMessageBoxCatcher boxes;
  Form1->Edit2->SetFocus();
  PumpMessages(std::chrono::milliseconds(150), std::chrono::seconds(30));
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(Utf8(Form1->Edit1->Text()), "123,00");
  EXPECT_EQ(Utf8(Form1->Edit2->Text()), "sto dwadzieścia trzy złote 00/100");
}

// Pasted into the empty amount field, which the focus then leaves.
struct TPasteCase {
  const char* Name;
  const wchar_t* Pasted;
  const char* AmountAfter;
  const char* ResultAfter;  // null: refused, the result field keeps what it held
};
const TPasteCase kPastes[] = {
    // Text after a line break: the whole text is the amount, never its first line
    {"two lines", L"12\r\n34,56", "", nullptr},
    {"an empty line between", L"1234\r\n\r\n5678", "", nullptr},
    {"line feeds alone", L"12\n34,56", "", nullptr},
    {"three lines", L"1\r\n2\r\n3", "", nullptr},
    {"a line break first", L"\r\n12", "", nullptr},
    {"two line breaks at the end", L"12\r\n\r\n", "", nullptr},  // two cells, the second empty
    // One line break at the end, as a spreadsheet's cell comes, is dropped
    {"a cell", L"123,45\r\n", "123,45", "sto dwadzieścia trzy złote 45/100"},
    {"a line feed at the end", L"7\n", "7,00", "siedem złotych 00/100"},
    {"a carriage return at the end", L"7\r", "7,00", "siedem złotych 00/100"},
};

void CALLBACK ChoosePasteFromMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  if (!ShownMenuWindow()) return;
  KillTimer(nullptr, timer);
  ClickShownMenuItem(WM_PASTE);  // the edit control's menu item runs the command it is named after
}

// Each way a user or another program pastes into the field.
struct TPasteWay {
  const char* Id;  // a test's name
  const char* Name;
  void (*Paste)();
};
// The name in CTest's and GoogleTest's lists, not the struct's bytes.
void PrintTo(const TPasteWay& way, std::ostream* out) { *out << way.Id; }
const TPasteWay kPasteWays[] = {
    {"CtrlV", "Ctrl+V", [] { PressChord({VK_CONTROL, 'V'}); }},
    // The control pastes these by itself, without WM_PASTE
    {"ShiftInsert", "Shift+Insert", [] { PressChord({VK_SHIFT, VK_INSERT}); }},
    {"CtrlShiftInsert", "Ctrl+Shift+Insert", [] { PressChord({VK_CONTROL, VK_SHIFT, VK_INSERT}); }},
    {"Menu", "the field's menu",
     [] {
       const UINT_PTR timer = SetTimer(nullptr, 0, 50, ChoosePasteFromMenu);
       ClickAt(Form1->Edit1->ClientToScreen({20, 10}), true);
       PumpMessages();
       KillTimer(nullptr, timer);
     }},
    {"WmPaste", "WM_PASTE from another program", [] { SendMessageW(Form1->Edit1->Handle(), WM_PASTE, 0, 0); }},
};

// A way of pasting a test, each run in a process of its own: all of them
// in one ran close to the watchdog on a loaded machine.
class MainWindowPaste : public MainWindow, public testing::WithParamInterface<TPasteWay> {};

INSTANTIATE_TEST_SUITE_P(EveryWay, MainWindowPaste, testing::ValuesIn(kPasteWays),
                         [](const testing::TestParamInfo<TPasteWay>& info) { return std::string(info.param.Id); });

TEST_P(MainWindowPaste, SeveralLinesAreRefusedWhole) {
  const std::string previous = Cp1250("poprzedni wynik");
  const TPasteWay& way = GetParam();
  for (const TPasteCase& c : kPastes) {
    SCOPED_TRACE(std::string(c.Name) + " by " + way.Name);
    Form1->Edit1->SetFocus();
    Form1->Edit1->SetText("");
    Form1->Edit2->SetText(previous);
    SetClipboardUnicode(c.Pasted);
    PumpMessages();
    way.Paste();
    PumpMessages();
    TMessageBoxCatcher boxes;
    PressKey(VK_TAB);
    PumpMessages();
    EXPECT_EQ(Utf8(Form1->Edit1->Text()), c.AmountAfter);
    if (c.ResultAfter) {
      EXPECT_TRUE(boxes.Boxes().empty()) << "box: " << boxes.Boxes()[0].Text;
      EXPECT_EQ(Utf8(Form1->Edit2->Text()), c.ResultAfter);
    } else {
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_EQ(boxes.Boxes()[0].Text, kInvalid);
      EXPECT_EQ(Form1->Edit2->Text(), previous);
      EXPECT_EQ(Focus(), Form1->Edit1->Handle());
    }
  }
}

TEST_F(MainWindow, ConversionKeepsTheAmountItParsed) {
  Form1->Edit1->SetText("12,345");
  Form1->Edit2->SetFocus();
  PumpMessages();
  EXPECT_DOUBLE_EQ(TForm1Access::Amount(*Form1), 12.345);
  // A refused text leaves the last amount.
  TMessageBoxCatcher boxes;
  Form1->Edit1->SetFocus();
  Form1->Edit1->SetText("abc");
  Form1->Edit2->SetFocus();
  PumpMessages();
  EXPECT_DOUBLE_EQ(TForm1Access::Amount(*Form1), 12.345);
}

TEST_F(MainWindow, AnotherProgramTakingTheFocusIsNoExit) {
  // A field holding no number would complain on every exit; a window of
  // another kind taking the focus and giving it back must not count as one.
  Form1->Edit1->SetText("abc");
  TMessageBoxCatcher boxes;
  HWND other = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  SetForegroundWindow(other);
  SetFocus(other);
  PumpMessages();
  DestroyWindow(other);
  SetForegroundWindow(Form1->Handle());
  PumpMessages();
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(Focus(), Form1->Edit1->Handle());
}

// The application's report of an exception that leaves a handler.
struct TReportCase {
  const char* Message;  // UTF-8
  const char* Reported;
};
const TReportCase kReports[] = {
    // A full stop after a last character that sorts after '.'
    {"Brak pamięci", "Brak pamięci."},
    {"Zapis nieudany", "Zapis nieudany."},
    {"Co teraz?", "Co teraz?."},
    {"Kod 7", "Kod 7."},
    // None after '.' itself or a character before it
    {"Gotowe.", "Gotowe."},
    {"Ups!", "Ups!"},
    {"Przerwano -", "Przerwano -"},
    {"", ""},
};

TEST_F(MainWindow, ExceptionFromAHandlerReachesTheReport) {
  for (const TReportCase& c : kReports) {
    SCOPED_TRACE(c.Message);
    const std::string message = Cp1250(c.Message);
    Form1->Image3->OnClick = [message](TObject*) { throw Exception(message); };
    TMessageBoxCatcher boxes;
    ClickAt(ScreenPoint(Form1->Image3, 10, 10));
    PumpMessages();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Caption, "Numvox");
    EXPECT_EQ(Utf8(boxes.Boxes()[0].Text), c.Reported);
    EXPECT_TRUE(boxes.Boxes()[0].StopIcon);
  }
  // And the program goes on.
  Form1->Edit1->SetText("2");
  Form1->Edit2->SetFocus();
  PumpMessages();
  EXPECT_EQ(Utf8(Form1->Edit2->Text()), "dwa złote 00/100");
}

// A failed check of the C++ runtime inside a handler: the runtime's own
// exception, with its message, reaches the report, and the program goes on.
TEST_F(MainWindow, RuntimeErrorInAHandlerReachesTheReport) {
  Form1->Image3->OnClick = [](TObject*) { (void)std::string("Numvox").substr(7); };
  TMessageBoxCatcher boxes;
  ClickAt(ScreenPoint(Form1->Image3, 10, 10));
  PumpMessages();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].Caption, "Numvox");
  EXPECT_EQ(boxes.Boxes()[0].Text, "basic_string::substr: __pos (which is 7) > this->size() (which is 6)");
  EXPECT_TRUE(boxes.Boxes()[0].StopIcon);
  Form1->Edit1->SetText("2");
  Form1->Edit2->SetFocus();
  PumpMessages();
  EXPECT_EQ(Utf8(Form1->Edit2->Text()), "dwa złote 00/100");
}

}  // namespace
