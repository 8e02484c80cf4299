/* A C program as a user of numvox.h writes it: a few amounts through each
 * call, checked, in C90. Built in the tree, against the installed tree and,
 * under MinGW, against numvox.dll. Exits 1 on the first wrong answer. */
#include <stdio.h>
#include <string.h>

#include <numvox.h>

/* Runs a table of amounts through numvox_words, then puts single amounts through the other calls,
   comparing each answer with one written out by hand. The same two buffers and length serve the
   whole run, so every conversion is judged before the next one overwrites them. A wrong answer
   goes through failed(), whose result main returns at once, leaving later checks unrun. The
   success line is printed only when everything has matched. */
struct words_case {
  const char *amount;
  char separator;
  unsigned int options;
  int status;
  /* Expected bytes in the encoding that options selects: UTF-8 unless NUMVOX_CP1250 is set. Empty
     for an amount that is refused. */
  const char *words;
  const char *normalised;
};

/* Literals are split after an escape such as \x9b when the next letter is a hex digit, as c is;
   unsplit, the escape would swallow it. No split is needed before o or w. */
static const struct words_case cases[] = {
  {"123,45", ',', NUMVOX_CLASSIC, NUMVOX_CONVERTED, "sto dwadzie\xc5\x9b" "cia trzy z\xc5\x82ote 45/100", "123,45"},
  {"1,01", ',', NUMVOX_STANDARD | NUMVOX_GROSZE_WORDS, NUMVOX_CONVERTED, "jeden z\xc5\x82oty jeden grosz", "1,01"},
  {"2.22", '.', NUMVOX_CP1250, NUMVOX_CONVERTED, "dwa z\xb3ote 22/100", "2.22"},
  {"abc", ',', NUMVOX_CLASSIC, NUMVOX_INVALID_AMOUNT, "", ""},
  {"-5", ',', NUMVOX_CLASSIC, NUMVOX_OUT_OF_RANGE, "", "-5,00"}
};

/* Returns 1 so that a caller can report and leave main in one statement. */
static int failed(const char *what, const char *amount) {
  printf("FAILED: %s for %s\n", what, amount);
  return 1;
}

int main(void) {
  char words[NUMVOX_MAX_WORDS_SIZE];
  char normalised[NUMVOX_NORMALISED_SIZE];
  size_t length = 0;
  size_t i;
  int status;

  for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const struct words_case *c = &cases[i];
    status = numvox_words(c->amount, strlen(c->amount), c->separator, c->options, words, sizeof words, &length,
                          normalised, sizeof normalised);
    if (status != c->status) return failed("status", c->amount);
    /* The length counts bytes without the terminator. The refused rows follow converted ones, so
       they also show that a refusal empties the text and zeroes the length instead of leaving the
       last answer behind. */
    if (strcmp(words, c->words) != 0 || length != strlen(c->words)) return failed("words", c->amount);
    /* A refused amount can still have a normalised form: "-5" is out of range yet gives "-5,00",
       while "abc" gives nothing. */
    if (strcmp(normalised, c->normalised) != 0) return failed("normalised", c->amount);
  }

  /* The double 2.675 lies below the half: 2.67499999999999982... */
  status = numvox_words_double(2.675, ',', NUMVOX_CLASSIC, words, sizeof words, &length, normalised,
                               sizeof normalised);
  /* Rounding the decimal text 2.675 half up would give 2,68; rounding the value actually stored
     gives 2,67. */
  if (status != NUMVOX_CONVERTED || strcmp(words, "dwa z\xc5\x82ote 67/100") != 0 || strcmp(normalised, "2,67") != 0)
    return failed("numvox_words_double", "2.675");

  /* A capacity of 0 asks for the length. */
  status = numvox_words("123,45", 6, ',', NUMVOX_CLASSIC, NULL, 0, &length, NULL, 0);
  /* 35 is in UTF-8 bytes: 33 characters, with two bytes each for \xc5\x9b and \xc5\x82. The status
     is not NUMVOX_CONVERTED even though the length is filled in, so a caller who only wants the
     size must expect it. */
  if (status != NUMVOX_BUFFER_TOO_SMALL || length != 35) return failed("the length alone", "123,45");

  if (numvox_words("1", 1, '5', NUMVOX_CLASSIC, words, sizeof words, &length, NULL, 0) != NUMVOX_BAD_ARGUMENT)
    return failed("a digit as the separator", "1");

  if (strcmp(numvox_message(NUMVOX_OUT_OF_RANGE, ','), "Kwota spoza zakresu 0,00 - 999999999999,99") != 0)
    return failed("numvox_message", "-5");

  /* Choices by name: other currencies, in the standard style. */
  status = numvox_convert("123,45", 6, ',', "standard", "words", "EUR", NUMVOX_UTF8, words, sizeof words, &length,
                          normalised, sizeof normalised);
  if (status != NUMVOX_CONVERTED ||
      strcmp(words, "sto dwadzie\xc5\x9b" "cia trzy euro czterdzie\xc5\x9b" "ci pi\xc4\x99\xc4\x87 cent\xc3\xb3w") != 0)
    return failed("numvox_convert", "123,45 EUR");
  status = numvox_convert_double(22.1, ',', "standard", NULL, "CZK", NUMVOX_UTF8, words, sizeof words, &length,
                                 normalised, sizeof normalised);
  if (status != NUMVOX_CONVERTED || strcmp(words, "dwadzie\xc5\x9b" "cia dwie korony 10/100") != 0)
    return failed("numvox_convert_double", "22.1 CZK");
  /* The same currency converts in the standard style above, so it is the pairing with classic that
     is refused. */
  if (numvox_convert("1", 1, ',', "classic", NULL, "EUR", NUMVOX_UTF8, words, sizeof words, &length, NULL, 0) !=
      NUMVOX_BAD_ARGUMENT)
    return failed("the classic style in euro", "1");

  /* The currencies listed until NULL: PLN first, CZK among them. */
  for (i = 0; numvox_choice_name(NUMVOX_CURRENCY, i) != NULL; ++i)
    if (strcmp(numvox_choice_name(NUMVOX_CURRENCY, i), "CZK") == 0) break;
  /* If the loop ran out without finding CZK, i stands at the NULL entry. That test must come
     before the summary is compared, so strcmp is reached only with the index of CZK. */
  if (strcmp(numvox_choice_name(NUMVOX_CURRENCY, 0), "PLN") != 0 || numvox_choice_name(NUMVOX_CURRENCY, i) == NULL ||
      strcmp(numvox_choice_summary(NUMVOX_CURRENCY, i), "korona, halerz") != 0)
    return failed("numvox_choice_name", "CZK");

  /* Every choice in one text, and the kinds by name. */
  status = numvox_spell("22,10", 5, ',', "currency=CZK grosze=words", NUMVOX_UTF8, words, sizeof words, &length,
                        normalised, sizeof normalised);
  if (status != NUMVOX_CONVERTED || strcmp(words, "dwadzie\xc5\x9b" "cia dwie korony dziesi\xc4\x99\xc4\x87 halerzy") != 0)
    return failed("numvox_spell", "22,10 CZK");
  status = numvox_spell_double(1.0, ',', "style=classic", NUMVOX_UTF8, words, sizeof words, &length, NULL, 0);
  if (status != NUMVOX_CONVERTED || strcmp(words, "jeden z\xc5\x82otych 00/100") != 0)
    return failed("numvox_spell_double", "1 classic");
  if (strcmp(numvox_choice_kind(NUMVOX_CURRENCY), "currency") != 0) return failed("numvox_choice_kind", "currency");
  /* The "-5" row was refused under the default sign rule; sign=minus lets a negative amount
     through. join=i puts "i" before 45/100, and case=capital raises the first letter only. */
  status = numvox_spell("-123,45", 7, ',', "sign=minus join=i case=capital", NUMVOX_UTF8, words, sizeof words,
                        &length, normalised, sizeof normalised);
  if (status != NUMVOX_CONVERTED || strcmp(words, "Minus sto dwadzie\xc5\x9b" "cia trzy z\xc5\x82ote i 45/100") != 0 ||
      strcmp(normalised, "-123,45") != 0)
    return failed("numvox_spell", "-123,45 minus");
  /* The allowed range in the message follows the sign choice, so its lower end is now negative. A
     choice value that is not known, sign=plus, yields NULL instead of a message. */
  if (strcmp(numvox_spell_message(NUMVOX_OUT_OF_RANGE, ',', "sign=minus"),
             "Kwota spoza zakresu -999999999999,99 - 999999999999,99") != 0 ||
      numvox_spell_message(NUMVOX_OUT_OF_RANGE, ',', "sign=plus") != NULL)
    return failed("numvox_spell_message", "sign=minus");

  printf("numvox %s: %s\n", numvox_version(), "all answers right");
  return 0;
}
