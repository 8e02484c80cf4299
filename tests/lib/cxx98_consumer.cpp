// numvox.h in the oldest C++ it promises: C++98, where noexcept is no word.
#include <numvox.h>

#include <cstdio>
#include <cstring>

int main() {
  char words[NUMVOX_MAX_WORDS_SIZE];
  size_t length = 0;
  if (numvox_words("2,22", 4, ',', NUMVOX_CLASSIC, words, sizeof words, &length, NULL, 0) != NUMVOX_CONVERTED ||
      std::strcmp(words, "dwa z\xc5\x82ote 22/100") != 0) {
    std::puts("FAILED: numvox_words from C++98");
    return 1;
  }
  return 0;
}
