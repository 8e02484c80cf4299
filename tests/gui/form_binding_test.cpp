// Binding a layout to a form class by name, and the errors of a layout that
// names what the class does not have. A small probe form stands in for the
// program's forms, whose layouts must load cleanly (main_window_test).

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_test_support.h"
#include "vcl/vcl.h"

namespace {

class TProbeForm : public TForm {
 public:
  TPanel* Panel1 = nullptr;
  TEdit* Edit1 = nullptr;
  TLabel* Label1 = nullptr;
  void FormCreate(TObject*) {
    Events.push_back("FormCreate:" + Label1->Caption());
    if (ThrowInCreate) throw Exception("Brak zasobu");
  }
  void Edit1Exit(TObject* Sender) { Events.push_back("Edit1Exit:" + static_cast<TComponent*>(Sender)->Name()); }
  void Panel1MouseDown(TObject*, TMouseButton, TShiftState, int, int) { Events.push_back("Panel1MouseDown"); }
  void Panel1Click(TObject*) {
    Events.push_back("Panel1Click");
    Close();
  }
  void Label1MouseEnter(TObject*) { Events.push_back("Label1MouseEnter"); }
  void Label1MouseLeave(TObject*) { Events.push_back("Label1MouseLeave"); }

  std::vector<std::string> Events;
  static inline bool ThrowInCreate = false;

  TProbeForm(TComponent* owner, std::string_view text) : TForm(owner) { LoadLayout(text, "TPROBE", Class()); }

  static const TFormClass& Class() {
    static const TComponentSlot kComponents[] = {
        ComponentSlot<&TProbeForm::Panel1>("Panel1"),
        ComponentSlot<&TProbeForm::Edit1>("Edit1"),
        ComponentSlot<&TProbeForm::Label1>("Label1"),
    };
    static const THandlerSlot kHandlers[] = {
        HandlerSlot<&TProbeForm::FormCreate>("FormCreate"),
        HandlerSlot<&TProbeForm::Edit1Exit>("Edit1Exit"),
        HandlerSlot<&TProbeForm::Panel1MouseDown>("Panel1MouseDown"),
        HandlerSlot<&TProbeForm::Panel1Click>("Panel1Click"),
        HandlerSlot<&TProbeForm::Label1MouseEnter>("Label1MouseEnter"),
        HandlerSlot<&TProbeForm::Label1MouseLeave>("Label1MouseLeave"),
    };
    static const TTextSlot kTexts[] = {{"AuthorName", "Jan Kowalski"}};
    static const TFormClass kClass{"TProbeForm", kComponents, kHandlers, kTexts};
    return kClass;
  }
};

// Line numbers count from 1 at "object Probe".
constexpr std::string_view kLayout =
    "object Probe: TProbeForm\n"             // 1
    "  ClientWidth = 200\n"                  // 2
    "  ClientHeight = 100\n"                 // 3
    "  OnCreate = FormCreate\n"              // 4
    "  object Panel1: TPanel\n"              // 5
    "    Align = alClient\n"                 // 6
    "    Color = clYellow\n"                 // 7
    "    OnMouseDown = Panel1MouseDown\n"    // 8
    "    object Edit1: TEdit\n"              // 9
    "      Left = 10\n"                      // 10
    "      OnExit = Edit1Exit\n"             // 11
    "    end\n"                              // 12
    "    object Label1: TLabel\n"            // 13
    "      Caption = AuthorName\n"           // 14
    "      Visible = True\n"                 // 15
    "    end\n"                              // 16
    "  end\n"                                // 17
    "end\n";                                 // 18

std::string Replaced(std::string_view from, std::string_view to) {
  std::string text(kLayout);
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class FormBinding : public testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    Application->SetTitle("Numvox");
    TProbeForm::ThrowInCreate = false;
  }
};

TEST_F(FormBinding, BindsComponentsHandlersAndNamedTexts) {
  TProbeForm form(Application, kLayout);
  ASSERT_NE(form.Edit1, nullptr);
  EXPECT_EQ(form.Name(), "Probe");
  EXPECT_EQ(form.Edit1->Parent(), form.Panel1);
  EXPECT_EQ(form.Label1->Caption(), "Jan Kowalski");
  EXPECT_EQ(form.Panel1->Width(), 200);  // aligned to the client area
  // OnCreate ran once, after every component existed.
  EXPECT_EQ(form.Events, std::vector<std::string>{"FormCreate:Jan Kowalski"});
  form.Edit1->OnExit(form.Edit1);
  form.Panel1->OnMouseDown(form.Panel1, mbLeft, TShiftState{ssLeft}, 1, 1);
  EXPECT_EQ(form.Events, (std::vector<std::string>{"FormCreate:Jan Kowalski", "Edit1Exit:Edit1", "Panel1MouseDown"}));
}

struct TLayoutErrorCase {
  const char* What;
  const char* From;
  const char* To;
  const char* Message;
};

const TLayoutErrorCase kLayoutErrors[] = {
    // Names the class does not have
    {"unknown component", "object Label1: TLabel", "object Label9: TLabel", "TPROBE line 13: unknown component Label9"},
    {"unknown property", "Color = clYellow", "Colour = clYellow", "TPROBE line 7: unknown property Colour of TPanel"},
    {"unknown handler", "OnExit = Edit1Exit", "OnExit = Edit1Exitt", "TPROBE line 11: unknown handler Edit1Exitt"},
    {"unknown event", "OnExit = Edit1Exit", "OnWobble = Edit1Exit", "TPROBE line 11: unknown event OnWobble of Edit1"},
    {"unknown text", "Caption = AuthorName", "Caption = AuthorNam", "TPROBE line 14: unknown text AuthorNam in Caption"},
    // Values of the wrong kind
    {"unknown colour", "Color = clYellow", "Color = clYelow", "TPROBE line 7: bad value for Color: clYelow"},
    {"colour out of range", "Color = clYellow", "Color = 16777216", "TPROBE line 7: bad value for Color: 16777216"},
    {"unknown enumeration value", "Align = alClient", "Align = alMiddle", "TPROBE line 6: bad value for Align: alMiddle"},
    // Values the layer does not support, though the designer knows them
    {"unsupported alignment", "Align = alClient", "Align = alLeft", "TPROBE line 6: bad value for Align: alLeft"},
    {"unsupported border style", "ClientWidth = 200", "BorderStyle = bsSingle",
     "TPROBE line 2: bad value for BorderStyle: bsSingle"},
    {"unsupported position", "ClientWidth = 200", "Position = poDefault",
     "TPROBE line 2: bad value for Position: poDefault"},
    {"unsupported colour name", "Color = clYellow", "Color = clFuchsia", "TPROBE line 7: bad value for Color: clFuchsia"},
    {"unsupported charset", "Color = clYellow", "Font.Charset = GREEK_CHARSET",
     "TPROBE line 7: bad value for Font.Charset: GREEK_CHARSET"},
    {"unsupported font style", "Color = clYellow", "Font.Style = [fsBold, fsItalic]",
     "TPROBE line 7: bad value for Font.Style: fsItalic"},
    {"unsupported bevel", "Color = clYellow", "BevelOuter = bvSpace", "TPROBE line 7: bad value for BevelOuter: bvSpace"},
    {"unsupported cursor", "Color = clYellow", "Cursor = crArrow", "TPROBE line 7: bad value for Cursor: crArrow"},
    {"not a boolean", "Visible = True", "Visible = Yes", "TPROBE line 15: bad value for Visible: Yes"},
    {"text for an integer", "Left = 10", "Left = '10'", "TPROBE line 10: bad value for Left: '10'"},
    {"handler of another kind", "OnMouseDown = Panel1MouseDown", "OnMouseDown = Edit1Exit",
     "TPROBE line 8: handler Edit1Exit does not fit OnMouseDown"},
    // Structure
    {"component of another class", "object Edit1: TEdit", "object Edit1: TLabel",
     "TPROBE line 9: Edit1 is a TEdit, not a TLabel"},
    {"another form class", "object Probe: TProbeForm", "object Probe: TForm1",
     "TPROBE line 1: the layout is of class TForm1, not TProbeForm"},
    {"control inside a drawn control",
     "    object Edit1: TEdit\n      Left = 10\n      OnExit = Edit1Exit\n    end\n"
     "    object Label1: TLabel\n      Caption = AuthorName\n      Visible = True\n    end\n",
     "    object Label1: TLabel\n      Caption = AuthorName\n      Visible = True\n"
     "      object Edit1: TEdit\n        Left = 10\n        OnExit = Edit1Exit\n      end\n    end\n",
     "TPROBE line 12: Label1 cannot hold Edit1"},
};

TEST_F(FormBinding, LayoutNamingWhatTheClassLacksIsAClearError) {
  for (const TLayoutErrorCase& c : kLayoutErrors) {
    SCOPED_TRACE(c.What);
    try {
      TProbeForm form(Application, Replaced(c.From, c.To));
      ADD_FAILURE() << "loaded";
    } catch (const ELayoutError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

TEST_F(FormBinding, MissingComponentIsAnError) {
  const std::string text = Replaced("    object Label1: TLabel\n      Caption = AuthorName\n      Visible = True\n    end\n", "");
  try {
    TProbeForm form(Application, text);
    ADD_FAILURE() << "loaded";
  } catch (const ELayoutError& e) {
    EXPECT_EQ(e.Message(), "TPROBE line 1: component Label1 is missing");
  }
}

TEST_F(FormBinding, ExceptionInOnCreateIsReportedAndTheFormStillCreated) {
  TProbeForm::ThrowInCreate = true;
  TMessageBoxCatcher boxes;
  TProbeForm form(Application, kLayout);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].Caption, "Numvox");
  EXPECT_EQ(boxes.Boxes()[0].Text, "Brak zasobu.");
  EXPECT_TRUE(form.HandleAllocated());
  EXPECT_TRUE(IsWindow(form.Edit1->Handle()));
}

// A modal form over another window: the other takes no input meanwhile,
// the pointer entering and leaving a drawn control is seen, and Close ends
// ShowModal with mrCancel.
constexpr std::string_view kModalLayout =
    "object Probe: TProbeForm\n"
    "  ClientWidth = 300\n"
    "  ClientHeight = 120\n"
    "  BorderStyle = bsNone\n"
    "  Position = poScreenCenter\n"
    "  object Panel1: TPanel\n"
    "    Align = alClient\n"
    "    OnClick = Panel1Click\n"
    "    object Edit1: TEdit\n"
    "      Left = 10\n"
    "      Top = 10\n"
    "    end\n"
    "    object Label1: TLabel\n"
    "      Left = 20\n"
    "      Top = 60\n"
    "      Caption = AuthorName\n"
    "      OnMouseEnter = Label1MouseEnter\n"
    "      OnMouseLeave = Label1MouseLeave\n"
    "    end\n"
    "  end\n"
    "end\n";

struct TModalScript {
  TProbeForm* Form = nullptr;
  HWND Other = nullptr;
  int Step = 0;
  bool OtherEnabledMeanwhile = true;
} TheScript;

void CALLBACK NextModalStep(HWND, UINT, UINT_PTR, DWORD) {
  TModalScript& s = TheScript;
  if (!IsWindowVisible(s.Form->Handle())) return;
  s.OtherEnabledMeanwhile = s.OtherEnabledMeanwhile && IsWindowEnabled(s.Other);
  switch (s.Step++) {
    // Onto the label, with a right click that is no OnClick.
    case 0: ClickAt(s.Form->Label1->ClientToScreen({5, 5}), /*rightButton=*/true); break;
    // Off it, with a click on the panel that closes the form.
    case 1: ClickAt(s.Form->Panel1->ClientToScreen({250, 100})); break;
  }
}

TEST_F(FormBinding, ModalFormTakesTheInputUntilItCloses) {
  TProbeForm other(Application, kLayout);
  other.Show();
  TProbeForm form(Application, kModalLayout);
  form.Events.clear();
  TheScript = {&form, other.Handle(), 0, true};
  const UINT_PTR timer = SetTimer(nullptr, 0, 200, NextModalStep);
  const TModalResult result = form.ShowModal();
  KillTimer(nullptr, timer);
  EXPECT_EQ(result, mrCancel);
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
  EXPECT_FALSE(TheScript.OtherEnabledMeanwhile);
  EXPECT_TRUE(IsWindowEnabled(other.Handle()));
  EXPECT_EQ(form.Events, (std::vector<std::string>{"Label1MouseEnter", "Label1MouseLeave", "Panel1Click"}));
}

}  // namespace
