// Whole conversions: text to normalised amount to wording.

#include <benchmark/benchmark.h>

#include <string>

#include "verbalise/amount.h"
#include "verbalise/conversion_run.h"

namespace {

// A fixed mix: short and long wordings, exponents, typed halves, grosze only.
const char* const kAmounts[] = {
    "123,45",         "0",          "0,5",           "1",           "12,345",        "1001",
    "21000",          "1234567",    "2500000",       "100000001",   "1234567890,12", "999999999999,99",
    " 7 ",            "1e3",        "4711,08",       "80000,5",     "365,25",        "19,99",
    "101101101101",   "0,01",
};
constexpr std::size_t kCount = sizeof kAmounts / sizeof *kAmounts;

void WholeConversions(benchmark::State& state, TWordingStyle style, TGroszeForm grosze) {
  std::string wording;
  wording.reserve(512);
  std::size_t i = 0;
  for (auto _ : state) {
    const TNormalisedAmount amount = NormaliseAmount(kAmounts[i], ',');
    ComposeWording(amount, wording, style, grosze);
    benchmark::DoNotOptimize(wording.data());
    if (++i == kCount) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

// The window's wording.
void BM_WholeConversion(benchmark::State& state) { WholeConversions(state, wsClassic, gfDigits); }
BENCHMARK(BM_WholeConversion);

// The tool's other forms.
void BM_WholeConversionStandard(benchmark::State& state) { WholeConversions(state, wsStandard, gfDigits); }
BENCHMARK(BM_WholeConversionStandard);
void BM_WholeConversionStandardGroszeWords(benchmark::State& state) { WholeConversions(state, wsStandard, gfWords); }
BENCHMARK(BM_WholeConversionStandardGroszeWords);
void BM_WholeConversionClassicGroszeWords(benchmark::State& state) { WholeConversions(state, wsClassic, gfWords); }
BENCHMARK(BM_WholeConversionClassicGroszeWords);

void BM_Parse(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseAmount(kAmounts[i], ','));
    if (++i == kCount) i = 0;
  }
}
BENCHMARK(BM_Parse);

void BM_Format(benchmark::State& state) {
  double values[kCount];
  for (std::size_t k = 0; k < kCount; ++k) values[k] = ParseAmount(kAmounts[k], ',');
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatAmount(values[i], ','));
    if (++i == kCount) i = 0;
  }
}
BENCHMARK(BM_Format);

// A refused line must cost time in proportion to its length.
void BM_LongLine(benchmark::State& state) {
  const std::string line(static_cast<std::size_t>(state.range(0)), '7');
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(ParseAmount(line, ','));
    } catch (const std::exception&) {
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongLine)->RangeMultiplier(8)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
