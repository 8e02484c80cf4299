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
import { BUILD, SITE, installTarball, loadPackage } from './support.js';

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

async function type(amount) {
  await page.focus('#amount');
  await page.keyboard.press('Control+A');
  await page.keyboard.type(amount);
}

describe('the page', () => {
  before(openPage);
  after(() => assert.deepEqual(problems, []));

  it('opens with the caret in the amount field and empty fields', async () => {
    assert.equal(await focused(), 'amount');
    assert.equal(await value('#words'), '');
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
    assert.equal(await value('#words'), 'złotych 14/100');
    assert.equal(await value('#amount'), '0,14');
  });

  it('lets Tab leave a refused amount, with the refusal shown', async () => {
    await type('abc');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'words');
    assert.equal(await text('#refusal'), 'Nieprawidlowa liczba');
  });

  it('shows a visible focus', async () => {
    await page.focus('#amount');
    for (let i = 0; i < 3; i++) await page.keyboard.press('Tab');
    assert.equal(await focused(), 'copy');
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    assert.notEqual(outline, 'none');
  });

  // [typed, the message in the page]
  const refusals = [
    ['abc', 'Nieprawidlowa liczba'],
    ['1.5', 'Nieprawidlowa liczba'],
    ['-5', 'Kwota spoza zakresu 0,00 - 999999999999,99'],
    ['1e12', 'Kwota spoza zakresu 0,00 - 999999999999,99'],
  ];
  for (const [typed, message] of refusals) {
    it(`refuses ${typed} in the page, keeping the last words`, async () => {
      await type('7');
      await page.keyboard.press('Enter');
      await type(typed);
      await page.keyboard.press('Enter');
      assert.equal(await text('#refusal'), message);
      assert.equal(await page.getAttribute('#amount', 'aria-invalid'), 'true');
      assert.equal(await value('#words'), 'siedem złotych 00/100');
      assert.equal(await focused(), 'amount');
      await type('7');
      await page.keyboard.press('Enter');
      assert.equal(await text('#refusal'), '');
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
    assert.equal(await text('#refusal'), 'Nieprawidlowa liczba');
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

  it("offers the core's choices with Polish names, and converts again when one changes", async () => {
    for (const kind of ['style', 'grosze', 'currency']) {
      const options = await page.$$eval(`#${kind} option`, (list) => list.map((o) => [o.value, o.textContent]));
      const core = numvox.choices()[kind];
      assert.deepEqual(options.map(([name]) => name), core.map((c) => c.name), kind);
      // A style or grosze form without a Polish name shows its own name and summary.
      if (kind !== 'currency') for (const [name, label] of options) assert.ok(!label.startsWith(`${name} (`), `${kind} ${name}`);
    }
    await type('1,01');
    await page.keyboard.press('Enter');
    await page.selectOption('#style', 'standard');
    assert.equal(await value('#words'), 'jeden złoty 01/100');
    await page.selectOption('#grosze', 'words');
    assert.equal(await value('#words'), 'jeden złoty jeden grosz');
  });

  it('has no classic wording for another currency than the złoty', async () => {
    await page.selectOption('#style', 'classic');
    await page.selectOption('#grosze', 'digits');
    await type('22');
    await page.keyboard.press('Enter');
    await page.selectOption('#currency', 'CZK');
    assert.equal(await page.$eval('#style', (select) => [select.value, select.options[0].disabled]).then(String), 'standard,true');
    assert.equal(await value('#words'), 'dwadzieścia dwie korony 00/100');
    await page.selectOption('#currency', 'PLN');
    assert.equal(await page.$eval('#style option[value="classic"]', (option) => option.disabled), false);
  });

  it('names every field for a screen reader', async () => {
    for (const [role, name] of [['textbox', 'KWOTA:'], ['textbox', 'SŁOWNIE:'], ['checkbox', 'Automatycznie do schowka'], ['combobox', 'Styl'], ['combobox', 'Grosze'], ['combobox', 'Waluta'], ['button', 'Kopiuj do schowka']]) {
      assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1, `${role} ${name}`);
    }
  });

  it('looks like the window: a screenshot with the pale yellow and the words drawn', async () => {
    await page.selectOption('#currency', 'PLN');
    await page.selectOption('#style', 'classic');
    await page.selectOption('#grosze', 'digits');
    await type('123,45');
    await page.keyboard.press('Enter');
    await page.focus('#amount');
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
