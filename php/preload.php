<?php

// For PHP-FPM and Apache, whose ffi.enable=preload lets only preloaded code
// use FFI: opcache.preload=/path/to/vendor/numvox/numvox/preload.php
// (README.md). The package's classes, preloaded, may then load libnumvox;
// the functions, which only call them, come from Composer's autoloader.

declare(strict_types=1);

foreach (['RefusedAmount', 'InvalidAmount', 'AmountOutOfRange', 'LibraryUnavailable', 'LibraryLoader', 'Library']
         as $class) {
    require_once __DIR__ . "/src/$class.php";
}
