#pragma once
// Splits a form layout text into tokens, one pass, no backtracking.
// Line ends are tokens of their own: the layout grammar is line by line.
// Whole-line comments ("// ...", after blanks) and blank characters vanish.

#include <cstdint>
#include <string>
#include <string_view>

struct TLayoutToken {
  enum TKind {
    tkEndOfText,
    tkEndOfLine,
    tkIdentifier,  // Text: letters, digits and '_', not starting with a digit
    tkInteger,     // Integer, with its optional leading '-'
    tkString,      // Text: the bytes, quotes undone and #nn codes joined in
    tkSymbol,      // Text: one of = : . , [ ]
  };
  TKind Kind = tkEndOfText;
  std::string Text;
  std::int64_t Integer = 0;
  int Line = 1;
};

class TLayoutTokenizer {
 public:
  // source names the text in error messages.
  TLayoutTokenizer(std::string_view text, std::string_view source);

  // The next token; after the text's end, tkEndOfText again and again,
  // on the text's last line.
  // Throws ELayoutError for a character that starts no token, an
  // unterminated string, a bad character code or a number out of range.
  TLayoutToken Next();

  // Throws ELayoutError "<source> line <line>: <what>".
  [[noreturn]] void Fail(int line, std::string_view what) const;

 private:
  void SkipBlanksAndComments();
  TLayoutToken ReadString();
  TLayoutToken ReadInteger();
  TLayoutToken ReadIdentifier();

  std::string_view FText;
  std::string_view FSource;
  std::size_t FPos = 0;
  int FLine = 1;
  bool FLineHasToken = false;  // a "//" after a token is no comment
};
