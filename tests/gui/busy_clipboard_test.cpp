// Copying while another program holds the clipboard open: a short hold is
// waited out, a long one is reported once and the program goes on.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "main_window_fixture.h"
#include "vcl/clipboard.h"

namespace {

using namespace std::chrono_literals;

// The three ways the wording goes to the clipboard.
enum TCopyPath { cpCtrlC, cpMenuCommand, cpAutoCopy };
const char* const kPathNames[] = {"Ctrl+C", "the menu command", "auto-copy"};

// Types `amount`, and for the paths other than auto-copy converts it too.
void Prepare(const char* amount, TCopyPath path) {
  Form1->CheckBox1->SetChecked(path == cpAutoCopy);
  Form1->Edit1->SetFocus();
  Form1->Edit1->SetText(Cp1250(amount));
  PumpMessages();
  if (path == cpAutoCopy) return;
  Form1->Edit2->SetFocus();
  PumpMessages();
}

// Copies the wording by `path`; auto-copy converts the typed amount first.
void Copy(TCopyPath path) {
  switch (path) {
    case cpCtrlC: PressChord({VK_CONTROL, 'C'}); break;
    case cpMenuCommand: {
      const UINT_PTR timer = SetTimer(nullptr, 0, 50, ChooseFirstMenuItem);
      ClickAt(Form1->Edit2->ClientToScreen({30, 10}), true);
      PumpMessages();
      KillTimer(nullptr, timer);
      break;
    }
    case cpAutoCopy: Form1->Edit2->SetFocus(); break;
  }
  PumpMessages();
}

TEST_F(MainWindow, BusyClipboardIsReportedOnceAndTheNextCopyWorks) {
  const std::string busy = Utf8(EClipboardBusy().Message());
  for (TCopyPath path : {cpCtrlC, cpMenuCommand, cpAutoCopy}) {
    SCOPED_TRACE(kPathNames[path]);
    SetClipboardUnicode(L"przedtem");
    {
      Prepare("123,45", path);
      TClipboardHolder holder;
      TMessageBoxCatcher boxes;
      Copy(path);
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_EQ(boxes.Boxes()[0].Caption, "Numvox");
      EXPECT_EQ(Utf8(boxes.Boxes()[0].Text), busy);
      EXPECT_TRUE(boxes.Boxes()[0].StopIcon);
      // The wording stays on screen, the program goes on.
      EXPECT_FALSE(Application->Terminated());
      EXPECT_EQ(Utf8(Form1->Edit2->Text()), "sto dwadzieścia trzy złote 45/100");
    }
    // The clipboard held on to the previous text.
    EXPECT_EQ(ClipboardUtf8(), "przedtem");
    // Free again: the same path copies, without a word.
    Prepare("2000", path);
    TMessageBoxCatcher boxes;
    Copy(path);
    EXPECT_TRUE(boxes.Boxes().empty()) << Utf8(boxes.Boxes()[0].Text);
    EXPECT_EQ(ClipboardUtf8(), "dwa tysiące złotych 00/100");
  }
}

TEST_F(MainWindow, ClipboardReleasedWithinTheRetryTimeIsCopiedSilently) {
  static_assert(TClipboardGuard::kPatience >= 200ms, "the hold below must end within the retry time");
  for (TCopyPath path : {cpCtrlC, cpAutoCopy}) {
    SCOPED_TRACE(kPathNames[path]);
    SetClipboardUnicode(L"przedtem");
    Prepare("12,345", path);
    TMessageBoxCatcher boxes;
    {
      TClipboardHolder holder(60ms);
      Copy(path);
    }
    EXPECT_TRUE(boxes.Boxes().empty()) << Utf8(boxes.Boxes()[0].Text);
    EXPECT_EQ(ClipboardUtf8(), "dwanaście złotych 35/100");
  }
}

}  // namespace
