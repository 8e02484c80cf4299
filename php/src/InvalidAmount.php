<?php

declare(strict_types=1);

namespace Numvox;

/** No number: "abc", "", "1,2,3", NAN. Its $normalised is null. */
final class InvalidAmount extends RefusedAmount
{
}
