<?php

declare(strict_types=1);

namespace Numvox;

/**
 * libnumvox, loaded once a process (or a request, under PHP-FPM) on the
 * first call, and the door every function of the package goes through:
 * numvox_spell with the choices as one text "kind=name kind=name".
 *
 * @internal
 */
final class Library
{
    // numvox.h's values, which never change.
    private const kConverted = 0;
    private const kInvalidAmount = 1;
    private const kOutOfRange = 2;
    private const kBadArgument = 4;
    private const kUtf8 = 0;
    private const kWordsSize = 1024;    // NUMVOX_MAX_WORDS_SIZE: never too small
    private const kNormalisedSize = 32; // NUMVOX_NORMALISED_SIZE

    private static ?string $FPath = null;
    private static ?self $FLoaded = null;

    private \FFI $FApi;
    private \FFI\CData $FWords;
    private \FFI\CData $FNormalised;
    private \FFI\CData $FLength;
    /** @var array<string, array<string, string>> kind => name => summary, the defaults first */
    private array $FChoices = [];
    /** @var array<string, true> every "kind=name" the library takes */
    private array $FPairs = [];
    /** @var array<string, bool> */
    private array $FSeparators = [];

    private function __construct(\FFI $api)
    {
        $this->FApi = $api;
        $this->FWords = $api->new('char[' . self::kWordsSize . ']');
        $this->FNormalised = $api->new('char[' . self::kNormalisedSize . ']');
        $this->FLength = $api->new('size_t[1]');
        for ($k = 0; ($kind = $api->numvox_choice_kind($k)) !== null; ++$k) {
            for ($i = 0; ($name = $api->numvox_choice_name($k, $i)) !== null; ++$i) {
                $this->FChoices[$kind][$name] = $api->numvox_choice_summary($k, $i);
                $this->FPairs["$kind=$name"] = true;
            }
        }
    }

    /** The file the load takes, which must be still to come. */
    public static function UsePath(string $path): void
    {
        if (self::$FLoaded !== null) {
            throw new \LogicException('Numvox\useLibrary(): libnumvox is loaded already; call it before the '
                . 'first conversion');
        }
        self::$FPath = $path;
    }

    /** @throws LibraryUnavailable */
    public static function Get(): self
    {
        return self::$FLoaded ??= new self(LibraryLoader::Load(self::$FPath));
    }

    /** @return array<string, array<string, string>> */
    public function Choices(): array
    {
        return $this->FChoices;
    }

    public function Version(): string
    {
        return $this->FApi->numvox_version();
    }

    /**
     * The amount in words. A string is read as typed, an int through its
     * decimal digits, a float as the exact double it is.
     *
     * @param array<array-key, string> $choices kind => name
     * @throws InvalidAmount|AmountOutOfRange
     */
    public function Words(string|int|float $amount, string $separator, array $choices, string $caller): string
    {
        $this->Spell($amount, $separator, $choices, $caller);
        return \FFI::string($this->FWords, $this->FLength[0]);
    }

    /**
     * The amount with two decimals, also out of the words' range.
     *
     * @throws InvalidAmount
     */
    public function Normalised(string|int|float $amount, string $separator, string $caller): string
    {
        try {
            $this->Spell($amount, $separator, [], $caller);
        } catch (AmountOutOfRange $refusal) {
            return $refusal->normalised;
        }
        return \FFI::string($this->FNormalised);
    }

    /**
     * Converts into the buffers, or throws the refusal.
     *
     * @param array<array-key, string> $choices
     */
    private function Spell(string|int|float $amount, string $separator, array $choices, string $caller): void
    {
        $this->CheckSeparator($separator, $caller);
        $text = $this->ChoicesText($choices, $caller);
        if (is_float($amount)) {
            $status = $this->FApi->numvox_spell_double($amount, $separator, $text, self::kUtf8, $this->FWords,
                self::kWordsSize, $this->FLength, $this->FNormalised, self::kNormalisedSize);
        } else {
            $digits = (string)$amount;
            $status = $this->FApi->numvox_spell($digits, strlen($digits), $separator, $text, self::kUtf8,
                $this->FWords, self::kWordsSize, $this->FLength, $this->FNormalised, self::kNormalisedSize);
        }
        match ($status) {
            self::kConverted => null,
            self::kInvalidAmount => throw new InvalidAmount($this->Message($status, $separator, $text), $amount,
                null),
            self::kOutOfRange => throw new AmountOutOfRange($this->Message($status, $separator, $text), $amount,
                \FFI::string($this->FNormalised)),
            // Each kind and name is one the library listed: only their
            // combination can be refused.
            self::kBadArgument => throw new \ValueError(sprintf('%s(): The choices %s do not go together',
                $caller, self::Named($choices))),
        };
    }

    // The range a refused amount lies outside depends on the choices (the sign).
    private function Message(int $status, string $separator, string $choices): string
    {
        return $this->FApi->numvox_spell_message($status, $separator, $choices);
    }

    // The library's own test: it has a message for every separator it takes.
    private function CheckSeparator(string $separator, string $caller): void
    {
        if ($this->FSeparators[$separator] ??=
            strlen($separator) === 1 && $this->FApi->numvox_spell_message(self::kInvalidAmount, $separator, null)
                !== null) {
            return;
        }
        throw new \ValueError(sprintf('%s(): Argument #2 ($separator) must be a decimal separator such as "," '
            . 'or ".", %s given', $caller, json_encode($separator, JSON_UNESCAPED_UNICODE)));
    }

    /**
     * "kind=name ..." from the named arguments, each pair one the library
     * listed, so that no text of a caller's reaches the library but its own
     * names (a kind or name holds no "=").
     *
     * @param array<array-key, string> $choices
     */
    private function ChoicesText(array $choices, string $caller): string
    {
        $text = '';
        foreach ($choices as $kind => $name) {
            $pair = "$kind=$name";
            if (!isset($this->FPairs[$pair])) {
                $this->RefuseChoice($kind, $name, $caller);
            }
            $text .= "$pair ";
        }
        return $text;
    }

    private function RefuseChoice(string|int $kind, string $name, string $caller): never
    {
        if (is_int($kind)) {
            throw new \ArgumentCountError(sprintf('%s(): The choices are named arguments, as in style: '
                . '"classic"; %s given by position', $caller, self::Quoted($name)));
        }
        if (!isset($this->FChoices[$kind])) {
            throw new \ValueError(sprintf('%s(): Unknown choice $%s; the choices are $%s', $caller, $kind,
                implode(', $', array_keys($this->FChoices))));
        }
        throw new \ValueError(sprintf('%s(): Argument $%s must be one of %s, %s given', $caller, $kind,
            implode(', ', array_map(self::Quoted(...), array_keys($this->FChoices[$kind]))), self::Quoted($name)));
    }

    /** @param array<string, string> $choices */
    private static function Named(array $choices): string
    {
        return implode(', ', array_map(fn($kind, $name) => "$kind: " . self::Quoted($name),
            array_keys($choices), $choices));
    }

    private static function Quoted(string|int $text): string
    {
        return json_encode((string)$text, JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
    }
}
