// The page opened in Chromium with a long word in its word box and a style chosen, the clipboard
// replaced by one that takes the text and keeps nothing: where both page benchmarks start a Run.
import { pageUrl } from '../../tests/web/support.mjs';

// The benchmarks' word: "Пример0ёЖ" repeated to the number of letters.
export const wordOf = (letters) => 'Пример0ёЖ'.repeat(Math.ceil(letters / 9)).slice(0, letters);

export async function openWithLongWord(browser, letters, style) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'clipboard', { value: { writeText: async () => {} } });
  });
  await page.goto(pageUrl);
  await page.waitForSelector('html[data-ready="true"]');
  await page.click(`#ListView1 [data-style="${style}"]`);
  await page.$eval('#Edit1', (box, text) => (box.value = text), wordOf(letters));
  return page;
}
