// The tarball as a user gets it: what it holds, an offline install with no
// scripts, an import by the package's name from Node, and its TypeScript
// declarations compiled against a user's code.
import assert from 'node:assert/strict';
import { execFile as execFileCallback, execFileSync, spawnSync } from 'node:child_process';
import { mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, it, before, after } from 'node:test';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { INVALID_MESSAGE, installTarball, outOfRangeMessage, tarball } from './support.js';

const execFile = promisify(execFileCallback);
const TSC = fileURLToPath(new URL('../node_modules/typescript/bin/tsc', import.meta.url));

let user;
before(async () => {
  user = await installTarball();
});
after(async () => {
  await rm(user, { recursive: true, force: true });
});

describe('the npm package', () => {
  it('holds the module, its two entries, declarations and readme, and no scripts', async () => {
    const files = execFileSync('tar', ['tzf', tarball()], { encoding: 'utf8' }).trim().split('\n').sort();
    assert.deepEqual(files, ['package/README.md', 'package/numvox-node.js', 'package/numvox.d.ts', 'package/numvox.js', 'package/numvox.wasm', 'package/package.json']);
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
      [true, false, INVALID_MESSAGE],
      [false, true, outOfRangeMessage(',')],
    ]);
  });

  // [project, tsc's options, a right call of its own]
  const TYPES = fileURLToPath(new URL('../node_modules/@types', import.meta.url));
  const projects = [
    ['for Node alone', ['--lib', 'es2022', '--types', 'node', '--typeRoots', TYPES],
      `import { readFileSync } from 'node:fs';
await init(readFileSync(new URL('./node_modules/numvox/numvox.wasm', import.meta.url)));
await init(new URL('file:///numvox.wasm'));`],
    ['for browsers', ['--lib', 'es2022,dom'],
      `await init(await fetch('/numvox.wasm'));
await init(new WebAssembly.Module(new Uint8Array(8)));
await init(new DataView(new ArrayBuffer(8)));`],
  ];
  describe("has declarations that take a user's right calls and refuse the wrong ones", { concurrency: true }, () => {
    for (const [project, options, call] of projects) {
      it(project, async () => {
        const folder = join(user, project.replaceAll(' ', '-'));
        await mkdir(folder);
        await writeFile(join(folder, 'right.ts'), `import { init, words, normalise, choices, InvalidAmount, AmountOutOfRange, type Style } from 'numvox';
await init();
${call}
const style: Style = choices().style[0].name;
const text: string = words('1,01', { separator: ',', style, grosze: 'words', currency: 'PLN' }) + normalise(5n) + words(2.5)
  + words('-1', { join: 'i', zero: 'omit', case: choices().case[1].name, sign: 'minus', letters: 'ascii' });
try { words('x'); } catch (e) { if (e instanceof InvalidAmount || e instanceof AmountOutOfRange) console.log(e.amount, text); }
`);
        await writeFile(join(folder, 'wrong.ts'), `import { init, words } from 'numvox';
words('1', { style: 'fancy' });
words(true);
await init(5);
words('1', { case: 'Capital' });
`);
        const flags = ['--noEmit', '--skipDefaultLibCheck', '--strict', '--module', 'nodenext', '--moduleResolution', 'nodenext', '--target', 'es2022', ...options];
        const { stdout } = await execFile(process.execPath, [TSC, ...flags, 'right.ts', 'wrong.ts'], { cwd: folder }).catch((error) => error);
        const errors = stdout.trim().split('\n');
        assert.equal(errors.length, 4, stdout);
        assert.match(errors[0], /^wrong\.ts\(2,.*'"fancy"' is not assignable/);
        assert.match(errors[1], /^wrong\.ts\(3,.*'boolean' is not assignable/);
        assert.match(errors[2], /^wrong\.ts\(4,.*'5' is not assignable/);
        assert.match(errors[3], /^wrong\.ts\(5,.*'"Capital"' is not assignable/);
      });
    }
  });

  it('is required by its name from CommonJS on this Node', async () => {
    await writeFile(
      join(user, 'use.cjs'),
      `const numvox = require('numvox');
numvox.init().then(() => console.log(numvox.words('7,5', { separator: ',' })));
`,
    );
    const run = spawnSync(process.execPath, ['use.cjs'], { cwd: user, encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    assert.equal(run.stdout, 'siedem złotych 50/100\n');
  });
});
