// numvox: money amounts in Polish words, as on invoices and transfer forms,
// from the Numvox core compiled to WebAssembly (numvox.wasm beside this file).
// One `await init()`, then every call is synchronous. This is the entry for
// browsers and bundlers; Node takes numvox-node.js, the same module with an
// init() that reads the file from the disk, so that no browser build sees a
// node: import.

// numvox.h: the statuses. The kinds of choice are the module's
// (numvox_choice_kind), in the order of their numbers.
const CONVERTED = 0;
const INVALID_AMOUNT = 1;
const OUT_OF_RANGE = 2;
const BAD_ARGUMENT = 4;

// A typed amount up to this many characters goes through a buffer kept from
// init on; a longer one gets a buffer of its own for the call.
const AMOUNT_SIZE = 256;

/** The amount is no number: "Nieprawidlowa liczba". */
export class InvalidAmount extends Error {
  constructor(message, amount) {
    super(message);
    this.name = 'InvalidAmount';
    this.amount = amount;
  }
}

/**
 * The amount is negative, or 10^12 or more: "Kwota spoza zakresu 0,00 - 999999999999,99";
 * with the sign "minus", beyond 10^12 either way: "Kwota spoza zakresu -999999999999,99 - 999999999999,99".
 */
export class AmountOutOfRange extends Error {
  constructor(message, amount, normalised) {
    super(message);
    this.name = 'AmountOutOfRange';
    this.amount = amount;
    this.normalised = normalised;
  }
}

let core = null;

/**
 * Loads numvox.wasm once; later calls return at once. `source` replaces the
 * file beside this module: a URL or its text, a Response, the module's bytes
 * or a compiled WebAssembly.Module (for bundlers and pages that keep it
 * elsewhere).
 */
export async function init(source) {
  if (core) return;
  // Vite and webpack 5 find this very expression, emit numvox.wasm with the
  // app and put its address here; esbuild leaves it, and the file goes beside
  // the bundle.
  const module = await compile(source ?? new URL('./numvox.wasm', import.meta.url));
  const instance = await WebAssembly.instantiate(module, imports(module));
  core ??= bind(instance.exports);
}

// Response is tested last: in Node, its first mention loads all of fetch,
// which would take longer than the rest of init.
async function compile(source) {
  if (source instanceof WebAssembly.Module) return source;
  if (source instanceof ArrayBuffer) return WebAssembly.compile(source);
  // V8 compiles typed arrays but refuses a DataView.
  if (ArrayBuffer.isView(source)) return WebAssembly.compile(new Uint8Array(source.buffer, source.byteOffset, source.byteLength));
  if (typeof source === 'string' || source instanceof URL) {
    const url = new URL(source, typeof location === 'undefined' ? undefined : location.href);
    if (url.protocol === 'file:' && typeof process !== 'undefined' && process.versions?.node) {
      throw new Error(
        "numvox: Node's fetch reads no file: URL; import 'numvox' by its name (its Node entry reads the file), or give init() the module's bytes",
      );
    }
    return compileResponse(await fetch(url));
  }
  if (typeof Response !== 'undefined' && source instanceof Response) return compileResponse(source);
  throw new TypeError("numvox: init() takes a URL, a Response, the module's bytes or a compiled WebAssembly.Module");
}

async function compileResponse(response) {
  if (!response.ok) throw new Error(`numvox: cannot load ${response.url}: HTTP ${response.status}`);
  // Streaming compilation needs the server's application/wasm.
  if (WebAssembly.compileStreaming && response.headers.get('Content-Type') === 'application/wasm') {
    return WebAssembly.compileStreaming(response);
  }
  return WebAssembly.compile(await response.arrayBuffer());
}

// The C library's error path, which the core never takes, references three
// WASI calls; the module needs nothing else from its host. Each answers
// ENOSYS, after which that path traps.
function imports(module) {
  const wasi = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    if (from !== 'wasi_snapshot_preview1' || kind !== 'function') {
      throw new Error(`numvox: numvox.wasm imports ${from}.${name}, which this loader does not give`);
    }
    wasi[name] = () => 52;
  }
  return { wasi_snapshot_preview1: wasi };
}

function bind(exports) {
  const bound = { exports, memory: exports.memory, bytes: null, words32: null };
  bytes(bound);
  // Where numvox_web_convert leaves its result (word_pieces.cpp).
  const layout = bound.words32.subarray(exports.numvox_web_layout() >> 2);
  const [starts, lengths, count, normalised, pieceText, message, capital, rows, defaultRows] = layout;
  Object.assign(bound, { starts, lengths, count, normalised, pieceText, message, capital, rows, defaultRows });
  // The slots' texts, and apart from them a first piece's with its capital.
  bound.pieces = pieceCache();
  bound.capitalPieces = pieceCache();
  bound.amount = exports.malloc(AMOUNT_SIZE);
  // The kinds and the names of their choices, each with its row, from the
  // core's own tables: a kind's first row is its default.
  bound.kinds = [];
  bound.choices = {};
  bound.names = {};
  for (let k = 0; exports.numvox_choice_kind(k) !== 0; k++) {
    const kind = readText(bound, exports.numvox_choice_kind(k));
    const list = [];
    bound.names[kind] = new Map();
    for (let i = 0; ; i++) {
      const name = exports.numvox_choice_name(k, i);
      if (name === 0) break;
      list.push(Object.freeze({ name: readText(bound, name), summary: readText(bound, exports.numvox_choice_summary(k, i)) }));
      bound.names[kind].set(list[i].name, i);
    }
    bound.kinds.push(kind);
    bound.choices[kind] = Object.freeze(list);
  }
  Object.freeze(bound.choices);
  bound.version = readText(bound, exports.numvox_version());
  // The last name asked of each kind, and its row.
  bound.lastChoice = bound.kinds.map(() => ({ name: undefined, row: 0 }));
  // The kinds whose rows the module holds are not the default's, a bit each.
  bound.chosen = 0;
  bound.separators = new Uint8Array(128); // 1 taken, 2 refused, 0 not asked yet
  return bound;
}

function loaded() {
  if (!core) throw new Error('numvox: call `await init()` before the first conversion');
  return core;
}

// The memory's bytes. Growing the memory detaches the views, which then have
// no length: cheaper to ask than the memory's buffer.
function bytes(bound) {
  if (bound.bytes === null || bound.bytes.length === 0) {
    bound.bytes = new Uint8Array(bound.memory.buffer);
    bound.words32 = new Uint32Array(bound.memory.buffer);
  }
  return bound.bytes;
}

const decoder = new TextDecoder();
const encoder = new TextEncoder();

function readText(bound, address) {
  const memory = bytes(bound);
  let end = address;
  while (memory[end] !== 0) end++;
  return decoder.decode(memory.subarray(address, end));
}

// Writes the amount's text in UTF-8 at `address` and returns its length, or
// -1 when it needs more than `capacity` bytes. Any character outside ASCII
// makes the amount no number, as the window finds, but the core is the one to
// say so.
function putAmount(memory, address, capacity, text) {
  const n = text.length;
  if (n > capacity) return -1;
  for (let i = 0; i < n; i++) {
    const c = text.charCodeAt(i);
    if (c >= 0x80) {
      const { read, written } = encoder.encodeInto(text, memory.subarray(address, address + capacity));
      return read === n ? written : -1;
    }
    memory[address + i] = c;
  }
  return n;
}

// The row of the k-th kind's choice; RangeError for a name the core does not
// have. The last name of each kind is kept: a program asks for the same ones
// again, and a function this small is inlined.
function choice(bound, k, value) {
  const last = bound.lastChoice[k];
  return value === last.name ? last.row : newChoice(bound, k, value);
}

function newChoice(bound, k, value) {
  if (value === undefined) return 0;
  const last = bound.lastChoice[k];
  const kind = bound.kinds[k];
  if (typeof value !== 'string') throw new TypeError(`numvox: ${kind} must be a string, not ${typeof value}`);
  const row = bound.names[kind].get(value);
  if (row === undefined) {
    const names = bound.choices[kind].map((c) => `"${c.name}"`).join(', ');
    throw new RangeError(`numvox: unknown ${kind} "${value}"; the ${kind} is one of ${names}`);
  }
  last.name = value;
  last.row = row;
  return row;
}

// The separator's character code; RangeError for one the core refuses (it
// has a message for every separator it takes).
function separatorCode(bound, separator) {
  if (separator === undefined) return 0x2e;
  if (typeof separator !== 'string') throw new TypeError(`numvox: separator must be a string, not ${typeof separator}`);
  const code = separator.length === 1 ? separator.charCodeAt(0) : 0;
  if (code > 0 && code < 0x80 && bound.separators[code] === 0) {
    bound.separators[code] = bound.exports.numvox_message(INVALID_AMOUNT, code) === 0 ? 2 : 1;
  }
  if (code === 0 || code >= 0x80 || bound.separators[code] !== 1) {
    throw new RangeError(
      `numvox: the separator must be one printable ASCII character other than a digit, a sign, E, e or the space, not ${JSON.stringify(separator)}`,
    );
  }
  return code;
}

// A refusal's message for the choices of the conversion refused: the range
// depends on them.
function message(bound, status, separator, rows) {
  return readText(bound, bound.exports.numvox_web_message(status, separator, rows));
}

// A bigint with more bits than this is beyond a double, as its text would be;
// its text is never written.
const BEYOND_DOUBLE = 1n << 1025n;

// One conversion: the status, with the words and the normalised text where
// wordsOf and readText find them.
// rows is the address of a row of each kind: the result's, or the defaults'.
function convert(bound, amount, separator, rows) {
  const exports = bound.exports;
  if (typeof amount === 'number') return exports.numvox_web_convert_double(amount, separator, rows);
  let text;
  if (typeof amount === 'string') {
    text = amount;
  } else if (typeof amount === 'bigint') {
    if (amount >= BEYOND_DOUBLE || -amount >= BEYOND_DOUBLE) return INVALID_AMOUNT;
    text = amount.toString();
  } else {
    const type = amount === null ? 'null' : typeof amount;
    throw new TypeError(`numvox: the amount must be a string, a number or a bigint, not ${type}`);
  }
  const written = putAmount(bytes(bound), bound.amount, AMOUNT_SIZE, text);
  if (written >= 0) return exports.numvox_web_convert(bound.amount, written, separator, rows);
  // A long text: as many bytes as its UTF-8 can take, and not a copy more.
  const capacity = /[^\0-\x7f]/.test(text) ? text.length * 3 : text.length;
  const address = exports.malloc(capacity);
  if (address === 0) throw new RangeError('numvox: the amount is too long for the memory');
  try {
    const { written: size } = encoder.encodeInto(text, bytes(bound).subarray(address, address + capacity));
    return exports.numvox_web_convert(address, size, separator, rows);
  } finally {
    exports.free(address);
  }
}

// The words of the last conversion, joined from the strings of the table
// slots they are made of (word_pieces.cpp), each decoded the first time the
// module names it; the first with the core's capital when the choices ask for
// one. Slots are eight bytes or more and never overlap, so a slot's address
// over eight tells it from every other: a cache's entries hold, for each, its
// number in the texts times 256 plus the length of the piece decoded.
function wordsOf(bound) {
  const memory = bytes(bound);
  const words32 = bound.words32;
  const count = words32[bound.count >> 2];
  const starts = bound.starts >> 2;
  let text = '';
  let i = 0;
  if (memory[bound.capital] !== 0 && count > 0) {
    text = piece(bound, bound.capitalPieces, words32[starts], memory[bound.lengths], 1);
    i = 1;
  }
  const cache = bound.pieces;
  for (; i < count; i++) {
    const start = words32[starts + i];
    const length = memory[bound.lengths + i];
    const slot = start >>> 3;
    const entry = slot < cache.entries.length ? cache.entries[slot] : 0;
    text += entry > 255 && (entry & 255) === length ? cache.texts[entry >> 8] : piece(bound, cache, start, length, 0);
  }
  return text;
}

// Texts from the first, so that an entry of 0 is a slot not yet seen.
function pieceCache() {
  return { entries: new Int32Array(1024), texts: [''] };
}

// A piece's text, decoded once a slot. A piece may be shorter than its slot's
// words by their closing space (the grosze left out): that is cut from the
// slot's text, and a slot first met so shortened is decoded anew when whole.
function piece(bound, cache, start, length, capital) {
  const slot = start >>> 3;
  if (slot >= cache.entries.length) growEntries(cache, slot);
  const entry = cache.entries[slot];
  if (entry > 255 && length < (entry & 255)) return cache.texts[entry >> 8].slice(0, length - (entry & 255));
  const utf8 = bound.exports.numvox_web_piece_text(start, length, capital);
  const text = decoder.decode(bytes(bound).subarray(bound.pieceText, bound.pieceText + utf8));
  const number = entry > 255 ? entry >> 8 : cache.texts.length;
  cache.texts[number] = text;
  cache.entries[slot] = number * 256 + length;
  return text;
}

function growEntries(cache, slot) {
  const entries = new Int32Array(Math.max(slot + 1, 2 * cache.entries.length));
  entries.set(cache.entries);
  cache.entries = entries;
}

function options(value) {
  if (value === undefined) return {};
  if (value === null || typeof value !== 'object') throw new TypeError('numvox: the options must be an object');
  return value;
}

function refuse(bound, status, amount, separator, rows) {
  if (status === INVALID_AMOUNT) throw new InvalidAmount(message(bound, status, separator, rows), amount);
  if (status === OUT_OF_RANGE) {
    const normalised = readText(bound, bound.normalised);
    throw new AmountOutOfRange(message(bound, status, separator, rows), amount, normalised);
  }
  throw new Error(`numvox: the core answered ${status}`);
}

/**
 * The amount in Polish words, rounded to whole grosze (see numvox.d.ts).
 *   words('123,45', { separator: ',' }) === 'sto dwadzieścia trzy złote 45/100'
 */
export function words(amount, wordsOptions) {
  const bound = loaded();
  const given = options(wordsOptions);
  const code = separatorCode(bound, given.separator);
  // A row of each kind where the module reads them: the default unless the
  // options name another. Only the options given are read and only the rows
  // that change written, since asking an object for every kind it lacks, or
  // writing every row, would cost a sixth of a conversion.
  const kinds = bound.kinds;
  bytes(bound);
  const rows = bound.words32;
  const first = bound.rows >> 2;
  let chosen = 0;
  for (const key in given) {
    let k = 0;
    while (k < kinds.length && kinds[k] !== key) k++;
    if (k === kinds.length) continue;
    const row = choice(bound, k, given[key]);
    if (row !== 0) {
      rows[first + k] = row;
      chosen |= 1 << k;
      bound.chosen |= 1 << k; // before the next name is refused, if it is
    }
  }
  for (let left = bound.chosen & ~chosen; left !== 0; left &= left - 1) rows[first + 31 - Math.clz32(left & -left)] = 0;
  bound.chosen = chosen;
  const status = convert(bound, amount, code, bound.rows);
  if (status === CONVERTED) return wordsOf(bound);
  if (status === BAD_ARGUMENT) {
    // The choices that do not go together, in the core's words.
    throw new RangeError(`numvox: ${readText(bound, bound.exports.numvox_web_problem(code, bound.rows))}`);
  }
  return refuse(bound, status, amount, code, bound.rows);
}

/**
 * The amount as words() rounds it, an amount out of range too ("-5,00"):
 * two decimals below 10^18, the core's exponent form from there on ("1E18").
 *   normalise('12,345', { separator: ',' }) === '12,35'
 */
export function normalise(amount, normaliseOptions) {
  const bound = loaded();
  const code = separatorCode(bound, options(normaliseOptions).separator);
  const status = convert(bound, amount, code, bound.defaultRows);
  if (status === CONVERTED || status === OUT_OF_RANGE) return readText(bound, bound.normalised);
  return refuse(bound, status, amount, code, bound.defaultRows);
}

/** Every kind's choices (styles, grosze forms, currencies, forms), from the core's tables; the first of each is the default. */
export function choices() {
  return loaded().choices;
}

/** The core's version, "major.minor.patch". */
export function version() {
  return loaded().version;
}
