<?php

declare(strict_types=1);

namespace Numvox;

/**
 * An amount the library refuses to write in words. The message is the
 * Polish one a user sees ("Nieprawidlowa liczba"); $amount is the amount as
 * the program gave it, $normalised its text rounded to grosze where it has
 * one (an amount out of range: "-5,00").
 */
abstract class RefusedAmount extends \UnexpectedValueException
{
    public function __construct(
        string $message,
        public readonly string|int|float $amount,
        public readonly ?string $normalised,
    ) {
        parent::__construct($message);
    }
}
