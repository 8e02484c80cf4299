/* The calls sheets/excel/Numvox.bas makes, made as VBA makes them: numvox.dll
 * loaded by LoadLibraryW from the x64 folder beside the program (the module's
 * folder beside the workbook), each call found by its Declare's name, with the
 * Declare's types (LongPtr a pointer-sized integer, Long 32 bits, Byte one
 * unsigned byte, ByRef Byte the address of a byte array's first element),
 * the amount and the choices as UTF-8 bytes with a NUL after them, a words
 * buffer of NUMVOX_MAX_WORDS_SIZE bytes of Windows-1250 turned into UTF-16 by
 * MultiByteToWideChar, and the library's static texts read by lstrlenA and
 * copied. Every row of the shared table, as text and as a number.
 *
 *   vba_calls_test conversions.tsv */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include <numvox.h>

typedef int32_t(__stdcall *spell_call)(const unsigned char *, intptr_t, unsigned char, const unsigned char *, int32_t,
                                       unsigned char *, intptr_t, intptr_t *, intptr_t, intptr_t);
typedef int32_t(__stdcall *spell_double_call)(double, unsigned char, const unsigned char *, int32_t, unsigned char *,
                                              intptr_t, intptr_t *, intptr_t, intptr_t);
typedef intptr_t(__stdcall *message_call)(int32_t, unsigned char, const unsigned char *);
typedef intptr_t(__stdcall *choice_kind_call)(int32_t);
typedef intptr_t(__stdcall *choice_name_call)(int32_t, intptr_t);
typedef void (*any_call)(void);

static spell_call spell;
static spell_double_call spell_double;
static message_call message;
static choice_kind_call choice_kind;
static choice_name_call choice_name;
static int failures;

/* StaticText: the library's text at an address, as the module copies it. */
static void StaticText(intptr_t address, char *text, size_t capacity) {
  int size = lstrlenA((const char *)address);
  if ((size_t)size >= capacity) size = (int)capacity - 1;
  memcpy(text, (const void *)address, (size_t)size);
  text[size] = '\0';
}

/* FromCodePage(…, 1250), then UTF-8 to compare with the table. */
static void WordsAsUtf8(const unsigned char *bytes, intptr_t length, char *utf8, size_t capacity) {
  WCHAR wide[NUMVOX_MAX_WORDS_SIZE];
  int count = length ? MultiByteToWideChar(1250, 0, (const char *)bytes, (int)length, wide, NUMVOX_MAX_WORDS_SIZE) : 0;
  int size = count ? WideCharToMultiByte(CP_UTF8, 0, wide, count, utf8, (int)capacity - 1, NULL, NULL) : 0;
  utf8[size] = '\0';
}

static void Fail(const char *what, const char *amount, const char *choices, const char *actual, const char *expected) {
  printf("FAILED: %s '%s' with '%s': '%s', expected '%s'\n", what, amount, choices, actual, expected);
  ++failures;
}

/* Whether the choices text holds the pair "sign=minus", between blanks or semicolons. */
static int SignsMinus(const char *choices) {
  const char *at;
  for (at = strstr(choices, "sign=minus"); at; at = strstr(at + 1, "sign=minus"))
    if ((at == choices || strchr(" ;", at[-1])) && (at[10] == '\0' || strchr(" ;", at[10]))) return 1;
  return 0;
}

/* One row: its outcome (converted, invalid, range, options) and words. */
static void Check(const char *what, int32_t status, const unsigned char *words, intptr_t length, char separator,
                  const char *amount, const char *choices, const char *outcome, const char *expected) {
  char actual[4 * NUMVOX_MAX_WORDS_SIZE], text[256];
  if (strcmp(outcome, "converted") == 0) {
    WordsAsUtf8(words, length, actual, sizeof actual);
    if (status != NUMVOX_CONVERTED || strcmp(actual, expected) != 0) Fail(what, amount, choices, actual, expected);
  } else if (strcmp(outcome, "options") == 0) {
    if (status != NUMVOX_BAD_ARGUMENT) Fail(what, amount, choices, "not refused", "NUMVOX_BAD_ARGUMENT");
  } else {
    char wanted[64];
    if (strcmp(outcome, "invalid") == 0)
      strcpy(wanted, "Nieprawidlowa liczba");
    else if (SignsMinus(choices)) /* the range reaches below zero */
      sprintf(wanted, "Kwota spoza zakresu -999999999999%c99 - 999999999999%c99", separator, separator);
    else
      sprintf(wanted, "Kwota spoza zakresu 0%c00 - 999999999999%c99", separator, separator);
    StaticText(message(status, (unsigned char)separator, (const unsigned char *)choices), text, sizeof text);
    if (strcmp(text, wanted) != 0) Fail(what, amount, choices, text, wanted);
  }
}

static char *Field(char **line) {
  char *field = *line, *tab = strchr(field, '\t');
  if (tab) {
    *tab = '\0';
    *line = tab + 1;
  } else {
    field[strcspn(field, "\r\n")] = '\0';
    *line = field + strlen(field);
  }
  return field;
}

int main(int argc, char **argv) {
  WCHAR path[MAX_PATH];
  DWORD folder;
  HMODULE dll;
  FILE *cases;
  char line[2048];
  int rows = 0, numbers = 0;

  if (argc != 2 || !(cases = fopen(argv[1], "rb"))) {
    printf("usage: vba_calls_test conversions.tsv\n");
    return 2;
  }
  /* LoadLibrary in the module: ThisWorkbook.Path & "\x64\numvox.dll". */
  folder = GetModuleFileNameW(NULL, path, MAX_PATH);
  while (folder && path[folder - 1] != L'\\') --folder;
  wcscpy(path + folder, L"x64\\numvox.dll");
  if (!(dll = LoadLibraryW(path))) {
    printf("FAILED: x64\\numvox.dll does not load (error %lu)\n", (unsigned long)GetLastError());
    return 1;
  }
  /* A Declare's Lib "numvox.dll" finds the module loaded by its path. */
  if (GetModuleHandleA("numvox.dll") != dll) {
    printf("FAILED: \"numvox.dll\" is not the module loaded from x64\\\n");
    return 1;
  }
  spell = (spell_call)(any_call)GetProcAddress(dll, "numvox_spell");
  spell_double = (spell_double_call)(any_call)GetProcAddress(dll, "numvox_spell_double");
  message = (message_call)(any_call)GetProcAddress(dll, "numvox_spell_message");
  choice_kind = (choice_kind_call)(any_call)GetProcAddress(dll, "numvox_choice_kind");
  choice_name = (choice_name_call)(any_call)GetProcAddress(dll, "numvox_choice_name");
  if (!spell || !spell_double || !message || !choice_kind || !choice_name) {
    printf("FAILED: a Declare's name is not exported\n");
    return 1;
  }

  while (fgets(line, sizeof line, cases)) {
    char *rest = line, *amount, *separator, *style, *grosze, *currency, *forms, *outcome, *words;
    char choices[256] = "", number[256];
    unsigned char bytes[NUMVOX_MAX_WORDS_SIZE];
    intptr_t length = -1;
    int32_t status;
    char *end;
    if (line[0] == '#' || line[0] == '\n') continue;
    amount = Field(&rest), separator = Field(&rest), style = Field(&rest), grosze = Field(&rest);
    currency = Field(&rest), forms = Field(&rest), outcome = Field(&rest), Field(&rest), words = Field(&rest);
    /* ChoicesText: "currency=..." before the other choices, trimmed. */
    if (*currency) sprintf(choices, "currency=%s", currency);
    if (*style) sprintf(choices + strlen(choices), "%sstyle=%s", *choices ? " " : "", style);
    if (*grosze) sprintf(choices + strlen(choices), "%sgrosze=%s", *choices ? " " : "", grosze);
    if (*forms) sprintf(choices + strlen(choices), "%s%s", *choices ? " " : "", forms);
    ++rows;

    /* A text cell: its UTF-8 bytes and their size, a NUL after them. */
    status = spell((const unsigned char *)amount, (intptr_t)strlen(amount), (unsigned char)*separator,
                   (const unsigned char *)choices, NUMVOX_CP1250, bytes, NUMVOX_MAX_WORDS_SIZE, &length, 0, 0);
    if (status == NUMVOX_CONVERTED && (length <= 0 || length >= NUMVOX_MAX_WORDS_SIZE || bytes[length] != '\0'))
      Fail("the words' length", amount, choices, "", "");
    Check("text", status, bytes, length, *separator, amount, choices, outcome, words);

    /* A number cell: the double the text reads as, where C reads it alike. */
    if ((*separator == ',' || *separator == '.') && !strchr(amount, *separator == ',' ? '.' : ',')) {
      strcpy(number, amount);
      if (*separator == ',' && strchr(number, ',')) *strchr(number, ',') = '.';
      {
        double value = strtod(number, &end);
        while (*end == ' ') ++end;
        if (end != number && *end == '\0' && strspn(number, " ") != strlen(number)) {
          length = -1;
          status = spell_double(value, (unsigned char)*separator, (const unsigned char *)choices, NUMVOX_CP1250, bytes,
                                NUMVOX_MAX_WORDS_SIZE, &length, 0, 0);
          Check("number", status, bytes, length, *separator, amount, choices, outcome, words);
          ++numbers;
        }
      }
    }
  }
  fclose(cases);

  { /* ChoicesMessage: every kind, and its names, from the DLL. */
    char kind[64], name[64], listing[1024] = "";
    int32_t k;
    intptr_t i;
    for (k = 0; choice_kind(k); ++k) {
      StaticText(choice_kind(k), kind, sizeof kind);
      sprintf(listing + strlen(listing), "%s%s=", k ? "; " : "", kind);
      for (i = 0; choice_name(k, i); ++i) {
        StaticText(choice_name(k, i), name, sizeof name);
        sprintf(listing + strlen(listing), "%s%s", i ? "|" : "", name);
      }
    }
    if (!strstr(listing, "style=standard|classic") || !strstr(listing, "currency=PLN|EUR|USD|GBP|CHF|CZK"))
      Fail("the choices", "", "", listing, "style=standard|classic ... currency=PLN|EUR|USD|GBP|CHF|CZK");
  }
  printf("%d rows as text, %d as numbers, through the module's calls: %d failed\n", rows, numbers, failures);
  return failures != 0 || rows == 0;
}
