<?php

declare(strict_types=1);

namespace Numvox\Tests;

use Numvox\AmountOutOfRange;
use Numvox\InvalidAmount;
use Numvox\RefusedAmount;
use PHPUnit\Framework\TestCase;

use function Numvox\choices;
use function Numvox\normalise;
use function Numvox\words;

/** What is the package's own: the amount's types, the choices as named arguments, the errors. */
final class ApiTest extends TestCase
{
    // The refusals' messages as the core words them; ',' stands for the separator.
    private const kInvalidMessage = 'Nieprawidlowa liczba';
    private const kOutOfRangeMessage = 'Kwota spoza zakresu 0,00 - 999999999999,99';

    /** @return array<string, array{string|int|float, string, array<string, string>, string}> */
    public static function amounts(): array
    {
        return [
            // amount, separator, choices, words
            'a decimal string' => ['123.45', '.', ['style' => 'standard', 'grosze' => 'words'],
                'sto dwadzieścia trzy złote czterdzieści pięć groszy'],
            'a decimal comma' => ['123,45', ',', [], 'sto dwadzieścia trzy złote 45/100'],
            'a database DECIMAL' => ['1000000.00', '.', [], 'milion złotych 00/100'],
            'an int' => [5, '.', [], 'pięć złotych 00/100'],
            'an int in a comma' => [101000, ',', ['style' => 'classic'], 'sto jeden tysiąc złotych 00/100'],
            'the largest amount' => [999999999999, '.', [], 'dziewięćset dziewięćdziesiąt dziewięć miliardów '
                . 'dziewięćset dziewięćdziesiąt dziewięć milionów dziewięćset dziewięćdziesiąt dziewięć tysięcy '
                . 'dziewięćset dziewięćdziesiąt dziewięć złotych 00/100'],
            'a float' => [123.45, ',', ['currency' => 'EUR'], 'sto dwadzieścia trzy euro 45/100'],
            // A float is its double: 2.675 lies below the half, 0.125 on it
            'a float below its half' => [2.675, '.', [], 'dwa złote 67/100'],
            'a float on its half' => [0.125, '.', [], 'zero złotych 13/100'],
            'a float sum' => [0.1 + 0.2, '.', [], 'zero złotych 30/100'],
            'a negative zero' => [-0.0, '.', [], 'zero złotych 00/100'],
            // A string is read as typed: its double decides the same way
            'a string below its half' => ['2.675', '.', [], 'dwa złote 67/100'],
            'a string with an exponent' => ['1.5e3', '.', [], 'tysiąc pięćset złotych 00/100'],
            'the choices in any order' => ['22.10', '.', ['currency' => 'CZK', 'grosze' => 'words'],
                'dwadzieścia dwie korony dziesięć halerzy'],
            // The invoice forms, among the other choices and as ints and floats too
            'every form' => ['-1234,05', ',', ['letters' => 'ascii', 'grosze' => 'words', 'sign' => 'minus',
                'join' => 'i', 'case' => 'capital', 'zero' => 'omit'],
                'Minus tysiac dwiescie trzydziesci cztery zlote i piec groszy'],
            'a negative int with its sign' => [-100, '.', ['sign' => 'minus', 'zero' => 'omit'], 'minus sto złotych'],
            'a negative float with its sign' => [-0.5, ',', ['sign' => 'minus', 'currency' => 'EUR'],
                'minus zero euro 50/100'],
            'a float rounding to no sign' => [-0.004, '.', ['sign' => 'minus'], 'zero złotych 00/100'],
            'the standard style joined' => [1.01, '.', ['style' => 'standard', 'join' => 'i', 'case' => 'capital'],
                'Jeden złoty i 01/100'],
        ];
    }

    /**
     * @dataProvider amounts
     * @param array<string, string> $choices
     */
    public function testWords(string|int|float $amount, string $separator, array $choices, string $words): void
    {
        $this->assertSame($words, words($amount, $separator, ...$choices));
    }

    public function testChoicesAsNamedArguments(): void
    {
        $this->assertSame('sto dwadzieścia trzy złote czterdzieści pięć groszy',
            words('123.45', style: 'standard', grosze: 'words'));
        $this->assertSame('sto dwadzieścia trzy euro czterdzieści pięć centów',
            words('123,45', separator: ',', currency: 'EUR', grosze: 'words'));
    }

    /** @return array<string, array{string|int|float, string, string}> */
    public static function normalised(): array
    {
        return [
            'a half up' => ['12.345', '.', '12.35'],
            'blanks and a sign' => [' +7 ', ',', '7,00'],
            'a float' => [2.675, ',', '2,67'],
            'an int' => [42, '.', '42.00'],
            'beyond the words' => [10 ** 12, ',', '1000000000000,00'],
            'negative' => [-5, '.', '-5.00'],
            'huge' => ['1e20', '.', '1E20'],
        ];
    }

    /** @dataProvider normalised */
    public function testNormalise(string|int|float $amount, string $separator, string $normalised): void
    {
        $this->assertSame($normalised, normalise($amount, $separator));
    }

    /** @return array<string, array{string|int|float, class-string<RefusedAmount>, ?string}> */
    public static function refused(): array
    {
        return [
            // amount, refusal, normalised (in a comma)
            'letters' => ['abc', InvalidAmount::class, null],
            'nothing' => ['', InvalidAmount::class, null],
            'two separators' => ['1,2,3', InvalidAmount::class, null],
            'the other separator' => ['12.5', InvalidAmount::class, null],
            'a NUL inside' => ["12\0", InvalidAmount::class, null],
            'beyond a double' => ['1e400', InvalidAmount::class, null],
            'not a number' => [NAN, InvalidAmount::class, null],
            'infinite' => [-INF, InvalidAmount::class, null],
            'negative text' => ['-5', AmountOutOfRange::class, '-5,00'],
            'a trillion' => ['1e12', AmountOutOfRange::class, '1000000000000,00'],
            'a negative float' => [-0.01, AmountOutOfRange::class, '-0,01'],
            'a float trillion' => [1e12, AmountOutOfRange::class, '1000000000000,00'],
            'the least int' => [PHP_INT_MIN, AmountOutOfRange::class, '-9,22337203685477581E18'],
            'the greatest int' => [PHP_INT_MAX, AmountOutOfRange::class, '9,22337203685477581E18'],
        ];
    }

    /**
     * @dataProvider refused
     * @param class-string<RefusedAmount> $refusal
     */
    public function testRefusals(string|int|float $amount, string $refusal, ?string $normalised): void
    {
        $message = $refusal === InvalidAmount::class
            ? self::kInvalidMessage : self::kOutOfRangeMessage;
        try {
            words($amount, ',', currency: 'EUR');
            $this->fail('refused expected');
        } catch (RefusedAmount $error) {
            $this->assertSame([$refusal, $message, $normalised], [$error::class, $error->getMessage(),
                $error->normalised]);
            $this->assertTrue(is_float($amount) && is_nan($amount) ? is_nan($error->amount)
                : $error->amount === $amount, 'the amount as given');
        }
    }

    public function testOutOfRangeMessageTakesTheSeparator(): void
    {
        $this->expectException(AmountOutOfRange::class);
        $this->expectExceptionMessage(strtr(self::kOutOfRangeMessage, ',', '.'));
        words('1e12');
    }

    /** @return array<string, array{string|int|float, string, array<string, string>, string}> */
    public static function signedRefusals(): array
    {
        return [
            // amount, separator, choices, message: with the sign the range reaches below zero
            'below the least' => ['-1e12', ',', ['sign' => 'minus'], 'Kwota spoza zakresu -999999999999,99 - '
                . '999999999999,99'],
            'above the greatest' => [1e12, '.', ['sign' => 'minus', 'join' => 'i'], 'Kwota spoza zakresu '
                . '-999999999999.99 - 999999999999.99'],
            'the sign refused' => [-1, ',', ['sign' => 'refuse'], self::kOutOfRangeMessage],
            'forms of the words alone' => ['-1', ',', ['join' => 'i', 'zero' => 'omit', 'case' => 'capital',
                'letters' => 'ascii'], self::kOutOfRangeMessage],
        ];
    }

    /**
     * @dataProvider signedRefusals
     * @param array<string, string> $choices
     */
    public function testOutOfRangeMessageFollowsTheSign(string|int|float $amount, string $separator, array $choices,
                                                        string $message): void
    {
        try {
            words($amount, $separator, ...$choices);
            $this->fail('refused expected');
        } catch (AmountOutOfRange $error) {
            $this->assertSame([$message, normalise($amount, $separator)], [$error->getMessage(),
                $error->normalised]);
        }
    }

    public function testNormaliseStillRefusesNoNumber(): void
    {
        $this->expectException(InvalidAmount::class);
        normalise('12 zł');
    }

    /** @return array<string, array{\Closure, class-string<\Throwable>, string}> */
    public static function misuses(): array
    {
        return [
            'an unknown kind' => [fn() => words('1', colour: 'red'), \ValueError::class,
                'Numvox\words(): Unknown choice $colour; the choices are $style, $grosze, $currency, $join, $zero, '
                . '$case, $sign, $letters'],
            'an unknown form' => [fn() => words('1', join: 'and'), \ValueError::class,
                'Numvox\words(): Argument $join must be one of "none", "i", "and" given'],
            'a form in another case' => [fn() => words('1', case: 'Capital'), \ValueError::class,
                'Argument $case must be one of "lower", "capital", "Capital" given'],
            'a form smuggling another' => [fn() => words('1', sign: 'minus join=i'), \ValueError::class,
                'Argument $sign must be one of "refuse", "minus", "minus join=i" given'],
            'a form after a semicolon' => [fn() => words('1', letters: 'ascii;case=capital'), \ValueError::class,
                'Argument $letters must be one of'],
            'a form named as its kind' => [fn() => words('1', zero: 'zero=omit'), \ValueError::class,
                'Argument $zero must be one of'],
            'a form that is no string' => [fn() => words('1', sign: true), \TypeError::class, 'bool given'],
            'a kind in another case' => [fn() => words('1', Style: 'classic'), \ValueError::class,
                'Unknown choice $Style'],
            'an unknown name' => [fn() => words('1', currency: 'eur'), \ValueError::class,
                'Argument $currency must be one of "PLN", "EUR", "USD", "GBP", "CHF", "CZK", "eur" given'],
            'a name smuggling a choice' => [fn() => words('1', style: 'standard currency=EUR'), \ValueError::class,
                'Argument $style must be one of'],
            'a name with its kind' => [fn() => words('1', style: 'style=classic'), \ValueError::class,
                'Argument $style must be one of'],
            'choices that do not go together' => [fn() => words('1', style: 'classic', currency: 'EUR'),
                \ValueError::class, 'Numvox\words(): The choices style: "classic", currency: "EUR" do not go together'],
            'a form with the classic style' => [fn() => words('1', style: 'classic', join: 'i'),
                \ValueError::class, 'Numvox\words(): The choices style: "classic", join: "i" do not go together'],
            'a digit as the separator' => [fn() => words('1', '5'), \ValueError::class,
                'Argument #2 ($separator) must be a decimal separator such as "," or ".", "5" given'],
            'two characters as the separator' => [fn() => words('1', ',,'), \ValueError::class,
                'Argument #2 ($separator) must be'],
            'no separator' => [fn() => normalise('1', ''), \ValueError::class,
                'Numvox\normalise(): Argument #2 ($separator) must be'],
            'a Polish letter as the separator' => [fn() => words('1', 'ł'), \ValueError::class,
                'Argument #2 ($separator) must be'],
            'a choice by position' => [fn() => words('1', ',', 'classic'), \ArgumentCountError::class,
                'The choices are named arguments'],
            'no amount' => [fn() => words(null), \TypeError::class, 'must be of type string|int|float, null given'],
            'an array' => [fn() => words(['1']), \TypeError::class, 'must be of type string|int|float, array given'],
            'a bool, strictly' => [fn() => words(true), \TypeError::class, 'bool given'],
            'a name that is no string' => [fn() => words('1', style: 1), \TypeError::class, 'int given'],
        ];
    }

    /**
     * @dataProvider misuses
     * @param class-string<\Throwable> $type
     */
    public function testMisuses(\Closure $call, string $type, string $message): void
    {
        try {
            $call();
            $this->fail("$type expected");
        } catch (\Throwable $error) {
            $this->assertSame($type, $error::class, $error->getMessage());
            $this->assertStringContainsString($message, $error->getMessage());
        }
    }

    public function testChoicesListTheLibrarysDefaultsFirst(): void
    {
        $choices = choices();
        $this->assertSame(['standard', 'classic'], array_keys($choices['style']));
        $this->assertSame(['digits', 'words'], array_keys($choices['grosze']));
        $this->assertSame('PLN', array_key_first($choices['currency']));
        $this->assertSame('euro, cent', $choices['currency']['EUR']);
        $this->assertSame(['style', 'grosze', 'currency', 'join', 'zero', 'case', 'sign', 'letters'],
            array_keys($choices));
        $this->assertSame(['refuse', 'minus'], array_keys($choices['sign']));
        // Each kind's first name is what words() writes when the kind is not named.
        $defaults = array_map(fn($names) => (string)array_key_first($names), $choices);
        $this->assertSame(words('1001.01'), words('1001.01', ...$defaults));
    }

    /** The README's table of arguments: a row for each kind, its names and summaries as the library has them. */
    public function testTheReadmeListsEveryChoice(): void
    {
        $readme = file_get_contents(dirname(NUMVOX_AUTOLOAD) . '/numvox/numvox/README.md');
        preg_match_all('/^\| `(\w+)` \| (.*) \|$/m', $readme, $rows);
        $this->assertSame(array_keys(choices()), $rows[1]);
        foreach (choices() as $kind => $names) {
            preg_match_all('/`([^`]+)`: ((?:(?!; `).)*)/', $rows[2][array_search($kind, $rows[1], true)], $listed);
            $this->assertSame(array_map('strval', array_keys($names)), $listed[1], $kind);
            foreach ($listed[1] as $i => $name) {
                $this->assertStringStartsWith($names[$name], $listed[2][$i], "$kind: $name");
            }
        }
    }

    public function testEveryListedChoiceIsTaken(): void
    {
        foreach (choices() as $kind => $names) {
            foreach (array_keys($names) as $name) {
                $this->assertNotSame('', words('2', ...[$kind => (string)$name]), "$kind: $name");
            }
        }
    }
}
