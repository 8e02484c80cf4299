#include "base/cp1250.h"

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

// The high bits of eight bytes gathered into one byte, byte i to bit i.
inline unsigned HighBitsOf(const char* p) {
  std::uint64_t chunk;
  std::memcpy(&chunk, p, 8);
  return static_cast<unsigned>((((chunk >> 7) & 0x0101010101010101u) * 0x0102040810204080u) >> 56);
}

// Sixteen bytes at p, which has thirty-two readable: the ASCII runs between
// the high bytes are copied sixteen bytes at a time (later writes replace the
// excess), each high byte goes through the table. The next high byte comes
// from the mask, not from memory, so the work on one byte need not wait for
// the last; and the Polish words have a high byte every few letters only.
inline char* PutChunk(char* out, const char* p) {
  int start = 0;
  for (unsigned high = HighBitsOf(p) | HighBitsOf(p + 8) << 8; high != 0; high &= high - 1) {
    const int at = std::countr_zero(high);
    std::memcpy(out, p + start, 16);
    out = Put(out + (at - start), p[at]);
    start = at + 1;
  }
  std::memcpy(out, p + start, 16);
  return out + (16 - start);
}

}  // namespace

char* ToUtf8(std::string_view text, char* out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  if constexpr (std::endian::native != std::endian::little) {  // the masks number the bytes from the low end
    for (; p != end; ++p) out = Put(out, *p);
    return out;
  }
  for (; end - p >= 32; p += 16) out = PutChunk(out, p);
  // The rest padded with zeros: each comes out as one byte, taken back here.
  char rest[48] = {};
  const std::size_t left = static_cast<std::size_t>(end - p);
  std::memcpy(rest, p, left);
  const std::size_t chunks = (left + 15) / 16;
  for (std::size_t c = 0; c < chunks; ++c) out = PutChunk(out, rest + 16 * c);
  return out - (16 * chunks - left);
}

std::string ToUtf8(std::string_view text) {
  std::string utf8(Utf8Capacity(text.size()), '\0');
  utf8.resize(static_cast<std::size_t>(ToUtf8(text, utf8.data()) - utf8.data()));
  return utf8;
}

}  // namespace cp1250
