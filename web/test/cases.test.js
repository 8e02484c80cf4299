// The shared table of conversions that every front end runs
// (tests/cases/conversions.tsv), through the package's strings.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, it, before } from 'node:test';

import { loadPackage } from './support.js';

const TABLE = new URL('../../tests/cases/conversions.tsv', import.meta.url);

const rows = readFileSync(TABLE, 'utf8')
  .split('\n')
  .map((row, index) => ({ row, line: index + 1 }))
  .filter(({ row }) => row !== '' && !row.startsWith('#'))
  .map(({ row, line }) => {
    const fields = row.split('\t');
    assert.equal(fields.length, 9, `conversions.tsv line ${line}`);
    const [amount, separator, style, grosze, currency, forms, outcome, normalised, words] = fields;
    // An empty choice is the default, which the package takes as a missing
    // option; the forms are pairs kind=name, each an option of that name.
    const options = { separator };
    for (const [key, value] of Object.entries({ style, grosze, currency })) if (value !== '') options[key] = value;
    for (const pair of forms.split(/[ ;]+/).filter(Boolean)) {
      const [key, value] = pair.split('=');
      assert.ok(!(key in options) && value !== undefined, `conversions.tsv line ${line}: ${pair}`);
      options[key] = value;
    }
    return { line, amount, options, outcome, normalised, words };
  });

let numvox;
before(async () => {
  numvox = await loadPackage();
});

describe('the shared table of conversions', () => {
  for (const { line, amount, options, outcome, normalised, words } of rows) {
    it(`line ${line}: ${JSON.stringify(amount)} ${JSON.stringify(options)} ${outcome}`, () => {
      switch (outcome) {
        case 'converted':
          assert.equal(numvox.words(amount, options), words);
          assert.equal(numvox.normalise(amount, options), normalised);
          break;
        case 'invalid':
          assert.throws(() => numvox.words(amount, options), numvox.InvalidAmount);
          break;
        case 'range':
          assert.throws(() => numvox.words(amount, options), (error) => error instanceof numvox.AmountOutOfRange && error.normalised === normalised);
          assert.equal(numvox.normalise(amount, options), normalised);
          break;
        case 'options':
          assert.throws(() => numvox.words(amount, options), RangeError);
          break;
        default:
          assert.fail(`conversions.tsv line ${line}: unknown outcome ${outcome}`);
      }
    });
  }
});
