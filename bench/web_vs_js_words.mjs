// The numvox npm package against the JavaScript packages that write Polish
// amounts in words, n2words (pl-PL toCurrency) and polish-number-to-words
// (currencyToWordsPL), like for like: the standard wording with the grosze in
// words, a string in and a string out, on the same 1000 amounts whose integer
// parts have 1 to 12 digits equally often, with random grosze. One Node
// process; the three take turns round by round, so that the machine's load
// falls on all of them alike. Then the time to refuse texts of 1 to 8 MB.
//
//   node bench/web_vs_js_words.mjs [build]     (after ./dev build; build/ by default)

import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const build = resolve(process.argv[2] ?? new URL('../build', import.meta.url).pathname);
const numvox = await import(pathToFileURL(join(build, 'wasm', 'web', 'package', 'numvox-node.js')));
await numvox.init();
// The other two are the web tools' development dependencies (web/package.json).
const web = createRequire(new URL('../web/package.json', import.meta.url));
const n2words = await import(pathToFileURL(web.resolve('n2words/pl-PL')));
// Its ES module build names its files without extensions, which Node's
// loader refuses; its CommonJS build is the same code.
const polish = web('polish-number-to-words');

// A small deterministic generator (mulberry32).
let state = 20241216;
function random() {
  state = (state + 0x6d2b79f5) >>> 0;
  let t = state;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const digit = () => Math.floor(random() * 10);

const amounts = [];
for (let i = 0; i < 1000; i++) {
  let text = String(1 + Math.floor(random() * 9));
  for (let d = 1; d < 1 + (i % 12); d++) text += digit();
  amounts.push(`${text}.${digit()}${digit()}`);
}

const options = { separator: '.', style: 'standard', grosze: 'words' };
const contenders = {
  numvox: (amount) => numvox.words(amount, options),
  n2words: (amount) => n2words.toCurrency(amount),
  'polish-number-to-words': (amount) => polish.currencyToWordsPL(Number(amount)),
};

console.log('The same amount in each:');
for (const [name, convert] of Object.entries(contenders)) console.log(`  ${name.padEnd(24)} ${convert('1234567.25')}`);

const ROUNDS = 30;
const REPEATS = 20;
let sink = 0;
const times = Object.fromEntries(Object.keys(contenders).map((name) => [name, []]));
for (let round = 0; round < ROUNDS; round++) {
  for (const [name, convert] of Object.entries(contenders)) {
    const start = process.hrtime.bigint();
    for (let r = 0; r < REPEATS; r++) for (const amount of amounts) sink += convert(amount).length;
    times[name].push(Number(process.hrtime.bigint() - start) / (REPEATS * amounts.length));
  }
}
// The first rounds warm the compilers up.
const median = (list) => {
  const sorted = list.slice(ROUNDS / 3).sort((a, b) => a - b);
  return sorted[sorted.length >> 1];
};
console.log(`\nPer conversion, the median of rounds ${ROUNDS / 3 + 1}-${ROUNDS} (${REPEATS} x ${amounts.length} amounts each):`);
const medians = Object.fromEntries(Object.entries(times).map(([name, list]) => [name, median(list)]));
for (const [name, ns] of Object.entries(medians)) console.log(`  ${name.padEnd(24)} ${ns.toFixed(0).padStart(6)} ns`);
const others = Object.entries(medians).filter(([name]) => name !== 'numvox');
const [fastest, fastestNs] = others.sort((a, b) => a[1] - b[1])[0];
// The ratio in each round, against the faster of the two in that round.
const ratios = times.numvox.map((ns, i) => Math.min(...others.map(([name]) => times[name][i])) / ns).slice(ROUNDS / 3);
ratios.sort((a, b) => a - b);
console.log(`\nnumvox is ${(fastestNs / medians.numvox).toFixed(2)}x as fast as ${fastest}, the faster of the two`);
console.log(`(per round against the faster: ${ratios[0].toFixed(2)}x to ${ratios[ratios.length - 1].toFixed(2)}x)`);

console.log('\nA long text refused (digits, then a letter), the fastest of five:');
for (const megabytes of [1, 2, 4, 8]) {
  const text = '1'.repeat(megabytes << 20) + 'x';
  let fastestMs = Infinity;
  for (let run = 0; run < 5; run++) {
    const start = process.hrtime.bigint();
    try {
      numvox.words(text);
    } catch (error) {
      sink += error.message.length;
    }
    fastestMs = Math.min(fastestMs, Number(process.hrtime.bigint() - start) / 1e6);
  }
  console.log(`  ${megabytes} MB: ${fastestMs.toFixed(1)} ms, ${((fastestMs * 1e6) / (megabytes << 20)).toFixed(2)} ns a character`);
}
if (sink === 0) console.log('(nothing converted)');
