#pragma once
// The main window as start-up creates and shows it, for one test.

#include <windows.h>

#include <gtest/gtest.h>

#include "gui_test_support.h"
#include "ui/numvox_.h"

struct TForm1Access {
  static double Amount(const TForm1& form) { return form.FAmount; }
  static POINT DragAnchor(const TForm1& form) { return {form.FDragX, form.FDragY}; }
};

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
    Form1 = nullptr;
    PumpMessages();
  }

  static HWND Focus() { return GetFocus(); }
  static POINT ScreenPoint(const TControl* control, int x, int y) { return control->ClientToScreen({x, y}); }
};
