// The entry point: start-up inside one guard; the exit code is always 0.

#include <windows.h>

#include "ui/main_window.h"
#include "vcl/vcl.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    Application->Initialize();
    Application->SetTitle("Numvox");
    Application->CreateForm(Form1);
    Application->Run();
  } catch (...) {
    Application->HandleException();
  }
  Application->DestroyWindows();
  return 0;
}
