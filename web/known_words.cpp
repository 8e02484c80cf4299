// The package's way into the C API: numvox_convert into buffers of the
// module's own, then the words it wrote as numbers of the distinct words seen
// so far. The loader keeps a JavaScript string for each distinct word and
// joins them, so that a conversion decodes no text once its words are known:
// making a string from bytes costs JavaScript more than the whole conversion.
// Every wording is made of a few hundred distinct words at most (each with the
// space after it), so the table stays small; should it ever fill, the words
// are left for the loader to decode as they are.

#include <cstddef>
#include <cstdint>

#include "lib/numvox.h"

namespace {

constexpr std::uint32_t kMaxKnownWords = 2048;
constexpr std::uint32_t kStoreSize = 32768;  // the known words' bytes
constexpr std::uint32_t kSlotBits = 12;
constexpr std::uint32_t kSlots = 1u << kSlotBits;  // twice kMaxKnownWords

struct TKnownWord {
  std::uint32_t Offset;  // in Store
  std::uint32_t Length;
};

// What the loader reads after each conversion.
struct TResult {
  char Words[NUMVOX_MAX_WORDS_SIZE + 8];
  char Normalised[NUMVOX_NORMALISED_SIZE];
  std::size_t Length;
  std::uint32_t WordCount;                           // 0: the words are only in Words
  std::uint16_t WordNumbers[NUMVOX_MAX_WORDS_SIZE];  // into Known, in order
};

struct TKnownWords {
  std::uint32_t Count;
  TKnownWord Known[kMaxKnownWords];
  char Store[kStoreSize + 8];
  std::uint32_t StoreUsed;
  std::uint16_t Slots[kSlots];  // 1 + a number into Known, or 0 for a free slot
};

// One conversion at a time: JavaScript calls the module from one thread.
TResult result;
TKnownWords known;

// The words are read eight bytes at a time; the result and the store have
// room for the last eight, and a word's bytes past its end are masked off.
std::uint64_t Load(const char* bytes) {
  std::uint64_t eight;
  __builtin_memcpy(&eight, bytes, 8);
  return eight;
}

std::uint64_t Mask(std::uint32_t length) { return length >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << 8 * length) - 1; }

// The first space at or after from, or length if none: a byte of eight at a
// time that is a space becomes a zero, which sets its high bit below.
std::uint32_t NextSpace(const char* text, std::uint32_t from, std::uint32_t length) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u, kSpaces = kOnes * ' ', kHighs = kOnes * 0x80;
  for (std::uint32_t i = from; i < length; i += 8) {
    const std::uint64_t bytes = Load(text + i) ^ kSpaces;
    if (const std::uint64_t zeros = (bytes - kOnes) & ~bytes & kHighs) {
      const std::uint32_t space = i + static_cast<std::uint32_t>(__builtin_ctzll(zeros)) / 8;
      return space < length ? space : length;
    }
  }
  return length;
}

// A word's slot, from its first eight bytes and its length: any word in the
// slot is compared in full.
std::uint32_t SlotOf(const char* word, std::uint32_t length) {
  const std::uint64_t key = (Load(word) & Mask(length)) ^ length;
  return static_cast<std::uint32_t>(((key ^ key >> 29) * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits));
}

// The store keeps each word zero-padded to eight bytes.
bool Equal(const char* stored, const char* word, std::uint32_t length) {
  for (std::uint32_t i = 0; i < length; i += 8)
    if (Load(stored + i) != (Load(word + i) & Mask(length - i))) return false;
  return true;
}

// The word's number, adding it if it is new; -1 when the table is full.
int NumberOf(const char* word, std::uint32_t length) {
  std::uint32_t slot = SlotOf(word, length);
  for (; known.Slots[slot] != 0; slot = (slot + 1) & (kSlots - 1)) {
    const TKnownWord& candidate = known.Known[known.Slots[slot] - 1];
    if (candidate.Length == length && Equal(known.Store + candidate.Offset, word, length)) return known.Slots[slot] - 1;
  }
  const std::uint32_t padded = (length + 7) & ~7u;
  if (known.Count == kMaxKnownWords || padded > kStoreSize - known.StoreUsed) return -1;
  for (std::uint32_t i = 0; i < length; ++i) known.Store[known.StoreUsed + i] = word[i];
  known.Known[known.Count] = {known.StoreUsed, length};
  known.StoreUsed += padded;
  known.Slots[slot] = static_cast<std::uint16_t>(known.Count + 1);
  return static_cast<int>(known.Count++);
}

// Numbers the words, each ending after its space.
int Number(int status) {
  result.WordCount = 0;
  if (status != NUMVOX_CONVERTED) return status;
  std::uint32_t count = 0;
  const auto length = static_cast<std::uint32_t>(result.Length);
  for (std::uint32_t start = 0; start < length;) {
    const std::uint32_t space = NextSpace(result.Words, start, length);
    const std::uint32_t end = space < length ? space + 1 : length;
    const int number = NumberOf(result.Words + start, end - start);
    if (number < 0) return status;
    result.WordNumbers[count++] = static_cast<std::uint16_t>(number);
    start = end;
  }
  result.WordCount = count;
  return status;
}

}  // namespace

extern "C" {

// Where the loader reads: the result's fields, then the known words'.
__attribute__((visibility("default"))) const std::uintptr_t* numvox_web_layout() noexcept {
  static const std::uintptr_t layout[] = {
      reinterpret_cast<std::uintptr_t>(result.Words),       reinterpret_cast<std::uintptr_t>(result.Normalised),
      reinterpret_cast<std::uintptr_t>(&result.Length),     reinterpret_cast<std::uintptr_t>(&result.WordCount),
      reinterpret_cast<std::uintptr_t>(result.WordNumbers), reinterpret_cast<std::uintptr_t>(&known.Count),
      reinterpret_cast<std::uintptr_t>(known.Known),        reinterpret_cast<std::uintptr_t>(known.Store),
  };
  return layout;
}

// numvox_convert and numvox_convert_double into the result, in UTF-8.
__attribute__((visibility("default"))) int numvox_web_convert(const char* amount, size_t amount_length, char separator,
                                                              const char* style, const char* grosze,
                                                              const char* currency) noexcept {
  return Number(numvox_convert(amount, amount_length, separator, style, grosze, currency, NUMVOX_UTF8, result.Words,
                               NUMVOX_MAX_WORDS_SIZE, &result.Length, result.Normalised, sizeof result.Normalised));
}

__attribute__((visibility("default"))) int numvox_web_convert_double(double amount, char separator, const char* style,
                                                                     const char* grosze,
                                                                     const char* currency) noexcept {
  return Number(numvox_convert_double(amount, separator, style, grosze, currency, NUMVOX_UTF8, result.Words,
                                      NUMVOX_MAX_WORDS_SIZE, &result.Length, result.Normalised,
                                      sizeof result.Normalised));
}

}  // extern "C"
