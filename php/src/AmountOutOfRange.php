<?php

declare(strict_types=1);

namespace Numvox;

/** Negative, or 10^12 and more: "-5" (normalised "-5.00"), "1e12". */
final class AmountOutOfRange extends RefusedAmount
{
}
