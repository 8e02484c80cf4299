// The tarball as a user gets it: what it holds, an offline install with no
// scripts, an import by the package's name from Node, and its TypeScript
// declarations compiled against a user's code.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { readFile, rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, it, before, after } from 'node:test';
import { fileURLToPath } from 'node:url';

import { installTarball, tarball } from './support.js';

const TSC = fileURLToPath(new URL('../node_modules/typescript/bin/tsc', import.meta.url));

let user;
before(async () => {
  user = await installTarball();
});
after(async () => {
  await rm(user, { recursive: true, force: true });
});

describe('the npm package', () => {
  it('holds the module, its loader, declarations and readme, and no scripts', async () => {
    const files = execFileSync('tar', ['tzf', tarball()], { encoding: 'utf8' }).trim().split('\n').sort();
    assert.deepEqual(files, ['package/README.md', 'package/numvox.d.ts', 'package/numvox.js', 'package/numvox.wasm', 'package/package.json']);
    const manifest = JSON.parse(await readFile(join(user, 'node_modules', 'numvox', 'package.json'), 'utf8'));
    assert.equal(manifest.name, 'numvox');
    assert.equal(manifest.scripts, undefined);
    assert.equal(manifest.dependencies, undefined);
  });

  it('is imported by its name from Node', async () => {
    await writeFile(
      join(user, 'use.mjs'),
      `import { init, words, normalise, InvalidAmount, AmountOutOfRange } from 'numvox';
await init();
const refusal = (amount) => { try { words(amount, { separator: ',' }); } catch (e) { return [e.constructor === InvalidAmount, e.constructor === AmountOutOfRange, e.message]; } };
console.log(JSON.stringify([words('123,45', { separator: ',' }), normalise(2.675), words(1n, { style: 'standard' }), refusal('abc'), refusal('-5')]));
`,
    );
    const run = spawnSync(process.execPath, ['use.mjs'], { cwd: user, encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    assert.deepEqual(JSON.parse(run.stdout), [
      'sto dwadzieścia trzy złote 45/100',
      '2.67',
      'jeden złoty 00/100',
      [true, false, 'Nieprawidlowa liczba'],
      [false, true, 'Kwota spoza zakresu 0,00 - 999999999999,99'],
    ]);
  });

  it("has declarations that take a user's right calls and refuse the wrong ones", async () => {
    const compile = async (code) => {
      await writeFile(join(user, 'use.ts'), code);
      return spawnSync(process.execPath, [TSC, '--noEmit', '--strict', '--module', 'nodenext', '--moduleResolution', 'nodenext', '--target', 'es2022', 'use.ts'], {
        cwd: user,
        encoding: 'utf8',
      });
    };
    const right = await compile(`import { init, words, normalise, choices, InvalidAmount, AmountOutOfRange, type Style } from 'numvox';
await init();
const style: Style = choices().style[0].name;
const text: string = words('1,01', { separator: ',', style, grosze: 'words', currency: 'PLN' }) + normalise(5n) + words(2.5);
try { words('x'); } catch (e) { if (e instanceof InvalidAmount || e instanceof AmountOutOfRange) console.log(e.amount, text); }
`);
    assert.equal(right.status, 0, right.stdout);
    const wrong = await compile(`import { words } from 'numvox';
words('1', { style: 'fancy' });
words(true);
`);
    assert.notEqual(wrong.status, 0);
    assert.match(wrong.stdout, /use\.ts\(2,.*'"fancy"' is not assignable/);
    assert.match(wrong.stdout, /use\.ts\(3,.*'boolean' is not assignable/);
  });
});
