// Windows-1250 to UTF-8 at the terminal's edge, against a plain encoder that
// works one code point at a time.

#include "base/cp1250.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string Reference(std::string_view text) {
  std::string utf8;
  for (unsigned char byte : text) {
    const char32_t c = byte < 0x80 ? byte : cp1250::kHighHalf[byte - 0x80];
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

TEST(ToUtf8, PolishLettersAndTheEuro) {
  EXPECT_EQ(cp1250::ToUtf8("z\xB3ote pi\xEA\xE6 \x9C\xB9\xF3"), "złote pięć śąó");
  EXPECT_EQ(cp1250::ToUtf8("\xA3\xA5\x8C\x8F\xAF\xCA\xC6\xD1\xD3"), "ŁĄŚŹŻĘĆŃÓ");
  EXPECT_EQ(cp1250::ToUtf8("\x80 \x81"), "€ \xC2\x81");  // an undefined byte keeps its code point
}

TEST(ToUtf8, EveryByte) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string text(1, static_cast<char>(byte));
    EXPECT_EQ(cp1250::ToUtf8(text), Reference(text));
  }
}

// Texts of every length around the eight-byte runs, mostly ASCII or mostly
// not, written into a buffer of exactly the room promised.
TEST(ToUtf8, EveryLengthAndMix) {
  std::mt19937_64 random(23);
  for (int length = 0; length <= 40; ++length) {
    for (int highEvery : {2, 7, 1000}) {
      for (int round = 0; round < 20; ++round) {
        std::string text;
        for (int i = 0; i < length; ++i)
          text += static_cast<char>(random() % highEvery == 0 ? 0x80 + random() % 128 : 0x20 + random() % 95);
        SCOPED_TRACE(testing::Message() << "length " << length << ", one in " << highEvery << " high");
        std::string buffer(cp1250::Utf8Capacity(text.size()) + 8, '#');
        char* end = cp1250::ToUtf8(text, buffer.data());
        ASSERT_LE(end - buffer.data(), static_cast<std::ptrdiff_t>(cp1250::Utf8Capacity(text.size())));
        EXPECT_EQ(std::string(buffer.data(), end), Reference(text));
        EXPECT_EQ(buffer.substr(buffer.size() - 8), "########") << "wrote beyond its room";
      }
    }
  }
}

}  // namespace

// Each Polish letter, small and capital, against its ASCII letter and its
// capital, by their code points; other bytes stay.
TEST(PolishLetters, AsciiAndCapital) {
  struct LetterCase {
    char32_t small, capital;
    char ascii;
  } const cases[] = {
      {U'ą', U'Ą', 'a'}, {U'ć', U'Ć', 'c'}, {U'ę', U'Ę', 'e'}, {U'ł', U'Ł', 'l'}, {U'ń', U'Ń', 'n'},
      {U'ó', U'Ó', 'o'}, {U'ś', U'Ś', 's'}, {U'ź', U'Ź', 'z'}, {U'ż', U'Ż', 'z'},
  };
  auto byte = [](char32_t c) {
    for (int b = 0; b < 128; ++b)
      if (cp1250::kHighHalf[b] == c) return static_cast<char>(0x80 + b);
    ADD_FAILURE() << "no byte for U+" << std::hex << static_cast<unsigned>(c);
    return '?';
  };
  for (const LetterCase& c : cases) {
    SCOPED_TRACE(c.ascii);
    EXPECT_EQ(cp1250::AsciiLetter(byte(c.small)), c.ascii);
    EXPECT_EQ(cp1250::AsciiLetter(byte(c.capital)), c.ascii - 'a' + 'A');
    EXPECT_EQ(cp1250::CapitalLetter(byte(c.small)), byte(c.capital));
    EXPECT_EQ(cp1250::CapitalLetter(byte(c.capital)), byte(c.capital));
  }
  EXPECT_EQ(cp1250::CapitalLetter('z'), 'Z');
  EXPECT_EQ(cp1250::CapitalLetter('4'), '4');
  EXPECT_EQ(cp1250::AsciiLetter('\x80'), '\x80');  // the euro sign is no letter
}
