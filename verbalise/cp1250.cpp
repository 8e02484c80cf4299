#include "verbalise/cp1250.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace cp1250 {

namespace {

// One byte's UTF-8, copied as four bytes and kept as Length of them.
struct TUtf8Bytes {
  char Bytes[3];
  unsigned char Length;
};
static_assert(sizeof(TUtf8Bytes) == 4);

constexpr auto kUtf8 = [] {
  std::array<TUtf8Bytes, 256> table{};
  for (std::size_t byte = 0; byte < 256; ++byte) {
    const char32_t c = byte < 0x80 ? static_cast<char32_t>(byte) : kHighHalf[byte - 0x80];
    TUtf8Bytes& u = table[byte];
    if (c < 0x80) {
      u = {{static_cast<char>(c)}, 1};
    } else if (c < 0x800) {
      u = {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}, 2};
    } else {
      u = {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))},
           3};
    }
  }
  return table;
}();

inline char* Put(char* out, char byte) {
  const TUtf8Bytes& u = kUtf8[static_cast<unsigned char>(byte)];
  std::memcpy(out, &u, sizeof u);
  return out + u.Length;
}

}  // namespace

char* ToUtf8(std::string_view text, char* out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  // Eight bytes at a time: the ASCII bytes in front of the first high one go
  // as they are, that one through the table. The Polish words have a high
  // byte every few letters, so most bytes never reach the table; and with no
  // branch on the bytes, no branch is mispredicted. The ninth byte is read
  // only when it belongs to the text.
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  while (end - p > 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, p, 8);
    std::memcpy(out, &chunk, 8);
    const std::uint64_t high = chunk & kHighBits;
    const int ascii =  // 8 when there is no high byte
        (std::endian::native == std::endian::little ? std::countr_zero(high) : std::countl_zero(high)) / 8;
    p += ascii;
    out += ascii;
    const TUtf8Bytes& u = kUtf8[static_cast<unsigned char>(*p)];
    std::memcpy(out, &u, sizeof u);
    const bool isHigh = ascii < 8;
    out += isHigh ? u.Length : 0;
    p += isHigh;
  }
  for (; p != end; ++p) out = Put(out, *p);
  return out;
}

std::string ToUtf8(std::string_view text) {
  std::string utf8(Utf8Capacity(text.size()), '\0');
  utf8.resize(static_cast<std::size_t>(ToUtf8(text, utf8.data()) - utf8.data()));
  return utf8;
}

}  // namespace cp1250
