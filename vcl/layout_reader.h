#pragma once
// Reads a form layout text into a tree of objects and property values.
// Portable: knows nothing of Win32 or of the component classes; binding the
// tree to components is the form's job.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "verbalise/exceptions.h"

// A layout text that does not read, or names something unknown.
// The message names the line: "TFORM1 line 12: unknown property 'Colour'".
class ELayoutError : public Exception {
 public:
  using Exception::Exception;
};

struct TLayoutValue {
  enum TKind { lkInteger, lkString, lkIdentifier, lkSet };
  TKind Kind = lkInteger;
  std::int64_t Integer = 0;         // lkInteger
  std::string Text;                 // lkString (Windows-1250 bytes), lkIdentifier
  std::vector<std::string> Items;   // lkSet: identifiers between [ ]
};

struct TLayoutProperty {
  std::string Name;  // may be dotted: "Font.Name", "Brush.Color"
  TLayoutValue Value;
  int Line = 0;
};

struct TLayoutObject {
  std::string Name;       // "Form1", "Edit1"
  std::string ClassName;  // "TForm1", "TEdit"
  std::vector<TLayoutProperty> Properties;  // in text order
  std::vector<TLayoutObject> Children;      // in text order = creation and z order
  int Line = 0;
};

// source names the text in error messages ("TFORM1").
TLayoutObject ReadLayout(std::string_view text, std::string_view source);
