#include "verbalise/amount.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "verbalise/decimal_conversion.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reading stops once the exponent reaches this; a further digit is left unread.
constexpr int kExponentCap = 500;

// A double's rounding is decided within its first 768 significant digits;
// beyond them only "is anything nonzero left" matters.
constexpr std::size_t kSignificantDigits = 780;

// The mantissa digits of a parsed text, read back to front and front to back
// across the separator without copying the text.
class TMantissa {
 public:
  TMantissa(std::string_view integer, std::string_view fraction) : FInteger(integer), FFraction(fraction) {}
  std::size_t Size() const { return FInteger.size() + FFraction.size(); }
  char operator[](std::size_t i) const {
    return i < FInteger.size() ? FInteger[i] : FFraction[i - FInteger.size()];
  }

 private:
  std::string_view FInteger, FFraction;
};

// value = digits * 10^exponent, exactly; sets the nearest double, or returns
// false when it is beyond a double's range.
bool NearestDouble(const TMantissa& digits, std::int64_t exponent, bool negative, double& result) {
  std::size_t first = 0, end = digits.Size();
  while (first < end && digits[first] == '0') ++first;
  while (end > first && digits[end - 1] == '0') {
    --end;
    ++exponent;
  }
  const double zero = negative ? -0.0 : 0.0;
  result = zero;
  if (first == end) return true;

  const std::size_t count = end - first;
  // Decimal exponent of the leading digit: value = d1.d2d3... * 10^scientific.
  const std::int64_t scientific = exponent + static_cast<std::int64_t>(count) - 1;
  if (scientific > 309) return false;
  if (scientific < -400) return true;

  char buffer[kSignificantDigits + 32];
  char* out = buffer;
  if (negative) *out++ = '-';
  const std::size_t kept = count < kSignificantDigits ? count : kSignificantDigits;
  for (std::size_t i = 0; i < kept; ++i) *out++ = digits[first + i];
  // The last significant digit is nonzero, so a cut-off tail is never all zeros.
  if (kept < count) *out++ = '1';
  *out++ = 'e';
  const std::int64_t bufferExponent = scientific - static_cast<std::int64_t>(out - buffer - 1 - negative) + 1;
  out = std::to_chars(out, buffer + sizeof buffer, bufferExponent).ptr;

  double value = 0.0;
  const auto [end_, error] = decimal::FromChars(buffer, out, value);
  if (error == std::errc::result_out_of_range) return scientific <= 0;  // below the smallest subnormal: zero
  assert(error == std::errc() && end_ == out);
  result = value;
  return true;
}

}  // namespace

bool TryParseAmount(std::string_view text, char separator, double& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto skipBlanks = [&] {
    while (i < n && IsBlank(text[i])) ++i;
  };
  auto readDigits = [&] {
    const std::size_t begin = i;
    while (i < n && IsDigit(text[i])) ++i;
    return text.substr(begin, i - begin);
  };

  skipBlanks();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  const std::string_view integer = readDigits();
  std::string_view fraction;
  bool hasSeparator = false;
  if (i < n && text[i] == separator) {
    hasSeparator = true;
    ++i;
    fraction = readDigits();
  }
  if (integer.empty() && !hasSeparator) return false;

  int exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    while (i < n && IsDigit(text[i]) && exponent < kExponentCap) exponent = exponent * 10 + (text[i++] - '0');
    if (negativeExponent) exponent = -exponent;
  }
  skipBlanks();
  if (i != n) return false;

  double result = 0.0;
  if (!NearestDouble(TMantissa(integer, fraction),
                     std::int64_t{exponent} - static_cast<std::int64_t>(fraction.size()), negative, result))
    return false;
  value = result;
  return true;
}

namespace {

// The magnitude's 18 leading significant digits, ties to even, and the number
// of integer digits E: magnitude = 0.d1...d18 * 10^E.
struct TSignificand {
  char Digits[18];
  int E;
};

TSignificand EighteenDigits(double magnitude) {
  char buffer[40];
  const auto result = decimal::ToChars(buffer, buffer + sizeof buffer, magnitude, 17);
  assert(result.ec == std::errc());
  // "d.ddddddddddddddddde[+-]xx"
  TSignificand s{};
  s.Digits[0] = buffer[0];
  for (int i = 1; i < 18; ++i) s.Digits[i] = buffer[i + 1];
  int exponent = 0;
  std::from_chars(buffer + 20 + (buffer[20] == '+'), result.ptr, exponent);
  s.E = exponent + 1;
  return s;
}


char* WriteZero(char* out, char separator) {
  *out++ = '0';
  *out++ = separator;
  *out++ = '0';
  *out++ = '0';
  return out;
}

// From 1e18 the two-decimal form gives way to "1E19", "1,5E20".
char* WriteExponentForm(char* out, const TSignificand& s, bool negative, char separator) {
  int last = 17;
  while (last > 0 && s.Digits[last] == '0') --last;
  if (negative) *out++ = '-';
  *out++ = s.Digits[0];
  if (last > 0) {
    *out++ = separator;
    for (int i = 1; i <= last; ++i) *out++ = s.Digits[i];
  }
  *out++ = 'E';
  return std::to_chars(out, out + 4, s.E - 1).ptr;
}

// The normalised text of NormaliseValue into a buffer of kMaxNormalisedLength
// characters; returns the end.
char* FormatAmount(char* out, double value, char separator) {
  assert(std::isfinite(value));
  if (value == 0.0) return WriteZero(out, separator);
  const bool negative = std::signbit(value);
  TSignificand s = EighteenDigits(std::fabs(value));
  if (s.E > 18) return WriteExponentForm(out, s, negative, separator);

  int count = 18;  // digits that stand
  const int k = s.E + 2;
  if (k < 0) return WriteZero(out, separator);
  if (k < 18) {
    const bool roundUp = s.Digits[k] >= '5';
    count = k;
    if (roundUp) {
      int i = k - 1;
      while (i >= 0 && s.Digits[i] == '9') s.Digits[i--] = '0';
      if (i >= 0) {
        ++s.Digits[i];
      } else {
        s.Digits[0] = '1';
        count = 1;
        ++s.E;
      }
    }
    if (count == 0) return WriteZero(out, separator);  // k was 0 and nothing rounded up
  }

  auto digit = [&](int position) {  // 1-based; '0' beyond the digits that stand
    return position >= 1 && position <= count ? s.Digits[position - 1] : '0';
  };
  if (negative) *out++ = '-';
  if (s.E <= 0) {
    *out++ = '0';
  } else {
    for (int p = 1; p <= s.E; ++p) *out++ = digit(p);
  }
  *out++ = separator;
  *out++ = digit(s.E + 1);
  *out++ = digit(s.E + 2);
  return out;
}

// The split of a normalised text, in a buffer of kMaxNormalisedLength, into its parts.
void Split(const char* text, std::size_t n, double value, TNormalisedAmount& amount) {
  assert(n >= 4 && n <= kMaxNormalisedLength);
  amount.Value = value;
  amount.NormalisedText.AssignPadded(text, n);
  amount.IntegerDigitCount = static_cast<int>(n) - 3;
  amount.IntegerDigits.AssignPadded(text, n - 3);
  amount.Grosze.AssignPadded(text + n - 2, 2);
  const char tail[6] = {text[n - 2], text[n - 1], '/', '1', '0', '0'};
  amount.GroszeTail.AssignPadded(tail, 6);
}

}  // namespace

void NormaliseValue(double value, char separator, TNormalisedAmount& amount) {
  char buffer[kMaxNormalisedLength];
  Split(buffer, static_cast<std::size_t>(FormatAmount(buffer, value, separator) - buffer), value, amount);
}

// Why the short way is exact: a plain amount v has at most 12 integer and 2
// decimal digits, so |v| < 10^12 and the nearest double d is within
// 2^-53 |d| < 1.2e-4 of v; rounding d to 18 significant digits moves it by at
// most 5e-7 more. That stays far inside half a hundredth, and v lies on the
// grid of hundredths, so rounding to hundredths gives v back.
bool NormalisePlainAmount(std::string_view text, char separator, TNormalisedAmount& amount) {
  if (!IsSeparator(separator)) return false;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && IsBlank(*p)) ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  const char* const integerBegin = p;
  while (p != end && *p == '0') ++p;
  const char* const significant = p;
  std::uint64_t hundredths = 0;  // the whole amount in hundredths
  while (p != end && IsDigit(*p)) {
    if (p - significant == 12) return false;  // a thirteenth digit: the exact way reads the rest
    hundredths = hundredths * 10 + static_cast<unsigned>(*p++ - '0');
  }
  const std::size_t significantCount = static_cast<std::size_t>(p - significant);
  const bool hasIntegerDigits = p != integerBegin;
  char decimals[2] = {'0', '0'};
  bool hasSeparator = false;
  if (p != end && *p == separator) {
    hasSeparator = true;
    ++p;
    for (char& d : decimals) {
      if (p == end || !IsDigit(*p)) break;
      d = *p++;
    }
  }
  if (!hasIntegerDigits && !hasSeparator) return false;
  while (p != end && IsBlank(*p)) ++p;
  if (p != end) return false;
  hundredths = hundredths * 100 + static_cast<unsigned>((decimals[0] - '0') * 10 + (decimals[1] - '0'));

  // Both are exact doubles below 2^53, and one division rounds correctly. So
  // does the 32-bit build's x87 rounding first to 64 bits: a quotient by 100
  // has no run of more than four equal bits past its twentieth, far from the
  // ten a second rounding needs to go wrong.
  const double magnitude = static_cast<double>(hundredths) / 100.0;
  char buffer[kMaxNormalisedLength];
  char* out = buffer;
  if (negative && hundredths != 0) *out++ = '-';
  if (significantCount == 0) {
    *out++ = '0';
  } else {
    std::memcpy(out, significant, significantCount);
    out += significantCount;
  }
  *out++ = separator;
  *out++ = decimals[0];
  *out++ = decimals[1];
  Split(buffer, static_cast<std::size_t>(out - buffer), negative ? -magnitude : magnitude, amount);
  return true;
}

namespace {

// Whether text is digits, the separator and two digits, with count integer
// digits from 1 to 12 after a prefix of prefix characters.
bool IsWordableText(std::string_view text, std::size_t prefix, std::size_t count) {
  if (count < 1 || count > 12 || text.size() != prefix + count + 3) return false;
  // A minus sign, or the exponent form from 1e18 ("1E19" has a digit count of 1).
  for (std::size_t i = prefix; i < text.size(); ++i) {
    if (i != prefix + count && !IsDigit(text[i])) return false;
  }
  return !IsDigit(text[prefix + count]) && text[prefix + count] != 'E';
}

}  // namespace

bool IsWithinWordRange(const TNormalisedAmount& amount) {
  return IsWordableText(amount.NormalisedText, 0, static_cast<std::size_t>(amount.IntegerDigitCount));
}

bool IsWithinSignedWordRange(const TNormalisedAmount& amount) {
  const std::string_view text = amount.NormalisedText;
  return !text.empty() && text[0] == '-' &&
         IsWordableText(text, 1, static_cast<std::size_t>(amount.IntegerDigitCount) - 1);
}
