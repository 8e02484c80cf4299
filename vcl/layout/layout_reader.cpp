/*
 * Parses layout text into a tree of objects, reading tokens strictly forward. Open objects wait on
 * an explicit stack; each 'end' takes the innermost one off and hands it to its parent, and the
 * last to go is the root. Names are checked for duplicates as they are read, across the whole text
 * for objects and within one object for properties. The first fault throws, so a caller gets a
 * whole tree or none. The tree owns its strings and does not depend on the text afterwards.
 */
#include "vcl/layout/layout_reader.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "vcl/layout/layout_tokenizer.h"

namespace {

// Deeper nesting is no form anyone draws; the limit keeps a broken or
// hostile text from growing the stack of open objects without bound.
constexpr int kMaxLayoutDepth = 32;

using TToken = TLayoutToken;

bool IsSymbol(const TToken& token, char symbol) {
  return token.Kind == TToken::tkSymbol && token.Text[0] == symbol;
}

bool IsWord(const TToken& token, std::string_view word) {
  return token.Kind == TToken::tkIdentifier && token.Text == word;
}

// Wording for error messages: a string's content is not repeated, while identifiers and symbols
// fall out of the switch to be shown in quotes.
std::string Describe(const TToken& token) {
  switch (token.Kind) {
    case TToken::tkEndOfText: return "the end of the text";
    case TToken::tkEndOfLine: return "the end of the line";
    case TToken::tkInteger: return std::to_string(token.Integer);
    case TToken::tkString: return "a string";
    case TToken::tkIdentifier:
    case TToken::tkSymbol: break;
  }
  return "'" + token.Text + "'";
}

// One object being read: its properties so far and the names they used.
struct TOpenObject {
  TLayoutObject Object;
  std::unordered_set<std::string> PropertyNames;
};

class TLayoutParser {
 public:
  // The tokenizer keeps views, so the characters behind text and source must outlive the parser.
  TLayoutParser(std::string_view text, std::string_view source) : FTokens(text, source) {}

  TLayoutObject Read() {
    TToken token = NextNonBlank();
    if (token.Kind == TToken::tkEndOfText) FTokens.Fail(token.Line, "no object in the text");
    if (!IsWord(token, "object"))
      Fail(token, "expected 'object', found " + Describe(token));
    // open.back() is the innermost unfinished object; with a stack in place of recursion, the
    // depth limit is a simple size check.
    std::vector<TOpenObject> open;
    open.push_back(ReadObjectHeader(token.Line));

    TLayoutObject root;
    while (!open.empty()) {
      token = NextNonBlank();
      if (token.Kind == TToken::tkEndOfText) {
        const TLayoutObject& innermost = open.back().Object;
        FTokens.Fail(token.Line, "missing end of object " + innermost.Name + " (line " +
                                     std::to_string(innermost.Line) + ")");
      }
      if (IsWord(token, "end")) {
        ExpectEndOfLine("after 'end'");
        // Moved out before pop_back, which destroys the entry; only after that does back() mean
        // the parent.
        TLayoutObject done = std::move(open.back().Object);
        open.pop_back();
        if (open.empty())
          root = std::move(done);
        else
          open.back().Object.Children.push_back(std::move(done));
      } else if (IsWord(token, "object")) {
        // With 32 objects open, the root included, the next 'object' is refused.
        if (open.size() >= kMaxLayoutDepth)
          Fail(token, "objects nested deeper than " + std::to_string(kMaxLayoutDepth));
        open.push_back(ReadObjectHeader(token.Line));
      } else if (token.Kind == TToken::tkIdentifier) {
        ReadProperty(std::move(token), open.back());
      } else {
        Fail(token, "expected a property, 'object' or 'end', found " + Describe(token));
      }
    }

    // Blank lines and comments may follow the root's 'end'; a second object may not.
    token = NextNonBlank();
    if (token.Kind != TToken::tkEndOfText) Fail(token, "text after the last 'end'");
    return root;
  }

 private:
  [[noreturn]] void Fail(const TToken& at, std::string_view what) const {
    FTokens.Fail(at.Line, what);
  }

  TToken NextNonBlank() {
    TToken token = FTokens.Next();
    while (token.Kind == TToken::tkEndOfLine) token = FTokens.Next();
    return token;
  }

  // The end of the text counts too, so a final 'end' needs no line break after it.
  void ExpectEndOfLine(std::string_view where) {
    const TToken token = FTokens.Next();
    if (token.Kind != TToken::tkEndOfLine && token.Kind != TToken::tkEndOfText)
      Fail(token, "expected the end of the line " + std::string(where) + ", found " +
                      Describe(token));
  }

  std::string ExpectIdentifier(std::string_view what) {
    const TToken token = FTokens.Next();
    if (token.Kind != TToken::tkIdentifier)
      Fail(token, "expected " + std::string(what) + ", found " + Describe(token));
    return token.Text;
  }

  // "object Name: Class", the word object already read. Component names
  // are unique across the whole form: the form owns every component.
  TOpenObject ReadObjectHeader(int line) {
    TOpenObject open;
    open.Object.Line = line;
    open.Object.Name = ExpectIdentifier("an object name");
    const TToken colon = FTokens.Next();
    if (!IsSymbol(colon, ':'))
      Fail(colon, "missing ':' after the object name " + open.Object.Name);
    open.Object.ClassName = ExpectIdentifier("a class name");
    ExpectEndOfLine("after the class name");
    // emplace leaves an existing entry alone, so on a duplicate first still gives the line of the
    // earlier object.
    const auto [first, isNew] = FObjectLines.emplace(open.Object.Name, line);
    if (!isNew)
      FTokens.Fail(line, "duplicate object name " + open.Object.Name + " (first at line " +
                             std::to_string(first->second) + ")");
    return open;
  }

  // "Name = value" or "Name.Sub = value", the first name already read.
  void ReadProperty(TToken first, TOpenObject& owner) {
    TLayoutProperty property;
    property.Line = first.Line;
    property.Name = std::move(first.Text);
    TToken token = FTokens.Next();
    // Font.Name arrives as the three tokens 'Font', '.' and 'Name' and is joined again into one
    // property name.
    while (IsSymbol(token, '.')) {
      property.Name += '.';
      property.Name += ExpectIdentifier("a property name after '.'");
      token = FTokens.Next();
    }
    if (!IsSymbol(token, '='))
      Fail(token, "expected '=' after " + property.Name + ", found " + Describe(token));
    property.Value = ReadValue(property.Name);
    ExpectEndOfLine("after the value of " + property.Name);
    // Checked on the full dotted name: Font.Name and Font.Size can stand together, but a second
    // Font.Name fails.
    if (!owner.PropertyNames.insert(property.Name).second)
      FTokens.Fail(property.Line, "duplicate property " + property.Name);
    owner.Object.Properties.push_back(std::move(property));
  }

  TLayoutValue ReadValue(const std::string& name) {
    TToken token = FTokens.Next();
    TLayoutValue value;
    switch (token.Kind) {
      case TToken::tkInteger:
        value.Kind = TLayoutValue::lkInteger;
        value.Integer = token.Integer;
        return value;
      case TToken::tkString:
        value.Kind = TLayoutValue::lkString;
        value.Text = std::move(token.Text);
        return value;
      case TToken::tkIdentifier:
        value.Kind = TLayoutValue::lkIdentifier;
        value.Text = std::move(token.Text);
        return value;
      case TToken::tkSymbol:
        // Any other symbol leaves the switch and meets the same error as a missing value.
        if (token.Text[0] != '[') break;
        value.Kind = TLayoutValue::lkSet;
        ReadSetItems(value.Items);
        return value;
      case TToken::tkEndOfLine:
      case TToken::tkEndOfText:
        break;
    }
    Fail(token, "bad value of " + name + ": " + Describe(token));
  }

  // "[a, b]" after the '['; "[]" is the empty set.
  void ReadSetItems(std::vector<std::string>& items) {
    TToken token = FTokens.Next();
    if (IsSymbol(token, ']')) return;
    // Each round starts on a token that must be an identifier: '[a, b]' takes two rounds, while
    // '[a, ]' fails on the ']' after the comma. A line end fails as well, so a set has to stay on
    // one line.
    for (;;) {
      if (token.Kind != TToken::tkIdentifier)
        Fail(token, "expected an identifier in a set, found " + Describe(token));
      items.push_back(std::move(token.Text));
      token = FTokens.Next();
      if (IsSymbol(token, ']')) return;
      if (!IsSymbol(token, ','))
        Fail(token, "expected ',' or ']' in a set, found " + Describe(token));
      token = FTokens.Next();
    }
  }

  TLayoutTokenizer FTokens;
  // Object name to the line that first used it, at any nesting level; entries stay when their
  // object closes.
  std::unordered_map<std::string, int> FObjectLines;
};

}  // namespace

TLayoutObject ReadLayout(std::string_view text, std::string_view source) {
  return TLayoutParser(text, source).Read();
}
