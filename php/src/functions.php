<?php

declare(strict_types=1);

namespace Numvox;

/**
 * The amount in Polish words, rounded to whole grosze (cents, pence...).
 *
 * A string is read as typed, by libnumvox's grammar
 * `[spaces][+|-][digits][separator[digits]][(E|e)[+|-][digits]][spaces]`;
 * an int through its decimal digits; a float as the double it is. Each is
 * read as the nearest double, rounded to 18 significant digits and then to
 * grosze, halves away from zero. The choices are named arguments whose names
 * are the library's kinds (choices() lists them); a kind not named is its
 * default.
 *
 *   words('123.45')                                     "sto dwadzieścia trzy złote 45/100"
 *   words('123,45', ',', grosze: 'words')               "sto dwadzieścia trzy złote czterdzieści pięć groszy"
 *   words('22.10', currency: 'CZK')                     "dwadzieścia dwie korony 10/100"
 *   words('1', style: 'classic')                        "jeden złotych 00/100" (the Numvox window's wording)
 *   words(2.675)                                        "dwa złote 67/100" (the double is 2.67499999...)
 *   words(5)                                            "pięć złotych 00/100"
 *
 * @throws InvalidAmount     no number: "abc", "", "1,2,3" (message "Nieprawidlowa liczba")
 * @throws AmountOutOfRange  negative, or 10^12 and more: "-5", "1e12"
 * @throws \ValueError       an unknown choice or name, choices that do not go together
 *                           (style: 'classic', currency: 'EUR'), a separator the library refuses
 * @throws LibraryUnavailable libnumvox not found, too old, or FFI not allowed
 */
function words(string|int|float $amount, string $separator = '.', string ...$choices): string
{
    return Library::Get()->Words($amount, $separator, $choices, __FUNCTION__);
}

/**
 * The amount with exactly two decimals in the separator, as words() rounds
 * it, also beyond the words' range: normalise('12.345') is "12.35",
 * normalise(-5, ',') "-5,00", normalise('1e20') "1E20".
 *
 * @throws InvalidAmount
 */
function normalise(string|int|float $amount, string $separator = '.'): string
{
    return Library::Get()->Normalised($amount, $separator, __FUNCTION__);
}

/**
 * Every choice of the loaded library: kind => [name => summary], each
 * kind's default first.
 *
 *   choices()['currency']['EUR']  "euro, cent"
 *
 * @return array<string, array<string, string>>
 */
function choices(): array
{
    return Library::Get()->Choices();
}

/**
 * Loads libnumvox from this file rather than from NUMVOX_LIBRARY or the
 * system's; call it before the first conversion.
 *
 * @throws \LogicException after the first conversion, whose library stays
 */
function useLibrary(string $path): void
{
    Library::UsePath($path);
}
