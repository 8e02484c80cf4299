// numvox for Node ("node" in package.json's exports): numvox.js, with an
// init() that reads numvox.wasm, or any file: URL given, from the disk, since
// Node's fetch reads no file. It stays clear of fetch and Response altogether:
// loading them would take Node longer than all of init.
import { readFileSync } from 'node:fs';

import { init as initFrom } from './numvox.js';

export * from './numvox.js';

let loaded = false;

/** As numvox.js's init(); a file: URL or its text is read from the disk. */
export async function init(source) {
  if (loaded) return;
  // esbuild --platform=node leaves this as it is: numvox.wasm goes beside
  // the bundle, as webpack's node targets put it themselves.
  const file = fileUrl(source ?? new URL('./numvox.wasm', import.meta.url));
  // Read at once: for one file of 150 KB the thread pool's round trips of an
  // asynchronous read cost more than the read.
  await initFrom(file ? readFileSync(file) : source);
  loaded = true;
}

function fileUrl(source) {
  if (typeof source !== 'string' && !(source instanceof URL)) return null;
  const url = new URL(source);
  return url.protocol === 'file:' ? url : null;
}
