// The page opened from the disk in headless Chromium, beside the user scenario that
// tests/window_scenario/page.test.mjs plays: the style list, Run and Copy in every style, the
// preview frame, the saved page's bytes, errors, the gallery, the fonts' notices and the
// phone-sized layout. Screenshots at 1280x800 and 360x740 go to the screenshot folder.
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, beforeEach, test } from 'node:test';

import {
  inscribeStyleNames,
  inscribeText,
  inscribeWith,
  launchChromium,
  pagePath,
  pageUrl,
  runInscribe,
  screenshotFolder,
} from './support.mjs';

// Every built-in style in inscribe's order, which is the session's.
const STYLES = inscribeStyleNames();

let chromium;
let page;

before(async () => {
  chromium = await launchChromium();
  mkdirSync(screenshotFolder, { recursive: true });
});

after(async () => chromium?.close());

// The clipboards a page may meet: one that records the text written with ClipboardItem (and the
// event the page was handling when it asked to write), one of an older browser that has writeText
// only, a browser without the clipboard API, and one that refuses the permission.
const CLIPBOARDS = {
  recording: () => {
    window.clipboardWrites = [];
    window.clipboardAskedDuring = [];
    Object.defineProperty(navigator, 'clipboard', {
      value: {
        write: async ([item]) => {
          window.clipboardAskedDuring.push(window.event?.type ?? null);
          window.clipboardWrites.push(await (await item.getType('text/plain')).text());
        },
      },
    });
  },
  textOnly: () => {
    window.clipboardWrites = [];
    Object.defineProperty(navigator, 'clipboard', {
      value: { writeText: async (text) => void window.clipboardWrites.push(text) },
    });
  },
  missing: () => {
    window.clipboardWrites = [];
    Object.defineProperty(navigator, 'clipboard', { value: undefined });
  },
  refusing: () => {
    window.clipboardWrites = [];
    const refuse = async () => {
      throw new DOMException('Write permission denied.', 'NotAllowedError');
    };
    Object.defineProperty(navigator, 'clipboard', { value: { write: refuse, writeText: refuse } });
  },
};

// A fresh page with one of the clipboards.
async function openPage(clipboard = 'recording') {
  page = await chromium.browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  page.on('dialog', (dialog) => {
    throw new Error(`the page opened a dialog: ${dialog.message()}`);
  });
  await page.evaluateOnNewDocument(CLIPBOARDS[clipboard]);
  await page.goto(pageUrl, { waitUntil: 'domcontentloaded' });
}

beforeEach(async (context) => {
  await openPage();
  if (context.name.startsWith('at once')) return;
  await page.waitForSelector('html[data-ready="true"]', { timeout: 10000 });
});

const clipboardWrites = () => page.evaluate(() => window.clipboardWrites);
const lastClipboardText = async () => (await clipboardWrites()).at(-1);

async function typeWord(word) {
  await page.click('#word-box', { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type('#word-box', word);
}

const pickStyle = (style) => page.click(`#style-list [data-style="${style}"]`);
// The page works in the background: a click is done once the window is no longer busy.
const settled = () => page.waitForSelector('#main-window:not([aria-busy])', { timeout: 60000 });
const run = () => page.click('#run-button').then(settled);
const copy = () => page.click('#copy-button').then(settled);
const wordBoxText = () => page.$eval('#word-box', (box) => box.value);

async function centreOf(selector) {
  const box = await (await page.$(selector)).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

// The bytes behind the save-page-link link, which downloads them as main.html.
async function savedPage() {
  const { name, base64 } = await page.$eval('#save-page-link', async (link) => {
    const bytes = new Uint8Array(await (await fetch(link.href)).arrayBuffer());
    let binary = '';
    for (const byte of bytes) binary += String.fromCharCode(byte);
    return { name: link.download, base64: btoa(binary) };
  });
  assert.equal(name, 'main.html');
  return Buffer.from(base64, 'base64');
}

// What the browser drew in the preview frame: the document's encoding, title and row lines.
async function previewFrame() {
  const handle = await page.$('#preview');
  const frame = await handle.contentFrame();
  await frame.waitForFunction(() => document.readyState === 'complete');
  return frame.evaluate(() => ({
    encoding: document.characterSet,
    title: document.title,
    rows: document.querySelector('div').innerText.split('\n').filter((line) => line !== ''),
    scrollWidth: document.documentElement.scrollWidth,
    clientWidth: document.documentElement.clientWidth,
  }));
}

const nativeText = (word, style, format) => inscribeText(word, style, format).toString('utf8');
const lines = (text) => text.split('\n').filter((line) => line !== '');

test('at once after opening, a Run waits for the engine and then does its work', async () => {
  await typeWord('Ура');
  await pickStyle('old');
  await run();
  await page.waitForFunction(() => window.clipboardWrites.length > 0, { timeout: 10000 });
  assert.equal(await lastClipboardText(), nativeText('Ура', 'old', 'clipboard'));
  assert.deepEqual(await savedPage(), inscribeText('Ура', 'old', 'page'));
});

test('at once after opening, the save link gives the start-up page', async () => {
  assert.deepEqual(await savedPage(), inscribeText('Пример', 'standard', 'page'));
});

test('start-up shows the sample page in the preview frame', async () => {
  const frame = await previewFrame();
  assert.equal(frame.encoding, 'UTF-16LE');
  assert.equal(frame.title, 'Пример');
  assert.deepEqual(frame.rows, lines(nativeText('Пример', 'standard', 'rows')));
  await page.screenshot({ path: path.join(screenshotFolder, 'page-1280x800.png') });
});

test('Run in each style: cleaned word, clipboard, preview frame and saved bytes', async () => {
  const cases = [
    ['standard', 'Да 1!', 'Да 1'],
    ['old', 'Да 1!', 'Да1'],
    ['old', 'Съешь ещё', 'Съешьещё'],
    ['standard', 'ёЖик 2024', 'ёЖик 2024'],
  ];
  for (const [style, typed, cleaned] of cases) {
    await typeWord(typed);
    await pickStyle(style);
    await run();
    assert.equal(await wordBoxText(), cleaned, `${style} ${typed}`);
    assert.equal(await lastClipboardText(), nativeText(typed, style, 'clipboard'));
    assert.deepEqual(await savedPage(), inscribeText(typed, style, 'page'));
    const frame = await previewFrame();
    assert.equal(frame.encoding, 'UTF-16LE');
    assert.equal(frame.title, cleaned);
    assert.deepEqual(frame.rows, lines(nativeText(typed, style, 'rows')));
  }
  await page.screenshot({ path: path.join(screenshotFolder, 'page-old-1280x800.png') });
});

test('a page of several megabytes reaches the frame and the saved file whole', async () => {
  const word = 'Широкаянадпись'.repeat(1000);
  await pickStyle('old');
  await page.$eval('#word-box', (box, text) => (box.value = text), word);
  await run();
  const saved = await savedPage();
  assert.ok(saved.length > 2 * 1024 * 1024, `${saved.length} bytes`);
  assert.ok(saved.equals(inscribeText(word, 'old', 'page')));
  const frame = await previewFrame();
  assert.equal(frame.encoding, 'UTF-16LE');
  assert.deepEqual(frame.rows, lines(nativeText(word, 'old', 'rows')));
});

test('a page too long to lay out at once is previewed by the beginnings of its rows', async () => {
  const word = 'Пример0ёЖ'.repeat(10000);
  await page.$eval('#word-box', (box, text) => (box.value = text), word);
  await run();
  const saved = await savedPage();
  assert.ok(saved.length > 8 * 1024 * 1024, `${saved.length} bytes`);
  assert.ok(saved.equals(inscribeText(word, 'standard', 'page')), 'the saved page is whole');
  assert.equal(await lastClipboardText(), nativeText(word, 'standard', 'clipboard'));
  const frame = await previewFrame();
  assert.equal(frame.encoding, 'UTF-16LE');
  assert.equal(frame.title, word);
  const rows = lines(nativeText(word, 'standard', 'rows'));
  assert.deepEqual(frame.rows, rows.map((row) => row.slice(0, 4000)));
  assert.match(await page.$eval('#help-box', (box) => box.textContent), /первые 4\s000 знаков/);
  await page.screenshot({ path: path.join(screenshotFolder, 'page-long-word-1280x800.png') });
  // A page that fits is shown whole again, without the note.
  await typeWord('Да');
  await run();
  assert.deepEqual((await previewFrame()).rows, lines(nativeText('Да', 'standard', 'rows')));
});

test('the style list shows every style in the session\'s order, each with its name and picture', async () => {
  const listed = inscribeWith(['--list-styles'])
    .split('\n')
    .filter((line) => line !== '')
    .map((line) => line.trim().match(/^\S+\s+([^:]+):/)[1]);
  const items = await page.$$eval('#style-list [data-style]', (elements) =>
    elements.map((item) => ({
      style: item.dataset.style,
      role: item.getAttribute('role'),
      name: item.querySelector('span').textContent,
      picture: [item.querySelector('img').naturalWidth, item.querySelector('img').naturalHeight],
    })));
  assert.deepEqual(items.map(({ style }) => style), STYLES);
  assert.deepEqual(items.map(({ name }) => name), listed);
  for (const item of items) {
    assert.equal(item.role, 'option');
    assert.deepEqual(item.picture, [128, 128], `${item.style} has its picture`);
  }
  const list = await page.$eval('#style-list', (box) => ({
    role: box.getAttribute('role'),
    scrollWidth: box.scrollWidth,
    clientWidth: box.clientWidth,
    scrollHeight: box.scrollHeight,
    clientHeight: box.clientHeight,
    overflowX: getComputedStyle(box).overflowX,
  }));
  assert.equal(list.role, 'listbox');
  assert.ok(list.scrollHeight > list.clientHeight, 'the list scrolls down');
  assert.ok(list.scrollWidth <= list.clientWidth && list.overflowX === 'hidden', 'and never sideways');
  await page.$eval('#style-list', (box) => (box.scrollTop = box.scrollHeight));
  await page.screenshot({ path: path.join(screenshotFolder, 'page-style-list-end-1280x800.png') });
});

test('Run and Copy in every style match inscribe, the item\'s place being the style', async () => {
  for (const style of STYLES) {
    await typeWord('Пример 1');
    await pickStyle(style);
    await run();
    const native = runInscribe('Пример 1', style, 'clipboard');
    assert.equal(native.status, 0, style);
    const clipboard = native.stdout.toString('utf8');
    assert.equal(await lastClipboardText(), clipboard, `${style} Run`);
    assert.deepEqual(await savedPage(), inscribeText('Пример 1', style, 'page'), `${style} page`);
    await copy();
    assert.equal(await lastClipboardText(), clipboard, `${style} Copy`);
  }
});

test('Copy of a style never run and a Run of spaces leave the clipboard alone', async () => {
  for (const style of STYLES.slice(1)) {
    await pickStyle(style);
    await copy();
  }
  assert.deepEqual(await clipboardWrites(), []);
  for (const style of ['standard', 'tiny']) {
    await typeWord('   ');
    await pickStyle(style);
    await run();
    assert.equal(await page.$eval('#ErrorBox', (box) => box.hidden), true, style);
    assert.deepEqual(await savedPage(), inscribeText('   ', style, 'page'), `${style} page`);
    await copy();
  }
  assert.deepEqual(await clipboardWrites(), []);
});

// A browser trusts a click or a key for a few seconds only, and a long render takes longer.
test('Run and Copy ask for the clipboard during the click or the key, the text following', async () => {
  await typeWord('Ура');
  await run();
  await page.focus('#word-box');
  await page.keyboard.press('Enter');
  await settled();
  await copy();
  assert.deepEqual(await page.evaluate(() => window.clipboardAskedDuring), ['click', 'keydown', 'click']);
  assert.deepEqual(await clipboardWrites(), Array(3).fill(nativeText('Ура', 'standard', 'clipboard')));
});

test('the style list answers the keyboard, down to its last item', async () => {
  await page.focus('#style-list [data-style="standard"]');
  await page.keyboard.press('ArrowDown');
  const selected = () =>
    page.$$eval('#style-list [aria-selected="true"]', (items) => items.map((item) => item.dataset.style));
  assert.deepEqual(await selected(), ['old']);
  await page.keyboard.press('ArrowUp');
  assert.deepEqual(await selected(), ['standard']);
  for (let step = 1; step < STYLES.length + 2; step += 1) await page.keyboard.press('ArrowDown');
  assert.deepEqual(await selected(), [STYLES.at(-1)]);
  const shown = await page.evaluate(() => {
    const list = document.getElementById('style-list').getBoundingClientRect();
    const item = document.querySelector('#style-list [aria-selected="true"]').getBoundingClientRect();
    return item.top >= list.top - 1 && item.bottom <= list.bottom + 1;
  });
  assert.ok(shown, 'the selected item is scrolled into the list');
  await typeWord('Да');
  await run();
  assert.equal(await lastClipboardText(), nativeText('Да', STYLES.at(-1), 'clipboard'));
});

test('an empty word shows the error in the page and keeps the preview and clipboard', async () => {
  await pickStyle('old');
  await typeWord('Да');
  await run();
  const shownPage = await savedPage();
  for (const word of ['', 'hello', '   ']) {
    await typeWord(word);
    await run();
    assert.equal(await page.$eval('#ErrorBox', (box) => box.hidden), false);
    assert.equal(await page.$eval('#ErrorText', (text) => text.textContent), 'Range check error.');
    assert.equal(await wordBoxText(), '');
    assert.deepEqual(await savedPage(), shownPage);
    assert.equal((await clipboardWrites()).length, 1);
    await page.click('#ErrorOk');
    assert.equal(await page.$eval('#ErrorBox', (box) => box.hidden), true);
  }
});

test('at 360 px one column, nothing cut off, a wide inscription scrolls inside the preview', async () => {
  await page.setViewport({ width: 360, height: 740 });
  await pickStyle('old');
  await typeWord('Широкаянадпись');
  await run();
  const layout = await page.evaluate(() => {
    const ids = ['word-box', 'style-list', 'run-button', 'copy-button', 'help-box',
      'preview', 'save-page-link'];
    return {
      pageWidth: document.documentElement.scrollWidth,
      boxes: ids.map((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return { id, left: box.left, right: box.right, width: box.width, height: box.height };
      }),
      items: [...document.querySelectorAll('#style-list [data-style]')].map((item) => {
        const box = item.getBoundingClientRect();
        return { left: box.left, right: box.right };
      }),
    };
  });
  assert.ok(layout.pageWidth <= 360, `the page is ${layout.pageWidth} px wide`);
  for (const box of [...layout.boxes, ...layout.items]) {
    assert.ok(box.left >= 0 && box.right <= 360, `${JSON.stringify(box)} is cut off`);
  }
  const column = layout.boxes.filter(({ id }) => ['word-box', 'style-list', 'help-box', 'preview'].includes(id));
  for (const box of column) assert.ok(box.width >= 300, `${box.id} is a column of the page`);
  const frame = await previewFrame();
  assert.ok(frame.scrollWidth > frame.clientWidth, 'the inscription scrolls inside the preview');
  await page.screenshot({ path: path.join(screenshotFolder, 'page-360x740.png'), fullPage: true });
});

test('a browser with writeText only gets the same clipboard text', async () => {
  await page.close();
  await openPage('textOnly');
  await page.waitForSelector('html[data-ready="true"]', { timeout: 10000 });
  await pickStyle('old');
  await typeWord('Ура 1');
  await run();
  assert.equal(await lastClipboardText(), nativeText('Ура 1', 'old', 'clipboard'));
});

test('a clipboard the browser does not give is reported in words, not as script text', async () => {
  const cases = [
    ['missing', /не даёт странице писать в буфер обмена/],
    ['refusing', /не разрешил записать надпись в буфер обмена/],
  ];
  for (const [clipboard, expected] of cases) {
    await page.close();
    await openPage(clipboard);
    await page.waitForSelector('html[data-ready="true"]', { timeout: 10000 });
    await typeWord('Да');
    await run();
    await page.waitForSelector('#ErrorBox:not([hidden])', { timeout: 10000 });
    const text = await page.$eval('#ErrorText', (box) => box.textContent);
    assert.match(text, expected, clipboard);
    assert.doesNotMatch(text, /undefined|reading|Error|permission/, clipboard);
    // The render itself went through: the word box and the saved page have it.
    assert.equal(await wordBoxText(), 'Да');
    assert.deepEqual(await savedPage(), inscribeText('Да', 'standard', 'page'));
  }
});

test('the About window is modal: the focus stays in it, the window beneath does nothing', async () => {
  await page.click('#about-glyph');
  const focusInAbout = () => page.evaluate(() => document.getElementById('about-window').contains(document.activeElement));
  assert.ok(await focusInAbout(), 'the About window takes the focus');
  for (const key of ['Tab', 'Tab', 'Tab']) {
    await page.keyboard.press(key);
    assert.ok(await focusInAbout(), 'Tab keeps the focus in the About window');
  }
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.ok(await focusInAbout(), 'Shift+Tab keeps the focus in the About window');
  // A click on Run beneath, and Enter, reach nothing.
  await page.mouse.click(...(await centreOf('#run-button')));
  await page.keyboard.press('Enter');
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.deepEqual(await clipboardWrites(), []);
  await page.keyboard.press('Escape');
  assert.equal(await page.$eval('#about-window', (box) => box.hidden), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'about-glyph', 'the focus is back');
  await run();
  await page.waitForFunction(() => window.clipboardWrites.length > 0, { timeout: 10000 });
});

test('a Run while a render is running supersedes it: the last word wins', async () => {
  const setWord = (word) => page.$eval('#word-box', (box, text) => (box.value = text), word);
  const press = () => page.click('#run-button');
  await setWord('Ж'.repeat(100000));
  await press();
  await setWord('Широкая'.repeat(10000));
  await press();
  await setWord('Да');
  await press();
  await settled();
  assert.equal(await wordBoxText(), 'Да');
  assert.equal(await page.$eval('#Busy', (mark) => mark.hidden), true);
  assert.equal(await lastClipboardText(), nativeText('Да', 'standard', 'clipboard'));
  assert.deepEqual(await savedPage(), inscribeText('Да', 'standard', 'page'));
  const frame = await previewFrame();
  assert.equal(frame.title, 'Да');
  // The superseded words were never shown.
  const writes = await clipboardWrites();
  assert.ok(!writes.some((text) => text.length > 1e6), 'a superseded result reached the clipboard');
});

// The gallery's rows of each style, once it shows the word.
async function galleryShowing(word) {
  await page.waitForFunction((shown) => document.getElementById('Gallery').dataset.word === shown,
    { timeout: 20000 }, word);
  return page.$$eval('#Gallery .gallery-item', (items) =>
    items.map((item) => ({ style: item.dataset.style, rows: item.querySelector('pre').textContent })));
}

const typeIntoBox = (word) =>
  page.$eval('#word-box', (box, text) => {
    box.value = text;
    box.dispatchEvent(new Event('input'));
  }, word);

test('the gallery shows the typed word in every style, as inscribe draws it', async () => {
  assert.deepEqual((await galleryShowing('Пример')).map(({ style }) => style), STYLES);
  const words = ['Ёж 1!', 'hello'];
  for (const word of words) {
    await typeWord(word);
    const items = await galleryShowing(word);
    assert.deepEqual(items.map(({ style }) => style), STYLES);
    for (const { style, rows } of items) {
      const native = runInscribe(word, style, 'rows');
      if (native.status === 0) assert.equal(rows, native.stdout.toString('utf8'), `${style} ${word}`);
      else assert.match(rows, /не рисует ни одного знака/, `${style} ${word}`);
    }
    assert.equal(await page.$eval('#GalleryNote', (note) => note.hidden), true);
  }
  // Typing is not running: neither the clipboard nor the saved page changed.
  assert.deepEqual(await clipboardWrites(), []);
  assert.deepEqual(await savedPage(), inscribeText('Пример', 'standard', 'page'));
});

test('a long word: the gallery shows its beginning and says so, and the page keeps answering', async () => {
  const word = 'Широкая надпись '.repeat(62500); // a million characters
  await typeIntoBox(word);
  const beginning = word.slice(0, 100);
  const items = await galleryShowing(beginning);
  assert.equal(await page.$eval('#GalleryNote', (note) => note.hidden), false);
  assert.match(await page.$eval('#GalleryNote', (note) => note.textContent), /первые 100 знаков/);
  for (const { style, rows } of items.filter(({ style }) => ['standard', 'old', 'outline'].includes(style))) {
    assert.equal(rows, nativeText(beginning, style, 'rows'), style);
  }
  // A short word again: the whole word, no note.
  await typeIntoBox('Да');
  await galleryShowing('Да');
  assert.equal(await page.$eval('#GalleryNote', (note) => note.hidden), true);
});

test('the gallery of the whole alphabet', async () => {
  const alphabet = 'АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя';
  await typeIntoBox(alphabet);
  await galleryShowing(alphabet);
  await (await page.$('#Gallery')).screenshot({ path: path.join(screenshotFolder, 'page-gallery-alphabet.png') });
});

test('the page carries the fonts\' notices, in its head and in its footer', async () => {
  const noticesFile = path.resolve(path.dirname(fileURLToPath(import.meta.url)),
    '../../packaging/THIRD-PARTY-NOTICES');
  const notices = readFileSync(noticesFile, 'utf8').trimEnd();
  const source = readFileSync(pagePath, 'utf8');
  const head = source.slice(0, source.indexOf('</head>'));
  assert.ok(head.includes(`<!--\n${notices}\n-->`), 'the head holds the notices whole');
  // The start-up gallery fills in above the footer and moves it: click once it has.
  await galleryShowing('Пример');
  await page.click('#Notices summary');
  const footer = await page.$eval('#Notices', (details) => ({
    open: details.open,
    text: details.querySelector('pre').textContent,
  }));
  assert.ok(footer.open);
  assert.equal(footer.text, notices);
  const line = await page.$eval('.notices p', (paragraph) => paragraph.textContent);
  for (const font of ['Terminus', 'misc-fixed', 'Unifont']) assert.ok(line.includes(font), font);
});
