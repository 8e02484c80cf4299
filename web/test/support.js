// Where the tests find what ./dev build made, and the package installed from
// its tarball as a user installs it.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { mkdtemp, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

export const BUILD = resolve(process.env.NUMVOX_BUILD ?? new URL('../../build', import.meta.url).pathname);
const WEB = join(BUILD, 'wasm', 'web');
export const PACKAGE = join(WEB, 'package');
export const SITE = join(WEB, 'site');
export const CLI = join(BUILD, 'native', 'cli', 'numvox-words');

// The refusals' messages as the core words them (kRefusalMessages in
// verbalise/conversion.h); the range is given in the amount's separator.
export const INVALID_MESSAGE = 'Nieprawidlowa liczba';
export const outOfRangeMessage = (separator = ',') =>
  `Kwota spoza zakresu 0${separator}00 - 999999999999${separator}99`;
// With the sign "minus" the range goes as far below zero.
export const signedOutOfRangeMessage = (separator = ',') =>
  `Kwota spoza zakresu -999999999999${separator}99 - 999999999999${separator}99`;

export function tarball() {
  const { version } = JSON.parse(readFileSync(join(PACKAGE, 'package.json'), 'utf8'));
  return join(WEB, `numvox-${version}.tgz`);
}

// The staged package, the files the tarball holds, by its Node entry, loaded
// and initialised.
export async function loadPackage() {
  const numvox = await import(pathToFileURL(join(PACKAGE, 'numvox-node.js')));
  await numvox.init();
  return numvox;
}

// A scratch project with the tarball installed: offline, no scripts, and a
// registry that cannot answer, so that nothing comes from the network.
export async function installTarball() {
  const folder = await mkdtemp(join(tmpdir(), 'numvox-user-'));
  await writeFile(join(folder, 'package.json'), JSON.stringify({ name: 'scratch', private: true, type: 'module' }));
  execFileSync('npm', ['install', '--offline', '--ignore-scripts', '--no-audit', '--no-fund', '--loglevel=error', tarball()], {
    cwd: folder,
    env: { ...process.env, npm_config_registry: 'http://127.0.0.1:9/' },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  return folder;
}
