<?php

declare(strict_types=1);

namespace Numvox;

/**
 * Where libnumvox comes from, first found first: the path a program set with
 * useLibrary(), or else the environment's NUMVOX_LIBRARY; or else the system
 * loader's libnumvox.so.1 (the Debian package libnumvox1, or the CMake
 * install under /usr/local once ldconfig has run), then /usr/local/lib's own
 * (the CMake install before ldconfig). A path the program names is the only
 * one tried, so that it gets that library or an error, never another one.
 *
 * @internal
 */
final class LibraryLoader
{
    // numvox_spell and numvox_spell_message came with 1.2.0; the calls stay while the major is 1
    // (the ABI of libnumvox.so.1).
    private const kOldest = '1.2.0';
    private const kMajor = 1;
    private const kSystemLibraries = ['libnumvox.so.1', '/usr/local/lib/libnumvox.so.1'];
    private const kInstall = 'Install libnumvox1 (apt-get install ./libnumvox1_*.deb, or cmake --install a '
        . 'build and run ldconfig), or set NUMVOX_LIBRARY=/path/libnumvox.so.1';

    private const kVersionHeader = 'const char *numvox_version(void);';
    private const kHeader = <<<'C'
        const char *numvox_version(void);
        const char *numvox_spell_message(int status, char separator, const char *choices);
        const char *numvox_choice_kind(int kind);
        const char *numvox_choice_name(int kind, size_t index);
        const char *numvox_choice_summary(int kind, size_t index);
        int numvox_spell(const char *amount, size_t amount_length, char separator, const char *choices,
                         unsigned int encoding, char *words, size_t capacity, size_t *length,
                         char *normalised, size_t normalised_capacity);
        int numvox_spell_double(double amount, char separator, const char *choices, unsigned int encoding,
                                char *words, size_t capacity, size_t *length, char *normalised,
                                size_t normalised_capacity);
        C;

    /** @throws LibraryUnavailable */
    public static function Load(?string $path): \FFI
    {
        if (!extension_loaded('ffi')) {
            throw new LibraryUnavailable('Numvox needs PHP\'s FFI extension (ext-ffi), which this PHP lacks');
        }
        $path ??= self::EnvironmentPath();
        $tried = [];
        foreach ($path !== null ? [$path] : self::kSystemLibraries as $candidate) {
            try {
                $version = \FFI::cdef(self::kVersionHeader, $candidate)->numvox_version();
            } catch (\FFI\Exception $error) {
                $tried[] = match (true) {
                    str_starts_with($error->getMessage(), 'Failed loading') => "$candidate: not found",
                    str_starts_with($error->getMessage(), 'Failed resolving') => "$candidate: not libnumvox",
                    default => throw new LibraryUnavailable(self::Restricted($error), 0, $error),
                };
                continue;
            }
            if (!self::Fits($version)) {
                $tried[] = "$candidate: version $version";
                continue;
            }
            return \FFI::cdef(self::kHeader, $candidate);
        }
        throw new LibraryUnavailable(sprintf('libnumvox %s or a later 1.x is needed (%s). %s',
            self::kOldest, implode('; ', $tried), self::kInstall));
    }

    private static function EnvironmentPath(): ?string
    {
        $path = getenv('NUMVOX_LIBRARY');
        return $path === false || $path === '' ? null : $path;
    }

    private static function Fits(string $version): bool
    {
        return version_compare($version, self::kOldest, '>=')
            && version_compare($version, (string)(self::kMajor + 1), '<');
    }

    // Under PHP-FPM or Apache, ffi.enable=preload (the default) lets only
    // preloaded code load a library.
    private static function Restricted(\FFI\Exception $error): string
    {
        return sprintf('PHP does not let Numvox load libnumvox here (%s): set ffi.enable=1, or preload '
            . 'the package with opcache.preload, as its README.md shows', $error->getMessage());
    }
}
