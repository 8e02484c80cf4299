<?php

declare(strict_types=1);

namespace Numvox;

/**
 * libnumvox could not be used: not found, too old, or PHP's FFI not allowed
 * here. The message says what was tried and what to install or configure.
 */
final class LibraryUnavailable extends \RuntimeException
{
}
