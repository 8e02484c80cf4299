// The WebAssembly core against the native one (numvox-words of the native
// build) on 100 000 random amounts of every shape, both separators and every
// style, grosze form and currency: no difference in words, normalised text
// or refusal. Then a number against the text that reads as the same double.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { describe, it, before } from 'node:test';

import { CLI, loadPackage } from './support.js';

let numvox;
before(async () => {
  numvox = await loadPackage();
});

// A small deterministic generator (mulberry32), so that a failure repeats.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  const digits = (n) => {
    let text = '';
    for (let i = 0; i < n; i++) text += below(10);
    return text;
  };
  const pick = (list) => list[below(list.length)];
  return { next, below, digits, pick };
}

// One amount of a random shape, in the separator s.
function amount(random, s) {
  const { below, digits, pick } = random;
  const integer = () => (below(8) === 0 ? '0'.repeat(below(4)) : '') + digits(1 + below(12));
  switch (below(10)) {
    case 0: // plain, with 0 to 2 decimals
      return integer() + pick(['', s + digits(1), s + digits(2)]);
    case 1: // a long fraction
      return integer() + s + digits(3 + below(40));
    case 2: // near a half: x,xx5 with a tail of nines, zeros or anything
      return integer() + s + digits(2) + '5' + pick(['', '0'.repeat(1 + below(20)) + pick(['', '1']), '9'.repeat(1 + below(20)), digits(below(25))]);
    case 3: // an exponent
      return digits(1 + below(6)) + pick(['', s + digits(below(8))]) + pick(['e', 'E']) + pick(['', '+', '-']) + (below(20) === 0 ? digits(3 + below(3)) : String(below(20)));
    case 4: // blanks, signs, a lone separator, missing parts
      return ' '.repeat(below(3)) + pick(['', '+', '-']) + pick([integer(), '', s + digits(below(3)), integer() + s]) + ' '.repeat(below(3));
    case 5: // thirteen digits and more: out of range
      return digits(13 + below(10)) + pick(['', s + digits(2)]);
    case 6: // the edges of the range
      return pick(['999999999999', '1000000000000', '0', '-0']) + s + pick(['99', '995', '994999999', '00', '005', '']);
    case 7: // tiny and huge exponents
      return digits(1 + below(3)) + 'e' + pick(['-', '']) + (300 + below(200));
    case 8: // no number: a wrong character somewhere
      return (integer() + s + digits(2)).replace(/./g, (c) => (below(8) === 0 ? pick(['x', ' ', s === ',' ? '.' : ',', '--', 'e', '\u00a0']) : c));
    default: // an integer of a few digits, as most invoices have
      return String(below(100000)) + pick(['', s + digits(2)]);
  }
}

// numvox-words --tsv on the amounts, one line each: [status, normalised or
// kind, words or message].
function native(amounts, separator, { style, grosze, currency }) {
  const args = ['--tsv', '--separator', separator, '--style', style, '--grosze', grosze];
  if (currency !== undefined) args.push('--currency', currency);
  const run = spawnSync(CLI, args, { input: amounts.join('\n') + '\n', encoding: 'utf8', maxBuffer: 1 << 28 });
  assert.ok(run.status === 0 || run.status === 1, run.stderr);
  return run.stdout.split('\n').slice(0, -1).map((line) => line.split('\t'));
}

// The same as the package gives it.
function web(amount, options) {
  try {
    return ['OK', numvox.normalise(amount, options), numvox.words(amount, options)];
  } catch (error) {
    if (error instanceof numvox.InvalidAmount) return ['ERR', 'invalid', error.message];
    if (error instanceof numvox.AmountOutOfRange) return ['ERR', 'range', error.message];
    throw error;
  }
}

// The choices the tool and the package both take: every pair of style and
// grosze form for the złoty, the standard style for other currencies.
function combinations() {
  const { style, grosze, currency } = numvox.choices();
  const list = [];
  for (const c of currency) {
    for (const s of style) {
      for (const g of grosze) {
        const options = { style: s.name, grosze: g.name, currency: c.name };
        try {
          numvox.words('0', options);
          list.push(options);
        } catch (error) {
          if (!(error instanceof RangeError)) throw error;
        }
      }
    }
  }
  return list;
}

describe('the WebAssembly core and the native core', () => {
  it('agree on 100 000 random amounts', () => {
    const random = generator(20241216);
    const choices = combinations();
    const runs = [];
    for (const separator of [',', '.']) for (const options of choices) runs.push({ separator, options });
    const total = 100000;
    let compared = 0;
    runs.forEach(({ separator, options }, i) => {
      const count = Math.floor(total / runs.length) + (i < total % runs.length ? 1 : 0);
      const amounts = Array.from({ length: count }, () => amount(random, separator));
      // The tool's option spellings of this build: the currency only when
      // there is more than the złoty.
      const toolOptions = numvox.choices().currency.length > 1 ? options : { ...options, currency: undefined };
      const expected = native(amounts, separator, toolOptions);
      assert.equal(expected.length, amounts.length);
      amounts.forEach((text, n) => {
        assert.deepEqual(web(text, { separator, ...options }), expected[n], `${JSON.stringify(text)} ${separator} ${JSON.stringify(options)}`);
      });
      compared += amounts.length;
    });
    assert.equal(compared, total);
  });

  it('read a number as the text of the same double', () => {
    const random = generator(7);
    const view = new DataView(new ArrayBuffer(8));
    const neighbours = (x) => {
      view.setFloat64(0, x);
      const bits = view.getBigUint64(0);
      return [-1n, 1n].map((step) => {
        view.setBigUint64(0, bits + step);
        return view.getFloat64(0);
      });
    };
    for (let i = 0; i < 20000; i++) {
      const half = (random.below(10 ** (1 + random.below(12))) * 100 + random.below(100) + 0.5) / 100;
      const x = random.pick([half, ...neighbours(half), random.next() * 10 ** random.below(13), -random.next()]);
      for (const options of [{}, { style: 'standard', grosze: 'words' }]) {
        // String(x) is the shortest text that reads back as x.
        assert.deepEqual(web(x, options), web(String(x), options), String(x));
      }
    }
  });
});
