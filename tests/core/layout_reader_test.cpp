#include "vcl/layout/layout_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TKind = TLayoutValue::TKind;

const TLayoutProperty* FindProperty(const TLayoutObject& object, std::string_view name) {
  for (const auto& property : object.Properties)
    if (property.Name == name) return &property;
  return nullptr;
}

std::vector<std::string> ChildNames(const TLayoutObject& object) {
  std::vector<std::string> names;
  for (const auto& child : object.Children) names.push_back(child.Name);
  return names;
}

// A text of depth objects, each inside the one before.
std::string NestedText(int depth) {
  std::string text;
  for (int i = 1; i <= depth; ++i) text += "object O" + std::to_string(i) + ": TO\n";
  for (int i = 1; i <= depth; ++i) text += "end\n";
  return text;
}

// ---------------------------------------------------------------------------
// Values: each row is the value of one property "P = <value>".

struct ValueCase {
  const char* value;
  TKind kind;
  std::int64_t integer;            // lkInteger
  std::string text;                // lkString, lkIdentifier
  std::vector<std::string> items;  // lkSet
};

const ValueCase kValueCases[] = {
    // Integers
    {"216", TLayoutValue::lkInteger, 216, "", {}},
    {"-11", TLayoutValue::lkInteger, -11, "", {}},
    {"0", TLayoutValue::lkInteger, 0, "", {}},
    {"14024703", TLayoutValue::lkInteger, 14024703, "", {}},
    {"9223372036854775807", TLayoutValue::lkInteger, INT64_MAX, "", {}},
    {"-9223372036854775808", TLayoutValue::lkInteger, INT64_MIN, "", {}},
    // Strings: two quotes stand for one
    {"'PODANA NUMVOX :'", TLayoutValue::lkString, 0, "PODANA NUMVOX :", {}},
    {"''", TLayoutValue::lkString, 0, "", {}},
    {"'it''s'", TLayoutValue::lkString, 0, "it's", {}},
    {"''''", TLayoutValue::lkString, 0, "'", {}},
    {"'a // b'", TLayoutValue::lkString, 0, "a // b", {}},  // no comment inside a string
    {"'  padded  '", TLayoutValue::lkString, 0, "  padded  ", {}},
    // Strings: character codes before, between and after quoted parts
    {"'line one'#10'line two'", TLayoutValue::lkString, 0, "line one\nline two", {}},
    {"#10", TLayoutValue::lkString, 0, "\n", {}},
    {"#65#66", TLayoutValue::lkString, 0, "AB", {}},
    {"'a'#13#10", TLayoutValue::lkString, 0, "a\r\n", {}},
    {"#39'x'", TLayoutValue::lkString, 0, "'x", {}},
    {"#0", TLayoutValue::lkString, 0, std::string(1, '\0'), {}},
    {"#255#007", TLayoutValue::lkString, 0, "\xFF\x07", {}},
    // Strings: bytes as they are (Windows-1250 "łą", a tab)
    {"'\xB3\xB9'", TLayoutValue::lkString, 0, "\xB3\xB9", {}},
    {"'a\tb'", TLayoutValue::lkString, 0, "a\tb", {}},
    // Identifiers, True and False among them
    {"True", TLayoutValue::lkIdentifier, 0, "True", {}},
    {"False", TLayoutValue::lkIdentifier, 0, "False", {}},
    {"clBlack", TLayoutValue::lkIdentifier, 0, "clBlack", {}},
    {"EASTEUROPE_CHARSET", TLayoutValue::lkIdentifier, 0, "EASTEUROPE_CHARSET", {}},
    {"_x1", TLayoutValue::lkIdentifier, 0, "_x1", {}},
    {"end", TLayoutValue::lkIdentifier, 0, "end", {}},  // a keyword only where a line starts
    // Sets
    {"[]", TLayoutValue::lkSet, 0, "", {}},
    {"[biMinimize]", TLayoutValue::lkSet, 0, "", {"biMinimize"}},
    {"[fsBold, fsItalic]", TLayoutValue::lkSet, 0, "", {"fsBold", "fsItalic"}},
    {"[ a ,b,c ]", TLayoutValue::lkSet, 0, "", {"a", "b", "c"}},
};

TEST(LayoutReader, Values) {
  for (const auto& c : kValueCases) {
    SCOPED_TRACE(c.value);
    const TLayoutObject root =
        ReadLayout(std::string("object A: TA\n  P = ") + c.value + "\nend\n", "T");
    ASSERT_EQ(root.Properties.size(), 1u);
    const TLayoutValue& value = root.Properties[0].Value;
    ASSERT_EQ(value.Kind, c.kind);
    switch (c.kind) {
      case TLayoutValue::lkInteger: EXPECT_EQ(value.Integer, c.integer); break;
      case TLayoutValue::lkString:
      case TLayoutValue::lkIdentifier: EXPECT_EQ(value.Text, c.text); break;
      case TLayoutValue::lkSet: EXPECT_EQ(value.Items, c.items); break;
    }
  }
}

// ---------------------------------------------------------------------------
// Structure: nesting, order, names and lines.

const char kSample[] =
    "// a comment before everything\n"          // 1
    "object Form1: TForm1\n"                    // 2
    "  Left = 216\n"                            // 3
    "\n"                                        // 4
    "  Font.Name = 'MS Sans Serif'\n"           // 5
    "    // an indented comment\n"              // 6
    "  object Panel1: TPanel\n"                 // 7
    "    Brush.Color.Deep = 1\n"                // 8
    "    object Image2: TImage\n"               // 9
    "    end\n"                                 // 10
    "    object Image1 : TImage\n"              // 11
    "      OnClick = Image1Click\n"             // 12
    "    end\n"                                 // 13
    "  end\n"                                   // 14
    "  Top = 111\n"                             // 15: after a child, still Form1's
    "  object Panel2: TPanel\n"                 // 16
    "  end\n"                                   // 17
    "end\n"                                     // 18
    "\n"                                        // 19
    "// and after\n";                           // 20

void ExpectSampleTree(const TLayoutObject& root) {
  EXPECT_EQ(root.Name, "Form1");
  EXPECT_EQ(root.ClassName, "TForm1");
  EXPECT_EQ(root.Line, 2);
  ASSERT_EQ(root.Properties.size(), 3u);
  EXPECT_EQ(root.Properties[0].Name, "Left");
  EXPECT_EQ(root.Properties[0].Line, 3);
  EXPECT_EQ(root.Properties[1].Name, "Font.Name");
  EXPECT_EQ(root.Properties[1].Line, 5);
  EXPECT_EQ(root.Properties[2].Name, "Top");
  EXPECT_EQ(root.Properties[2].Line, 15);
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Panel1", "Panel2"}));

  const TLayoutObject& panel1 = root.Children[0];
  EXPECT_EQ(panel1.ClassName, "TPanel");
  EXPECT_EQ(panel1.Line, 7);
  ASSERT_EQ(panel1.Properties.size(), 1u);
  EXPECT_EQ(panel1.Properties[0].Name, "Brush.Color.Deep");
  EXPECT_EQ(panel1.Properties[0].Line, 8);
  EXPECT_EQ(ChildNames(panel1), (std::vector<std::string>{"Image2", "Image1"}));
  EXPECT_TRUE(panel1.Children[0].Properties.empty());
  const TLayoutObject& image1 = panel1.Children[1];
  EXPECT_EQ(image1.ClassName, "TImage");
  EXPECT_EQ(image1.Line, 11);
  ASSERT_EQ(image1.Properties.size(), 1u);
  EXPECT_EQ(image1.Properties[0].Value.Text, "Image1Click");
  EXPECT_EQ(image1.Properties[0].Line, 12);

  EXPECT_TRUE(root.Children[1].Children.empty());
  EXPECT_EQ(root.Children[1].Line, 16);
}

TEST(LayoutReader, NestingOrderAndLines) { ExpectSampleTree(ReadLayout(kSample, "T")); }

TEST(LayoutReader, WindowsLineEndsReadTheSame) {
  std::string crlf;
  for (char c : std::string(kSample)) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  ExpectSampleTree(ReadLayout(crlf, "T"));
}

TEST(LayoutReader, NoFinalLineEnd) {
  const TLayoutObject root = ReadLayout("object A: TA\n  Tag = 1\nend", "T");
  EXPECT_EQ(root.Name, "A");
  ASSERT_EQ(root.Properties.size(), 1u);
  EXPECT_EQ(root.Properties[0].Value.Integer, 1);
}

TEST(LayoutReader, NestingLimit) {
  TLayoutObject root = ReadLayout(NestedText(32), "T");
  const TLayoutObject* object = &root;
  int depth = 1;
  while (!object->Children.empty()) {
    ASSERT_EQ(object->Children.size(), 1u);
    object = &object->Children[0];
    ++depth;
  }
  EXPECT_EQ(depth, 32);
  EXPECT_EQ(object->Name, "O32");
  EXPECT_EQ(object->Line, 32);

  // Far deeper texts stop at the limit, before any stack could suffer.
  for (int tooDeep : {33, 100000}) {
    SCOPED_TRACE(tooDeep);
    try {
      ReadLayout(NestedText(tooDeep), "T");
      ADD_FAILURE() << "no error";
    } catch (const ELayoutError& e) {
      EXPECT_EQ(e.Message(), "T line 33: objects nested deeper than 32");
    }
  }
}

// ---------------------------------------------------------------------------
// Errors: each row must throw, and the message must name the source, the
// line and what went wrong.

struct ErrorCase {
  const char* text;
  int line;
  const char* what;  // a part of the message after "line N: "
};

const ErrorCase kErrorCases[] = {
    // No object, or not one
    {"", 1, "no object"},
    {"\n  \n// only a comment\n", 3, "no object"},
    {"Left = 1\n", 1, "expected 'object'"},
    {"  end\n", 1, "expected 'object'"},
    // Object headers
    {"object Form1 TForm1\nend\n", 1, "missing ':' after the object name Form1"},
    {"object Form1: \nend\n", 1, "expected a class name"},
    {"object : TForm1\nend\n", 1, "expected an object name"},
    {"object Form1: TForm1 Left = 1\nend\n", 1, "expected the end of the line after the class name"},
    {"object A: TA\n  object A: TB\n  end\nend\n", 2, "duplicate object name A (first at line 1)"},
    {"object A: TA\n  object B: TB\n    object C: TC\n    end\n  end\n  object C: TC\n  end\nend\n",
     6, "duplicate object name C (first at line 3)"},
    // Ends
    {"object A: TA\n  object B: TB\n  end\n", 3, "missing end of object A (line 1)"},
    {"object A: TA\n  object B: TB\n  Left = 1", 3, "missing end of object B (line 2)"},
    {"object A: TA\nend\nLeft = 1\n", 3, "text after the last 'end'"},
    {"object A: TA\nend\n\nobject B: TB\nend\n", 4, "text after the last 'end'"},
    {"object A: TA\nend B\n", 2, "expected the end of the line after 'end'"},
    // Properties
    {"object A: TA\n  Left 1\nend\n", 2, "expected '=' after Left"},
    {"object A: TA\n  Left = 1 2\nend\n", 2, "expected the end of the line after the value of Left"},
    {"object A: TA\n  Left = 1 // a note\nend\n", 2, "unexpected character '/'"},
    {"object A: TA\n  Font. = 1\nend\n", 2, "expected a property name after '.'"},
    {"object A: TA\n  Font.Name = 'a'\n  Font.Name = 'b'\nend\n", 3, "duplicate property Font.Name"},
    {"object A: TA\n  = 1\nend\n", 2, "expected a property, 'object' or 'end'"},
    {"object A: TA\n  'x' = 1\nend\n", 2, "expected a property, 'object' or 'end'"},
    // Values
    {"object A: TA\n  Left =\nend\n", 2, "bad value of Left"},
    {"object A: TA\n  Left = ]\nend\n", 2, "bad value of Left"},
    {"object A: TA\n  Left = =\nend\n", 2, "bad value of Left"},
    {"object A: TA\n  Left = -x\nend\n", 2, "unexpected character '-'"},
    {"object A: TA\n  Left = 12px\nend\n", 2, "bad number"},
    {"object A: TA\n  Left = 9223372036854775808\nend\n", 2, "number out of range"},
    {"object A: TA\n  Left = -9223372036854775809\nend\n", 2, "number out of range"},
    {"object A: TA\n  Left = 1;\nend\n", 2, "unexpected character ';'"},
    {"object A: TA\n  Left = \xB3\nend\n", 2, "unexpected byte 0xB3"},
    {"object A: TA\n  Name = Font.Name\nend\n", 2, "expected the end of the line"},
    // Strings
    {"object A: TA\n  Caption = 'abc\nend\n", 2, "unterminated string"},
    {"object A: TA\n  Caption = 'abc\r\nend\r\n", 2, "unterminated string"},
    {"object A: TA\n  Caption = 'it''s\nend\n", 2, "unterminated string"},
    {"object A: TA\n  Caption = 'abc", 2, "unterminated string"},
    {"object A: TA\n  Caption = 'a' 'b'\nend\n", 2, "expected the end of the line"},
    {"object A: TA\n  Caption = 'a'#\nend\n", 2, "bad character code"},
    {"object A: TA\n  Caption = #x\nend\n", 2, "bad character code"},
    {"object A: TA\n  Caption = 'a'#256\nend\n", 2, "character code out of range"},
    {"object A: TA\n  Caption = #99999999999999999999\nend\n", 2, "character code out of range"},
    // Sets
    {"object A: TA\n  S = [a b]\nend\n", 2, "expected ',' or ']' in a set"},
    {"object A: TA\n  S = [a,]\nend\n", 2, "expected an identifier in a set"},
    {"object A: TA\n  S = [1]\nend\n", 2, "expected an identifier in a set"},
    {"object A: TA\n  S = [a\nend\n", 2, "expected ',' or ']' in a set"},
    {"object A: TA\n  S = [,]\nend\n", 2, "expected an identifier in a set"},
    // Line counting past comments, blank lines and Windows line ends
    {"// c\r\n\r\nobject A: TA\r\n  // c\r\n\r\n  Left = x y\r\nend\r\n", 6, "expected the end of the line"},
};

TEST(LayoutReader, Errors) {
  for (const auto& c : kErrorCases) {
    SCOPED_TRACE(c.text);
    const std::string where = "TFORM9 line " + std::to_string(c.line) + ": ";
    EXPECT_THROW(
        {
          try {
            ReadLayout(c.text, "TFORM9");
          } catch (const ELayoutError& e) {
            EXPECT_EQ(e.Message().substr(0, where.size()), where) << e.Message();
            EXPECT_NE(e.Message().find(c.what, where.size()), std::string::npos) << e.Message();
            throw;
          }
        },
        ELayoutError);
  }
}

// ---------------------------------------------------------------------------
// The real layouts, as shipped in Windows-1250.

TLayoutObject ReadShippedLayout(const std::string& form) {
  const std::string path = std::string(NUMVOX_TEST_LAYOUT_DIR) + "/" + form + ".layout";
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return ReadLayout(text, form);
}

TEST(ShippedLayouts, MainWindow) {
  const TLayoutObject form = ReadShippedLayout("TForm1");
  EXPECT_EQ(form.Name, "Form1");
  EXPECT_EQ(form.ClassName, "TForm1");
  EXPECT_EQ(ChildNames(form), (std::vector<std::string>{"Panel1", "Panel2", "PopupMenu1"}));
  ASSERT_EQ(form.Children.size(), 3u);
  EXPECT_EQ(ChildNames(form.Children[0]),
            (std::vector<std::string>{"Image2", "Image3", "Image1"}));
  const TLayoutObject& panel2 = form.Children[1];
  EXPECT_EQ(ChildNames(panel2), (std::vector<std::string>{"Shape1", "Label1", "Label2", "Edit1",
                                                          "Edit2", "CheckBox1"}));
  EXPECT_EQ(ChildNames(form.Children[2]), (std::vector<std::string>{"Kopiujdoschowka1"}));

  const auto* pixels = FindProperty(form, "PixelsPerInch");
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->Value.Integer, 96);
  const auto* icons = FindProperty(form, "BorderIcons");
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(icons->Value.Items, (std::vector<std::string>{"biMinimize"}));

  ASSERT_EQ(panel2.Children.size(), 6u);
  const TLayoutObject& edit1 = panel2.Children[3];
  for (const auto& [event, handler] : {std::pair{"OnExit", "Edit1Exit"},
                                       std::pair{"OnKeyPress", "Edit1KeyPress"}}) {
    SCOPED_TRACE(event);
    const auto* property = FindProperty(edit1, event);
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->Value.Kind, TLayoutValue::lkIdentifier);
    EXPECT_EQ(property->Value.Text, handler);
  }
  const auto* colour = FindProperty(panel2.Children[0], "Brush.Color");
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->Value.Integer, 14024703);
}

TEST(ShippedLayouts, AboutWindow) {
  const TLayoutObject form = ReadShippedLayout("TForm2");
  EXPECT_EQ(form.Name, "Form2");
  EXPECT_EQ(form.ClassName, "TForm2");
  ASSERT_EQ(ChildNames(form), (std::vector<std::string>{"Panel1"}));
  const TLayoutObject& panel = form.Children[0];
  EXPECT_EQ(ChildNames(panel), (std::vector<std::string>{"Label4", "Label5", "Label6", "Label7",
                                                         "Label1", "Label8", "Label2", "Label3"}));
  ASSERT_EQ(panel.Children.size(), 8u);

  // Converted, not copied: "służy" and "słowną" in Windows-1250 bytes.
  const auto* description = FindProperty(panel.Children[1], "Caption");
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->Value.Text,
            "Program s\xB3u\xBFy do zamiany kwoty podanej jako liczb\xEA na kwot\xEA s\xB3own\xB9.");

  // The settings are named, not written out.
  const auto* author = FindProperty(panel.Children[3], "Caption");
  ASSERT_NE(author, nullptr);
  EXPECT_EQ(author->Value.Kind, TLayoutValue::lkIdentifier);
  EXPECT_EQ(author->Value.Text, "AuthorName");
}

}  // namespace
