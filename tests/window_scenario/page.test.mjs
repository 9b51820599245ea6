// Plays the user scenario of scenario.tsv on the web page in headless Chromium, its clipboard one
// that records what the page writes.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { inscribeText, launchChromium, pageUrl } from '../web/support.mjs';
import { scenarioFor, styleAndWord } from './scenario.mjs';

let chromium;
let page;
before(async () => {
  chromium = await launchChromium();
});
after(async () => chromium?.close());

// The page's controls that take part in the scenario, by their ids.
const CONTROLS = ['word-box', 'run-button', 'copy-button', 'preview', 'save-page-link',
  'style-list', 'reading-font-choice', 'help-box', 'about-glyph', 'banner', 'frame-top', 'frame-right', 'frame-bottom', 'frame-left'];
// X11 key names, as the table writes them, in the browser's names.
const KEYS = { Down: 'ArrowDown', Up: 'ArrowUp', Return: 'Enter', KP_Enter: 'NumpadEnter', Tab: 'Tab' };

const clipboardWrites = () => page.evaluate(() => window.clipboardWrites);
const settled = () => page.waitForSelector('#main-window:not([aria-busy])', { timeout: 60000 });
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function press(key) {
  const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
  if (modifier) await page.keyboard.down('Shift');
  await page.keyboard.press(KEYS[name] ?? name);
  if (modifier) await page.keyboard.up('Shift');
  await pause(100);
}

// The control that holds the keyboard focus: the active element or the control around it.
const focusedControl = () =>
  page.evaluate((controls) => {
    for (let element = document.activeElement; element; element = element.parentElement) {
      if (controls.includes(element.id)) return element.id;
    }
    return document.activeElement ? `<${document.activeElement.tagName}>` : 'nothing';
  }, CONTROLS);

// The bytes behind the save-page-link link, which downloads them as main.html.
async function savedPage() {
  const base64 = await page.$eval('#save-page-link', async (link) => {
    const bytes = new Uint8Array(await (await fetch(link.href)).arrayBuffer());
    let binary = '';
    for (const byte of bytes) binary += String.fromCharCode(byte);
    return btoa(binary);
  });
  return Buffer.from(base64, 'base64');
}

async function start() {
  page = await chromium.browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(() => {
    window.clipboardWrites = [];
    Object.defineProperty(navigator, 'clipboard', {
      value: {
        write: async ([item]) => {
          window.clipboardWrites.push(await (await item.getType('text/plain')).text());
        },
      },
    });
  });
  await page.goto(pageUrl, { waitUntil: 'domcontentloaded' });
  await page.waitForSelector('html[data-ready="true"]', { timeout: 10000 });
}

async function act(step, input) {
  switch (step) {
    case 'start': return start();
    case 'pick': return page.click(`#style-list [data-style="${input}"]`);
    case 'beside-list': return page.click('#style-list', { offset: { x: 4, y: 60 } });
    case 'run': return page.click('#run-button').then(settled);
    case 'copy': return page.click('#copy-button').then(settled);
    case 'type':
      await page.click('#word-box', { clickCount: 3 });
      await page.keyboard.press('Backspace');
      return page.type('#word-box', input);
    case 'enter': await press('Return'); return settled();
    case 'keypad-enter': await press('KP_Enter'); return settled();
    case 'key': return press(input);
    case 'keys-through': return undefined; // the keys are pressed while the focus-order is checked
    case 'tab-to':
    case 'shift-tab-to':
      for (let presses = 0; presses < 12 && (await focusedControl()) !== input; presses += 1) {
        await press(step === 'tab-to' ? 'Tab' : 'shift+Tab');
      }
      return undefined;
    case 'hover': return page.hover(`#${input}`);
    case 'click': return page.click(input === 'about-picture' ? '#about-window img' : `#${input}`);
    case 'dismiss-error': return page.click('#ErrorOk');
    case 'choose-font': {
      const value = await page.$$eval('#reading-font-choice option',
        (options, text) => options.find((option) => option.textContent === text).value, input);
      await page.select('#reading-font-choice', value);
      return settled();
    }
    default: throw new Error(`the scenario has an unknown step: ${step}`);
  }
}

async function expectAfter({ kind, args }, { input, writesBefore }) {
  const writes = await clipboardWrites();
  switch (kind) {
    case 'page': {
      const { style, word } = styleAndWord(args);
      return assert.ok((await savedPage()).equals(inscribeText(word, style, 'page')),
        `the saved page differs from inscribe --style ${style} --format page "${word}"`);
    }
    case 'golden': {
      const golden = readFileSync(new URL(`../golden/${args}`, import.meta.url));
      return assert.ok((await savedPage()).equals(golden), `the saved page differs from ${args}`);
    }
    case 'clipboard':
      if (args === 'kept') return assert.equal(writes.length, writesBefore, 'the clipboard was written');
      {
        const { style, word } = styleAndWord(args);
        return assert.equal(writes.at(-1), inscribeText(word, style, 'clipboard').toString('utf8'));
      }
    case 'page-fit':
    case 'clipboard-fit': {
      const [font, style, ...word] = args.split(' ');
      const format = kind === 'page-fit' ? 'page' : 'clipboard';
      const expected = inscribeText(word.join(' '), style, format, { fit: font });
      if (format === 'page') return assert.ok((await savedPage()).equals(expected), `the saved page differs from inscribe --fit ${font}`);
      return assert.equal(writes.at(-1), expected.toString('utf8'));
    }
    case 'status':
    case 'status-begins': {
      await settled();
      const text = await page.$eval('#shape-status', (line) => line.textContent);
      return kind === 'status' ? assert.equal(text, args) : assert.ok(text.startsWith(args), text);
    }
    case 'clipboard-refs': {
      const { style, word } = styleAndWord(args);
      const rows = inscribeText(word, style, 'refs').toString('utf8').split('\n').filter((row) => row !== '');
      return assert.equal(writes.at(-1), rows.map((row) => `${row}\r\n`).join(''));
    }
    case 'word': return assert.equal(await page.$eval('#word-box', (box) => box.value), args);
    case 'focus': return assert.equal(await focusedControl(), args);
    case 'focus-order': {
      const order = args.split(' ');
      for (const [presses, control] of order.entries()) {
        if (presses > 0) await press(input);
        assert.equal(await focusedControl(), control, `after ${presses} presses of ${input}`);
      }
      return undefined;
    }
    case 'help':
    case 'help-begins': {
      const text = await page.$eval('#help-box', (box) => box.textContent);
      return kind === 'help' ? assert.equal(text, args) : assert.ok(text.startsWith(args), text);
    }
    case 'error-box': return page.waitForSelector('#ErrorBox:not([hidden])', { timeout: 10000 });
    case 'error-text': return assert.equal(await page.$eval('#ErrorText', (text) => text.textContent), args);
    case 'no-error': return assert.equal(await page.$eval('#ErrorBox', (box) => box.hidden), true);
    case 'about': return assert.equal(await page.$eval('#about-window', (box) => box.hidden), args === 'closed');
    default: throw new Error(`the scenario has an unknown expectation: ${kind}`);
  }
}

// One test per row the page plays (the table says why it plays no other), in order: a failing row
// names itself and the rows after it still run.
for (const row of scenarioFor('page').filter(({ cannot }) => cannot === undefined)) {
  test(`scenario line ${row.line}: ${row.step} ${row.input}`.trim(), async () => {
    const writesBefore = page ? (await clipboardWrites()).length : 0;
    await act(row.step, row.input);
    for (const expectation of row.expectations) {
      await expectAfter(expectation, { input: row.input, writesBefore });
    }
  });
}
