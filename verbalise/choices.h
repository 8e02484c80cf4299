#pragma once
// A conversion's options, and the closed sets of choices they are made of:
// one kind per option, each a table whose rows have a Name and a Summary.
// Help texts, option parsing, texts of choices and the bindings' names all
// come from kChoiceKinds; a new option is a field, its table and a row there.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "verbalise/amount.h"
#include "verbalise/currencies.h"
#include "verbalise/forms.h"
#include "verbalise/wording.h"

struct TConversionOptions {
  char Separator = '.';                // reads the amount and writes the normalised text
  TWordingStyle Style = wsStandard;    // an index into kWordingStyles
  TGroszeForm Grosze = gfDigits;       // an index into kGroszeForms
  TCurrencyIndex Currency = cuPLN;     // an index into kCurrencies
  // The forms of forms.h, an index into each table.
  TJoin Join = jnNone;
  TZeroGrosze Zero = zgWrite;
  TLetterCase Case = lcLower;
  TLetters Letters = ltPolish;
  TSign Sign = snRefuse;
};

// Whether the options ask for a form that changes the words of an amount the
// default forms write (the sign changes only which amounts have words). The
// four sit side by side, for one load and test on the default path.
constexpr bool HasWordForms(const TConversionOptions& options) {
  static_assert(offsetof(TConversionOptions, Letters) == offsetof(TConversionOptions, Join) + 3);
  if (std::is_constant_evaluated())
    return (unsigned{options.Join} | unsigned{options.Zero} | unsigned{options.Case} | unsigned{options.Letters}) != 0;
  std::uint32_t forms;
  std::memcpy(&forms, &options.Join, sizeof forms);
  return forms != 0;
}

// Whether the options ask for any form but the defaults.
constexpr bool HasForms(const TConversionOptions& options) {
  return HasWordForms(options) || options.Sign != snRefuse;
}

// A row of any kind's table, or nulls past its last.
struct TChoiceRow {
  const char* Name = nullptr;
  const char* Summary = nullptr;
};

// A kind of choice: its name, its table's rows and its field of the options.
struct TChoiceKindEntry {
  const char* Name;     // as the front ends and a text of choices name it
  const char* Summary;  // for help texts
  std::size_t Count;    // rows
  TChoiceRow (*Row)(std::size_t index);
  std::size_t (*Get)(const TConversionOptions& options);
  void (*Set)(TConversionOptions& options, std::size_t index);
};

namespace choices_detail {

template <const auto& Table>
constexpr TChoiceRow RowOf(std::size_t index) {
  return index < std::size(Table) ? TChoiceRow{Table[index].Name, Table[index].Summary} : TChoiceRow{};
}

template <auto Field>
constexpr std::size_t Get(const TConversionOptions& options) {
  return options.*Field;
}

template <auto Field>
constexpr void Set(TConversionOptions& options, std::size_t index) {
  options.*Field = static_cast<std::remove_cvref_t<decltype(options.*Field)>>(index);
}

template <const auto& Table, auto Field>
constexpr TChoiceKindEntry Kind(const char* name, const char* summary) {
  return {name, summary, std::size(Table), RowOf<Table>, Get<Field>, Set<Field>};
}

}  // namespace choices_detail

// The kinds, in the order of their numbers, which the C API keeps: a new kind
// goes last.
inline constexpr TChoiceKindEntry kChoiceKinds[] = {
    choices_detail::Kind<kWordingStyles, &TConversionOptions::Style>("style", "the wording"),
    choices_detail::Kind<kGroszeForms, &TConversionOptions::Grosze>("grosze", "the grosze"),
    choices_detail::Kind<kCurrencies, &TConversionOptions::Currency>("currency", "the currency"),
    choices_detail::Kind<kJoins, &TConversionOptions::Join>("join", "between the unit and the grosze"),
    choices_detail::Kind<kZeroGroszeForms, &TConversionOptions::Zero>("zero", "zero grosze"),
    choices_detail::Kind<kLetterCases, &TConversionOptions::Case>("case", "the first letter"),
    choices_detail::Kind<kSigns, &TConversionOptions::Sign>("sign", "a negative amount"),
    choices_detail::Kind<kLetterSets, &TConversionOptions::Letters>("letters", "the letters"),
};

// The kinds' numbers, indexes into kChoiceKinds.
enum TChoiceKind { ckStyle, ckGrosze, ckCurrency, ckJoin, ckZero, ckCase, ckSign, ckLetters };
static_assert(std::size(kChoiceKinds) == ckLetters + 1);
static_assert(std::string_view(kChoiceKinds[ckLetters].Name) == "letters");

// Whether the options' choices can be used, whatever the separator: each
// index names a row, the style writes the currency, and takes the forms.
constexpr bool ChoicesUsable(const TConversionOptions& options) {
  for (const TChoiceKindEntry& kind : kChoiceKinds)
    if (kind.Get(options) >= kind.Count) return false;
  const TWordingStyleEntry& style = kWordingStyles[options.Style];
  return StyleWritesCurrency(style, options.Currency) && (kStyleTakesForms[options.Style] || !HasForms(options));
}

// Whether the options can be used: their choices, and the separator passes
// IsSeparator.
constexpr bool IsUsable(const TConversionOptions& options) {
  return IsSeparator(options.Separator) && ChoicesUsable(options);
}

// Why not, in English for a usage message; empty when they can:
//   separator 'e' -> "the separator must be one printable ASCII character other than a digit, sign, E or e"
//   classic, EUR  -> "the classic style writes PLN only, not EUR"
//   classic, join=i -> "the classic style writes the window's words alone, without forms"
std::string OptionsProblem(const TConversionOptions& options);

// The name and the summary of the index-th row of a kind, or null past the
// last; the name of the index-th kind, or null past the last.
const char* ChoiceName(TChoiceKind kind, std::size_t index);
const char* ChoiceSummary(TChoiceKind kind, std::size_t index);
const char* ChoiceKindName(std::size_t kind);

// The index of the row named exactly name (case matters), or false.
bool FindChoice(TChoiceKind kind, std::string_view name, std::size_t& index);

// The row named name into the options' field of its kind, or false with the
// options left as they were:
//   ckStyle, "standard" -> true, options.Style == wsStandard
//   ckStyle, "Standard" -> false
bool ChooseByName(TConversionOptions& options, TChoiceKind kind, std::string_view name);

// Every choice a text names, as pairs kind=name separated by blanks or
// semicolons, into the options; false, with the options left as they were,
// for an unknown kind or name, a kind named twice or a pair without "=".
// Kinds not named keep what the options had:
//   "style=classic grosze=words" -> true, classic, words
//   "currency=EUR;join=i", ""    -> true
//   "style=classic style=standard", "colour=red", "style", "style=" -> false
bool ChooseByText(TConversionOptions& options, std::string_view text);
