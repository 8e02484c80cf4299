// The package's own part: marshalling of strings, numbers and bigints, its
// errors and options, the names from the core's tables, and loading.
import assert from 'node:assert/strict';
import { execFile as execFileCallback } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, it, before, after } from 'node:test';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

import { serve } from './static_server.js';
import { INVALID_MESSAGE, PACKAGE, loadPackage, outOfRangeMessage, signedOutOfRangeMessage } from './support.js';

const execFile = promisify(execFileCallback);

let numvox;
before(async () => {
  numvox = await loadPackage();
});

describe('amounts of each type', () => {
  // [amount, options, words]
  const cases = [
    // A string is read as typed, in the given separator (default ".").
    ['123,45', { separator: ',' }, 'sto dwadzieścia trzy złote 45/100'],
    ['123.45', {}, 'sto dwadzieścia trzy złote 45/100'],
    [' +007,5 ', { separator: ',' }, 'siedem złotych 50/100'],
    [',', { separator: ',' }, 'zero złotych 00/100'],
    ['1e', {}, 'jeden złoty 00/100'],
    ['0,145', { separator: ',' }, 'zero złotych 14/100'], // the double is 0.14499999999999999...
    ['12,345', { separator: ',' }, 'dwanaście złotych 35/100'], // and 12.34500000000000063...
    // A number goes through its exact double.
    [2.675, {}, 'dwa złote 67/100'],
    [0.125, {}, 'zero złotych 13/100'],
    [-0, { style: 'classic' }, 'złotych 00/100'],
    [999999999999.99, {}, 'dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt dziewięć milionów dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć złotych 99/100'],
    // A bigint through its digits.
    [5n, {}, 'pięć złotych 00/100'],
    [101000n, {}, 'sto jeden tysięcy złotych 00/100'],
    [101000n, { style: 'classic' }, 'sto jeden tysiąc złotych 00/100'],
    // The choices by name.
    ['1.01', { style: 'standard', grosze: 'words' }, 'jeden złoty jeden grosz'],
    ['1.01', { style: 'classic', grosze: 'words', currency: 'PLN' }, 'jeden złotych jeden grosz'],
  ];
  for (const [amount, options, expected] of cases) {
    it(`${typeof amount} ${String(amount)} ${JSON.stringify(options)}`, () => {
      assert.equal(numvox.words(amount, options), expected);
    });
  }

  // [amount, separator, normalised]
  const normalised = [
    ['12,345', ',', '12,35'],
    [2.675, '.', '2.67'],
    [-5n, ',', '-5,00'],
    ['1e12', '.', '1000000000000.00'],
    // Two decimals up to 10^18, past any amount in words; then the core's
    // exponent form of 18 significant digits.
    [10n ** 17n, '.', '100000000000000000.00'],
    ['-123456789012345678,9', ',', '-123456789012345680,00'], // 18 digits, the rest zeros
    ['999999999999999999', '.', '1E18'], // rounded to 18 digits it is 10^18
    ['1,5e20', ',', '1,5E20'],
    [-1e21, '.', '-1E21'],
    ['1e300', '.', '1.00000000000000005E300'], // the double nearest to it
  ];
  for (const [amount, separator, expected] of normalised) {
    it(`normalises ${String(amount)} to ${expected}, as the words round`, () => {
      assert.equal(numvox.normalise(amount, { separator }), expected);
    });
  }
});

describe('refusals', () => {
  const invalid = ['abc', '', '   ', '-', '1,5', '1 000', '12.3.4', 'e5', '\t7', '1e4999', '１２', '½', '7\u00a0', '\ud800', NaN, Infinity, -Infinity, 1n << 1100n];
  for (const amount of invalid) {
    it(`${JSON.stringify(String(amount))} is no number`, () => {
      assert.throws(() => numvox.words(amount), (error) => {
        assert.ok(error instanceof numvox.InvalidAmount && error instanceof Error);
        assert.equal(error.name, 'InvalidAmount');
        assert.equal(error.message, INVALID_MESSAGE);
        assert.equal(error.amount, amount);
        return true;
      });
      assert.throws(() => numvox.normalise(amount), numvox.InvalidAmount);
    });
  }

  // [amount, separator, normalised]
  const outOfRange = [['-5', ',', '-5,00'], ['-0,005', ',', '-0,01'], ['1e12', '.', '1000000000000.00'], [-0.01, '.', '-0.01'], [1e12, ',', '1000000000000,00'], [-5n, ',', '-5,00'], [10n ** 300n, '.', null]];
  for (const [amount, separator, normalised] of outOfRange) {
    it(`${String(amount)} is out of range`, () => {
      assert.throws(() => numvox.words(amount, { separator }), (error) => {
        assert.ok(error instanceof numvox.AmountOutOfRange && error instanceof Error);
        assert.equal(error.name, 'AmountOutOfRange');
        assert.equal(error.message, outOfRangeMessage(separator));
        assert.equal(error.amount, amount);
        if (normalised) assert.equal(error.normalised, normalised);
        return true;
      });
    });
  }

  // With the sign "minus" the range, and so its message, reaches below zero;
  // [amount, separator, options, normalised, message]
  const signed = [
    ['-1e12', ',', { sign: 'minus' }, '-1000000000000,00', signedOutOfRangeMessage(',')],
    ['-999999999999.999', '.', { sign: 'minus', join: 'i' }, '-1000000000000.00', signedOutOfRangeMessage('.')],
    [1e12, ';', { sign: 'minus', case: 'capital' }, '1000000000000;00', signedOutOfRangeMessage(';')],
    [-5n, ',', { sign: 'refuse' }, '-5,00', outOfRangeMessage(',')],
    ['-5', ',', { join: 'i', zero: 'omit', case: 'capital', letters: 'ascii' }, '-5,00', outOfRangeMessage(',')],
  ];
  for (const [amount, separator, options, normalised, message] of signed) {
    it(`${String(amount)} with ${JSON.stringify(options)} is out of range: ${message}`, () => {
      assert.throws(() => numvox.words(amount, { separator, ...options }), (error) => {
        assert.ok(error instanceof numvox.AmountOutOfRange);
        assert.equal(error.message, message);
        assert.equal(error.normalised, normalised);
        return true;
      });
    });
  }

  it('says "Nieprawidlowa liczba" whatever the forms', () => {
    assert.throws(() => numvox.words('-abc', { sign: 'minus', letters: 'ascii' }), (error) => error instanceof numvox.InvalidAmount && error.message === INVALID_MESSAGE);
  });

  it('refuses a megabyte of text as it refuses a short one', () => {
    const megabyte = 'x'.repeat(1 << 20);
    for (const text of ['1'.repeat(1 << 20), `1${' '.repeat((1 << 20) - 2)}x`, megabyte, 'ą'.repeat(1 << 19)]) {
      assert.throws(() => numvox.words(text), numvox.InvalidAmount);
    }
    // A long fraction is an amount like any other.
    assert.equal(numvox.words(`0.${'4'.repeat(1 << 20)}`), 'zero złotych 44/100');
    // And a short one after them still fits the buffers.
    assert.equal(numvox.words('2'), 'dwa złote 00/100');
  });
});

describe('options', () => {
  it('are checked for their type', () => {
    for (const options of [null, 5, 'standard']) assert.throws(() => numvox.words('1', options), TypeError);
    for (const key of ['separator', ...Object.keys(numvox.choices())]) {
      assert.throws(() => numvox.words('1', { [key]: 5 }), TypeError, key);
    }
    for (const amount of [true, null, undefined, {}, ['1'], Symbol('1')]) assert.throws(() => numvox.words(amount), TypeError);
  });

  it('take only the names of the core, each listed in the error', () => {
    assert.throws(() => numvox.words('1', { style: 'Standard' }), /unknown style "Standard"; the style is one of "standard", "classic"/);
    assert.throws(() => numvox.words('1', { grosze: 'cents' }), RangeError);
    assert.throws(() => numvox.words('1', { currency: 'pln' }), RangeError);
    assert.throws(() => numvox.words('1', { join: 'and' }), /unknown join "and"; the join is one of "none", "i"$/);
    // Every kind: a name in capitals is none of its names.
    for (const [kind, list] of Object.entries(numvox.choices())) {
      const names = list.map((c) => `"${c.name}"`).join(', ');
      const wrong = list[list.length - 1].name.toUpperCase() + 'X';
      assert.throws(() => numvox.words('1', { [kind]: wrong }), (error) => error instanceof RangeError && error.message.endsWith(`the ${kind} is one of ${names}`), kind);
    }
  });

  it('leave nothing behind for the next call, a refused one neither', () => {
    // [options, words of 100,00], in this order
    const calls = [
      [{ join: 'i', case: 'capital' }, 'Sto złotych i 00/100'],
      [{}, 'sto złotych 00/100'],
      [{ zero: 'omit', letters: 'ascii', grosze: 'words' }, 'sto zlotych'],
      [{ case: 'capital', style: 'classic', grosze: 'cents' }, RangeError],
      [{ sign: 'minus' }, 'sto złotych 00/100'],
      [{ join: 'none', zero: 'write', case: 'lower', sign: 'refuse', letters: 'polish' }, 'sto złotych 00/100'],
      [{ style: undefined, join: undefined, case: 'capital' }, 'Sto złotych 00/100'],
      [undefined, 'sto złotych 00/100'],
    ];
    for (const [options, expected] of calls) {
      if (expected === RangeError) assert.throws(() => numvox.words('100', options), RangeError);
      else assert.equal(numvox.words('100', options), expected, JSON.stringify(options));
    }
  });

  it("take each kind's first choice as the default", () => {
    for (const amount of ['0', '-0,004', '1,01', '100', '-12,5', '1234567,89', '2,00']) {
      for (const [kind, list] of Object.entries(numvox.choices())) {
        const plain = () => numvox.words(amount, { separator: ',' });
        const chosen = () => numvox.words(amount, { separator: ',', [kind]: list[0].name });
        let expected;
        try {
          expected = plain();
        } catch (error) {
          assert.throws(chosen, error.constructor, `${kind} ${amount}`);
          continue;
        }
        assert.equal(chosen(), expected, `${kind} ${amount}`);
      }
    }
  });

  it('refuse the classic style with another currency than the złoty', () => {
    assert.throws(() => numvox.words('1', { style: 'classic', currency: 'EUR' }), /the classic style writes PLN only, not EUR/);
    assert.throws(() => numvox.words('1', { style: 'classic', join: 'i' }), /the classic style writes the window's words alone, without forms/);
    assert.equal(numvox.words('1', { currency: 'EUR' }), 'jedno euro 00/100');
  });

  it('take the separators the core takes', () => {
    for (const separator of [',', '.', ';', '/', '_']) assert.ok(numvox.words(`1${separator}5`, { separator }));
    for (const separator of ['', ',,', '5', '+', '-', 'e', 'E', ' ', '\t', 'ą', '\u0000']) {
      assert.throws(() => numvox.words('1', { separator }), RangeError, JSON.stringify(separator));
    }
  });

  it('choices() gives the core tables, the default first', () => {
    const { style, grosze, currency, ...forms } = numvox.choices();
    assert.deepEqual(Object.entries(forms).map(([kind, list]) => [kind, list.map((c) => c.name)]), [
      ['join', ['none', 'i']],
      ['zero', ['write', 'omit']],
      ['case', ['lower', 'capital']],
      ['sign', ['refuse', 'minus']],
      ['letters', ['polish', 'ascii']],
    ]);
    assert.deepEqual(style.map((c) => c.name).slice(0, 2), ['standard', 'classic']);
    assert.deepEqual(grosze.map((c) => c.name), ['digits', 'words']);
    assert.equal(currency[0].name, 'PLN');
    for (const choice of [...style, ...grosze, ...currency, ...Object.values(forms).flat()]) assert.ok(choice.summary.length > 0);
    assert.ok(Object.isFrozen(style) && Object.isFrozen(style[0]));
  });

  it('the README lists every choice of every kind with its summary', async () => {
    const readme = await readFile(join(PACKAGE, 'README.md'), 'utf8');
    for (const [kind, list] of Object.entries(numvox.choices())) {
      assert.ok(readme.includes(`\n| \`${kind}\` | ${list.map((c) => `\`${c.name}\`: ${c.summary}`).join('; ')} |\n`), kind);
    }
  });

  it("the declarations' names are those of the core", async () => {
    const declarations = await readFile(join(PACKAGE, 'numvox.d.ts'), 'utf8');
    const literals = (type) => [...declarations.match(new RegExp(`export type ${type} = ([^;]+);`))[1].matchAll(/'([^']+)'/g)].map((m) => m[1]);
    // A type of each kind, named as the kind with a capital, and an option of each.
    for (const [kind, list] of Object.entries(numvox.choices())) {
      const type = kind[0].toUpperCase() + kind.slice(1);
      assert.deepEqual(literals(type), list.map((c) => c.name), kind);
      assert.match(declarations, new RegExp(`\\b${kind}\\?: ${type};`), kind);
      assert.match(declarations, new RegExp(`readonly ${kind}: readonly Choice<${type}>\\[\\];`), kind);
    }
  });
});

describe('loading', () => {
  // Each import with its own query is a module of its own, not yet loaded.
  const fresh = (tag) => import(`${pathToFileURL(join(PACKAGE, 'numvox.js'))}?${tag}`);
  const wasm = join(PACKAGE, 'numvox.wasm');

  it('asks for init() before the first call', async () => {
    const module = await fresh('unloaded');
    assert.throws(() => module.words('1'), /await init\(\)/);
  });

  // A piece of the words may end a byte before its slot's words (the grosze
  // left out), and the first piece may take a capital: each is cached by
  // its slot, met in either order by a module that has seen neither.
  it('joins a slot shortened or capitalised as well as met whole first', async () => {
    const bytes = await readFile(wasm);
    // [options, words of 100,00], in order
    const orders = [
      [[{ zero: 'omit' }, 'sto złotych'], [{}, 'sto złotych 00/100'], [{ zero: 'omit' }, 'sto złotych']],
      [[{}, 'sto złotych 00/100'], [{ zero: 'omit' }, 'sto złotych'], [{}, 'sto złotych 00/100']],
      [[{ zero: 'omit', case: 'capital' }, 'Sto złotych'], [{ case: 'capital' }, 'Sto złotych 00/100'], [{ zero: 'omit', case: 'capital' }, 'Sto złotych'], [{ zero: 'omit' }, 'sto złotych']],
      [[{ case: 'capital' }, 'Sto złotych 00/100'], [{ style: 'classic' }, 'sto złotych 00/100'], [{ case: 'capital', letters: 'ascii' }, 'Sto zlotych 00/100']],
    ];
    for (const [n, calls] of orders.entries()) {
      const module = await fresh(`pieces${n}`);
      await module.init(bytes);
      for (const [options, expected] of calls) assert.equal(module.words('100', options), expected, `${n} ${JSON.stringify(options)}`);
    }
  });

  it('takes the module as bytes, a Response or a compiled module', async () => {
    const bytes = await readFile(wasm);
    const sources = { bytes, view: new DataView(bytes.buffer, bytes.byteOffset, bytes.length), response: new Response(bytes), module: new WebAssembly.Module(bytes) };
    for (const [tag, source] of Object.entries(sources)) {
      const module = await fresh(tag);
      await module.init(source);
      await module.init(); // once loaded, it stays
      assert.equal(module.words('2,22', { separator: ',' }), 'dwa złote 22/100', tag);
    }
  });

  it("refuses what is no source, and in Node a file: URL given to the browsers' entry", async () => {
    const module = await fresh('refused');
    for (const source of [5, {}, new Blob([])]) await assert.rejects(module.init(source), TypeError);
    await assert.rejects(module.init(pathToFileURL(wasm)), /import 'numvox' by its name/);
    await module.init(await readFile(wasm));
    assert.equal(module.words('3'), 'trzy złote 00/100');
  });

  // A user's program in a Node of its own, importing 'numvox' by its name
  // (the package refers to itself from its folder). Loading a file must not
  // load Node's fetch: that alone takes longer than the rest of init.
  describe('in a fresh Node', { concurrency: true }, () => {
    let server;
    before(async () => {
      server = await serve(PACKAGE);
    });
    after(() => server.close());

    const program = (source) => `import { init, words } from 'numvox';
await init(${source});
await init();
const fetchLoaded = process.moduleLoadList.some((name) => name.includes('undici'));
console.log(JSON.stringify([words('2,22', { separator: ',' }), fetchLoaded]));`;
    const run = async (source) => {
      const { stdout } = await execFile(process.execPath, ['--input-type=module', '-e', program(source)], { cwd: PACKAGE });
      return JSON.parse(stdout);
    };

    // [what, init's argument given the server's address, whether fetch is loaded]
    const file = JSON.stringify(pathToFileURL(wasm).href);
    const cases = [
      ['the file beside the module', () => '', false],
      ['a file: URL', () => `new URL(${file})`, false],
      ['its text', () => file, false],
      ['an http: URL', (url) => JSON.stringify(`${url}numvox.wasm`), true],
    ];
    for (const [what, source, fetchLoaded] of cases) {
      it(`loads ${what}`, async () => {
        assert.deepEqual(await run(source(server.url)), ['dwa złote 22/100', fetchLoaded]);
      });
    }

    it('says when an http: URL does not answer with the module', async () => {
      await assert.rejects(run(JSON.stringify(`${server.url}missing.wasm`)), /numvox: cannot load http:.*missing\.wasm: HTTP 404/);
    });
  });

  it('needs nothing of its host but three WASI calls of the runtime error path', async () => {
    const compiled = new WebAssembly.Module(await readFile(join(PACKAGE, 'numvox.wasm')));
    for (const { module } of WebAssembly.Module.imports(compiled)) assert.equal(module, 'wasi_snapshot_preview1');
  });

  it('tells the core version', () => {
    assert.match(numvox.version(), /^\d+\.\d+\.\d+$/);
  });
});
