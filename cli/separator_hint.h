#pragma once
// What numvox-words adds to "Nieprawidlowa liczba" when the amount holds the
// other usual decimal separator: a script run under a locale that is not
// installed reads "123,45" with the C locale's ".", and should say so.

#include <string>
#include <string_view>

// "the decimal separator is '.'; use --separator , for ','" when the
// separator is '.' and amount holds a ',' (or the reverse), else "".
std::string SeparatorHint(std::string_view amount, char separator);
