// The package in an app built by each common bundler, by the recipes of its
// README and from the tarball installed offline into a scratch project:
// esbuild for browsers and for Node, Vite and webpack for browsers. The
// browser bundles are served and run in Chromium, the Node bundle by node;
// each must find numvox.wasm and convert.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFile, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, it, before, after } from 'node:test';
import { fileURLToPath } from 'node:url';
import webpack from 'webpack';

import { launch } from './chromium.js';
import { serve } from './static_server.js';
import { installTarball } from './support.js';

const BIN = fileURLToPath(new URL('../node_modules/.bin/', import.meta.url));
const WORDS = 'sto dwadzieścia trzy złote 45/100';

// The app as a user writes it, for a page and for Node alike.
const APP = `import { init, words } from 'numvox';
await init();
const text = words('123,45', { separator: ',' });
if (typeof document === 'undefined') console.log(text);
else document.querySelector('output').textContent = text;
`;
const page = (script) => `<!doctype html><meta charset="utf-8"><title>app</title><link rel="icon" href="data:,">${script}<output></output>`;

let user;
let browser;
before(async () => {
  user = await installTarball();
  await writeFile(join(user, 'app.js'), APP);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  if (user) await rm(user, { recursive: true, force: true });
});

const run = (command, args) => execFileSync(join(BIN, command), args, { cwd: user, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });

// Serves a bundle's folder, opens its page and returns the words it shows;
// fails on any error the page reports.
async function wordsInChromium(folder) {
  const server = await serve(join(user, folder));
  const tab = await browser.context.newPage();
  const problems = [];
  tab.on('pageerror', (error) => problems.push(error.message));
  tab.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
  try {
    await tab.goto(server.url);
    await tab.waitForFunction(() => document.querySelector('output').textContent !== '', null, { timeout: 10000 }).catch(() => {});
    assert.deepEqual(problems, []);
    return await tab.textContent('output');
  } finally {
    await tab.close();
    await server.close();
  }
}

// esbuild leaves `new URL('./numvox.wasm', import.meta.url)` as it is, so the
// file goes beside an ES module bundle.
async function copyWasm(folder) {
  await copyFile(join(user, 'node_modules', 'numvox', 'numvox.wasm'), join(user, folder, 'numvox.wasm'));
}

describe('an app bundled', () => {
  it('by esbuild for browsers', async () => {
    run('esbuild', ['app.js', '--bundle', '--format=esm', '--outdir=esbuild-web', '--log-level=warning']);
    await copyWasm('esbuild-web');
    assert.doesNotMatch(await readFile(join(user, 'esbuild-web', 'app.js'), 'utf8'), /node:/);
    await writeFile(join(user, 'esbuild-web', 'index.html'), page('<script type="module" src="app.js"></script>'));
    assert.equal(await wordsInChromium('esbuild-web'), WORDS);
  });

  it('by esbuild for Node', async () => {
    run('esbuild', ['app.js', '--bundle', '--platform=node', '--format=esm', '--outdir=esbuild-node', '--log-level=warning']);
    await copyWasm('esbuild-node');
    const output = execFileSync(process.execPath, [join(user, 'esbuild-node', 'app.js')], { cwd: '/', encoding: 'utf8' });
    assert.equal(output.trim(), WORDS);
  });

  it('by Vite, which emits numvox.wasm with the app', async () => {
    await writeFile(join(user, 'index.html'), page('<script type="module" src="/app.js"></script>'));
    run('vite', ['build', '--outDir=vite', '--logLevel=warn']);
    assert.ok((await readdir(join(user, 'vite', 'assets'))).some((name) => /^numvox-.*\.wasm$/.test(name)));
    assert.equal(await wordsInChromium('vite'), WORDS);
  });

  it('by webpack 5, which emits numvox.wasm with the app', async () => {
    const stats = await new Promise((resolve, reject) => {
      webpack(
        { mode: 'production', context: user, entry: './app.js', output: { path: join(user, 'webpack') } },
        (error, result) => (error ? reject(error) : resolve(result)),
      );
    });
    assert.ok(!stats.hasErrors(), stats.toString('errors-only'));
    assert.ok((await readdir(join(user, 'webpack'))).some((name) => name.endsWith('.wasm')));
    await writeFile(join(user, 'webpack', 'index.html'), page('<script src="main.js"></script>'));
    assert.equal(await wordsInChromium('webpack'), WORDS);
  });
});
