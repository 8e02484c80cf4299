/*
 * Cuts layout text into tokens, one per call of Next, moving a single position forward through a
 * text it does not own. Next skips blanks and comments, then picks a reader by the first
 * character, and each reader leaves the position just past its token. A flag, cleared at each line
 * end, records whether the line already has a token, since '//' opens a comment only before the
 * first one.
 */
#include "vcl/layout/layout_tokenizer.h"

#include <charconv>
#include <string>

#include "vcl/layout/layout_reader.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIdentifierStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentifierChar(char c) { return IsIdentifierStart(c) || IsDigit(c); }

// Counting '\r' as a blank lets lines end in CR LF as well as in LF.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

TLayoutTokenizer::TLayoutTokenizer(std::string_view text, std::string_view source)
    : FText(text), FSource(source) {}

void TLayoutTokenizer::Fail(int line, std::string_view what) const {
  std::string message(FSource);
  message += " line ";
  message += std::to_string(line);
  message += ": ";
  message += what;
  throw ELayoutError(std::move(message));
}

void TLayoutTokenizer::SkipBlanksAndComments() {
  for (;;) {
    while (FPos < FText.size() && IsBlank(FText[FPos])) ++FPos;
    // At the end of the text substr gives an empty view, so the test needs no bounds check of its
    // own. A skipped comment stops at its '\n', which Next still returns as a token.
    if (FLineHasToken || FText.substr(FPos, 2) != "//") return;
    while (FPos < FText.size() && FText[FPos] != '\n') ++FPos;
  }
}

TLayoutToken TLayoutTokenizer::Next() {
  SkipBlanksAndComments();
  TLayoutToken token;
  // Taken before the '\n' case advances FLine, so a line end belongs to the line it closes.
  token.Line = FLine;
  if (FPos >= FText.size()) {
    // Errors at the end name the last line, not the empty one after its '\n'.
    if (FLine > 1 && !FText.empty() && FText.back() == '\n') token.Line = FLine - 1;
    return token;  // tkEndOfText
  }

  const char c = FText[FPos];
  if (c == '\n') {
    ++FPos;
    ++FLine;
    FLineHasToken = false;
    token.Kind = TLayoutToken::tkEndOfLine;
    return token;
  }
  FLineHasToken = true;
  if (c == '\'' || c == '#') return ReadString();
  // A '-' counts only with a digit right after it; otherwise it ends up as an unexpected
  // character.
  if (IsDigit(c) || (c == '-' && FPos + 1 < FText.size() && IsDigit(FText[FPos + 1])))
    return ReadInteger();
  if (IsIdentifierStart(c)) return ReadIdentifier();
  if (std::string_view("=:.,[]").find(c) != std::string_view::npos) {
    ++FPos;
    token.Kind = TLayoutToken::tkSymbol;
    token.Text.assign(1, c);
    return token;
  }

  // Written by hand: snprintf would bring MinGW's whole printf, 25 KB, into the program.
  std::string what;
  // Unsigned, so that a byte above 0x7F still gives indexes from 0 to 15 below: 0xE9 yields 'E'
  // and '9'.
  const auto byte = static_cast<unsigned char>(c);
  if (byte > ' ' && byte < 0x7F) {
    what.append("unexpected character '").append(1, c).append("'");
  } else {
    constexpr char kHex[] = "0123456789ABCDEF";
    what.append("unexpected byte 0x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 15]);
  }
  Fail(FLine, what);
}

// Quoted parts and #nn character codes, adjacent, make one string:
// 'line one'#10'line two', 'it''s'.
TLayoutToken TLayoutTokenizer::ReadString() {
  TLayoutToken token;
  token.Kind = TLayoutToken::tkString;
  token.Line = FLine;
  for (;;) {
    if (FPos >= FText.size()) return token;
    if (FText[FPos] == '\'') {
      ++FPos;
      for (;;) {
        if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
          Fail(FLine, "unterminated string");
        const char c = FText[FPos++];
        // In 'it''s' the quote after 't' is followed by another, so one quote is added and reading
        // goes on; the last quote has none after it and closes the part.
        if (c != '\'') {
          token.Text += c;
        } else if (FPos < FText.size() && FText[FPos] == '\'') {
          token.Text += '\'';
          ++FPos;
        } else {
          break;
        }
      }
    } else if (FText[FPos] == '#') {
      ++FPos;
      if (FPos >= FText.size() || !IsDigit(FText[FPos])) Fail(FLine, "bad character code");
      unsigned code = 0;
      while (FPos < FText.size() && IsDigit(FText[FPos])) {
        // Once code passes 255 the remaining digits are only skipped: the largest value it can
        // reach is 255 * 10 + 9 = 2559, so a long run of digits cannot overflow it.
        if (code <= 255) code = code * 10 + unsigned(FText[FPos] - '0');
        ++FPos;
      }
      if (code > 255) Fail(FLine, "character code out of range 0..255");
      token.Text += static_cast<char>(code);
    } else {
      return token;
    }
  }
}

TLayoutToken TLayoutTokenizer::ReadInteger() {
  TLayoutToken token;
  token.Kind = TLayoutToken::tkInteger;
  token.Line = FLine;
  const std::size_t start = FPos;
  if (FText[FPos] == '-') ++FPos;
  while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
  // Refuses '12ab' as a whole instead of splitting it into a number and a name.
  if (FPos < FText.size() && IsIdentifierChar(FText[FPos])) Fail(FLine, "bad number");
  const char* first = FText.data() + start;
  const char* last = FText.data() + FPos;
  const auto [end, error] = std::from_chars(first, last, token.Integer);
  if (error != std::errc() || end != last) Fail(FLine, "number out of range");
  return token;
}

TLayoutToken TLayoutTokenizer::ReadIdentifier() {
  TLayoutToken token;
  token.Kind = TLayoutToken::tkIdentifier;
  token.Line = FLine;
  const std::size_t start = FPos;
  while (FPos < FText.size() && IsIdentifierChar(FText[FPos])) ++FPos;
  token.Text.assign(FText.substr(start, FPos - start));
  return token;
}
