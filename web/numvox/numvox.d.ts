/**
 * numvox: money amounts in Polish words, as on invoices and transfer forms,
 * from the Numvox core compiled to WebAssembly.
 *
 *     import { init, words } from 'numvox';
 *     await init();
 *     words('123,45', { separator: ',' });  // 'sto dwadzieścia trzy złote 45/100'
 */

/** The wording: "classic" as the Numvox window writes ("jeden złotych"), "standard" grammatical ("jeden złoty"). */
export type Style = 'classic' | 'standard';
/** The grosze as "45/100" or in words ("czterdzieści pięć groszy"). */
export type Grosze = 'digits' | 'words';
/** The currency, by its ISO 4217 code. */
export type Currency = 'PLN' | 'EUR' | 'USD' | 'GBP' | 'CHF' | 'CZK';

/**
 * An amount: a string read as the Numvox window reads its amount field
 * ([spaces][+|-]digits[separator digits][(E|e)[+|-]digits][spaces]), a
 * number through its exact double, or a bigint. Each is rounded to whole
 * grosze from the nearest double: to 18 significant digits, then halves away
 * from zero ("2,675" gives 2,67, since that double lies below the half).
 */
export type Amount = string | number | bigint;

export interface NormaliseOptions {
  /** The decimal separator of a string amount and of the normalised text: one printable ASCII character other than a digit, a sign, E, e or the space. Default ".". */
  separator?: string;
}

export interface WordsOptions extends NormaliseOptions {
  /** Default "classic". */
  style?: Style;
  /** Default "digits". */
  grosze?: Grosze;
  /** Default "PLN". The classic style is the złoty's only. */
  currency?: Currency;
}

/** A choice of the core's tables, as choices() lists it. */
export interface Choice<Name extends string> {
  readonly name: Name;
  /** A one-line description for help texts. */
  readonly summary: string;
}

/** The amount is no number: its message is "Nieprawidlowa liczba". */
export class InvalidAmount extends Error {
  readonly name: 'InvalidAmount';
  /** The amount as it was given. */
  readonly amount: unknown;
}

/** The amount is negative, or 10^12 or more: "Kwota spoza zakresu 0,00 - 999999999999,99" (in the separator given). */
export class AmountOutOfRange extends Error {
  readonly name: 'AmountOutOfRange';
  /** The amount as it was given. */
  readonly amount: unknown;
  /** The amount with two decimals: "-5,00". */
  readonly normalised: string;
}

/**
 * Loads numvox.wasm, once: every other call needs it done. By default the
 * file beside this module; `source` gives it otherwise (a URL, a Response,
 * its bytes or a compiled module), as a bundler or a page may need.
 */
export function init(source?: string | URL | Response | BufferSource | WebAssembly.Module): Promise<void>;

/**
 * The amount in Polish words.
 *   words('123,45', { separator: ',' })                                  // 'sto dwadzieścia trzy złote 45/100'
 *   words('1.01', { style: 'standard', grosze: 'words' })                // 'jeden złoty jeden grosz'
 *   words(2.675)                                                         // 'dwa złote 67/100'
 * @throws {InvalidAmount} a text that is no number ('abc', '', '1e4999'), NaN, an infinity
 * @throws {AmountOutOfRange} a negative amount, or 10^12 and more ('-5', 1e12)
 * @throws {TypeError} an amount or option of another type
 * @throws {RangeError} an unknown name or separator, or the classic style with another currency than PLN
 */
export function words(amount: Amount, options?: WordsOptions): string;

/**
 * The amount with exactly two decimals, as words() rounds it, also when it is
 * out of range: normalise('12,345', { separator: ',' }) === '12,35',
 * normalise('-5') === '-5.00'.
 * @throws {InvalidAmount} a text that is no number
 */
export function normalise(amount: Amount, options?: NormaliseOptions): string;

/** The styles, grosze forms and currencies of the core's tables, each kind's default first. */
export function choices(): {
  readonly style: readonly Choice<Style>[];
  readonly grosze: readonly Choice<Grosze>[];
  readonly currency: readonly Choice<Currency>[];
};

/** The core's version: "1.1.1". */
export function version(): string;
