<?php

// The tests run on the package as the scratch application installed it
// (composer_phpunit.sh), never on these sources.

declare(strict_types=1);

foreach (['NUMVOX_APP', 'NUMVOX_LIBRARY', 'NUMVOX_WORDS', 'NUMVOX_OLD_LIBRARY', 'NUMVOX_CASES'] as $name) {
    if (getenv($name) === false) {
        fwrite(STDERR, "$name is not set: the tests run through composer_phpunit.sh (ctest -R numvox_php)\n");
        exit(2);
    }
}
define('NUMVOX_AUTOLOAD', realpath(getenv('NUMVOX_APP')) . '/vendor/autoload.php');
require NUMVOX_AUTOLOAD;

$installed = dirname(NUMVOX_AUTOLOAD) . '/numvox/numvox/src/';
if (!str_starts_with((new ReflectionClass(Numvox\Library::class))->getFileName(), $installed)) {
    fwrite(STDERR, "Numvox\\Library is not the installed package's\n");
    exit(2);
}
