// A cold init() of the numvox npm package in Node, against compiling
// numvox.wasm alone. Each sample is a fresh node process, as a program or a
// serverless function starts: one imports the package by its Node entry and
// times `await init()` (the file read, compiled, instantiated and its tables
// read); one reads the same bytes and times `WebAssembly.compile` of them
// alone, the floor under any loader; one times the first mention of
// `Response`, which loads Node's fetch, as init did before it left fetch
// alone. They take turns, so that the machine's load falls on each alike.
//
//   node bench/web_init_cold.mjs [build] [rounds]     (after ./dev build; build/ by default)

import { execFileSync } from 'node:child_process';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const build = resolve(process.argv[2] ?? new URL('../build', import.meta.url).pathname);
const ROUNDS = Number(process.argv[3] ?? 21);
const entry = pathToFileURL(join(build, 'wasm', 'web', 'package', 'numvox-node.js')).href;
const wasm = join(build, 'wasm', 'web', 'package', 'numvox.wasm');

// Each prints the milliseconds of what it times.
const programs = {
  'init()': `const { init, words } = await import(${JSON.stringify(entry)});
const start = performance.now();
await init();
const ms = performance.now() - start;
if (words('1') === '') throw new Error('no words');
console.log(ms);`,
  'WebAssembly.compile alone': `const bytes = (await import('node:fs')).readFileSync(${JSON.stringify(wasm)});
const start = performance.now();
await WebAssembly.compile(bytes);
console.log(performance.now() - start);`,
  'loading fetch (Response)': `const start = performance.now();
if (typeof Response !== 'function') throw new Error('no Response');
console.log(performance.now() - start);`,
};

const times = Object.fromEntries(Object.keys(programs).map((name) => [name, []]));
for (let round = 0; round < ROUNDS; round++) {
  for (const [name, program] of Object.entries(programs)) {
    const output = execFileSync(process.execPath, ['--input-type=module', '-e', program], { encoding: 'utf8' });
    times[name].push(Number(output));
  }
}

const sorted = (list) => [...list].sort((a, b) => a - b);
const median = (list) => sorted(list)[list.length >> 1];
console.log(`Node ${process.versions.node}, ${ROUNDS} fresh processes each, in turns (milliseconds):`);
console.log(`  ${'what is timed'.padEnd(28)} median   fastest  slowest`);
for (const [name, list] of Object.entries(times)) {
  const [fastest, slowest] = [sorted(list)[0], sorted(list).at(-1)];
  console.log(`  ${name.padEnd(28)} ${median(list).toFixed(1).padStart(6)} ${fastest.toFixed(1).padStart(9)} ${slowest.toFixed(1).padStart(8)}`);
}
// The ratio within each round, so that a busy moment weighs on both sides.
const ratios = sorted(times['init()'].map((ms, i) => ms / times['WebAssembly.compile alone'][i]));
console.log(`\ninit() takes ${median(ratios).toFixed(2)}x the time of compiling the module alone`);
console.log(`(median of the rounds' ratios; ${ratios[0].toFixed(2)}x to ${ratios.at(-1).toFixed(2)}x)`);
