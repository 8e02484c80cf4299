<?php

declare(strict_types=1);

namespace Numvox\Tests;

use Numvox\AmountOutOfRange;
use Numvox\InvalidAmount;
use PHPUnit\Framework\TestCase;

use function Numvox\normalise;
use function Numvox\words;

/** tests/cases/conversions.tsv, every row: the conversions every front end gives. */
final class SharedCasesTest extends TestCase
{
    /** @return iterable<string, array{string, string, array<string, string>, string, string, string}> */
    public static function rows(): iterable
    {
        $lines = explode("\n", file_get_contents(getenv('NUMVOX_CASES')));
        foreach ($lines as $number => $line) {
            if ($line === '' || str_starts_with($line, '#')) {
                continue;
            }
            [$amount, $separator, $style, $grosze, $currency, $forms, $outcome, $normalised, $words] =
                explode("\t", $line);
            $choices = array_filter(['style' => $style, 'grosze' => $grosze, 'currency' => $currency],
                fn($name) => $name !== '');
            // The forms' "kind=name" pairs, separated by spaces or semicolons, as more named arguments.
            foreach (preg_split('/[ ;]+/', $forms, -1, PREG_SPLIT_NO_EMPTY) as $pair) {
                [$kind, $name] = explode('=', $pair, 2);
                $choices[$kind] = $name;
            }
            yield 'line ' . ($number + 1) => [$amount, $separator, $choices, $outcome, $normalised, $words];
        }
    }

    // The core's messages; with the sign "minus" the range reaches below zero.
    private static function Message(string $outcome, string $separator, string $sign): string
    {
        if ($outcome === 'invalid') {
            return 'Nieprawidlowa liczba';
        }
        $least = $sign === 'minus' ? "-999999999999{$separator}99" : "0{$separator}00";
        return "Kwota spoza zakresu $least - 999999999999{$separator}99";
    }

    /**
     * @dataProvider rows
     * @param array<string, string> $choices
     */
    public function testRow(string $amount, string $separator, array $choices, string $outcome, string $normalised,
                            string $words): void
    {
        switch ($outcome) {
            case 'converted':
                $this->assertSame($words, words($amount, $separator, ...$choices));
                $this->assertSame($normalised, normalise($amount, $separator));
                break;
            case 'options':
                $this->expectException(\ValueError::class);
                words($amount, $separator, ...$choices);
                break;
            default:
                try {
                    words($amount, $separator, ...$choices);
                    $this->fail("$outcome expected");
                } catch (InvalidAmount | AmountOutOfRange $error) {
                    $this->assertSame($outcome === 'invalid' ? InvalidAmount::class : AmountOutOfRange::class,
                        $error::class);
                    $this->assertSame($amount, $error->amount);
                    $this->assertSame($outcome === 'range' ? $normalised : null, $error->normalised);
                    $this->assertSame(self::Message($outcome, $separator, $choices['sign'] ?? 'refuse'),
                        $error->getMessage());
                }
        }
    }
}
