#pragma once
// The currencies an amount can be written in: one row each, with the nouns of
// the unit and of the subunit in the three forms a number calls for and the
// gender the numerals agree with.

#include <cstddef>
#include <iterator>
#include <string_view>

#include "verbalise/numeral_words.h"
#include "verbalise/word_slot.h"

using TNounSlot = TWordSlot<16>;

// A counted noun, Windows-1250, each form followed by one space.
struct TNoun {
  TNounSlot Forms[kNounForms];  // by TNounForm: "złoty ", "złote ", "złotych "
  TGender Gender;
};

consteval TNoun Noun(std::u8string_view one, std::u8string_view few, std::u8string_view many, TGender gender) {
  TNoun noun{};
  const std::u8string_view forms[kNounForms] = {one, few, many};
  for (int form = 0; form < kNounForms; ++form) {
    noun.Forms[form].Append(cp1250::TLiteral<15>(forms[form]).View());
    noun.Forms[form].Append(" ");
  }
  noun.Gender = gender;
  return noun;
}

struct TCurrency {
  const char* Name;     // the ISO 4217 code, as the front ends take it
  const char* Summary;  // UTF-8, for help texts: the unit and the subunit
  TNoun Unit;
  TNoun Subunit;
};

// A new currency is a row here; the first is the default. Euro is neuter and
// the same in every form ("jedno euro, dwa euro, pięć euro"); korona is
// feminine ("jedna korona, dwie korony, pięć koron").
inline constexpr TCurrency kCurrencies[] = {
    {"PLN", "złoty, grosz", Noun(u8"złoty", u8"złote", u8"złotych", geMasculine),
     Noun(u8"grosz", u8"grosze", u8"groszy", geMasculine)},
    {"EUR", "euro, cent", Noun(u8"euro", u8"euro", u8"euro", geNeuter),
     Noun(u8"cent", u8"centy", u8"centów", geMasculine)},
    {"USD", "dolar, cent", Noun(u8"dolar", u8"dolary", u8"dolarów", geMasculine),
     Noun(u8"cent", u8"centy", u8"centów", geMasculine)},
    {"GBP", "funt, pens", Noun(u8"funt", u8"funty", u8"funtów", geMasculine),
     Noun(u8"pens", u8"pensy", u8"pensów", geMasculine)},
    {"CHF", "frank, centym", Noun(u8"frank", u8"franki", u8"franków", geMasculine),
     Noun(u8"centym", u8"centymy", u8"centymów", geMasculine)},
    {"CZK", "korona, halerz", Noun(u8"korona", u8"korony", u8"koron", geFeminine),
     Noun(u8"halerz", u8"halerze", u8"halerzy", geMasculine)},
};

// An index into kCurrencies. Only the default has a name of its own here; the
// others are found by their code.
enum TCurrencyIndex : unsigned char { cuPLN };
static_assert(std::string_view(kCurrencies[cuPLN].Name) == "PLN");
