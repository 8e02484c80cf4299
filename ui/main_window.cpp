#include "ui/main_window.h"

#include "base/cp1250.h"
#include "ui/about_window.h"
#include "ui/conversion_run.h"

TForm1* Form1 = nullptr;

const TFormClass& TForm1Class() {
  static const TComponentSlot kComponents[] = {
      ComponentSlot<&TForm1::Edit1>("Edit1"),
      ComponentSlot<&TForm1::Label1>("Label1"),
      ComponentSlot<&TForm1::Label2>("Label2"),
      ComponentSlot<&TForm1::Edit2>("Edit2"),
      ComponentSlot<&TForm1::PopupMenu1>("PopupMenu1"),
      ComponentSlot<&TForm1::Kopiujdoschowka1>("Kopiujdoschowka1"),
      ComponentSlot<&TForm1::Panel1>("Panel1"),
      ComponentSlot<&TForm1::Image2>("Image2"),
      ComponentSlot<&TForm1::Panel2>("Panel2"),
      ComponentSlot<&TForm1::Image3>("Image3"),
      ComponentSlot<&TForm1::Shape1>("Shape1"),
      ComponentSlot<&TForm1::Image1>("Image1"),
      ComponentSlot<&TForm1::CheckBox1>("CheckBox1"),
  };
  static const THandlerSlot kHandlers[] = {
      HandlerSlot<&TForm1::Edit1Exit>("Edit1Exit"),
      HandlerSlot<&TForm1::FormCreate>("FormCreate"),
      HandlerSlot<&TForm1::Kopiujdoschowka1Click>("Kopiujdoschowka1Click"),
      HandlerSlot<&TForm1::Image3Click>("Image3Click"),
      HandlerSlot<&TForm1::Image1Click>("Image1Click"),
      HandlerSlot<&TForm1::Panel2MouseDown>("Panel2MouseDown"),
      HandlerSlot<&TForm1::Panel2MouseMove>("Panel2MouseMove"),
      HandlerSlot<&TForm1::Image2Click>("Image2Click"),
      HandlerSlot<&TForm1::Edit1KeyPress>("Edit1KeyPress"),
  };
  static const TFormClass kClass{"TForm1", kComponents, kHandlers, {}};
  return kClass;
}

TForm1::TForm1(TComponent* Owner) : TForm(Owner) { Load(TForm1Class()); }

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

namespace {

// The window operations of a conversion run, over the form's controls.
class TForm1ConversionWindow final : public TConversionWindow {
 public:
  TForm1ConversionWindow(TForm1& form, TObject* sender) : FForm(form), FSender(sender) {}
  std::string AmountText() const override { return FForm.Edit1->Text(); }
  void SetAmountText(const std::string& text) override { FForm.Edit1->SetText(text); }
  void FocusAmount() override { FForm.Edit1->SetFocus(); }
  void ShowErrorBox(const std::string& message, const std::string& caption) override {
    Application->MessageBox(message, caption, MB_OK | MB_ICONERROR);
  }
  void SetResultText(const std::string& text) override { FForm.Edit2->SetText(text); }
  bool AutoCopyChecked() const override { return FForm.CheckBox1->Checked(); }
  void CopyResult() override { FForm.Kopiujdoschowka1Click(FSender); }

 private:
  TForm1& FForm;
  TObject* FSender;
};

}  // namespace

void TForm1::Edit1Exit(TObject* Sender) {
  TForm1ConversionWindow window(*this, Sender);
  RunConversion(window, DecimalSeparator(), FAmount);
}

void TForm1::FormCreate(TObject*) {
  FDragX = Left();
  FDragY = Top();
  FAmount = 0.0;
  Shape1->SetBounds(2, 2, Panel2->Width() - 5, Panel2->Height() - 5);

  // The shape from the controls' actual bounds: the ellipse of Panel2 and
  // the discs of the three buttons, the rest of the client area cut away.
  const RECT client = GetClientRect();
  UniqueRgn outside(CheckOS(CreateRectRgn(0, 0, client.right, client.bottom), "CreateRectRgn"));
  UniqueRgn body(CheckOS(CreateEllipticRgn(Panel2->Left(), Panel2->Top(), Panel2->Width(), client.bottom),
                         "CreateEllipticRgn"));
  CheckOS(CombineRgn(outside.get(), outside.get(), body.get(), RGN_DIFF), "CombineRgn");
  for (const TImage* image : {Image1, Image2, Image3}) {
    UniqueRgn disc(CheckOS(CreateEllipticRgn(image->Left(), image->Top(), image->Left() + image->Width() + 1,
                                             image->Top() + image->Height() + 1),
                           "CreateEllipticRgn"));
    CheckOS(CombineRgn(outside.get(), outside.get(), disc.get(), RGN_DIFF), "CombineRgn");
  }
  UniqueRgn shape(CheckOS(CreateRectRgn(0, 0, client.right, client.bottom), "CreateRectRgn"));
  CheckOS(CombineRgn(shape.get(), shape.get(), outside.get(), RGN_DIFF), "CombineRgn");
  CheckOS(SetWindowRgn(Handle(), shape.get(), TRUE), "SetWindowRgn");
  (void)shape.release();  // the window system owns it now

  static constexpr cp1250::TLiteral<96> kHint(
      u8"Podczas tworzenia słownej wartości kwoty\nbędzie ona automatycznie kopiowana do schowka");
  CheckBox1->SetHint(std::string(kHint.View()));
}

void TForm1::Kopiujdoschowka1Click(TObject*) {
  Edit2->SelectAll();
  Edit2->CopyToClipboard();
}

void TForm1::Image3Click(TObject*) {
  // A fresh window for each showing, so nothing survives from the last one.
  // The application owns it; should the showing fail, it goes at the end.
  Form2 = new TForm2(Application);
  Form2->ShowModal();
  delete Form2;
}

void TForm1::Image1Click(TObject*) { Close(); }

void TForm1::Panel2MouseDown(TObject*, TMouseButton, TShiftState Shift, int X, int Y) {
  if (Shift.Contains(ssLeft)) {
    FDragX = X;
    FDragY = Y;
  }
}

void TForm1::Panel2MouseMove(TObject*, TShiftState Shift, int X, int Y) {
  if (!Shift.Contains(ssLeft)) return;
  // One move in both directions: the window follows the pointer diagonally.
  SetBounds(Left() + (X - FDragX), Top() + (Y - FDragY), Width(), Height());
}

void TForm1::Image2Click(TObject*) { Application->Minimize(); }

void TForm1::Edit1KeyPress(TObject* Sender, char& Key) {
  if (Key != 13) return;
  // Writing the field puts the caret at its start, where the next amount
  // typed would join the old one ("5" before "12,00"); selected, the old text
  // is replaced. Also when the run ends in an exception (a busy clipboard).
  struct TSelectAllAfter {
    TEdit* Edit;
    ~TSelectAllAfter() { Edit->SelectAll(); }
  } selectAll{Edit1};
  Edit1Exit(Sender);
}
