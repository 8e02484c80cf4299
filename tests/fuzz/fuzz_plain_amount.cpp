// Any bytes through both ways to a normalised amount: the first byte is the
// separator, whatever it is; the rest is the amount text. Where the short way
// takes a text, the exact way must give the same texts and the same double;
// and the door's dispatch must give what the exact way gives, refusals
// included.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "tests/core/exact_way.h"
#include "verbalise/amount.h"
#include "verbalise/conversion.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckSame(const TNormalisedAmount& a, const TNormalisedAmount& b) {
  Check(a.NormalisedText == b.NormalisedText.View());
  Check(a.IntegerDigitCount == b.IntegerDigitCount);
  Check(a.IntegerDigits == b.IntegerDigits.View());
  Check(a.Grosze == b.Grosze.View());
  Check(a.GroszeTail == b.GroszeTail.View());
  Check(std::memcmp(&a.Value, &b.Value, sizeof a.Value) == 0);  // a zero's sign too
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = static_cast<char>(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  TNormalisedAmount exact;
  const bool isNumber = ExactWay(text, separator, exact);

  TNormalisedAmount plain;
  if (NormalisePlainAmount(text, separator, plain)) {
    Check(isNumber);
    CheckSame(plain, exact);
  }
  TConversion conversion;
  TConversionOptions options;
  options.Separator = separator;
  Check((ConvertAmount(text.data(), text.data() + text.size(), conversion, options) !=
         TConversionOutcome::coInvalid) == isNumber);
  if (isNumber) CheckSame(conversion.Amount, exact);
  return 0;
}
