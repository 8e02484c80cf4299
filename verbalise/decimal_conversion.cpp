#include "verbalise/decimal_conversion.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace decimal {
namespace {

// An unsigned integer of up to kLimbs 32-bit limbs, least significant first.
// Sized for the largest operand below: 780 digits scaled for a quotient of
// 56 bits by 5^1105, a little over 2 600 bits.
class TBigInt {
 public:
  static constexpr int kLimbs = 96;

  explicit TBigInt(std::uint64_t value = 0) {
    while (value) {
      FLimb[FSize++] = static_cast<std::uint32_t>(value);
      value >>= 32;
    }
  }

  bool IsZero() const { return FSize == 0; }

  int BitLength() const { return FSize == 0 ? 0 : 32 * (FSize - 1) + std::bit_width(FLimb[FSize - 1]); }

  // this = this * factor + addend
  void MulAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (int i = 0; i < FSize; ++i) {
      carry += std::uint64_t{FLimb[i]} * factor;
      FLimb[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry) Push(static_cast<std::uint32_t>(carry));
  }

  // Returns the remainder.
  std::uint32_t DivSmall(std::uint32_t divisor) {
    if (FSize <= 2) {  // the common case: one division instead of one a limb
      const std::uint64_t value = Low64();
      *this = TBigInt(value / divisor);
      return static_cast<std::uint32_t>(value % divisor);
    }
    std::uint64_t remainder = 0;
    for (int i = FSize - 1; i >= 0; --i) {
      const std::uint64_t part = (remainder << 32) | FLimb[i];
      FLimb[i] = static_cast<std::uint32_t>(part / divisor);
      remainder = part % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
  }

  void MulPow5(int n) {
    for (; n >= kPow5Step; n -= kPow5Step) MulAdd(kPow5Max, 0);
    if (n > 0) MulAdd(kPow5[n], 0);
  }

  // this = floor(this / 5^n); returns whether anything was cut off. Dividing
  // step by step is exact: floor(floor(x / a) / b) == floor(x / (a * b)).
  bool DivPow5(int n) {
    bool inexact = false;
    for (; n >= kPow5Step; n -= kPow5Step) inexact |= DivSmall(kPow5Max) != 0;
    if (n > 0) inexact |= DivSmall(kPow5[n]) != 0;
    return inexact;
  }

  void ShiftLeft(int bits) {
    if (FSize == 0 || bits == 0) return;
    const int limbs = bits / 32, rest = bits % 32;
    assert(FSize + limbs + 1 <= kLimbs);
    FLimb[FSize + limbs] = 0;
    for (int i = FSize - 1; i >= 0; --i) {
      FLimb[i + limbs + 1] |= rest ? FLimb[i] >> (32 - rest) : 0;
      FLimb[i + limbs] = FLimb[i] << rest;
    }
    for (int i = 0; i < limbs; ++i) FLimb[i] = 0;
    FSize += limbs + 1;
    Trim();
  }

  // this = floor(this / 2^bits)
  void ShiftRight(int bits) {
    const int limbs = bits / 32, rest = bits % 32;
    if (limbs >= FSize) {
      FSize = 0;
      return;
    }
    for (int i = 0; i + limbs < FSize; ++i) {
      const std::uint32_t high = i + limbs + 1 < FSize ? FLimb[i + limbs + 1] : 0;
      FLimb[i] = (FLimb[i + limbs] >> rest) | (rest ? high << (32 - rest) : 0);
    }
    FSize -= limbs;
    Trim();
  }

  bool AnyBitBelow(int bits) const {
    for (int i = 0; i < FSize && bits > 0; ++i, bits -= 32) {
      const std::uint32_t mask = bits >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << bits) - 1;
      if (FLimb[i] & mask) return true;
    }
    return false;
  }

  bool Bit(int index) const {
    const int limb = index / 32;
    return limb < FSize && (FLimb[limb] >> (index % 32)) & 1;
  }

  // The value, which must fit in 64 bits.
  std::uint64_t Low64() const {
    assert(FSize <= 2);
    return (FSize > 1 ? std::uint64_t{FLimb[1]} << 32 : 0) | (FSize > 0 ? FLimb[0] : 0);
  }

 private:
  static constexpr int kPow5Step = 13;  // 5^13 is the largest power of 5 in 32 bits
  static constexpr std::uint32_t kPow5[kPow5Step] = {1,      5,       25,       125,       625,       3125,     15625,
                                                       78125,  390625,  1953125,  9765625,   48828125,  244140625};
  static constexpr std::uint32_t kPow5Max = 1220703125;

  void Push(std::uint32_t limb) {
    assert(FSize < kLimbs);
    FLimb[FSize++] = limb;
  }
  void Trim() {
    while (FSize > 0 && FLimb[FSize - 1] == 0) --FSize;
  }

  std::uint32_t FLimb[kLimbs];
  int FSize = 0;
};

constexpr int kMantissaBits = 53;
constexpr int kMinExponent = -1074;  // of the last place of a subnormal
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kMantissaBits - 1);

// Digits kept from a mantissa. Whether a decimal lies above or below a
// halfway point between doubles shows within its first 768 significant
// digits; past them only "is any digit nonzero" counts.
constexpr int kKeptDigits = 780;

// floor(exponent * log10(2)), exact for |exponent| < 2500.
int FloorLog10Pow2(int exponent) {
  return static_cast<int>((std::int64_t{exponent} * 1292913986) >> 32);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The double nearest to (value + a fraction, nonzero when inexact) * 2^exponent,
// ties to even; 0 or +infinity's bit pattern when out of range.
std::uint64_t RoundToDouble(TBigInt& value, bool inexact, int exponent) {
  const int length = value.BitLength();
  int drop = length - kMantissaBits;
  if (drop < kMinExponent - exponent) drop = kMinExponent - exponent;  // subnormal
  std::uint64_t mantissa;
  if (drop <= 0) {
    assert(!inexact);
    value.ShiftLeft(-drop);
    mantissa = value.Low64();
  } else {
    const bool half = value.Bit(drop - 1);
    const bool rest = inexact || value.AnyBitBelow(drop - 1);
    value.ShiftRight(drop);
    mantissa = value.Low64();
    if (half && (rest || (mantissa & 1))) ++mantissa;
  }
  exponent += drop;
  if (mantissa == 2 * kHiddenBit) {
    mantissa = kHiddenBit;
    ++exponent;
  }
  if (mantissa < kHiddenBit) return mantissa;  // subnormal or zero: exponent is kMinExponent
  const int biased = exponent + 1075;
  if (biased >= 2047) return std::uint64_t{2047} << 52;
  return (std::uint64_t(biased) << 52) | (mantissa & (kHiddenBit - 1));
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;

  // The significant digits, at most kKeptDigits of them and then a 1 for any
  // nonzero digits cut off, make an integer; pointShift counts the digits
  // after the point among them, or minus the integer digits dropped.
  TBigInt digits;
  int count = 0, pointShift = 0, chunk = 0;
  std::uint32_t pending = 1, pendingValue = 0;  // up to nine digits not yet in digits
  bool anyDigit = false, cutNonzero = false;
  auto take = [&](char c, bool afterPoint) {
    anyDigit = true;
    if (count == 0 && c == '0') {
      if (afterPoint) ++pointShift;
      return;
    }
    if (count == kKeptDigits) {
      cutNonzero |= c != '0';
      if (!afterPoint) --pointShift;
      return;
    }
    ++count;
    if (afterPoint) ++pointShift;
    pending *= 10;
    pendingValue = pendingValue * 10 + static_cast<std::uint32_t>(c - '0');
    if (++chunk == 9) {
      digits.MulAdd(pending, pendingValue);
      pending = 1;
      pendingValue = 0;
      chunk = 0;
    }
  };
  for (; p != last && IsDigit(*p); ++p) take(*p, false);
  if (p != last && *p == '.') {
    for (++p; p != last && IsDigit(*p); ++p) take(*p, true);
  }
  if (!anyDigit || p == last || (*p != 'e' && *p != 'E')) return {first, std::errc::invalid_argument};
  ++p;
  bool negativeExponent = false;
  if (p != last && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
  if (p == last || !IsDigit(*p)) return {first, std::errc::invalid_argument};
  int exponent = 0;
  for (; p != last && IsDigit(*p); ++p) {
    if (exponent < 100000) exponent = exponent * 10 + (*p - '0');  // far beyond any double
  }
  if (negativeExponent) exponent = -exponent;
  if (chunk) digits.MulAdd(pending, pendingValue);
  if (cutNonzero) {
    digits.MulAdd(10, 1);
    ++count;
    ++pointShift;
  }

  if (count == 0) {
    value = negative ? -0.0 : 0.0;
    return {p, std::errc()};
  }
  // value = digits * 10^power, and 10^scientific <= value < 10^(scientific + 1).
  const int power = exponent - pointShift;
  const int scientific = power + count - 1;
  if (scientific > 308) return {p, std::errc::result_out_of_range};
  if (scientific < -324) return {p, std::errc::result_out_of_range};  // below half the smallest subnormal

  std::uint64_t bits;
  if (power >= 0) {
    // digits * 5^power * 2^power, exactly.
    digits.MulPow5(power);
    bits = RoundToDouble(digits, false, power);
  } else {
    // digits * 2^shift / 5^-power with 56 or more bits in front of the point,
    // times 2^(power - shift). 2378 / 1024 is a little above log2(5).
    const int shift = 56 + (-power * 2378 + 1023) / 1024 + 1 - digits.BitLength();
    const int scale = shift > 0 ? shift : 0;
    digits.ShiftLeft(scale);
    const bool inexact = digits.DivPow5(-power);
    bits = RoundToDouble(digits, inexact, power - scale);
  }
  if (bits == 0 || bits == std::uint64_t{2047} << 52) return {p, std::errc::result_out_of_range};
  value = std::bit_cast<double>(bits | (negative ? std::uint64_t{1} << 63 : 0));
  return {p, std::errc()};
}

std::to_chars_result ToChars(char* first, char* last, double value, int precision) {
  assert(precision >= 0 && precision <= 17);
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = bits >> 63;
  const int biased = static_cast<int>(bits >> 52) & 2047;
  assert(biased != 2047);  // finite values only
  const std::uint64_t fraction = bits & (kHiddenBit - 1);
  // value = mantissa * 2^exponent
  const std::uint64_t mantissa = biased ? fraction | kHiddenBit : fraction;
  const int exponent = biased ? biased - 1075 : kMinExponent;

  const int wanted = precision + 1;  // significant digits
  std::uint64_t significand = 0;     // wanted digits
  int decimalExponent = 0;           // of the first digit
  if (mantissa != 0) {
    const int length = std::bit_width(mantissa);
    // 10^estimate <= value < 10^(estimate + 2)
    const int estimate = FloorLog10Pow2(length - 1 + exponent);
    // floor(value * 10^scale), wanted + 1 or wanted + 2 digits, and whether
    // that cut anything off; each step is exact on the one before.
    const int scale = wanted - estimate;
    const int shift = exponent + scale;  // the 2^scale of 10^scale, with the value's own
    TBigInt scaled(mantissa);
    if (shift > 0) scaled.ShiftLeft(shift);
    bool inexact = false;
    if (scale >= 0)
      scaled.MulPow5(scale);
    else
      inexact = scaled.DivPow5(-scale);
    if (shift < 0) {
      inexact |= scaled.AnyBitBelow(-shift);
      scaled.ShiftRight(-shift);
    }
    decimalExponent = estimate;
    std::uint64_t limit = 1;  // 10^(wanted + 1), which fits: wanted <= 18
    for (int i = 0; i <= wanted; ++i) limit *= 10;
    if (scaled.BitLength() > 64 || scaled.Low64() >= limit) {
      inexact |= scaled.DivSmall(10) != 0;
      ++decimalExponent;
    }
    const std::uint64_t withGuard = scaled.Low64();
    significand = withGuard / 10;
    const unsigned guard = static_cast<unsigned>(withGuard % 10);
    if (guard > 5 || (guard == 5 && (inexact || (significand & 1)))) ++significand;
    if (significand == limit / 10) {
      significand /= 10;
      ++decimalExponent;
    }
  }

  // [-]d[.ddd]e(+|-)xx[x]
  char text[32];
  char* out = text;
  if (negative) *out++ = '-';
  char digitText[18];
  // Nine digits at a time in 32-bit arithmetic, cheaper on 32-bit processors.
  std::uint32_t parts[2] = {static_cast<std::uint32_t>(significand / 1000000000),
                            static_cast<std::uint32_t>(significand % 1000000000)};
  for (int i = wanted - 1; i >= 0; --i) {
    std::uint32_t& part = parts[i >= wanted - 9 ? 1 : 0];
    digitText[i] = static_cast<char>('0' + part % 10);
    part /= 10;
  }
  *out++ = digitText[0];
  if (wanted > 1) {
    *out++ = '.';
    for (int i = 1; i < wanted; ++i) *out++ = digitText[i];
  }
  *out++ = 'e';
  *out++ = decimalExponent < 0 ? '-' : '+';
  const int magnitude = decimalExponent < 0 ? -decimalExponent : decimalExponent;
  if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
  *out++ = static_cast<char>('0' + magnitude / 10 % 10);
  *out++ = static_cast<char>('0' + magnitude % 10);

  const auto length = out - text;
  if (last - first < length) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(length));
  return {first + length, std::errc()};
}

}  // namespace decimal
