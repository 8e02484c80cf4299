#pragma once
// Reads a form layout text into a tree of objects and property values.
// Portable: knows nothing of Win32 or of the component classes; binding the
// tree to components is the form's job.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"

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
//
// The text, one item a line, blank lines and "//" comment lines anywhere:
//   object Form1: TForm1          an object: name, colon, class
//     Left = 216                  integer, optionally negative
//     Caption = 'it''s'#10'ok'    string: quoted parts ('' is one quote) and
//                                 #nn character codes 0..255, adjacent
//     Color = clBlack             identifier (True and False are identifiers)
//     BorderIcons = [biMinimize]  set of identifiers, possibly []
//     Font.Name = 'Arial'         dotted property name
//     object Panel1: TPanel       children, in order, at most 32 deep
//     end
//   end                           nothing but blank lines and comments after
// String bytes are kept as they are. Object names are unique in the text,
// property names within their object.
// Throws ELayoutError "<source> line <n>: <what>" on the first fault, e.g.
// "TFORM1 line 7: unterminated string", "TFORM1 line 40: missing end of
// object Panel2 (line 12)".
TLayoutObject ReadLayout(std::string_view text, std::string_view source);
