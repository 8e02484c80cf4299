#include "ui/about_window.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "resources/author.h"

TForm2* Form2 = nullptr;

const TFormClass& TForm2Class() {
  static const TComponentSlot kComponents[] = {
      ComponentSlot<&TForm2::Label1>("Label1"),
      ComponentSlot<&TForm2::Label2>("Label2"),
      ComponentSlot<&TForm2::Label3>("Label3"),
      ComponentSlot<&TForm2::Label4>("Label4"),
      ComponentSlot<&TForm2::Label5>("Label5"),
      ComponentSlot<&TForm2::Label6>("Label6"),
      ComponentSlot<&TForm2::Label7>("Label7"),
      ComponentSlot<&TForm2::Panel1>("Panel1"),
      ComponentSlot<&TForm2::Label8>("Label8"),
  };
  static const THandlerSlot kHandlers[] = {
      HandlerSlot<&TForm2::FormClick>("FormClick"),
      HandlerSlot<&TForm2::Label1MouseEnter>("Label1MouseEnter"),
      HandlerSlot<&TForm2::Label1MouseLeave>("Label1MouseLeave"),
      HandlerSlot<&TForm2::Label2MouseEnter>("Label2MouseEnter"),
      HandlerSlot<&TForm2::Label2MouseLeave>("Label2MouseLeave"),
      HandlerSlot<&TForm2::Label1Click>("Label1Click"),
      HandlerSlot<&TForm2::Label2Click>("Label2Click"),
  };
  // The layout names the settings; their values live in author.h alone.
  static const TTextSlot kTexts[] = {
      {"AuthorName", NUMVOX_AUTHOR_NAME},
      {"ContactEmail", NUMVOX_CONTACT_EMAIL},
      {"WebAddress", NUMVOX_WEB_ADDRESS},
      {"Copyright", NUMVOX_COPYRIGHT},
  };
  static const TFormClass kClass{"TForm2", kComponents, kHandlers, kTexts};
  return kClass;
}

TForm2::TForm2(TComponent* Owner) : TForm(Owner) { Load(TForm2Class()); }

TForm2::~TForm2() {
  if (Form2 == this) Form2 = nullptr;
}

void TForm2::FormClick(TObject*) { Close(); }

void TForm2::Label1MouseEnter(TObject*) { Label1->Font().SetStyle({fsUnderline}); }

void TForm2::Label1MouseLeave(TObject*) { Label1->Font().SetStyle({}); }

void TForm2::Label2MouseEnter(TObject*) { Label2->Font().SetStyle({fsUnderline}); }

void TForm2::Label2MouseLeave(TObject*) { Label2->Font().SetStyle({}); }

namespace {

// Whatever the shell makes of it (no mail program, no browser) is its own
// business: the result is not looked at. shell32, with the shlwapi and
// shcore it brings, loads at the first link opened instead of with the
// program: it has no part in starting up.
void OpenInShell(const std::string& uri) {
  static const auto shellExecute = reinterpret_cast<decltype(&::ShellExecuteA)>(
      reinterpret_cast<void (*)()>(GetProcAddress(LoadLibraryW(L"shell32.dll"), "ShellExecuteA")));
  if (!shellExecute) RaiseLastOSError("ShellExecuteA");
  shellExecute(GetDesktopWindow(), "open", uri.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

void TForm2::Label1Click(TObject*) { OpenInShell("mailto:" NUMVOX_CONTACT_EMAIL "?subject=temacik"); }

void TForm2::Label2Click(TObject*) { OpenInShell("http://" NUMVOX_WEB_ADDRESS); }
