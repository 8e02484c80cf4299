// Whole conversions, typed text to words, on two mixes of amounts; ICU's
// Polish spellout on the same amounts in the same run as a reference; and the
// heap allocations each conversion makes, counted.

#include <benchmark/benchmark.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1250.h"
#include "tests/core/icu_spellout.h"
#include "verbalise/amount.h"
#include "verbalise/conversion.h"

// Every allocation of the program goes through these.
namespace {
std::atomic<std::uint64_t> gAllocations{0};
}  // namespace

// Out of line, so that no caller sees malloc() and free() in place of the
// operators and takes the pair for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete[](p); }

namespace {

// Short and long wordings, exponents, typed halves, grosze only: the mix the
// speed was first measured on.
const std::vector<std::string> kFirstMix = {
    "123,45",       "0",     "0,5",     "1",       "12,345",    "1001",          "21000",
    "1234567",      "2500000", "100000001", "1234567890,12", "999999999999,99", " 7 ", "1e3",
    "4711,08",      "80000,5", "365,25",  "19,99",   "101101101101", "0,01",
};

// Integer parts of 1 to 12 digits, equally often, with random grosze: as many
// short amounts as long ones.
std::vector<std::string> DigitsMix() {
  std::mt19937_64 engine(20261216);
  std::vector<std::string> amounts;
  for (int i = 0; i < 1000; ++i) {
    const int digits = 1 + static_cast<int>(engine() % 12);
    std::string text(1, static_cast<char>(digits == 1 ? '0' + engine() % 10 : '1' + engine() % 9));
    for (int d = 1; d < digits; ++d) text += static_cast<char>('0' + engine() % 10);
    text += ',';
    text += static_cast<char>('0' + engine() % 10);
    text += static_cast<char>('0' + engine() % 10);
    amounts.push_back(text);
  }
  return amounts;
}

const std::vector<std::string>& Mix(std::int64_t which) {
  static const std::vector<std::string> digits = DigitsMix();
  return which == 0 ? kFirstMix : digits;
}

void NameMix(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "first mix" : "1-12 digits"); }

// The tool's conversion in one form: words, and UTF-8 when asked.
struct TForm {
  TConversionOptions Options;
  bool Utf8 = false;
};

// A form with the separator ',' and the currency by its code.
TForm Form(TWordingStyle style, TGroszeForm grosze, bool utf8, std::string_view currency = "PLN") {
  TForm form{{',', style, grosze}, utf8};
  ChooseByName(form.Options, ckCurrency, currency);
  return form;
}

// One conversion, as the tool makes it.
struct TNumvox {
  TConversion Conversion;
  char Utf8[cp1250::Utf8Capacity(kMaxWordingLength)];

  const char* Convert(const std::string& text, const TForm& form) {
    ConvertAmount(text.data(), text.data() + text.size(), Conversion, form.Options);
    const TWording& wording = Conversion.Wording;
    return form.Utf8 ? cp1250::ToUtf8(wording.View(), Utf8) : wording.Text + wording.Length;
  }
};

void WholeConversions(benchmark::State& state, TForm form) {
  NameMix(state);
  const std::vector<std::string>& amounts = Mix(state.range(0));
  TNumvox numvox;
  std::size_t i = 0;
  const std::uint64_t allocationsBefore = gAllocations.load();
  for (auto _ : state) {
    benchmark::DoNotOptimize(numvox.Convert(amounts[i], form));
    benchmark::ClobberMemory();
    if (++i == amounts.size()) i = 0;
  }
  state.counters["allocs/conv"] =
      static_cast<double>(gAllocations.load() - allocationsBefore) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}

// The window's wording.
void BM_Classic(benchmark::State& state) { WholeConversions(state, Form(wsClassic, gfDigits, false)); }
BENCHMARK(BM_Classic)->Arg(0)->Arg(1);

// The tool's other forms, in words and then as the terminal gets them.
void BM_Standard(benchmark::State& state) { WholeConversions(state, Form(wsStandard, gfDigits, false)); }
BENCHMARK(BM_Standard)->Arg(0)->Arg(1);
void BM_StandardGroszeWordsUtf8(benchmark::State& state) { WholeConversions(state, Form(wsStandard, gfWords, true)); }
BENCHMARK(BM_StandardGroszeWordsUtf8)->Arg(0)->Arg(1);
void BM_ClassicUtf8(benchmark::State& state) { WholeConversions(state, Form(wsClassic, gfDigits, true)); }
BENCHMARK(BM_ClassicUtf8)->Arg(0)->Arg(1);

// Another currency in the tool's fullest form: a feminine unit, whose
// numerals differ most from the zloty's.
void BM_StandardGroszeWordsUtf8Czk(benchmark::State& state) {
  WholeConversions(state, Form(wsStandard, gfWords, true, "CZK"));
}
BENCHMARK(BM_StandardGroszeWordsUtf8Czk)->Arg(0)->Arg(1);

// The invoice forms, each against the plain standard wording (grosze as
// digits) in turns, block by block of the 1-12 digit mix, so that both see
// the same machine; "x plain" is the form's time over the plain wording's. A
// form with "minus" converts the mix negated.
struct TInvoiceForm {
  const char* Choices;
  bool Negative;
};
constexpr TInvoiceForm kInvoiceForms[] = {
    {"join=none", false}, {"join=i", false},      {"zero=omit", false},     {"case=capital", false},
    {"sign=minus", true},   {"letters=ascii", false}, {"join=i zero=omit case=capital sign=minus letters=ascii", true},
};

void BM_InvoiceForm(benchmark::State& state) {
  const TInvoiceForm& invoice = kInvoiceForms[state.range(0)];
  state.SetLabel(invoice.Choices);
  const std::vector<std::string>& plainAmounts = Mix(1);
  std::vector<std::string> amounts = plainAmounts;
  if (invoice.Negative)
    for (std::string& amount : amounts) amount.insert(0, 1, '-');
  const TForm plain = Form(wsStandard, gfDigits, false);
  TForm formed = plain;
  if (!ChooseByText(formed.Options, invoice.Choices)) state.SkipWithError("no such choices");
  TNumvox numvox;
  using Clock = std::chrono::steady_clock;
  Clock::duration plainTime{}, formTime{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    for (const std::string& amount : plainAmounts) benchmark::DoNotOptimize(numvox.Convert(amount, plain));
    const Clock::time_point middle = Clock::now();
    for (const std::string& amount : amounts) benchmark::DoNotOptimize(numvox.Convert(amount, formed));
    const Clock::time_point end = Clock::now();
    plainTime += middle - start;
    formTime += end - middle;
    state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
  }
  state.counters["x plain"] = std::chrono::duration<double>(formTime) / std::chrono::duration<double>(plainTime);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}
BENCHMARK(BM_InvoiceForm)->DenseRange(0, std::size(kInvoiceForms) - 1)->UseManualTime();

// ICU's numerals of the zloty and the grosze, UTF-8; no nouns, so it does
// less than Numvox does.
class TIcuSpellout {
 public:
  TIcuSpellout() {
    UErrorCode status;
    FFormat = PolishSpellout(status);
  }
  bool Ok() const { return FFormat != nullptr; }

  std::size_t Convert(const std::string& text) {
    std::int64_t zloty = 0;
    const auto [comma, error] = std::from_chars(text.data(), text.data() + text.size(), zloty);
    const int grosze = comma + 2 < text.data() + text.size() ? (comma[1] - '0') * 10 + (comma[2] - '0') : 0;
    FWords.remove();
    FFormat->format(zloty, FWords);
    FWords.append(UChar(' '));
    FFormat->format(static_cast<std::int32_t>(grosze), FWords);
    FUtf8.clear();
    FWords.toUTF8String(FUtf8);
    return FUtf8.size();
  }

 private:
  std::unique_ptr<icu::RuleBasedNumberFormat> FFormat;
  icu::UnicodeString FWords;
  std::string FUtf8;
};

// The thread's processor time: on a shared machine, time spent waiting for a
// processor counts for neither side.
struct TCpuClock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<TCpuClock, duration>;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec));
  }
};

// Both on the same amounts, in turns of about a millisecond, so that a busy
// moment of the machine weighs on both alike: a pass of ICU over the mix,
// then ten of Numvox, which is that much faster. Each turn is long enough
// for its own caches and branch history, so neither pays for the other's.
// Numvox in its fullest form: standard wording, grosze in words, UTF-8.
void BM_IcuReference(benchmark::State& state) {
  NameMix(state);
  TIcuSpellout icu;
  if (!icu.Ok()) {
    state.SkipWithError("ICU's Polish spellout is missing");
    return;
  }
  const std::vector<std::string>& amounts = Mix(state.range(0));
  TNumvox numvox;
  const TForm form = Form(wsStandard, gfWords, true);
  TCpuClock::duration numvoxTime{}, icuTime{};
  std::uint64_t numvoxAllocations = 0, icuAllocations = 0;
  constexpr int kNumvoxPasses = 10;
  for (auto _ : state) {
    const std::uint64_t before = gAllocations.load();
    const auto start = TCpuClock::now();
    for (int pass = 0; pass < kNumvoxPasses; ++pass)
      for (const std::string& text : amounts) benchmark::DoNotOptimize(numvox.Convert(text, form));
    const auto middle = TCpuClock::now();
    const std::uint64_t between = gAllocations.load();
    for (const std::string& text : amounts) benchmark::DoNotOptimize(icu.Convert(text));
    const auto end = TCpuClock::now();
    numvoxAllocations += between - before;
    icuAllocations += gAllocations.load() - between;
    numvoxTime += middle - start;
    icuTime += end - middle;
  }
  const double conversions = static_cast<double>(state.iterations() * amounts.size());
  const double numvoxNs = std::chrono::duration<double, std::nano>(numvoxTime).count() / conversions / kNumvoxPasses;
  const double icuNs = std::chrono::duration<double, std::nano>(icuTime).count() / conversions;
  state.counters["Numvox_ns"] = numvoxNs;
  state.counters["ICU_ns"] = icuNs;
  state.counters["ICU/Numvox"] = icuNs / numvoxNs;
  state.counters["Numvox_allocs/conv"] = static_cast<double>(numvoxAllocations) / conversions / kNumvoxPasses;
  state.counters["ICU_allocs/conv"] = static_cast<double>(icuAllocations) / conversions;
}
BENCHMARK(BM_IcuReference)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Refusals are outcomes, not exceptions: no dearer than a conversion.
void BM_Refused(benchmark::State& state) {
  const std::vector<std::string> refused = {"", "abc", "-5", "1e12", "12,3,4", "1 000", "-123,45", "5 zł"};
  TNumvox numvox;
  const TForm form = Form(wsClassic, gfDigits, false);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(numvox.Convert(refused[i], form));
    if (++i == refused.size()) i = 0;
  }
}
BENCHMARK(BM_Refused);

// The exact way's two halves, which amounts other than plain ones take.
void BM_Parse(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    double value = 0.0;
    benchmark::DoNotOptimize(TryParseAmount(kFirstMix[i], ',', value));
    benchmark::DoNotOptimize(value);
    if (++i == kFirstMix.size()) i = 0;
  }
}
BENCHMARK(BM_Parse);

void BM_Format(benchmark::State& state) {
  std::vector<double> values;
  for (const std::string& text : kFirstMix) {
    double value = 0.0;
    TryParseAmount(text, ',', value);
    values.push_back(value);
  }
  TNormalisedAmount amount;
  std::size_t i = 0;
  for (auto _ : state) {
    NormaliseValue(values[i], ',', amount);
    benchmark::DoNotOptimize(amount);
    if (++i == values.size()) i = 0;
  }
}
BENCHMARK(BM_Format);

// A refused line must cost time in proportion to its length.
void BM_LongLine(benchmark::State& state) {
  const std::string line(static_cast<std::size_t>(state.range(0)), '7');
  TNumvox numvox;
  const TForm form = Form(wsClassic, gfDigits, false);
  for (auto _ : state) benchmark::DoNotOptimize(numvox.Convert(line, form));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongLine)->RangeMultiplier(8)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
