/* Many threads call the library at once, each with its own amounts, options
 * and buffers; every answer must be the one a lone call gives. Built with
 * ThreadSanitizer, which also fails the run on any data race. */
#include <pthread.h>
#include <stdio.h>
#include <string.h>

#include <numvox.h>

enum { kThreads = 8, kRounds = 200 };

static const char *const amounts[] = {"123,45", "1,01", "0", "-5", "abc", "999999999999,99", "1e12",
                                      " 1,5e3 ", "0,145", "101000,21", "2,22", ""};
/* Option sets 0-7 are numvox_words' bits; the rest name their choices. */
static const char *const named[][3] = {
    {"standard", "words", "EUR"}, {"standard", "digits", "CZK"}, {"standard", "words", "GBP"}, {NULL, "words", NULL}};
enum { kAmounts = sizeof amounts / sizeof amounts[0], kOptionSets = 8 + sizeof named / sizeof named[0] };

struct answer {
  int status;
  char words[NUMVOX_MAX_WORDS_SIZE];
  char normalised[NUMVOX_NORMALISED_SIZE];
};

static struct answer expected[kAmounts][kOptionSets];
static struct answer expected_double[kAmounts][kOptionSets];
static const double doubles[kAmounts] = {123.45, 1.01, 0.0, -5.0, 2.675, 999999999999.99, 1e12,
                                         1500.0, 0.145, 101000.21, 2.22, -0.0};

static void convert(int amount, unsigned int options, int as_double, struct answer *answer) {
  size_t length = 0;
  memset(answer, 0, sizeof *answer);
  if (options >= 8) {
    const char *const *choices = named[options - 8];
    if (as_double)
      answer->status = numvox_convert_double(doubles[amount], ',', choices[0], choices[1], choices[2], NUMVOX_UTF8,
                                             answer->words, sizeof answer->words, &length, answer->normalised,
                                             sizeof answer->normalised);
    else
      answer->status = numvox_convert(amounts[amount], strlen(amounts[amount]), ',', choices[0], choices[1],
                                      choices[2], NUMVOX_UTF8, answer->words, sizeof answer->words, &length,
                                      answer->normalised, sizeof answer->normalised);
    return;
  }
  if (as_double)
    answer->status = numvox_words_double(doubles[amount], ',', options, answer->words, sizeof answer->words,
                                         &length, answer->normalised, sizeof answer->normalised);
  else
    answer->status = numvox_words(amounts[amount], strlen(amounts[amount]), ',', options, answer->words,
                                  sizeof answer->words, &length, answer->normalised, sizeof answer->normalised);
}

static int same(const struct answer *a, const struct answer *b) {
  return a->status == b->status && strcmp(a->words, b->words) == 0 && strcmp(a->normalised, b->normalised) == 0;
}

static void *run(void *arg) {
  const long thread = (long)arg;
  long wrong = 0;
  struct answer answer;
  int round, i;
  for (round = 0; round < kRounds; ++round) {
    for (i = 0; i < kAmounts; ++i) {
      /* Each thread walks the amounts and options in an order of its own. */
      const int amount = (int)((i + thread + round) % kAmounts);
      const unsigned int options = (unsigned int)((thread + round + i) % kOptionSets);
      const int as_double = (round + i) % 2;
      convert(amount, options, as_double, &answer);
      if (!same(&answer, as_double ? &expected_double[amount][options] : &expected[amount][options])) ++wrong;
    }
  }
  return (void *)wrong;
}

int main(void) {
  pthread_t threads[kThreads];
  long wrong = 0;
  long t;
  int amount;
  unsigned int options;

  for (amount = 0; amount < kAmounts; ++amount) {
    for (options = 0; options < kOptionSets; ++options) {
      convert(amount, options, 0, &expected[amount][options]);
      convert(amount, options, 1, &expected_double[amount][options]);
    }
  }
  if (expected[0][0].status != NUMVOX_CONVERTED || expected[4][0].status != NUMVOX_INVALID_AMOUNT ||
      expected_double[3][0].status != NUMVOX_OUT_OF_RANGE || expected[0][8].status != NUMVOX_CONVERTED ||
      strstr(expected[0][8].words, "euro") == NULL) {
    printf("FAILED: the lone calls give wrong statuses\n");
    return 1;
  }

  for (t = 0; t < kThreads; ++t) {
    if (pthread_create(&threads[t], NULL, run, (void *)t) != 0) {
      printf("FAILED: pthread_create\n");
      return 1;
    }
  }
  for (t = 0; t < kThreads; ++t) {
    void *result = NULL;
    pthread_join(threads[t], &result);
    wrong += (long)result;
  }
  if (wrong != 0) {
    printf("FAILED: %ld answers differ from a lone call's\n", wrong);
    return 1;
  }
  printf("%d threads, %d calls each: every answer as a lone call's\n", kThreads, kRounds * kAmounts);
  return 0;
}
