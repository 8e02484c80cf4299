// A program with names of its own that the core uses inside libnumvox.a
// links with it, and each side keeps its own. Exits 1 on a wrong answer.

#include <numvox.h>

#include <cstdio>
#include <cstring>
#include <string_view>

// The core has a function of this very signature, and these tables.
bool TryParseAmount(std::string_view, char, double& value) {
  value = 42.0;
  return true;
}
extern "C" {
int kCurrencies[2] = {1, 2};
const char* kSubunitWords = "the program's";
const char* kClassicGroupWords = "the program's";
}

int main() {
  char words[NUMVOX_MAX_WORDS_SIZE];
  std::size_t length = 0;
  double value = 0.0;
  if (!TryParseAmount("1", ',', value) || value != 42.0 || kCurrencies[1] != 2) {
    std::puts("FAILED: the program's own names");
    return 1;
  }
  if (numvox_convert("2,02", 4, ',', "standard", "words", "CZK", NUMVOX_UTF8, words, sizeof words, &length, nullptr,
                     0) != NUMVOX_CONVERTED ||
      std::strcmp(words, "dwie korony dwa halerze") != 0 ||
      numvox_words("1,5", 3, ',', NUMVOX_CLASSIC, words, sizeof words, &length, nullptr, 0) != NUMVOX_CONVERTED ||
      std::strcmp(words, "jeden z\xc5\x82otych 50/100") != 0) {
    std::puts("FAILED: the library's words");
    return 1;
  }
  std::puts("libnumvox.a and the program keep their own names");
  return 0;
}
