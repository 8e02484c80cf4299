<?php

/*
 * Numvox\words against two ways PHP projects write "kwota słownie", on the
 * same 1000 amounts in one run, like for like: a decimal string in
 * ("123.45", as a database gives it), the zloty and the grosze in
 * grammatical words out (numvox's standard style, grosze: 'words'):
 *   - ICU through php-intl: NumberFormatter's spell-out
 *     (%spellout-cardinal-masculine) for both numbers, the noun by the CLDR
 *     plural rules of Polish (one, few, many);
 *   - a plain PHP function written from the same rules for this benchmark
 *     (plainWords below), as such projects write their own; no published
 *     package can be fetched here.
 * All three must give the same words for every amount, or nothing is timed.
 * Integer parts have 1 to 12 digits equally often, with random grosze.
 * Passes take turns, one of each at a time, so that a busy moment of the
 * machine weighs on all alike; each prints its median, and the ratios are
 * the medians of each turn's own ratios.
 *
 *   NUMVOX_LIBRARY=build/native/lib/libnumvox.so.1 php bench/php_words_bench.php
 * (or with libnumvox installed, no NUMVOX_LIBRARY); php-intl is Debian's.
 */

declare(strict_types=1);

spl_autoload_register(function (string $class): void {
    if (str_starts_with($class, 'Numvox\\')) {
        require __DIR__ . '/../php/src/' . substr($class, 7) . '.php';
    }
});
require __DIR__ . '/../php/src/functions.php';

const kCount = 1000;
const kTurns = 21;
const kWarmUp = 3;

/** @return list<string> */
function amounts(): array
{
    mt_srand(20261216);
    $amounts = [];
    for ($i = 0; $i < kCount; ++$i) {
        $digits = mt_rand(1, 12);
        $integer = mt_rand($digits > 1 ? 10 ** ($digits - 1) : 0, 10 ** $digits - 1);
        $amounts[] = sprintf('%d.%02d', $integer, mt_rand(0, 99));
    }
    return $amounts;
}

/** The CLDR plural form of Polish for a whole number: one, few or many. */
function pluralForm(int $n, string $one, string $few, string $many): string
{
    if ($n === 1) {
        return $one;
    }
    $units = $n % 10;
    $tens = $n % 100;
    return $units >= 2 && $units <= 4 && ($tens < 12 || $tens > 14) ? $few : $many;
}

function icuWords(NumberFormatter $spellout, string $amount): string
{
    [$zloty, $grosze] = explode('.', $amount);
    $zloty = (int)$zloty;
    $grosze = (int)$grosze;
    return $spellout->format($zloty) . ' ' . pluralForm($zloty, 'złoty', 'złote', 'złotych') . ' '
        . $spellout->format($grosze) . ' ' . pluralForm($grosze, 'grosz', 'grosze', 'groszy');
}

const kUnits = ['', 'jeden', 'dwa', 'trzy', 'cztery', 'pięć', 'sześć', 'siedem', 'osiem', 'dziewięć',
    'dziesięć', 'jedenaście', 'dwanaście', 'trzynaście', 'czternaście', 'piętnaście', 'szesnaście',
    'siedemnaście', 'osiemnaście', 'dziewiętnaście'];
const kTens = ['', '', 'dwadzieścia', 'trzydzieści', 'czterdzieści', 'pięćdziesiąt', 'sześćdziesiąt',
    'siedemdziesiąt', 'osiemdziesiąt', 'dziewięćdziesiąt'];
const kHundreds = ['', 'sto', 'dwieście', 'trzysta', 'czterysta', 'pięćset', 'sześćset', 'siedemset',
    'osiemset', 'dziewięćset'];
const kGroups = [['', '', ''], ['tysiąc', 'tysiące', 'tysięcy'], ['milion', 'miliony', 'milionów'],
    ['miliard', 'miliardy', 'miliardów']];

/** 0 to 999 in words, "" for 0. */
function plainHundreds(int $n): string
{
    $words = [kHundreds[intdiv($n, 100)]];
    $rest = $n % 100;
    if ($rest < 20) {
        $words[] = kUnits[$rest];
    } else {
        $words[] = kTens[intdiv($rest, 10)];
        $words[] = kUnits[$rest % 10];
    }
    return implode(' ', array_filter($words, fn($word) => $word !== ''));
}

/** A whole number below 10^12 in words: "tysiąc", not "jeden tysiąc". */
function plainNumber(int $n): string
{
    if ($n === 0) {
        return 'zero';
    }
    $words = [];
    for ($group = 3; $group >= 0; --$group) {
        $part = intdiv($n, 1000 ** $group) % 1000;
        if ($part === 0) {
            continue;
        }
        if ($group > 0) {
            $words[] = $part === 1 ? kGroups[$group][0]
                : plainHundreds($part) . ' ' . pluralForm($part, ...kGroups[$group]);
        } else {
            $words[] = plainHundreds($part);
        }
    }
    return implode(' ', $words);
}

function plainWords(string $amount): string
{
    [$zloty, $grosze] = explode('.', $amount);
    $zloty = (int)$zloty;
    $grosze = (int)$grosze;
    return plainNumber($zloty) . ' ' . pluralForm($zloty, 'złoty', 'złote', 'złotych') . ' '
        . plainNumber($grosze) . ' ' . pluralForm($grosze, 'grosz', 'grosze', 'groszy');
}

/** @param array<string, Closure(string): string> $contenders */
function nanosecondsEach(Closure $convert, array $amounts): float
{
    $start = hrtime(true);
    foreach ($amounts as $amount) {
        $convert($amount);
    }
    return (hrtime(true) - $start) / count($amounts);
}

/** @param list<float> $values */
function median(array $values): float
{
    sort($values);
    return $values[intdiv(count($values), 2)];
}

$spellout = new NumberFormatter('pl', NumberFormatter::SPELLOUT);
$spellout->setTextAttribute(NumberFormatter::DEFAULT_RULESET, '%spellout-cardinal-masculine');
$contenders = [
    'numvox' => fn(string $amount): string => Numvox\words($amount, style: 'standard', grosze: 'words'),
    'ICU NumberFormatter' => fn(string $amount): string => icuWords($spellout, $amount),
    'plain PHP (written for this benchmark)' => fn(string $amount): string => plainWords($amount),
];

$amounts = amounts();
foreach ($amounts as $amount) {
    $words = array_map(fn($convert) => $convert($amount), $contenders);
    if (count(array_unique($words)) !== 1) {
        fwrite(STDERR, "Not like for like at $amount:\n" . print_r($words, true));
        exit(1);
    }
}

$times = array_fill_keys(array_keys($contenders), []);
for ($turn = 0; $turn < kWarmUp + kTurns; ++$turn) {
    foreach ($contenders as $name => $convert) {
        $time = nanosecondsEach($convert, $amounts);
        if ($turn >= kWarmUp) {
            $times[$name][] = $time;
        }
    }
}

printf("PHP %s, libnumvox %s, ICU %s; %d amounts, %d turns, median ns per conversion:\n", PHP_VERSION,
    Numvox\Library::Get()->Version(), INTL_ICU_VERSION, kCount, kTurns);
foreach ($times as $name => $list) {
    printf("  %-40s %8.0f ns\n", $name, median($list));
}
foreach (array_slice(array_keys($contenders), 1) as $peer) {
    $ratios = array_map(fn($peerTime, $ours) => $peerTime / $ours, $times[$peer], $times['numvox']);
    printf("numvox is %.2fx as fast as %s\n", median($ratios), $peer);
}
