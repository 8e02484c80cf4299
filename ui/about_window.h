#pragma once
// The about window: a small borderless, translucent yellow window with the
// program's description, the author and two links handed to the shell. A
// click anywhere else closes it.

#include "vcl/vcl.h"

class TForm2 : public TForm {
 public:  // Components and handlers, bound by name from the TFORM2 layout.
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label7 = nullptr;
  TPanel* Panel1 = nullptr;
  TLabel* Label8 = nullptr;
  void FormClick(TObject* Sender);
  void Label1MouseEnter(TObject* Sender);
  void Label1MouseLeave(TObject* Sender);
  void Label2MouseEnter(TObject* Sender);
  void Label2MouseLeave(TObject* Sender);
  void Label1Click(TObject* Sender);
  void Label2Click(TObject* Sender);

 public:
  explicit TForm2(TComponent* Owner);
  ~TForm2() override;
};

// The about window while it is shown; null once it is deleted.
extern TForm2* Form2;

// The names TFORM2 may use, the author's settings among them.
const TFormClass& TForm2Class();
