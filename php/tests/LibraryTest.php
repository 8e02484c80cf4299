<?php

declare(strict_types=1);

namespace Numvox\Tests;

use PHPUnit\Framework\TestCase;

/**
 * Where the package finds libnumvox, and what it says when it cannot: each
 * case a fresh PHP process, since a process loads the library once.
 */
final class LibraryTest extends TestCase
{
    private const kInstall = 'Install libnumvox1 (apt-get install ./libnumvox1_*.deb, or cmake --install a build '
        . 'and run ldconfig), or set NUMVOX_LIBRARY=/path/libnumvox.so.1';
    private const kWords = 'echo Numvox\words("123.45", style: "standard", grosze: "words");';
    private const kExpected = 'sto dwadzieścia trzy złote czterdzieści pięć groszy';

    public function testThePathInNumvoxLibrary(): void
    {
        $this->assertSame([0, self::kExpected], self::Php(self::kWords, ['NUMVOX_LIBRARY' => getenv('NUMVOX_LIBRARY')]));
    }

    public function testAMissingLibraryNamesWhatToInstall(): void
    {
        $this->assertSame([255, 'Numvox\LibraryUnavailable: libnumvox 1.2.0 or a later 1.x is needed '
            . '(/nonexistent/libnumvox.so.1: not found). ' . self::kInstall],
            self::Php(self::kWords, ['NUMVOX_LIBRARY' => '/nonexistent/libnumvox.so.1']));
    }

    public function testALibraryTooOldIsRefused(): void
    {
        $old = getenv('NUMVOX_OLD_LIBRARY');
        $this->assertSame([255, "Numvox\LibraryUnavailable: libnumvox 1.2.0 or a later 1.x is needed ($old: "
            . 'version 1.1.1). ' . self::kInstall], self::Php(self::kWords, ['NUMVOX_LIBRARY' => $old]));
    }

    public function testUseLibraryComesBeforeTheEnvironment(): void
    {
        $code = sprintf('Numvox\useLibrary(%s); %s', var_export(getenv('NUMVOX_LIBRARY'), true), self::kWords);
        $this->assertSame([0, self::kExpected], self::Php($code, ['NUMVOX_LIBRARY' => getenv('NUMVOX_OLD_LIBRARY')]));
    }

    public function testUseLibraryAfterAConversionIsRefused(): void
    {
        $code = sprintf('%s Numvox\useLibrary(%s);', self::kWords, var_export(getenv('NUMVOX_OLD_LIBRARY'), true));
        $this->assertSame([255, self::kExpected . 'LogicException: Numvox\useLibrary(): libnumvox is loaded already; '
            . 'call it before the first conversion'], self::Php($code, ['NUMVOX_LIBRARY' => getenv('NUMVOX_LIBRARY')]));
    }

    public function testTheSystemLoadersLibrary(): void
    {
        $folder = dirname(getenv('NUMVOX_LIBRARY'));
        $this->assertSame([0, self::kExpected], self::Php(self::kWords, ['LD_LIBRARY_PATH' => $folder]));
    }

    public function testNoLibraryAnywhere(): void
    {
        if (str_contains((string)shell_exec('/sbin/ldconfig -p'), 'libnumvox.so.1')
            || file_exists('/usr/local/lib/libnumvox.so.1')) {
            $this->markTestSkipped('this machine has a libnumvox installed');
        }
        $this->assertSame([255, 'Numvox\LibraryUnavailable: libnumvox 1.2.0 or a later 1.x is needed '
            . '(libnumvox.so.1: not found; /usr/local/lib/libnumvox.so.1: not found). ' . self::kInstall],
            self::Php(self::kWords, []));
    }

    /**
     * A web server's PHP (here the built-in one; PHP-FPM and Apache alike)
     * keeps FFI to preloaded code by default: the package says so, and works
     * with its preload.php.
     */
    public function testAWebServerNeedsThePreload(): void
    {
        $restricted = self::Serve([]);
        $this->assertStringStartsWith('Numvox\LibraryUnavailable: PHP does not let Numvox load libnumvox here (FFI '
            . 'API is restricted by "ffi.enable" configuration directive): set ffi.enable=1, or preload', $restricted);
        $preload = dirname(NUMVOX_AUTOLOAD) . '/numvox/numvox/preload.php';
        $this->assertSame(self::kExpected, self::Serve(['opcache.enable_cli=1', "opcache.preload=$preload",
            'opcache.preload_user=' . posix_getpwuid(posix_geteuid())['name']]));
        $this->assertSame(self::kExpected, self::Serve(['ffi.enable=1']));
    }

    /**
     * The exit status and output of PHP running $code after the
     * application's autoloader, with $environment instead of the test's
     * NUMVOX_LIBRARY; an exception's class and message.
     *
     * @param array<string, string> $environment
     * @return array{int, string}
     */
    private static function Php(string $code, array $environment): array
    {
        $script = sprintf('require %s; try { %s } catch (Throwable $e) { echo $e::class, ": ", $e->getMessage(); '
            . 'exit(255); }', var_export(NUMVOX_AUTOLOAD, true), $code);
        $base = getenv();
        unset($base['NUMVOX_LIBRARY']);
        $process = proc_open([PHP_BINARY, '-r', $script], [1 => ['pipe', 'w'], 2 => ['pipe', 'w']], $pipes, null,
            $environment + $base);
        $output = stream_get_contents($pipes[1]) . stream_get_contents($pipes[2]);
        return [proc_close($process), $output];
    }

    /**
     * What a page that converts 123.45 shows, served by `php -S` with these
     * settings.
     *
     * @param list<string> $settings
     */
    private static function Serve(array $settings): string
    {
        $root = sys_get_temp_dir() . '/numvox-php-' . getmypid();
        @mkdir($root);
        file_put_contents("$root/index.php", sprintf('<?php require %s; try { %s } catch (Throwable $e) { '
            . 'echo $e::class, ": ", $e->getMessage(); }', var_export(NUMVOX_AUTOLOAD, true), self::kWords));
        $socket = stream_socket_server('tcp://127.0.0.1:0');
        $address = stream_socket_get_name($socket, false);
        fclose($socket);
        $command = [PHP_BINARY];
        foreach ($settings as $setting) {
            array_push($command, '-d', $setting);
        }
        array_push($command, '-S', $address, '-t', $root);
        $server = proc_open($command, [1 => ['file', '/dev/null', 'w'], 2 => ['file', '/dev/null', 'w']], $pipes);
        try {
            for ($deadline = microtime(true) + 10; microtime(true) < $deadline; usleep(20000)) {
                // A page of any status, a fatal error's 500 too; false while nobody listens.
                $page = @file_get_contents("http://$address/", false,
                    stream_context_create(['http' => ['ignore_errors' => true]]));
                if ($page !== false) {
                    return $page;
                }
            }
            throw new \RuntimeException("php -S on $address did not answer in 10 s");
        } finally {
            proc_terminate($server);
            proc_close($server);
            unlink("$root/index.php");
            rmdir($root);
        }
    }
}
