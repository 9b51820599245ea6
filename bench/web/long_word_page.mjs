// The page opened in Chromium with a long word in its word box and a style chosen, where both page
// benchmarks start a Run. The clipboard is the browser's own, or one that takes the ClipboardItem
// and keeps nothing, which leaves out the browser's copy of a long text.
import { pageUrl } from '../../tests/web/support.mjs';

// The benchmarks' word: "Пример0ёЖ" repeated to the number of letters.
export const wordOf = (letters) => 'Пример0ёЖ'.repeat(Math.ceil(letters / 9)).slice(0, letters);

export async function openWithLongWord(browser, letters, style, { browserClipboard = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  if (!browserClipboard) {
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'clipboard', { value: { write: async () => {}, writeText: async () => {} } });
    });
  }
  await page.goto(pageUrl);
  await page.waitForSelector('html[data-ready="true"]');
  await page.click(`#style-list [data-style="${style}"]`);
  await page.$eval('#word-box', (box, text) => (box.value = text), wordOf(letters));
  return page;
}

// Clicks Run as a user does (a page may write the clipboard only after a real gesture) and
// answers the time of the click on the page's clock.
export async function clickRun(page) {
  await page.evaluate(() => {
    document.getElementById('run-button').addEventListener(
      'click',
      () => (window.runClickedAt = performance.now()),
      { capture: true, once: true },
    );
  });
  await page.click('#run-button');
  return page.evaluate(() => window.runClickedAt);
}
