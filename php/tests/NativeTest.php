<?php

declare(strict_types=1);

namespace Numvox\Tests;

use Numvox\AmountOutOfRange;
use Numvox\InvalidAmount;
use PHPUnit\Framework\TestCase;

use function Numvox\choices;
use function Numvox\normalise;
use function Numvox\words;

/**
 * The package against numvox-words --tsv on 20 000 random amounts of every
 * shape: strings in both separators, floats and ints, under random choices.
 * Words, normalised text and refusals must be the same.
 */
final class NativeTest extends TestCase
{
    private const kAmounts = 20000;
    private const kRuns = 40;       // a tool process each, with its separator and choices
    private const kSeed = 20261216; // mt_rand's sequence is fixed by its seed, so a failure repeats

    public function testTheToolAndThePackageAgree(): void
    {
        $this->assertArrayHasKey('currency', self::ToolKinds(), 'the tool\'s help names its options');
        mt_srand(self::kSeed);
        $differences = [];
        $compared = 0;
        for ($run = 0; $run < self::kRuns; ++$run) {
            $separator = $run % 2 === 0 ? ',' : '.';
            $choices = self::RandomChoices();
            $amounts = [];
            for ($i = 0; $i < intdiv(self::kAmounts, self::kRuns); ++$i) {
                $amounts[] = self::RandomAmount($separator);
            }
            $expected = self::Tool($amounts, $separator, $choices);
            $this->assertCount(count($amounts), $expected);
            foreach ($amounts as $i => $amount) {
                $got = self::Package($amount, $separator, $choices);
                if ($got !== $expected[$i]) {
                    $differences[] = sprintf('%s %s %s: %s, the tool %s', var_export($amount, true), $separator,
                        json_encode($choices), json_encode($got, JSON_UNESCAPED_UNICODE),
                        json_encode($expected[$i], JSON_UNESCAPED_UNICODE));
                }
                ++$compared;
            }
        }
        $this->assertSame([], array_slice($differences, 0, 10), count($differences) . ' differences');
        $this->assertSame(self::kAmounts, $compared);
    }

    /**
     * The kinds of choice the tool has an option for, as its help lists them:
     * a tool that lacks some of the library's kinds is compared on the rest.
     *
     * @return array<string, array<string, string>> choices() of those kinds
     */
    private static function ToolKinds(): array
    {
        $help = (string)shell_exec(escapeshellarg(getenv('NUMVOX_WORDS')) . ' --help');
        preg_match_all('/^\s*--(\w+)=/m', $help, $options);
        return array_intersect_key(choices(), array_flip($options[1]));
    }

    /** @return array<string, string> a name of each kind that go together, as words('0') takes them */
    private static function RandomChoices(): array
    {
        $kinds = self::ToolKinds();
        for ($attempt = 0; $attempt < 1000; ++$attempt) {
            $choices = array_map(fn($names) => (string)array_rand($names), $kinds);
            try {
                words('0', ...$choices);
                return $choices;
            } catch (\ValueError) {
            }
        }
        throw new \RuntimeException('no random choices went together in 1000 draws');
    }

    private static function Digits(int $count): string
    {
        $text = '';
        for ($i = 0; $i < $count; ++$i) {
            $text .= mt_rand(0, 9);
        }
        return $text;
    }

    /** @param list<string> $list */
    private static function Pick(array $list): string
    {
        return $list[mt_rand(0, count($list) - 1)];
    }

    private static function RandomAmount(string $s): string|int|float
    {
        $integer = fn() => (mt_rand(0, 7) === 0 ? str_repeat('0', mt_rand(0, 3)) : '')
            . self::Digits(mt_rand(1, 12));
        switch (mt_rand(0, 13)) {
            case 0: // plain, with 0 to 2 decimals
                return $integer() . self::Pick(['', $s . self::Digits(1), $s . self::Digits(2)]);
            case 1: // a long fraction
                return $integer() . $s . self::Digits(mt_rand(3, 42));
            case 2: // near a half: x,xx5 with a tail of zeros, nines or anything
                return $integer() . $s . self::Digits(2) . '5' . self::Pick(['',
                    str_repeat('0', mt_rand(1, 20)) . self::Pick(['', '1']), str_repeat('9', mt_rand(1, 20)),
                    self::Digits(mt_rand(0, 24))]);
            case 3: // an exponent
                return self::Digits(mt_rand(1, 6)) . self::Pick(['', $s . self::Digits(mt_rand(0, 7))])
                    . self::Pick(['e', 'E']) . self::Pick(['', '+', '-'])
                    . (mt_rand(0, 19) === 0 ? self::Digits(mt_rand(3, 5)) : (string)mt_rand(0, 19));
            case 4: // blanks, signs, a lone separator, missing parts
                return str_repeat(' ', mt_rand(0, 2)) . self::Pick(['', '+', '-'])
                    . self::Pick([$integer(), '', $s . self::Digits(mt_rand(0, 2)), $integer() . $s])
                    . str_repeat(' ', mt_rand(0, 2));
            case 5: // thirteen digits and more: out of range
                return self::Digits(mt_rand(13, 22)) . self::Pick(['', $s . self::Digits(2)]);
            case 6: // the edges of the range
                return self::Pick(['999999999999', '1000000000000', '0', '-0']) . $s
                    . self::Pick(['99', '995', '994999999', '00', '005', '']);
            case 7: // no number: a wrong character somewhere
                $text = '';
                foreach (str_split($integer() . $s . self::Digits(2)) as $c) {
                    $text .= mt_rand(0, 7) === 0 ? self::Pick(['x', ' ', $s === ',' ? '.' : ',', '--', 'e', "\u{a0}"])
                        : $c;
                }
                return $text;
            case 8: // a float of any size, as arithmetic leaves it
                return mt_rand() / mt_getrandmax() * 10 ** mt_rand(0, 13);
            case 9: // a float at a half of a grosz, or its neighbour
                $half = (mt_rand(0, 10 ** mt_rand(1, 10)) * 100 + mt_rand(0, 99) + 0.5) / 100;
                return $half * self::Pick(['1', '1.0000000000000002', '0.9999999999999999']);
            case 10: // floats no amount is, and signs
                return [NAN, INF, -INF, -0.0, 0.0, -0.01, 1e12, 999999999999.99, 1e-300, -1e300][mt_rand(0, 9)];
            case 11: // an int of any size, either sign
                return mt_rand(0, 3) === 0 ? -mt_rand(0, PHP_INT_MAX) : intdiv(mt_rand(0, PHP_INT_MAX),
                    10 ** mt_rand(0, 18));
            case 12: // an int at the edges
                return [0, 1, 999999999999, 1000000000000, PHP_INT_MAX, PHP_INT_MIN][mt_rand(0, 5)];
            default: // a few digits, as most invoices have
                return mt_rand(0, 99999) . self::Pick(['', $s . self::Digits(2)]);
        }
    }

    /** The tool's line for the text that reads as the amount: a float's 17 digits are its double. */
    private static function ToolText(string|int|float $amount, string $separator): string
    {
        return is_float($amount) ? str_replace('.', $separator, sprintf('%.17e', $amount)) : (string)$amount;
    }

    /**
     * @param list<string|int|float> $amounts
     * @param array<string, string> $choices
     * @return list<list<string>>
     */
    private static function Tool(array $amounts, string $separator, array $choices): array
    {
        $command = [getenv('NUMVOX_WORDS'), '--tsv', '--separator', $separator];
        foreach ($choices as $kind => $name) {
            array_push($command, "--$kind", $name);
        }
        $input = implode('', array_map(fn($amount) => self::ToolText($amount, $separator) . "\n", $amounts));
        // From a file: writing all of it to a pipe first could block on the
        // tool's full output pipe.
        $file = tempnam(sys_get_temp_dir(), 'numvox');
        file_put_contents($file, $input);
        $process = proc_open($command, [0 => ['file', $file, 'r'], 1 => ['pipe', 'w'], 2 => ['file', '/dev/null', 'w']],
            $pipes);
        $output = stream_get_contents($pipes[1]);
        fclose($pipes[1]);
        $status = proc_close($process);
        unlink($file);
        if ($status !== 0 && $status !== 1) {
            throw new \RuntimeException(implode(' ', $command) . " exited with $status");
        }
        return array_map(fn($line) => explode("\t", $line), explode("\n", rtrim($output, "\n")));
    }

    /**
     * @param array<string, string> $choices
     * @return list<string> the tool's columns
     */
    private static function Package(string|int|float $amount, string $separator, array $choices): array
    {
        try {
            return ['OK', normalise($amount, $separator), words($amount, $separator, ...$choices)];
        } catch (InvalidAmount $error) {
            return ['ERR', 'invalid', $error->getMessage()];
        } catch (AmountOutOfRange $error) {
            return ['ERR', 'range', $error->getMessage()];
        }
    }
}
