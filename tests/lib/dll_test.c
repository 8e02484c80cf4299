/* numvox.dll as C# and VBA reach it: loaded by name, each call found by its
 * plain name and called with __stdcall through a pointer. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include <numvox.h>

/* Loads numvox.dll at run time, looks up its exports by name and calls six of them through typed
   pointers. Nothing is called directly, so numvox.h supplies only constants here and a missing
   export shows up as a failed lookup, not a link error. All lookups are checked before the first
   call, then each answer is compared with a known one. The first failure prints a line and returns
   1. */
typedef int(__stdcall *words_call)(const char *, size_t, char, unsigned int, char *, size_t, size_t *, char *,
                                   size_t);
typedef int(__stdcall *words_double_call)(double, char, unsigned int, char *, size_t, size_t *, char *, size_t);
typedef const char *(__stdcall *message_call)(int, char);
typedef const char *(__stdcall *version_call)(void);
/* The three strings in the middle are the style, the choice for the grosze and the currency, in
   that order. They share one type, so the compiler would not notice a swap. */
typedef int(__stdcall *convert_call)(const char *, size_t, char, const char *, const char *, const char *,
                                     unsigned int, char *, size_t, size_t *, char *, size_t);
typedef const char *(__stdcall *choice_call)(int, size_t);
typedef void (*any_call)(void); /* what GetProcAddress's result is cast through */

int main(void) {
  HMODULE dll = LoadLibraryA("numvox.dll");
  words_call words;
  words_double_call words_double;
  message_call message;
  version_call version;
  convert_call convert;
  choice_call choice_name;
  char text[NUMVOX_MAX_WORDS_SIZE];
  char normalised[NUMVOX_NORMALISED_SIZE];
  size_t length = 0;

  if (dll == NULL) {
    printf("FAILED: numvox.dll does not load (error %lu)\n", (unsigned long)GetLastError());
    return 1;
  }
  /* The casts switch off type checking, so each typedef must match the export exactly. In 32-bit
     code a __stdcall function removes its own arguments, and a wrong parameter list would upset
     the stack. GetProcAddress matches the name exactly, so a decorated one such as _name@36 would
     not be found. */
  words = (words_call)(any_call)GetProcAddress(dll, "numvox_words");
  words_double = (words_double_call)(any_call)GetProcAddress(dll, "numvox_words_double");
  message = (message_call)(any_call)GetProcAddress(dll, "numvox_message");
  version = (version_call)(any_call)GetProcAddress(dll, "numvox_version");
  convert = (convert_call)(any_call)GetProcAddress(dll, "numvox_convert");
  choice_name = (choice_call)(any_call)GetProcAddress(dll, "numvox_choice_name");
  /* The last two exports are only looked up, never called. */
  if (!words || !words_double || !message || !version || !convert || !choice_name ||
      !GetProcAddress(dll, "numvox_convert_double") || !GetProcAddress(dll, "numvox_choice_summary")) {
    printf("FAILED: a call is not exported under its plain name\n");
    return 1;
  }

  if (words("1,01", 4, ',', NUMVOX_STANDARD | NUMVOX_GROSZE_WORDS, text, sizeof text, &length, normalised,
            sizeof normalised) != NUMVOX_CONVERTED ||
      strcmp(text, "jeden z\xc5\x82oty jeden grosz") != 0 || length != 24 || strcmp(normalised, "1,01") != 0) {
    printf("FAILED: numvox_words(\"1,01\")\n");
    return 1;
  }
  /* In CP1250 each Polish letter is one byte, such as \xb9 and \x9c, where UTF-8 takes two. */
  if (words_double(1234.5, ',', NUMVOX_CP1250, text, sizeof text, &length, normalised, sizeof normalised) !=
          NUMVOX_CONVERTED ||
      strcmp(text, "jeden tysi\xb9" "c dwie\x9c" "cie trzydzie\x9c" "ci cztery z\xb3ote 50/100") != 0) {
    printf("FAILED: numvox_words_double(1234.5)\n");
    return 1;
  }
  /* The two nouns take different forms of 2: "dwie" korony but "dwa" halerze. Index 1 being EUR
     also fixes the order of the currency list. */
  if (convert("2,02", 4, ',', "standard", "words", "CZK", NUMVOX_CP1250, text, sizeof text, &length, normalised,
              sizeof normalised) != NUMVOX_CONVERTED ||
      strcmp(text, "dwie korony dwa halerze") != 0 || strcmp(choice_name(NUMVOX_CURRENCY, 1), "EUR") != 0) {
    printf("FAILED: numvox_convert(\"2,02\", CZK) or numvox_choice_name\n");
    return 1;
  }
  /* Five characters is the shortest version of the form 1.2.3. */
  if (strcmp(message(NUMVOX_INVALID_AMOUNT, ','), "Nieprawidlowa liczba") != 0 || strlen(version()) < 5) {
    printf("FAILED: numvox_message or numvox_version\n");
    return 1;
  }
  printf("numvox.dll %s: all calls found and right\n", version());
  return 0;
}
