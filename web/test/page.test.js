// The page in Debian's headless Chromium, used from the keyboard as a person
// would: typing, Enter, Tab, the refusals, the copy button and the clipboard
// read back, the choices; a screenshot under build/ checked loosely; and the
// package imported from a page of a user's own.
import assert from 'node:assert/strict';
import { mkdir, rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, it, before, after } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launch } from './chromium.js';
import { serve } from './static_server.js';
import { BUILD, INVALID_MESSAGE, SITE, installTarball, loadPackage, outOfRangeMessage, signedOutOfRangeMessage } from './support.js';

let browser;
let server;
let page;
let problems; // what the page reported that no test expects: errors, dialogs
let numvox;

before(async () => {
  numvox = await loadPackage();
  browser = await launch();
  server = await serve(SITE);
  await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url.replace(/\/$/, '') });
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function openPage() {
  page = await browser.context.newPage();
  problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => message.type() === 'error' && problems.push(`console: ${message.text()}`));
  page.on('dialog', async (dialog) => {
    problems.push(`dialog: ${dialog.message()}`);
    await dialog.dismiss();
  });
  await page.goto(server.url);
  await page.waitForSelector('html.ready');
}

const value = (selector) => page.inputValue(selector);
const text = (selector) => page.textContent(selector);
const focused = () => page.evaluate(() => document.activeElement?.id);

// The words the package writes for an amount with the page's choices.
async function expectedWords(amount) {
  const options = await page.$$eval('select', (selects) => selects.map((select) => [select.id, select.value]));
  return numvox.words(amount, { separator: ',', ...Object.fromEntries(options) });
}

async function type(amount) {
  await page.focus('#amount');
  await page.keyboard.press('Control+A');
  await page.keyboard.type(amount);
}

describe('the page', () => {
  before(openPage);
  after(() => assert.deepEqual(problems, []));

  it('opens with the caret in the amount field, empty fields and nothing to copy', async () => {
    assert.equal(await focused(), 'amount');
    assert.equal(await value('#words'), '');
    assert.ok(await page.isDisabled('#copy'));
  });

  it('converts on Enter, writes the amount back normalised and announces the words', async () => {
    await type('123,4');
    await page.keyboard.press('Enter');
    assert.equal(await value('#words'), 'sto dwadzieścia trzy złote 40/100');
    assert.equal(await value('#amount'), '123,40');
    assert.equal(await focused(), 'amount');
    assert.equal(await text('#announce'), 'sto dwadzieścia trzy złote 40/100');
    assert.equal(await page.getAttribute('#announce', 'aria-live'), 'polite');
  });

  it('converts when Tab leaves the field, and Tab goes through every control in order', async () => {
    await type(' 0,145 ');
    const order = [];
    for (let i = 0; i < 6; i++) {
      await page.keyboard.press('Tab');
      order.push(await focused());
    }
    assert.deepEqual(order, ['words', 'auto-copy', 'copy', 'style', 'grosze', 'currency']);
    assert.equal(await value('#words'), 'zero złotych 14/100');
    assert.equal(await value('#amount'), '0,14');
  });

  it('lets Tab leave a refused amount, with the refusal shown and no words', async () => {
    await type('abc');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'words');
    assert.equal(await text('#refusal'), INVALID_MESSAGE);
    assert.equal(await value('#words'), '');
  });

  // [typed first, then typed after Enter with no click or Ctrl+A, the amount, the refusal]
  const replacing = [
    ['1234,5', '7', '7,00', ''], // not 1234,507
    ['abc', '7', '7,00', ''],
    ['7', '1e12', '1e12', outOfRangeMessage(',')],
  ];
  for (const [first, next, amount, refusal] of replacing) {
    it(`selects the amount after Enter: ${first}, Enter, ${next}, Enter converts ${next}`, async () => {
      await type(first);
      await page.keyboard.press('Enter');
      await page.keyboard.type(next);
      await page.keyboard.press('Enter');
      assert.equal(await value('#amount'), amount);
      assert.equal(await text('#refusal'), refusal);
      assert.equal(await value('#words'), refusal ? '' : await expectedWords(next));
      const selection = await page.$eval('#amount', (field) => [field.selectionStart, field.selectionEnd]);
      assert.deepEqual(selection, [0, amount.length]);
    });
  }

  it('shows a visible focus', async () => {
    await type('1');
    await page.keyboard.press('Enter');
    for (let i = 0; i < 3; i++) await page.keyboard.press('Tab');
    assert.equal(await focused(), 'copy');
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    assert.notEqual(outline, 'none');
  });

  // An empty field holds no amount to refuse, as in the window: Enter in it,
  // or leaving it, converts nothing, says nothing and leaves the words.
  for (const blank of ['', '   ']) {
    it(`does nothing for an amount field of ${JSON.stringify(blank)}`, async () => {
      await type('abc');
      await page.keyboard.press('Enter');
      await type('7');
      await page.keyboard.press('Enter');
      await type(blank || 'x');
      if (!blank) await page.keyboard.press('Backspace');
      await page.keyboard.press('Enter');
      await page.keyboard.press('Tab');
      assert.equal(await text('#refusal'), '');
      assert.equal(await page.getAttribute('#amount', 'aria-invalid'), null);
      assert.equal(await value('#words'), 'siedem złotych 00/100');
      assert.ok(await page.isEnabled('#copy'));
    });
  }

  // [typed, the message in the page]
  const refusals = [
    ['abc', INVALID_MESSAGE],
    ['1.5', INVALID_MESSAGE],
    ['-5', outOfRangeMessage(',')],
    ['1e12', outOfRangeMessage(',')],
  ];
  for (const [typed, message] of refusals) {
    it(`refuses ${typed} in the page, with no earlier words left to see or copy`, async () => {
      await type('7');
      await page.keyboard.press('Enter');
      await page.focus('#copy');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('status').textContent !== '');
      await type(typed);
      await page.keyboard.press('Enter');
      assert.equal(await text('#refusal'), message);
      assert.equal(await page.getAttribute('#amount', 'aria-invalid'), 'true');
      assert.equal(await value('#words'), '');
      assert.equal(await text('#announce'), '');
      assert.equal(await text('#status'), '');
      assert.ok(await page.isDisabled('#copy'));
      assert.equal(await focused(), 'amount');
      await type('7');
      await page.keyboard.press('Enter');
      assert.equal(await text('#refusal'), '');
      assert.equal(await value('#words'), 'siedem złotych 00/100');
      assert.ok(await page.isEnabled('#copy'));
    });
  }

  it('refuses a megabyte of text at once', async () => {
    const milliseconds = await page.evaluate(() => {
      const field = document.getElementById('amount');
      field.value = '1'.repeat(1 << 20) + 'x';
      const start = performance.now();
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      return performance.now() - start;
    });
    assert.equal(await text('#refusal'), INVALID_MESSAGE);
    console.log(`# a megabyte refused in ${milliseconds.toFixed(1)} ms`);
  });

  it('copies the words with the button, and after every conversion when asked', async () => {
    const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
    await type('2,22');
    await page.keyboard.press('Enter');
    await page.evaluate(() => navigator.clipboard.writeText('-'));
    await page.focus('#copy');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    assert.equal(await clipboard(), 'dwa złote 22/100');
    assert.equal(await text('#status'), 'Skopiowano do schowka');

    await page.focus('#auto-copy');
    await page.keyboard.press('Space');
    await type('5');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('status').textContent !== '');
    assert.equal(await clipboard(), 'pięć złotych 00/100');
    await page.uncheck('#auto-copy');
  });

  it("offers every kind of the core's choices with Polish names, the defaults chosen, and converts again when one changes", async () => {
    const lists = await page.$$eval('select', (selects) => selects.map((select) => select.id));
    assert.deepEqual(lists, Object.keys(numvox.choices()));
    for (const [kind, core] of Object.entries(numvox.choices())) {
      const options = await page.$$eval(`#${kind} option`, (list) => list.map((o) => [o.value, o.textContent]));
      assert.deepEqual(options.map(([name]) => name), core.map((c) => c.name), kind);
      assert.equal(await value(`#${kind}`), core[0].name, kind);
      // A choice without a Polish name shows its own name and summary; currencies have only codes.
      if (kind !== 'currency') for (const [name, label] of options) assert.ok(!label.startsWith(`${name} (`), `${kind} ${name}`);
    }
    await type('1,01');
    await page.keyboard.press('Enter');
    assert.equal(await value('#words'), 'jeden złoty 01/100');
    await page.selectOption('#style', 'classic');
    assert.equal(await value('#words'), 'jeden złotych 01/100');
    await page.selectOption('#style', 'standard');
    await page.selectOption('#grosze', 'words');
    assert.equal(await value('#words'), 'jeden złoty jeden grosz');
  });

  // [the choices other than the defaults, typed, the words or the refusal]
  const forms = [
    [{ grosze: 'words', join: 'i', case: 'capital' }, '123,45', 'Sto dwadzieścia trzy złote i czterdzieści pięć groszy'],
    [{ zero: 'omit', letters: 'ascii' }, '2000', 'dwa tysiace zlotych'],
    [{ sign: 'minus' }, '-5', 'minus pięć złotych 00/100'],
    [{ sign: 'minus' }, '-1e12', signedOutOfRangeMessage(',')],
  ];
  for (const [choices, typed, expected] of forms) {
    it(`writes ${typed} with ${JSON.stringify(choices)}: ${expected}`, async () => {
      for (const [kind, name] of Object.entries(choices)) await page.selectOption(`#${kind}`, name);
      await type(typed);
      await page.keyboard.press('Enter');
      const refused = expected.startsWith('Kwota');
      assert.equal(await value('#words'), refused ? '' : expected);
      assert.equal(await text('#refusal'), refused ? expected : '');
      for (const kind of Object.keys(choices)) await page.selectOption(`#${kind}`, numvox.choices()[kind][0].name);
    });
  }

  it('converts a refused amount again when the sign changes, or says its new range', async () => {
    await type('-5');
    await page.keyboard.press('Enter');
    assert.equal(await text('#refusal'), outOfRangeMessage(','));
    await page.selectOption('#sign', 'minus');
    assert.equal(await text('#refusal'), '');
    assert.equal(await value('#words'), 'minus pięć złotych 00/100');
    await type('-1e12');
    await page.keyboard.press('Enter');
    assert.equal(await text('#refusal'), signedOutOfRangeMessage(','));
    await page.selectOption('#sign', 'refuse');
    assert.equal(await text('#refusal'), outOfRangeMessage(','));
    assert.equal(await value('#words'), '');
  });

  it('has no classic wording for another currency than the złoty', async () => {
    await page.selectOption('#style', 'classic');
    await page.selectOption('#grosze', 'digits');
    await type('22');
    await page.keyboard.press('Enter');
    await page.selectOption('#currency', 'CZK');
    assert.equal(await page.$eval('#style', (select) => [select.value, [...select.options].find((option) => option.value === 'classic').disabled]).then(String), 'standard,true');
    assert.equal(await value('#words'), 'dwadzieścia dwie korony 00/100');
    await page.selectOption('#currency', 'PLN');
    assert.equal(await page.$eval('#style option[value="classic"]', (option) => option.disabled), false);
  });

  it('names every field for a screen reader', async () => {
    const lists = ['Styl', 'Grosze', 'Waluta', 'Spójnik', 'Zero groszy', 'Pierwsza litera', 'Kwota ujemna', 'Litery'].map((name) => ['combobox', name]);
    for (const [role, name] of [['textbox', 'KWOTA:'], ['textbox', 'SŁOWNIE:'], ['checkbox', 'Automatycznie do schowka'], ...lists, ['button', 'Kopiuj do schowka']]) {
      assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1, `${role} ${name}`);
    }
  });

  it('looks like the window: a screenshot with the pale yellow and the words drawn', async () => {
    await page.selectOption('#currency', 'PLN');
    await page.selectOption('#style', 'classic');
    await page.selectOption('#grosze', 'digits');
    await type('123,45');
    await page.keyboard.press('Enter');
    await page.keyboard.press('End'); // Enter selected it: the caret after it shows its colour
    const path = join(BUILD, 'web-page.png');
    await mkdir(BUILD, { recursive: true });
    const shot = await page.screenshot({ path });
    const boxes = {};
    for (const id of ['amount', 'words']) boxes[id] = await page.locator(`#${id}`).boundingBox();
    // Counted in a page of its own, whose canvas reads the PNG.
    const counter = await browser.context.newPage();
    const counts = await counter.evaluate(async ({ png, boxes }) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const count = (box, match) => {
        const { data } = context.getImageData(box.x, box.y, box.width, box.height);
        let n = 0;
        for (let i = 0; i < data.length; i += 4) if (match(data[i], data[i + 1], data[i + 2])) n++;
        return n;
      };
      const whole = { x: 0, y: 0, width: image.width, height: image.height };
      return {
        size: [image.width, image.height],
        paleYellow: count(whole, (r, g, b) => r === 255 && g === 255 && b === 213),
        blueText: count(boxes.words, (r, g, b) => b > 150 && r < 120 && g < 120),
        purpleText: count(boxes.amount, (r, g, b) => r > 80 && b > 80 && g < 60),
      };
    }, { png: shot.toString('base64'), boxes });
    await counter.close();
    assert.deepEqual(counts.size, [640, 480]);
    assert.ok(counts.paleYellow > 50000, `pale yellow pixels: ${counts.paleYellow}`);
    assert.ok(counts.blueText > 100, `blue pixels of the words: ${counts.blueText}`);
    assert.ok(counts.purpleText > 30, `purple pixels of the amount: ${counts.purpleText}`);
  });
});

describe('the page at 1280 and 390 px wide', () => {
  before(openPage);
  after(() => assert.deepEqual(problems, []));

  const widths = [1280, 390];
  // Nines write the most letters, sevens and eights some of the widest; and
  // below zero, with "minus" and "i", a few more.
  const longAmounts = ['999999999999,99', '777777777777,77', '888888888888,88', '-999999999999,99', '-777777777777,77'];
  const longestForms = { sign: 'minus', join: 'i' };

  // Every wording of the long amounts the package writes, [amount, choices, words].
  function longWordings() {
    const { style, grosze, currency } = numvox.choices();
    const all = [];
    for (const amount of longAmounts) {
      for (const c of currency) {
        for (const s of style) {
          for (const g of grosze) {
            const choices = { style: s.name, grosze: g.name, currency: c.name, ...(amount.startsWith('-') ? longestForms : {}) };
            try {
              all.push([amount, choices, numvox.words(amount, { separator: ',', ...choices })]);
            } catch (error) {
              if (!(error instanceof RangeError)) throw error; // a style that does not go with the currency
            }
          }
        }
      }
    }
    return all;
  }

  // The choices given, every other form its default.
  async function choose({ style, grosze, currency, ...forms }) {
    await page.selectOption('#currency', currency);
    await page.selectOption('#style', style);
    await page.selectOption('#grosze', grosze);
    const shown = Object.fromEntries(await page.$$eval('select', (selects) => selects.map((select) => [select.id, select.value])));
    for (const [kind, list] of Object.entries(numvox.choices())) {
      if (kind in { style, grosze, currency }) continue;
      const name = forms[kind] ?? list[0].name;
      if (shown[kind] !== name) await page.selectOption(`#${kind}`, name);
    }
  }

  // Whether the words field shows all of its text, inside the ellipse's
  // border and the page's width; what is wrong, or ''.
  const hiddenWords = () =>
    page.$eval('#words', (field) => {
      const faults = [];
      if (field.scrollHeight > field.clientHeight) faults.push(`${field.scrollHeight - field.clientHeight} px scrolled below`);
      if (field.scrollWidth > field.clientWidth) faults.push(`${field.scrollWidth - field.clientWidth} px scrolled aside`);
      const box = field.getBoundingClientRect();
      if (box.left < 0 || box.right > document.documentElement.clientWidth) faults.push('wider than the page');
      // Each corner of the field within the rounded inside of the ellipse's border.
      const shape = field.closest('.ellipse');
      const style = getComputedStyle(shape);
      const border = parseFloat(style.borderTopWidth);
      const outer = shape.getBoundingClientRect();
      const inner = { left: outer.left + border, top: outer.top + border, right: outer.right - border, bottom: outer.bottom - border };
      const radius = (corner) => {
        const [x, y = x] = style[`border${corner}Radius`].split(' ');
        const length = (text, size) => (text.endsWith('%') ? (parseFloat(text) * size) / 100 : parseFloat(text));
        return [length(x, outer.width) - border, length(y, outer.height) - border];
      };
      const corners = [
        ['TopLeft', box.left, box.top, inner.left, inner.top, 1, 1],
        ['TopRight', box.right, box.top, inner.right, inner.top, -1, 1],
        ['BottomLeft', box.left, box.bottom, inner.left, inner.bottom, 1, -1],
        ['BottomRight', box.right, box.bottom, inner.right, inner.bottom, -1, -1],
      ];
      for (const [corner, x, y, edgeX, edgeY, sx, sy] of corners) {
        const [rx, ry] = radius(corner);
        const dx = (x - (edgeX + sx * rx)) / rx;
        const dy = (y - (edgeY + sy * ry)) / ry;
        const outside = (x - edgeX) * sx < 0 || (y - edgeY) * sy < 0 || (dx * sx < 0 && dy * sy < 0 && dx * dx + dy * dy > 1);
        if (outside) faults.push(`its ${corner} corner outside the ellipse`);
      }
      return faults.join(', ');
    });

  for (const width of widths) {
    it(`shows every wording of the longest amounts whole at ${width} px`, async () => {
      await page.setViewportSize({ width, height: 800 });
      // The words of the width before, wrapped anew.
      assert.equal(await hiddenWords(), '', 'after resizing');
      const wordings = longWordings();
      for (const amount of longAmounts) {
        await type(amount);
        await page.keyboard.press('Enter');
        for (const [, choices, words] of wordings.filter(([a]) => a === amount)) {
          await choose(choices);
          const row = `${amount} ${JSON.stringify(choices)}`;
          assert.equal(await value('#words'), words, row);
          assert.equal(await hiddenWords(), '', row);
        }
      }
      // The longest of them, to be looked at.
      const [amount, choices] = wordings.reduce((longest, row) => (row[2].length > longest[2].length ? row : longest));
      await choose(choices);
      await type(amount);
      await page.keyboard.press('Enter');
      assert.equal(await hiddenWords(), '');
      await page.screenshot({ path: join(BUILD, `web-page-${width}.png`), fullPage: true });
    });

    it(`keeps each choice's label beside its list at ${width} px`, async () => {
      await page.setViewportSize({ width, height: 800 });
      for (const id of Object.keys(numvox.choices())) {
        const label = await page.locator(`label[for="${id}"]`).boundingBox();
        const list = await page.locator(`#${id}`).boundingBox();
        const gap = list.x - (label.x + label.width);
        assert.ok(gap >= 0 && gap < 20, `${id}: ${gap} px from its label to its list`);
        assert.ok(Math.abs(label.y + label.height / 2 - (list.y + list.height / 2)) < 4, `${id}: its label on another line`);
      }
    });

    it(`says what it is, in a heading and a line under it, at ${width} px`, async () => {
      await page.setViewportSize({ width, height: 800 });
      const heading = page.getByRole('heading', { level: 1 });
      const line = page.locator('h1 + p');
      for (const shown of [heading, line]) {
        const box = await shown.boundingBox();
        assert.ok(box && box.height >= 12 && box.width >= 100 && box.x >= 0 && box.x + box.width <= width, JSON.stringify(box));
      }
      assert.match(await heading.textContent(), /kwota słownie/);
      assert.match(await line.textContent(), /słownie/);
    });
  }
});

describe('the page opened as a file', () => {
  it('says that it needs a server, since Chromium loads no module from file://', async () => {
    const filePage = await browser.context.newPage();
    await filePage.goto(pathToFileURL(join(SITE, 'index.html')).href);
    await filePage.waitForLoadState('load');
    assert.ok(await filePage.isVisible('#unavailable'));
    assert.ok(await filePage.isDisabled('#amount'));
    await filePage.close();
  });
});

describe("a user's page", () => {
  it('imports the package installed from the tarball', async () => {
    const user = await installTarball();
    try {
      await writeFile(join(user, 'index.html'), '<!doctype html><meta charset="utf-8"><script type="module" src="use.js"></script><p id="out"></p>');
      await writeFile(
        join(user, 'use.js'),
        `import { init, words } from './node_modules/numvox/numvox.js';
await init();
document.getElementById('out').textContent = words('21,37', { separator: ',', style: 'standard', grosze: 'words' });
`,
      );
      const userServer = await serve(user);
      const userPage = await browser.context.newPage();
      try {
        await userPage.goto(userServer.url);
        await userPage.waitForFunction(() => document.getElementById('out').textContent !== '');
        assert.equal(await userPage.textContent('#out'), 'dwadzieścia jeden złotych trzydzieści siedem groszy');
      } finally {
        await userPage.close();
        await userServer.close();
      }
    } finally {
      await rm(user, { recursive: true, force: true });
    }
  });
});
