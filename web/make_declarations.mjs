// Writes numvox.d.ts from its template with the names of the built module's
// tables as string types: those the template documents itself (@STYLE@,
// @GROSZE@, @CURRENCY@), and for every other kind the module lists a type of
// its own with its option and its place in choices(), so that a new row or a
// new kind needs no edit here.
//   node make_declarations.mjs LOADER WASM TEMPLATE OUTPUT
import { readFile, writeFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [loader, wasm, template, output] = process.argv.slice(2).map((path) => resolve(path));
const numvox = await import(pathToFileURL(loader));
await numvox.init(await readFile(wasm));
const choices = numvox.choices();
const union = (kind) => choices[kind].map(({ name }) => `'${name}'`).join(' | ');
const typeName = (kind) => kind[0].toUpperCase() + kind.slice(1);
const comment = (text) => `/** ${text.replaceAll('*/', '* /')} */`;

let text = await readFile(template, 'utf8');
const types = [];
const options = [];
for (const kind of Object.keys(choices)) {
  const placeholder = `@${kind.toUpperCase()}@`;
  if (text.includes(placeholder)) {
    text = text.replace(placeholder, union(kind));
    continue;
  }
  const [first, ...rest] = choices[kind];
  const rows = [`"${first.name}" (the default): ${first.summary}`, ...rest.map((c) => `"${c.name}": ${c.summary}`)];
  types.push(`${comment(`${rows.join('; ')}.`)}\nexport type ${typeName(kind)} = ${union(kind)};`);
  options.push(`  ${comment(`Default "${first.name}".`)}\n  ${kind}?: ${typeName(kind)};`);
}
text = text
  .replace('@FORM_TYPES@', types.join('\n'))
  .replace('@FORM_OPTIONS@', options.join('\n'))
  .replace('@CHOICES@', Object.keys(choices).map((kind) => `  readonly ${kind}: readonly Choice<${typeName(kind)}>[];`).join('\n'));
if (/@[A-Z_]+@/.test(text)) throw new Error(`${template}: a placeholder is left`);
await writeFile(output, text);
