// Writes numvox.d.ts from its template with the names of the built module's
// tables as the string types Style, Grosze and Currency, so that a new row
// of a table needs no edit here.
//   node make_declarations.mjs LOADER WASM TEMPLATE OUTPUT
import { readFile, writeFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [loader, wasm, template, output] = process.argv.slice(2).map((path) => resolve(path));
const numvox = await import(pathToFileURL(loader));
await numvox.init(await readFile(wasm));
const union = (kind) => numvox.choices()[kind].map(({ name }) => `'${name}'`).join(' | ');
let text = await readFile(template, 'utf8');
for (const kind of ['style', 'grosze', 'currency']) text = text.replace(`@${kind.toUpperCase()}@`, union(kind));
if (/@[A-Z]+@/.test(text)) throw new Error(`${template}: a placeholder is left`);
await writeFile(output, text);
