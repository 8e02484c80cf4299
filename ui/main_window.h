#pragma once
// The main window: a translucent pale ellipse with the amount field, the
// result field and the auto-copy box, and three round buttons above it.

#include "vcl/vcl.h"

class TForm1 : public TForm {
 public:  // Components and handlers, bound by name from the TFORM1 layout.
  TEdit* Edit1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TEdit* Edit2 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* Kopiujdoschowka1 = nullptr;
  TPanel* Panel1 = nullptr;
  TImage* Image2 = nullptr;
  TPanel* Panel2 = nullptr;
  TImage* Image3 = nullptr;
  TShape* Shape1 = nullptr;
  TImage* Image1 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  void Edit1Exit(TObject* Sender);
  void FormCreate(TObject* Sender);
  void Kopiujdoschowka1Click(TObject* Sender);
  void Image3Click(TObject* Sender);
  void Image1Click(TObject* Sender);
  void Panel2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image2Click(TObject* Sender);
  void Edit1KeyPress(TObject* Sender, char& Key);

 private:
  double FAmount = 0.0;
  int FDragX = 0;
  int FDragY = 0;

 public:
  explicit TForm1(TComponent* Owner);
  ~TForm1() override;
};

// The main window; null again once it is deleted.
extern TForm1* Form1;

// The names TFORM1 may use.
const TFormClass& TForm1Class();
