#pragma once
// Windows-1250, the code page of every program text. Sources are UTF-8, so
// literals are converted at compile time; the terminal gets UTF-8 back.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp1250 {

// Code points of the bytes 0x80-0xFF. The five bytes the code page leaves
// undefined map to the same code point, as Windows' own conversion does.
inline constexpr char32_t kHighHalf[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

// The Polish letters, small and capital, and the ASCII letter each becomes
// where a text may hold no other ("ą" -> "a", "Ł" -> "L").
struct TPolishLetter {
  char Small, Capital, Ascii;
};
inline constexpr TPolishLetter kPolishLetters[] = {
    {'\xB9', '\xA5', 'a'}, {'\xE6', '\xC6', 'c'}, {'\xEA', '\xCA', 'e'}, {'\xB3', '\xA3', 'l'}, {'\xF1', '\xD1', 'n'},
    {'\xF3', '\xD3', 'o'}, {'\x9C', '\x8C', 's'}, {'\x9F', '\x8F', 'z'}, {'\xBF', '\xAF', 'z'},
};

// A byte with every Polish letter in it made ASCII, the small ones small:
//   AsciiLetter('\xB3') == 'l'    AsciiLetter('\xA3') == 'L'    AsciiLetter('x') == 'x'
constexpr char AsciiLetter(char c) {
  // ASCII bytes first: the tables' twins are built at compile time, within clang's step limit.
  if (static_cast<unsigned char>(c) < 0x80) return c;
  for (const TPolishLetter& letter : kPolishLetters) {
    if (c == letter.Small) return letter.Ascii;
    if (c == letter.Capital) return static_cast<char>(letter.Ascii - 'a' + 'A');
  }
  return c;
}

// The capital of a small ASCII or Polish letter, any other byte as it is:
//   CapitalLetter('s') == 'S'    CapitalLetter('\x9C') == '\x8C' (ś -> Ś)
constexpr char CapitalLetter(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  for (const TPolishLetter& letter : kPolishLetters)
    if (c == letter.Small) return letter.Capital;
  return c;
}

// A short text converted from a UTF-8 literal at compile time.
template <std::size_t Capacity>
class TLiteral {
 public:
  consteval explicit TLiteral(std::u8string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
      char32_t c = utf8[i];
      std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      if (i + length > utf8.size()) throw "truncated UTF-8";
      if (length > 1) c &= 0x3F >> (length - 1);
      for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
      i += length;
      Append(c);
    }
  }
  constexpr std::string_view View() const { return {FBytes.data(), FSize}; }

 private:
  consteval void Append(char32_t c) {
    if (FSize == Capacity) throw "literal too long";
    if (c < 0x80) {
      FBytes[FSize++] = static_cast<char>(c);
      return;
    }
    for (std::size_t b = 0; b < 128; ++b) {
      if (kHighHalf[b] == c) {
        FBytes[FSize++] = static_cast<char>(0x80 + b);
        return;
      }
    }
    throw "character outside Windows-1250";  // a compile error where it is used
  }

  std::array<char, Capacity> FBytes{};
  std::size_t FSize = 0;
};

// The room ToUtf8 needs for a text of the given length: three bytes a byte,
// and thirty-two more for the sixteen-byte copies it makes.
constexpr std::size_t Utf8Capacity(std::size_t length) { return 3 * length + 32; }

// Writes the text as UTF-8 at out, which has Utf8Capacity(text.size()) bytes
// of room; returns the end of what it wrote.
//   "z\xB3ote" -> "z\xC5\x82ote"       "\x80" -> "\xE2\x82\xAC" (the euro sign)
char* ToUtf8(std::string_view text, char* out);

// The same as a string.
std::string ToUtf8(std::string_view text);

}  // namespace cp1250
