/*
 * Looks choices up by index or name and explains unusable options, working mostly through the
 * function pointers in kChoiceKinds. A text of choices is cut into pairs, each resolved by
 * ChooseByName, which finds the row with FindChoice and stores its index through the kind's Set.
 * Storing a choice does not test it against the others, so the finished combination still needs
 * ChoicesUsable or OptionsProblem.
 */
#include "verbalise/choices.h"

#include <algorithm>

std::string OptionsProblem(const TConversionOptions& options) {
  if (!IsSeparator(options.Separator))
    return "the separator must be one printable ASCII character other than a digit, sign, E or e";
  if (ChoicesUsable(options)) return {};
  // Must precede the lookups below, which index tables with the options' own values.
  for (const TChoiceKindEntry& kind : kChoiceKinds)
    if (kind.Get(options) >= kind.Count) return "no such choice";
  const TWordingStyleEntry& style = kWordingStyles[options.Style];
  if (!kStyleTakesForms[options.Style] && HasForms(options))
    return std::string("the ") + style.Name + " style writes the window's words alone, without forms";
  // Only the currency is left to blame here. The names come from the leading kCurrencies rows, one
  // per unit group, so a single group gives "PLN".
  std::string written;
  for (std::size_t c = 0; c < style.UnitGroups.size(); ++c)
    written += (c == 0 ? "" : ", ") + std::string(kCurrencies[c].Name);
  return std::string("the ") + style.Name + " style writes " + written + " only, not " +
         kCurrencies[options.Currency].Name;
}

const char* ChoiceName(TChoiceKind kind, std::size_t index) { return kChoiceKinds[kind].Row(index).Name; }

const char* ChoiceSummary(TChoiceKind kind, std::size_t index) { return kChoiceKinds[kind].Row(index).Summary; }

const char* ChoiceKindName(std::size_t kind) {
  return kind < std::size(kChoiceKinds) ? kChoiceKinds[kind].Name : nullptr;
}

bool FindChoice(TChoiceKind kind, std::string_view name, std::size_t& index) {
  const TChoiceKindEntry& entry = kChoiceKinds[kind];
  for (std::size_t i = 0; i < entry.Count; ++i) {
    if (name == entry.Row(i).Name) {
      index = i;
      return true;
    }
  }
  return false;
}

bool ChooseByName(TConversionOptions& options, TChoiceKind kind, std::string_view name) {
  std::size_t index = 0;
  if (!FindChoice(kind, name, index)) return false;
  kChoiceKinds[kind].Set(options, index);
  return true;
}

bool ChooseByText(TConversionOptions& options, std::string_view text) {
  // Pairs are applied to a copy, so a bad later pair leaves options untouched.
  TConversionOptions chosen = options;
  bool named[std::size(kChoiceKinds)] = {};
  constexpr std::string_view kBetween = " ;";
  for (std::size_t start = text.find_first_not_of(kBetween); start != std::string_view::npos;
       start = text.find_first_not_of(kBetween, start)) {
    // After the last pair find_first_of gives npos, which min turns into the length: "join=i" ends
    // at 6, and the search from there stops the loop.
    const std::size_t end = std::min(text.find_first_of(kBetween, start), text.size());
    const std::string_view pair = text.substr(start, end - start);
    start = end;
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) return false;
    std::size_t kind = 0;
    while (kind < std::size(kChoiceKinds) && pair.substr(0, equals) != kChoiceKinds[kind].Name) ++kind;
    if (kind == std::size(kChoiceKinds) || named[kind]) return false;
    named[kind] = true;
    if (!ChooseByName(chosen, static_cast<TChoiceKind>(kind), pair.substr(equals + 1))) return false;
  }
  options = chosen;
  return true;
}
