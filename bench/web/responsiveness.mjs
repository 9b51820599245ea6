// Measures the page under long words in headless Chromium: for 10,000, 100,000 and 1,000,000
// letters in each style, a pasted word and one Run; prints the longest time the page's thread did
// not answer (the largest gap of a 10 ms heartbeat), the time from the click to the result handed
// over and to the preview frame loaded, and the memory of all Chromium processes before, at the
// peak and after. Run by hand after `cmake --build --preset web` and `npm ci` in tests/web:
//   node bench/web/responsiveness.mjs [letters...]
import { readFileSync, readdirSync } from 'node:fs';

import { launchChromium } from '../../tests/web/support.mjs';
import { openWithLongWord } from './long_word_page.mjs';

const LETTER_COUNTS = process.argv.slice(2).map(Number).filter(Boolean);
const STYLES = ['standard', 'old'];

// The resident memory of a process and all its descendants, in MB.
function treeMegabytes(rootPid) {
  const children = new Map();
  const rss = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(name)]);
      rss.set(Number(name), Number(fields[21]) * 4096);
    } catch {
      // the process ended meanwhile
    }
  }
  let total = 0;
  const pending = [rootPid];
  while (pending.length > 0) {
    const pid = pending.pop();
    total += rss.get(pid) ?? 0;
    pending.push(...(children.get(pid) ?? []));
  }
  return Math.round(total / 1e6);
}

async function measure(browser, letters, style) {
  const page = await openWithLongWord(browser, letters, style);
  const pid = browser.process().pid;
  await new Promise((resolve) => setTimeout(resolve, 500));
  const before = treeMegabytes(pid);
  let peak = before;
  const sampler = setInterval(() => (peak = Math.max(peak, treeMegabytes(pid))), 100);
  await page.evaluate(() => {
    window.longestGap = 0;
    let last = performance.now();
    window.heartbeat = setInterval(() => {
      const now = performance.now();
      window.longestGap = Math.max(window.longestGap, now - last);
      last = now;
    }, 10);
    window.frameLoaded = new Promise((resolve) =>
      document.getElementById('CppWebBrowser1').addEventListener('load', () => resolve(performance.now()), { once: true }),
    );
  });
  const clicked = await page.evaluate(() => {
    document.getElementById('glGraphicButton1').click();
    return performance.now();
  });
  await page.waitForSelector('#Form1:not([aria-busy])', { timeout: 600000 });
  const handedOver = await page.evaluate(() => performance.now());
  const frameLoaded = await page.evaluate(() => window.frameLoaded);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const longestGap = await page.evaluate(() => {
    clearInterval(window.heartbeat);
    return window.longestGap;
  });
  clearInterval(sampler);
  const client = await page.createCDPSession();
  await client.send('HeapProfiler.collectGarbage');
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const after = treeMegabytes(pid);
  await page.close();
  return {
    longestGap: Math.round(longestGap),
    handedOver: Math.round(handedOver - clicked),
    frameLoaded: Math.round(frameLoaded - clicked),
    before,
    peak,
    after,
  };
}

const { browser, close } = await launchChromium();
console.log('| letters | style | longest unanswered (ms) | result handed over (ms) | preview loaded (ms) | memory before / peak / after (MB) |');
console.log('|---:|---|---:|---:|---:|---|');
for (const letters of LETTER_COUNTS.length > 0 ? LETTER_COUNTS : [10000, 100000, 1000000]) {
  for (const style of STYLES) {
    const figures = await measure(browser, letters, style);
    console.log(
      `| ${letters.toLocaleString('en')} | ${style} | ${figures.longestGap} | ${figures.handedOver} | ` +
        `${figures.frameLoaded} | ${figures.before} / ${figures.peak} / ${figures.after} |`,
    );
  }
}
await close();
