// The about window, opened by the main window's about button and driven
// through real input inside its modal loop.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "resources/author.h"
#include "resources/version.h"
#include "ui/about_window.h"
#include "vcl/win_text.h"

namespace {

// The pointer moved without a button, as a user moves the mouse.
void MovePointerTo(POINT screen) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
  input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof input);
  PumpMessages();
}

POINT CentreOf(const TControl* control) {
  return control->ClientToScreen({control->Width() / 2, control->Height() / 2});
}

int AboutWindowsAlive() {
  int count = 0;
  for (const TComponent* component : Application->Components())
    if (dynamic_cast<const TForm2*>(component)) ++count;
  return count;
}

// Wine hands mailto: and http: URIs to the programs listed under
// HKCU\Software\Wine\WineBrowser. While a recorder lives, both lists name a
// script that writes each URI it gets to a file: what the shell was handed,
// seen from outside the program.
class TShellRecorder {
 public:
  TShellRecorder() {
    DeleteFileA(NUMVOX_URI_LOG);
    for (const wchar_t* list : {L"Mailers", L"Browsers"}) {
      const std::wstring recorder = ToWide(NUMVOX_URI_RECORDER);
      RegSetKeyValueW(HKEY_CURRENT_USER, kKey, list, REG_SZ, recorder.c_str(),
                      static_cast<DWORD>((recorder.size() + 1) * sizeof(wchar_t)));
    }
  }
  ~TShellRecorder() {
    for (const wchar_t* list : {L"Mailers", L"Browsers"}) RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, list);
  }
  TShellRecorder(const TShellRecorder&) = delete;
  TShellRecorder& operator=(const TShellRecorder&) = delete;

  // The URIs handed on so far, waiting up to `limit` for `expected` of them;
  // the shell starts the script in a process of its own.
  std::vector<std::string> Uris(std::size_t expected,
                                std::chrono::milliseconds limit = std::chrono::seconds(20)) const {
    std::vector<std::string> uris;
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    do {
      uris.clear();
      std::ifstream log(NUMVOX_URI_LOG);
      for (std::string line; std::getline(log, line);) uris.push_back(line);
      if (uris.size() >= expected) break;
      PumpMessages(std::chrono::milliseconds(50), std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < giveUp);
    return uris;
  }

 private:
  static constexpr const wchar_t* kKey = L"Software\\Wine\\WineBrowser";
};

// Runs a test's steps inside the about window's modal loop: a timer starts
// them once the window is up.
struct TAboutScript {
  std::function<void(TForm2&)> Steps;
  bool Ran = false;
  HWND Window = nullptr;
};
TAboutScript* TheScript = nullptr;

void CALLBACK RunAboutScript(HWND, UINT, UINT_PTR timer, DWORD) {
  TForm2* about = Form2;
  if (!TheScript || TheScript->Ran || !about || !about->HandleAllocated() || !IsWindowVisible(about->Handle()))
    return;
  KillTimer(nullptr, timer);
  TheScript->Ran = true;
  TheScript->Window = about->Handle();
  PumpMessages();
  TheScript->Steps(*about);
  // Steps that leave the window open: closed here, so the loop ends.
  if (IsWindow(TheScript->Window) && about->ModalResult() == mrNone) about->Close();
}

class AboutWindow : public MainWindow {
 protected:
  // Clicks the about button and runs steps while the about window is shown
  // modally; returns the closed window's handle (null when it never opened).
  HWND WhileAboutIsOpen(std::function<void(TForm2&)> steps) {
    TAboutScript script{std::move(steps), false, nullptr};
    TheScript = &script;
    EXPECT_EQ(Form2, nullptr);
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, RunAboutScript);
    ClickAt(ScreenPoint(Form1->Image3, 10, 10));
    PumpMessages();
    KillTimer(nullptr, timer);
    TheScript = nullptr;
    EXPECT_TRUE(script.Ran) << "the about window did not open";
    return script.Window;
  }

  // After a showing: the window is gone and the main window takes input again.
  static void ExpectClosedAndDeleted(HWND about) {
    EXPECT_FALSE(IsWindow(about));
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(AboutWindowsAlive(), 0);
    EXPECT_TRUE(IsWindowEnabled(Form1->Handle()));
  }
};

TEST_F(AboutWindow, OpensModalCentredAndTranslucentOverTheDisabledMainWindow) {
  const HWND about = WhileAboutIsOpen([](TForm2& form) {
    const HWND window = form.Handle();
    EXPECT_EQ(form.Owner(), Application);
    EXPECT_EQ(WindowText(window), "o programie");
    RECT r;
    GetWindowRect(window, &r);
    EXPECT_EQ(r.right - r.left, 383);
    EXPECT_EQ(r.bottom - r.top, 255);
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 383) / 2);
    EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 255) / 2);
    EXPECT_FALSE(GetWindowLongPtrW(window, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | WS_BORDER));
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
    EXPECT_TRUE(flags & LWA_ALPHA);
    EXPECT_EQ(alpha, 180);

    EXPECT_FALSE(IsWindowEnabled(Form1->Handle()));
    EXPECT_TRUE(IsWindowEnabled(window));
    // The about button, beside the about window, takes no click meanwhile.
    const POINT button = ScreenPoint(Form1->Image3, 10, 10);
    ASSERT_FALSE(PtInRect(&r, button)) << "the about window covers the about button";
    ClickAt(button);
    PumpMessages();
    EXPECT_EQ(Form2, &form);
    EXPECT_EQ(AboutWindowsAlive(), 1);
    EXPECT_EQ(form.ModalResult(), mrNone);
  });
  ExpectClosedAndDeleted(about);
  EXPECT_EQ(GetActiveWindow(), Form1->Handle());
}

// The labels as shown: the settings filled in, each centred on the window's
// centre line (x = 191.5) to within a pixel, whatever the installed fonts.
struct TLabelCase {
  TLabel* TForm2::*Label;
  const char* Name;
  const char* Text;  // UTF-8
  int Top;
  TColor Color;
  TCursor Cursor;
};
const TLabelCase kLabels[] = {
    // Top to bottom
    {&TForm2::Label4, "heading", "Numvox v" NUMVOX_VERSION_TEXT, 16, clNavy, crDefault},
    {&TForm2::Label5, "description", "Program służy do zamiany kwoty podanej jako liczbę na kwotę słowną.", 56,
     clBlack, crDefault},
    {&TForm2::Label6, "author caption", "Autor programu:", 104, clNavy, crDefault},
    {&TForm2::Label7, "author", NUMVOX_AUTHOR_NAME, 128, clTeal, crDefault},
    {&TForm2::Label1, "e-mail link", NUMVOX_CONTACT_EMAIL, 144, clBlue, crHandPoint},
    {&TForm2::Label8, "description caption", "Opis programu:", 176, clNavy, crDefault},
    {&TForm2::Label2, "web link", NUMVOX_WEB_ADDRESS, 192, clBlue, crHandPoint},
    {&TForm2::Label3, "copyright", NUMVOX_COPYRIGHT, 232, clWindowText, crDefault},
};

TEST_F(AboutWindow, LabelsShowTheirTextsCentredOnTheWindow) {
  TForm2 form(Application);
  for (const TLabelCase& c : kLabels) {
    SCOPED_TRACE(c.Name);
    const TLabel* label = form.*c.Label;
    EXPECT_EQ(label->Parent(), form.Panel1);
    EXPECT_EQ(Utf8(label->Caption()), c.Text);
    EXPECT_EQ(label->Top(), c.Top);
    EXPECT_EQ(label->Font().Color(), c.Color);
    EXPECT_TRUE(label->Font().Style() == (label == form.Label4 ? TFontStyles{fsBold} : TFontStyles{}));
    EXPECT_EQ(label->Cursor(), c.Cursor);
    EXPECT_LE(std::abs(2 * label->Left() + label->Width() - 383), 2)
        << "left " << label->Left() << ", width " << label->Width();
    EXPECT_GE(label->Left(), 2);
    EXPECT_LE(label->Left() + label->Width(), 381);
  }
  // The copyright line is in the window's font.
  EXPECT_EQ(form.Label3->Font().Name(), "MS Sans Serif");
  EXPECT_EQ(form.Label3->Font().Height(), -11);
}

TEST_F(AboutWindow, DescriptionWrapsOntoTwoLinesInItsWidth) {
  TForm2 form(Application);
  const TLabel* description = form.Label5;
  EXPECT_EQ(description->Left(), 39);
  EXPECT_EQ(description->Width(), 304);
  TWindowDcGuard screen(nullptr);
  TSelectGuard font(screen.Dc(), description->Font().Handle());
  TEXTMETRICW metrics{};
  ASSERT_TRUE(GetTextMetricsW(screen.Dc(), &metrics));
  EXPECT_EQ(description->Height(), 2 * metrics.tmHeight);
  // Too long for one line of 304 pixels, so the two lines are no accident.
  const std::wstring text = ToWide(description->Caption());
  SIZE oneLine{};
  GetTextExtentPoint32W(screen.Dc(), text.c_str(), static_cast<int>(text.size()), &oneLine);
  EXPECT_GT(oneLine.cx, 304);
}

// A click anywhere but on the links closes the window with mrCancel.
struct TSurfaceCase {
  const char* Where;
  TControl* (*Control)(TForm2&);
  int X, Y;  // in the control; -1: its centre
};
const TSurfaceCase kSurfaces[] = {
    // The labels that are no links
    {"heading", [](TForm2& f) -> TControl* { return f.Label4; }, -1, -1},
    {"description", [](TForm2& f) -> TControl* { return f.Label5; }, -1, -1},
    {"author caption", [](TForm2& f) -> TControl* { return f.Label6; }, -1, -1},
    {"author", [](TForm2& f) -> TControl* { return f.Label7; }, -1, -1},
    {"description caption", [](TForm2& f) -> TControl* { return f.Label8; }, -1, -1},
    {"copyright line", [](TForm2& f) -> TControl* { return f.Label3; }, -1, -1},
    // The panel: its bevelled edge and the yellow between the labels
    {"top left bevel", [](TForm2& f) -> TControl* { return f.Panel1; }, 0, 0},
    {"right bevel", [](TForm2& f) -> TControl* { return f.Panel1; }, 382, 128},
    {"bottom bevel", [](TForm2& f) -> TControl* { return f.Panel1; }, 191, 253},
    {"yellow beside the author", [](TForm2& f) -> TControl* { return f.Panel1; }, 20, 132},
};

TEST_F(AboutWindow, ClickOutsideTheLinksClosesIt) {
  TShellRecorder shell;
  for (const TSurfaceCase& c : kSurfaces) {
    SCOPED_TRACE(c.Where);
    const HWND about = WhileAboutIsOpen([&c](TForm2& form) {
      const TControl* control = c.Control(form);
      const POINT at = c.X < 0 ? CentreOf(control) : control->ClientToScreen({c.X, c.Y});
      ClickAt(at);
      PumpMessages();
      EXPECT_EQ(form.ModalResult(), mrCancel);
    });
    ExpectClosedAndDeleted(about);
  }
  // Given time to arrive, nothing reached the shell.
  EXPECT_TRUE(shell.Uris(1, std::chrono::seconds(2)).empty());
}

TEST_F(AboutWindow, EscClosesIt) {
  const HWND about = WhileAboutIsOpen([](TForm2& form) {
    PressKey(VK_ESCAPE);
    PumpMessages();
    EXPECT_EQ(form.ModalResult(), mrCancel);
  });
  ExpectClosedAndDeleted(about);
  EXPECT_EQ(GetActiveWindow(), Form1->Handle());
}

TEST_F(AboutWindow, ShowModalReturnsCancelAfterAClosingClick) {
  TForm2 form(Application);
  TAboutScript script{[](TForm2& f) {
                        ClickAt(CentreOf(f.Label4));
                        PumpMessages();
                      },
                      false, nullptr};
  TheScript = &script;
  Form2 = &form;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, RunAboutScript);
  const TModalResult result = form.ShowModal();
  KillTimer(nullptr, timer);
  TheScript = nullptr;
  ASSERT_TRUE(script.Ran);
  EXPECT_EQ(result, mrCancel);
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
}

// Where the pointer goes, in order, and what the links show afterwards.
struct TPointerStep {
  const char* Where;
  TControl* (*Control)(TForm2&);
  bool EmailUnderlined, WebUnderlined, Hand;
};
const TPointerStep kPointerSteps[] = {
    {"onto the e-mail link", [](TForm2& f) -> TControl* { return f.Label1; }, true, false, true},
    {"down onto the web link", [](TForm2& f) -> TControl* { return f.Label2; }, false, true, true},
    {"onto the description caption", [](TForm2& f) -> TControl* { return f.Label8; }, false, false, false},
    {"back onto the e-mail link", [](TForm2& f) -> TControl* { return f.Label1; }, true, false, true},
    {"onto the author", [](TForm2& f) -> TControl* { return f.Label7; }, false, false, false},
};

TEST_F(AboutWindow, LinkIsUnderlinedOnlyWhileThePointerIsOverIt) {
  const HWND about = WhileAboutIsOpen([](TForm2& form) {
    EXPECT_TRUE(form.Label1->Font().Style() == TFontStyles{});
    EXPECT_TRUE(form.Label2->Font().Style() == TFontStyles{});
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    for (const TPointerStep& step : kPointerSteps) {
      SCOPED_TRACE(step.Where);
      MovePointerTo(CentreOf(step.Control(form)));
      EXPECT_EQ(form.Label1->Font().Style().Contains(fsUnderline), step.EmailUnderlined);
      EXPECT_EQ(form.Label2->Font().Style().Contains(fsUnderline), step.WebUnderlined);
      EXPECT_EQ(GetCursor() == hand, step.Hand);
      // The underline is the whole style; the rest of the font stays.
      for (const TLabel* link : {form.Label1, form.Label2}) {
        EXPECT_EQ(link->Font().Name(), "Arial");
        EXPECT_EQ(link->Font().Height(), -15);
        EXPECT_EQ(link->Font().Color(), clBlue);
        EXPECT_FALSE(link->Font().Style().Contains(fsBold));
      }
    }
    EXPECT_EQ(form.ModalResult(), mrNone);
  });
  ExpectClosedAndDeleted(about);
}

TEST_F(AboutWindow, NextOpeningStartsWithBothLinksPlain) {
  TShellRecorder shell;
  WhileAboutIsOpen([](TForm2& form) {
    MovePointerTo(CentreOf(form.Label2));
    ClickAt(CentreOf(form.Label2));
    PumpMessages();
    ASSERT_TRUE(form.Label2->Font().Style().Contains(fsUnderline));
    // Closed with the pointer still on the link, so no leaving plains it.
    form.Close();
  });
  ASSERT_EQ(shell.Uris(1).size(), 1u);
  MovePointerTo({5, 5});
  WhileAboutIsOpen([](TForm2& form) {
    EXPECT_TRUE(form.Label1->Font().Style() == TFontStyles{});
    EXPECT_TRUE(form.Label2->Font().Style() == TFontStyles{});
  });
}

// A click on a link hands its URI to the shell and leaves the window open.
// The URI holds the very text that the link shows.
struct TLinkCase {
  const char* Name;
  TLabel* TForm2::*Link;
  const char* Uri;
  const char* Scheme;
  const char* Query;
};
const TLinkCase kLinks[] = {
    {"e-mail link", &TForm2::Label1, "mailto:" NUMVOX_CONTACT_EMAIL "?subject=temacik", "mailto:", "?subject=temacik"},
    {"web link", &TForm2::Label2, "http://" NUMVOX_WEB_ADDRESS, "http://", ""},
};

TEST_F(AboutWindow, LinkClickHandsItsUriToTheShell) {
  for (const TLinkCase& c : kLinks) {
    SCOPED_TRACE(c.Name);
    TShellRecorder shell;
    const HWND about = WhileAboutIsOpen([&](TForm2& form) {
      const TLabel* link = form.*c.Link;
      EXPECT_EQ(c.Scheme + link->Caption() + c.Query, c.Uri);
      // A second click opens it again; the window stays open meanwhile.
      for (std::size_t click = 1; click <= 2; ++click) {
        ClickAt(CentreOf(link));
        PumpMessages();
        EXPECT_EQ(shell.Uris(click).size(), click);
        EXPECT_TRUE(IsWindowVisible(form.Handle()));
        EXPECT_EQ(form.ModalResult(), mrNone);
      }
      // And it still closes on a click.
      ClickAt(CentreOf(form.Label4));
      PumpMessages();
      EXPECT_EQ(form.ModalResult(), mrCancel);
    });
    ExpectClosedAndDeleted(about);
    EXPECT_EQ(shell.Uris(2), (std::vector<std::string>{c.Uri, c.Uri}));
  }
}

// The author's settings by name, as the about window's layout gives them:
// a probe layout with one label, bound with the about window's registry.
class TSettingProbe : public TForm {
 public:
  TLabel* Label1 = nullptr;
  TSettingProbe(TComponent* owner, const std::string& caption) : TForm(owner) {
    LoadLayout("object Probe: TSettingProbe\n"
               "  object Label1: TLabel\n"
               "    Caption = " + caption + "\n"
               "  end\n"
               "end\n",
               "TSETTINGS", Class());
  }
  static const TFormClass& Class() {
    static const TComponentSlot kComponents[] = {ComponentSlot<&TSettingProbe::Label1>("Label1")};
    static const TFormClass kClass{"TSettingProbe", kComponents, {}, TForm2Class().Texts};
    return kClass;
  }
};

struct TSettingCase {
  const char* Caption;  // as the layout writes it
  const char* Shown;    // null: a layout error
};
const TSettingCase kSettings[] = {
    // The four settings
    {"AuthorName", NUMVOX_AUTHOR_NAME},
    {"ContactEmail", NUMVOX_CONTACT_EMAIL},
    {"WebAddress", NUMVOX_WEB_ADDRESS},
    {"Copyright", NUMVOX_COPYRIGHT},
    // Quoted, a name is just text
    {"'AuthorName'", "AuthorName"},
    // Unknown names, spelt nearly right
    {"AuthorNam", nullptr},
    {"authorname", nullptr},
    {"WebAdress", nullptr},
};

TEST(AboutWindowSettings, LayoutNamesTheSettingsAndNothingElse) {
  Application->Initialize();
  for (const TSettingCase& c : kSettings) {
    SCOPED_TRACE(c.Caption);
    if (c.Shown) {
      TSettingProbe probe(Application, c.Caption);
      EXPECT_EQ(probe.Label1->Caption(), c.Shown);
      continue;
    }
    try {
      TSettingProbe probe(Application, c.Caption);
      ADD_FAILURE() << "loaded, showing " << probe.Label1->Caption();
    } catch (const ELayoutError& e) {
      EXPECT_EQ(e.Message(), std::string("TSETTINGS line 3: unknown text ") + c.Caption + " in Caption");
    }
  }
}

}  // namespace
