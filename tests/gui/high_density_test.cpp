// The main window on a 144 dpi screen (a Wine prefix whose LogPixels is 144):
// the layout, made at 96 dpi, scales by 144/96 (positions and sizes rounded
// edge by edge, fonts with their controls), and the window's shape follows
// the scaled controls.

#include <windows.h>

#include <gtest/gtest.h>

#include "gui_test_support.h"
#include "main_window_fixture.h"
#include "ui/main_window.h"

namespace {

// MulDiv(v, 144, 96): half away from zero.
int Scaled(int v) { return v >= 0 ? (v * 3 + 1) / 2 : -((-v * 3 + 1) / 2); }

class HighDensityScreen : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    ASSERT_EQ(ScreenPixelsPerInch(), 144) << "run in the 144 dpi prefix (NUMVOX_DPI=144)";
  }
};

TEST_F(HighDensityScreen, LayoutScalesFrom96Dpi) {
  EXPECT_EQ(Form1->ClientWidth(), Scaled(540));
  EXPECT_EQ(Form1->ClientHeight(), Scaled(231));
  struct TBounds {
    TControl* Control;
    int Left, Top, Right, Bottom;  // at 96 dpi, from the layout
  };
  const TBounds bounds[] = {
      {Form1->Edit1, 195, 48, 195 + 150, 48 + 26},
      {Form1->Edit2, 75, 120, 75 + 390, 120 + 24},
      {Form1->CheckBox1, 186, 160, 186 + 169, 160 + 17},
  };
  for (const TBounds& b : bounds) {
    SCOPED_TRACE(b.Control->Name());
    EXPECT_EQ(b.Control->Left(), Scaled(b.Left));
    EXPECT_EQ(b.Control->Top(), Scaled(b.Top));
    EXPECT_EQ(b.Control->Left() + b.Control->Width(), Scaled(b.Right));
    EXPECT_EQ(b.Control->Top() + b.Control->Height(), Scaled(b.Bottom));
  }
  // The aligned panels fill the scaled client area.
  EXPECT_EQ(Form1->Panel1->Height(), Scaled(26));
  EXPECT_EQ(Form1->Panel2->Top(), Scaled(26));
  EXPECT_EQ(Form1->Panel2->Top() + Form1->Panel2->Height(), Form1->ClientHeight());
  EXPECT_EQ(Form1->Panel2->Width(), Form1->ClientWidth());
  // Pictures keep their size at a scaled place.
  EXPECT_EQ(Form1->Image1->Left(), Scaled(512));
  EXPECT_EQ(Form1->Image1->Width(), 20);
  // Font heights scale too.
  EXPECT_EQ(Form1->Label1->Font().Height(), Scaled(-16));
  EXPECT_EQ(Form1->Edit2->Font().Height(), Scaled(-13));
  EXPECT_EQ(Form1->Font().Height(), Scaled(-11));
}

TEST_F(HighDensityScreen, ShapeFollowsTheScaledControls) {
  // FormCreate places the ellipse by its fixed rim.
  EXPECT_EQ(Form1->Shape1->Left(), 2);
  EXPECT_EQ(Form1->Shape1->Width(), Form1->Panel2->Width() - 5);
  UniqueRgn region(CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(GetWindowRgn(Form1->Handle(), region.get()), ERROR);
  auto inside = [&](int x, int y) { return PtInRegion(region.get(), x, y) != FALSE; };
  const int right = Form1->ClientWidth() - 1;
  const int bottom = Form1->ClientHeight() - 1;
  EXPECT_FALSE(inside(0, 0));
  EXPECT_FALSE(inside(right, 0));
  EXPECT_FALSE(inside(0, bottom));
  EXPECT_FALSE(inside(right, bottom));
  for (const TImage* image : {Form1->Image1, Form1->Image2, Form1->Image3}) {
    SCOPED_TRACE(image->Name());
    EXPECT_TRUE(inside(image->Left() + 10, image->Top() + 10));
    EXPECT_FALSE(inside(image->Left() - 2, image->Top() + 10));
  }
  const int middleY = (Form1->Panel2->Top() + Form1->ClientHeight()) / 2;
  EXPECT_TRUE(inside(Form1->ClientWidth() / 2, middleY));
  EXPECT_TRUE(inside(3, middleY));
  EXPECT_FALSE(inside(Form1->ClientWidth() / 2, Form1->Panel2->Top() - 1));
}

}  // namespace
