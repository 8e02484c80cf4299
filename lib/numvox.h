/* numvox.h: money amounts in Polish words, for programs.
 *
 * Plain C (C89 and later, C++98 and later), with a stable ABI: the calls take
 * and return only integers, doubles, sizes and pointers to bytes; statuses
 * and options are the named constants below, and their values never change.
 * The styles, grosze forms, currencies and invoice forms are named by
 * strings, which numvox_choice_kind and numvox_choice_name list: a new
 * currency or form changes nothing here.
 *
 * Every call is reentrant: it allocates nothing, writes nothing global and
 * throws nothing, so any number of threads may call at once.
 *
 * On Windows numvox.dll exports the calls under their plain names
 * ("numvox_words", not "_numvox_words@36") with the __stdcall convention, the
 * one of the Windows API: C# (DllImport with CallingConvention.StdCall), VBA
 * and Delphi call it as they call the system. On 64-bit Windows and elsewhere
 * there is only the one convention of the platform. */
#ifndef NUMVOX_H
#define NUMVOX_H

#include <stddef.h>

#if defined(_WIN32)
#define NUMVOX_CALL __stdcall
#if defined(NUMVOX_BUILDING_DLL)
#define NUMVOX_API __declspec(dllexport)
#else
#define NUMVOX_API
#endif
#elif defined(__GNUC__)
#define NUMVOX_CALL
#define NUMVOX_API __attribute__((visibility("default")))
#else
#define NUMVOX_CALL
#define NUMVOX_API
#endif

/* C++11 and later learn that the calls throw nothing; C and C++98 need not. */
#if defined(__cplusplus) && (__cplusplus >= 201103L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201103L))
#define NUMVOX_NOEXCEPT noexcept
#else
#define NUMVOX_NOEXCEPT
#endif

#if defined(__cplusplus)
extern "C" {
#endif

/* What a call returns. */
enum numvox_status {
  NUMVOX_CONVERTED = 0,        /* the words and the normalised amount are written */
  NUMVOX_INVALID_AMOUNT = 1,   /* the text is no number */
  NUMVOX_OUT_OF_RANGE = 2,     /* negative, or 10^12 and more: normalised, but no words */
  NUMVOX_BUFFER_TOO_SMALL = 3, /* the words need a capacity of *length + 1 */
  NUMVOX_BAD_ARGUMENT = 4      /* a pointer, capacity, separator or option the call refuses; nothing written */
};

/* Options of numvox_words, one of each line or-ed together; 0 is the first
 * of every line, so numvox_words writes the window's classic wording unless
 * asked for NUMVOX_STANDARD. They always mean the zloty (PLN); numvox_convert
 * takes every choice, currencies among them, by name, and writes the
 * grammatical (standard) wording by default. */
enum numvox_option {
  NUMVOX_CLASSIC = 0,       /* as the Numvox window writes: "jeden złotych", "sto jeden tysiąc" */
  NUMVOX_STANDARD = 1,      /* grammatical Polish: "jeden złoty", "sto jeden tysięcy", "tysiąc" */
  NUMVOX_GROSZE_DIGITS = 0, /* the grosze as "45/100" */
  NUMVOX_GROSZE_WORDS = 2,  /* the grosze in words: "czterdzieści pięć groszy", "jeden grosz" */
  NUMVOX_UTF8 = 0,          /* the words in UTF-8 */
  NUMVOX_CP1250 = 4         /* the words in Windows-1250, the code page of Polish Windows */
};

/* Room for any wording in either encoding, its terminating NUL included: a
 * words buffer of this size never gets NUMVOX_BUFFER_TOO_SMALL. */
#define NUMVOX_MAX_WORDS_SIZE 1024
/* Room for any normalised amount, its terminating NUL included
 * ("-1,79769313486231571E308" is the longest). */
#define NUMVOX_NORMALISED_SIZE 32

/* Writes the amount in Polish words, as on invoices and transfer forms.
 *
 * amount, amount_length: the amount as typed, amount_length bytes (no NUL
 *   needed; NULL only with a length of 0), read by this grammar, where only
 *   the space is a blank:
 *     [spaces][+|-][digits][separator[digits]][(E|e)[+|-][digits]][spaces]
 *   The part before the exponent needs a digit or the separator: a lone
 *   separator is zero (",", " , " read 0,00), while "", "+" and "e5" are no
 *   number. The exponent's digits may be absent ("5e" is 5,00), and are read
 *   only until the exponent reaches 500: "1e5000" is no number, as its last
 *   digit is left over. The value is read as the nearest double, which is
 *   rounded to 18 significant digits and then to whole grosze, halves away
 *   from zero. So a typed half whose double lies below it goes down: "2,675"
 *   gives 67/100, as the double is 2.67499999999999982...
 * separator: the decimal separator, one printable ASCII character other
 *   than a digit, a sign, E, e or the space: ',' or '.' as a rule.
 * options: NUMVOX_CLASSIC or NUMVOX_STANDARD, NUMVOX_GROSZE_DIGITS or
 *   NUMVOX_GROSZE_WORDS, NUMVOX_UTF8 or NUMVOX_CP1250, or-ed.
 * words, capacity: where the words go, NUL-terminated. NULL only with a
 *   capacity of 0, which asks for the length alone.
 * length: NULL, or where the words' length in bytes goes (without the NUL).
 * normalised, normalised_capacity: NULL, or at least NUMVOX_NORMALISED_SIZE
 *   bytes for the amount with exactly two decimals in the given separator,
 *   NUL-terminated: "12,35" for "12,345".
 *
 * Returns, for ',' as the separator:
 *   "123,45", NUMVOX_CLASSIC -> NUMVOX_CONVERTED, words "sto dwadzieścia trzy złote 45/100",
 *                               length 35 (each Polish letter is two bytes of UTF-8),
 *                               normalised "123,45"
 *   "1,01", NUMVOX_STANDARD | NUMVOX_GROSZE_WORDS -> "jeden złoty jeden grosz"
 *   "1,01", NUMVOX_CLASSIC | NUMVOX_GROSZE_WORDS -> "jeden złotych jeden grosz" (the window's
 *                               odd "złotych", grammatical grosze)
 *   "2,22", NUMVOX_CP1250 -> "dwa z\xB3ote 22/100"
 *   " 0,125 " -> "złotych 13/100", normalised "0,13"   (0.125 is a double: the half goes up)
 *   "0,145" -> "złotych 14/100"     (the double is 0.14499999999999999...)
 *   "abc", "", "1,2,3" -> NUMVOX_INVALID_AMOUNT, words and normalised ""
 *   "-5", "1e12" -> NUMVOX_OUT_OF_RANGE, words "", normalised "-5,00" and "1000000000000,00"
 *   "1e4999" -> NUMVOX_INVALID_AMOUNT (beyond a double)
 *   "123,45" with a capacity of 35 -> NUMVOX_BUFFER_TOO_SMALL, length 35, words "",
 *                                     normalised "123,45"
 *   any amount with separator '5', or options 8 -> NUMVOX_BAD_ARGUMENT
 * On NUMVOX_BAD_ARGUMENT nothing at all is written. */
NUMVOX_API int NUMVOX_CALL numvox_words(const char *amount, size_t amount_length, char separator,
                                        unsigned int options, char *words, size_t capacity, size_t *length,
                                        char *normalised, size_t normalised_capacity) NUMVOX_NOEXCEPT;

/* numvox_words for a program's own double: the same rounding from the double
 * (18 significant digits, then whole grosze, halves away from zero), and the
 * same words and statuses. The separator only shapes the normalised text.
 *   123.45  -> NUMVOX_CONVERTED, "sto dwadzieścia trzy złote 45/100", normalised "123,45"
 *   2.675   -> "dwa złote 67/100"      (the double is 2.67499999999999982...)
 *   0.125   -> "złotych 13/100"
 *   -0.0    -> "złotych 00/100", normalised "0,00"
 *   -0.01, 1e12 -> NUMVOX_OUT_OF_RANGE, normalised "-0,01", "1000000000000,00"
 *   NaN, infinity -> NUMVOX_INVALID_AMOUNT, as a text beyond a double is */
NUMVOX_API int NUMVOX_CALL numvox_words_double(double amount, char separator, unsigned int options, char *words,
                                               size_t capacity, size_t *length, char *normalised,
                                               size_t normalised_capacity) NUMVOX_NOEXCEPT;

/* The message a user sees for a refused amount, ASCII, static:
 *   NUMVOX_INVALID_AMOUNT -> "Nieprawidlowa liczba"
 *   NUMVOX_OUT_OF_RANGE, ',' -> "Kwota spoza zakresu 0,00 - 999999999999,99"
 *   NUMVOX_OUT_OF_RANGE, '.' -> "Kwota spoza zakresu 0.00 - 999999999999.99"
 * NULL for any other status, or for a separator numvox_words refuses. */
NUMVOX_API const char *NUMVOX_CALL numvox_message(int status, char separator) NUMVOX_NOEXCEPT;

/* numvox_message for the choices of numvox_spell: the range a refused amount
 * lies outside depends on them.
 *   NUMVOX_OUT_OF_RANGE, ',', "sign=minus" -> "Kwota spoza zakresu -999999999999,99 - 999999999999,99"
 *   NUMVOX_OUT_OF_RANGE, ',', NULL         -> "Kwota spoza zakresu 0,00 - 999999999999,99"
 *   NUMVOX_INVALID_AMOUNT, ',', "join=i"   -> "Nieprawidlowa liczba"
 * NULL for choices numvox_spell refuses, and where numvox_message gives it. */
NUMVOX_API const char *NUMVOX_CALL numvox_spell_message(int status, char separator,
                                                        const char *choices) NUMVOX_NOEXCEPT;

/* The library's version, "major.minor.patch", as numvox-words --version and
   pkg-config --modversion numvox give it. */
NUMVOX_API const char *NUMVOX_CALL numvox_version(void) NUMVOX_NOEXCEPT;

/* Kinds of choice, for numvox_choice_name and numvox_choice_summary; a
 * library may have more, which numvox_choice_kind lists. */
enum numvox_choice_kind {
  NUMVOX_STYLE = 0,
  NUMVOX_GROSZE = 1,
  NUMVOX_CURRENCY = 2,
  NUMVOX_JOIN = 3,    /* "none", "i": "i" before the grosze */
  NUMVOX_ZERO = 4,    /* "write", "omit": no grosze when there are none */
  NUMVOX_CASE = 5,    /* "lower", "capital": a capital first letter */
  NUMVOX_SIGN = 6,    /* "refuse", "minus": "minus" before a negative amount */
  NUMVOX_LETTERS = 7  /* "polish", "ascii": no Polish letters */
};

/* The name of a kind of choice as numvox_spell's choices name it, ASCII,
 * static: "style", "grosze", "currency", ...; NULL past the last, so that a
 * loop until NULL, with numvox_choice_name for each kind, lists every choice
 * this library has, kinds added after this header included. */
NUMVOX_API const char *NUMVOX_CALL numvox_choice_kind(int kind) NUMVOX_NOEXCEPT;

/* The name of the index-th choice of a kind, as numvox_convert takes it,
 * ASCII, static; index 0 is the kind's default:
 *   NUMVOX_STYLE:    "standard" (grammatical), "classic" (as in the Numvox window)
 *   NUMVOX_GROSZE:   "digits" ("45/100"), "words" ("czterdzieści pięć groszy")
 *   NUMVOX_CURRENCY: "PLN", "EUR", "USD", "GBP", "CHF", "CZK", ...
 * NULL past the last, or for an unknown kind: a loop until NULL lists them
 * all, new ones included. */
NUMVOX_API const char *NUMVOX_CALL numvox_choice_name(int kind, size_t index) NUMVOX_NOEXCEPT;

/* A one-line description of the same choice for help texts, UTF-8, static:
 * "złoty, grosz" for PLN, "euro, cent" for EUR, "grammatical" for standard.
 * NULL likewise. */
NUMVOX_API const char *NUMVOX_CALL numvox_choice_summary(int kind, size_t index) NUMVOX_NOEXCEPT;

/* numvox_words with the choices by name, matched exactly (case matters);
 * NULL or "" is the kind's default (standard, digits, PLN). encoding is
 * NUMVOX_UTF8 or NUMVOX_CP1250, no other bits. An unknown name, or the
 * classic style with a currency other than PLN (the classic wording is the
 * zloty's), is NUMVOX_BAD_ARGUMENT, with nothing written. Otherwise exactly
 * numvox_words' statuses and outputs. Other currencies agree as Polish does:
 *   "123,45", "standard", "words", "EUR" -> "sto dwadzieścia trzy euro czterdzieści pięć centów"
 *   "1", "standard", NULL, "EUR"       -> "jedno euro 00/100"
 *   "22,10", "standard", NULL, "CZK"   -> "dwadzieścia dwie korony 10/100"
 *   "2000", "standard", "words", "CZK" -> "dwa tysiące koron zero halerzy"
 *   "100,45", "standard", "digits", "EUR" -> "sto euro 45/100"
 *   "1", NULL, NULL, NULL              -> "jeden złoty 00/100"
 *   "1", "classic", NULL, NULL         -> "jeden złotych 00/100"
 *   "classic" with "EUR"; grosze "letters"; currency "eur" -> NUMVOX_BAD_ARGUMENT */
NUMVOX_API int NUMVOX_CALL numvox_convert(const char *amount, size_t amount_length, char separator,
                                          const char *style, const char *grosze, const char *currency,
                                          unsigned int encoding, char *words, size_t capacity, size_t *length,
                                          char *normalised, size_t normalised_capacity) NUMVOX_NOEXCEPT;

/* The same for a program's own double, as numvox_words_double. */
NUMVOX_API int NUMVOX_CALL numvox_convert_double(double amount, char separator, const char *style,
                                                 const char *grosze, const char *currency, unsigned int encoding,
                                                 char *words, size_t capacity, size_t *length, char *normalised,
                                                 size_t normalised_capacity) NUMVOX_NOEXCEPT;

/* numvox_convert with every choice in one text, which the choices added
 * after this library's first version take too, and the next ones will: pairs
 * kind=name separated by spaces or semicolons, each kind named once, in any
 * order; a kind not named is its default, and NULL or "" is every default.
 * The kinds and their names are numvox_choice_kind's and numvox_choice_name's.
 * A text, because every language passes one as it is (C#, VBA, PHP's FFI,
 * Python's ctypes), and because a program that names a choice its library
 * does not have gets NUMVOX_BAD_ARGUMENT, with nothing written, rather than
 * words of another form; so does an unknown kind or name, a kind named twice,
 * a pair without "=", or choices that do not go together (the classic style
 * with another currency than PLN). Otherwise exactly numvox_convert's
 * statuses and outputs, but that with "sign=minus" a negative amount down to
 * -999999999999,99 has words (an amount that rounds to zero has no sign):
 *   "123,45", "style=standard grosze=words"  -> "sto dwadzieścia trzy złote czterdzieści pięć groszy"
 *   "123,45", "grosze=words join=i case=capital"
 *                                            -> "Sto dwadzieścia trzy złote i czterdzieści pięć groszy"
 *   "100", "zero=omit"                       -> "sto złotych"
 *   "-100", "sign=minus"                     -> "minus sto złotych 00/100", normalised "-100,00"
 *   "-0,004", "sign=minus"                   -> "zero złotych 00/100", normalised "0,00"
 *   "123,45", "letters=ascii"                -> "sto dwadziescia trzy zlote 45/100"
 *   "1", NULL                                -> "jeden złoty 00/100"
 *   "1", "style=classic"                     -> "jeden złotych 00/100"
 *   "22,10", "currency=CZK;grosze=words"     -> "dwadzieścia dwie korony dziesięć halerzy"
 *   "1", "style=classic currency=EUR", "colour=red", "style=classic style=standard",
 *        "style", "Style=classic"            -> NUMVOX_BAD_ARGUMENT */
NUMVOX_API int NUMVOX_CALL numvox_spell(const char *amount, size_t amount_length, char separator,
                                        const char *choices, unsigned int encoding, char *words, size_t capacity,
                                        size_t *length, char *normalised, size_t normalised_capacity) NUMVOX_NOEXCEPT;

/* The same for a program's own double, as numvox_words_double. */
NUMVOX_API int NUMVOX_CALL numvox_spell_double(double amount, char separator, const char *choices,
                                               unsigned int encoding, char *words, size_t capacity, size_t *length,
                                               char *normalised, size_t normalised_capacity) NUMVOX_NOEXCEPT;

#if defined(__cplusplus)
}
#endif

#endif /* NUMVOX_H */
