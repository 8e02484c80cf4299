#pragma once
// numvox-words' exit statuses.

enum TExitStatus {
  esAllConverted = 0,  // every amount converted (or help, version)
  esSomeRefused = 1,   // some amount had no words
  esUsageError = 2,    // the arguments: one line and a hint on standard error
  esIoError = 3,       // a read or write failed, and was reported
};
