#include "verbalise/amount.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "verbalise/decimal_conversion.h"
#include "verbalise/exceptions.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void ThrowInvalid() { throw EConvertError(kInvalidNumberMessage); }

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

// value = digits * 10^exponent, exactly; returns the nearest double.
double NearestDouble(const TMantissa& digits, std::int64_t exponent, bool negative) {
  std::size_t first = 0, end = digits.Size();
  while (first < end && digits[first] == '0') ++first;
  while (end > first && digits[end - 1] == '0') {
    --end;
    ++exponent;
  }
  const double zero = negative ? -0.0 : 0.0;
  if (first == end) return zero;

  const std::size_t count = end - first;
  // Decimal exponent of the leading digit: value = d1.d2d3... * 10^scientific.
  const std::int64_t scientific = exponent + static_cast<std::int64_t>(count) - 1;
  if (scientific > 309) ThrowInvalid();
  if (scientific < -400) return zero;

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
  if (error == std::errc::result_out_of_range) {
    if (scientific > 0) ThrowInvalid();
    return zero;  // below the smallest subnormal
  }
  assert(error == std::errc() && end_ == out);
  return value;
}

}  // namespace

double ParseAmount(std::string_view text, char separator) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto skipBlanks = [&] {
    while (i < n && text[i] == ' ') ++i;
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
  if (integer.empty() && !hasSeparator) ThrowInvalid();

  int exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    while (i < n && IsDigit(text[i]) && exponent < kExponentCap) exponent = exponent * 10 + (text[i++] - '0');
    if (negativeExponent) exponent = -exponent;
  }
  skipBlanks();
  if (i != n) ThrowInvalid();

  return NearestDouble(TMantissa(integer, fraction), std::int64_t{exponent} - static_cast<std::int64_t>(fraction.size()),
                       negative);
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

std::string Zero(char separator) { return std::string{'0', separator, '0', '0'}; }

// From 1e18 the two-decimal form gives way to "1E19", "1,5E20".
std::string ExponentForm(const TSignificand& s, bool negative, char separator) {
  int last = 17;
  while (last > 0 && s.Digits[last] == '0') --last;
  std::string text = negative ? "-" : "";
  text += s.Digits[0];
  if (last > 0) {
    text += separator;
    text.append(s.Digits + 1, s.Digits + last + 1);
  }
  text += 'E';
  text += std::to_string(s.E - 1);
  return text;
}

}  // namespace

std::string FormatAmount(double value, char separator) {
  assert(std::isfinite(value));
  if (value == 0.0) return Zero(separator);
  const bool negative = std::signbit(value);
  TSignificand s = EighteenDigits(std::fabs(value));
  if (s.E > 18) return ExponentForm(s, negative, separator);

  int count = 18;  // digits that stand
  const int k = s.E + 2;
  if (k < 0) return Zero(separator);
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
    if (count == 0) return Zero(separator);  // k was 0 and nothing rounded up
  }

  auto digit = [&](int position) {  // 1-based; '0' beyond the digits that stand
    return position >= 1 && position <= count ? s.Digits[position - 1] : '0';
  };
  std::string text;
  text.reserve(24);
  if (negative) text += '-';
  if (s.E <= 0) {
    text += '0';
  } else {
    for (int p = 1; p <= s.E; ++p) text += digit(p);
  }
  text += separator;
  text += digit(s.E + 1);
  text += digit(s.E + 2);
  return text;
}

TNormalisedAmount NormaliseValue(double value, char separator) {
  TNormalisedAmount amount;
  amount.Value = value;
  amount.NormalisedText = FormatAmount(value, separator);
  const std::size_t n = amount.NormalisedText.size();
  assert(n >= 4);
  amount.IntegerDigitCount = static_cast<int>(n) - 3;
  amount.IntegerDigits = amount.NormalisedText.substr(0, n - 3);
  amount.Grosze = amount.NormalisedText.substr(n - 2);
  amount.GroszeTail = amount.Grosze + "/100";
  return amount;
}

TNormalisedAmount NormaliseAmount(std::string_view text, char separator) {
  return NormaliseValue(ParseAmount(text, separator), separator);
}

bool IsWithinWordRange(const TNormalisedAmount& amount) {
  const std::string_view text = amount.NormalisedText;
  const std::size_t count = static_cast<std::size_t>(amount.IntegerDigitCount);
  if (count < 1 || count > 12 || text.size() != count + 3) return false;
  // A minus sign, or the exponent form from 1e18 ("1E19" has a digit count of 1).
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != count && !IsDigit(text[i])) return false;
  }
  return !IsDigit(text[count]) && text[count] != 'E';
}

std::string OutOfRangeMessage(char separator) {
  std::string message = "Kwota spoza zakresu 0,00 - 999999999999,99";
  for (char& c : message)
    if (c == ',') c = separator;
  return message;
}
