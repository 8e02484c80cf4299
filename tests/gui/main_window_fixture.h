#pragma once
// The main window as start-up creates and shows it, for one test.

#include <windows.h>

#include <gtest/gtest.h>

#include "gui_test_support.h"
#include "ui/main_window.h"

// TForm1's fields that nothing on screen shows, read through the rule that an
// explicit instantiation may name private members: the window class keeps no
// door open for the tests.
template <class TTag, typename TTag::TMember Member>
struct TExposed {
  friend typename TTag::TMember FieldOf(TTag) { return Member; }
};
template <class T>
struct TForm1Field {
  using TMember = T TForm1::*;
};
#define NUMVOX_EXPOSE(Field, Type)                                        \
  struct T##Field##Tag : TForm1Field<Type> {                              \
    friend TForm1Field<Type>::TMember FieldOf(T##Field##Tag);             \
  };                                                                      \
  template struct TExposed<T##Field##Tag, &TForm1::Field>
NUMVOX_EXPOSE(FAmount, double);
NUMVOX_EXPOSE(FDragX, int);
NUMVOX_EXPOSE(FDragY, int);
#undef NUMVOX_EXPOSE

struct TForm1Access {
  static double Amount(const TForm1& form) { return form.*FieldOf(TFAmountTag{}); }
  static POINT DragAnchor(const TForm1& form) { return {form.*FieldOf(TFDragXTag{}), form.*FieldOf(TFDragYTag{})}; }
};

// The conversion's two refusals.
inline constexpr const char* kInvalid = "Nieprawidlowa liczba";
inline constexpr const char* kOutOfRange = "Kwota spoza zakresu 0,00 - 999999999999,99";

class MainWindow : public testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    Application->SetTitle("Numvox");
    Application->CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);
    Form1->Show();
    PumpMessages();
  }

  void TearDown() override {
    delete Form1;
    PumpMessages();
  }

  static HWND Focus() { return GetFocus(); }
  static POINT ScreenPoint(const TControl* control, int x, int y) { return control->ClientToScreen({x, y}); }
};
