// Measures the page under long words in headless Chromium: for 10,000, 100,000 and 1,000,000
// letters in each style, a pasted word and one Run; prints the longest time the page's thread did
// not answer (the largest gap of a 10 ms heartbeat) while the engine rendered and while the page
// handed the result over, the time from the click to the result handed over and to the preview
// frame loaded, and the memory of all Chromium processes before, at the peak and after. Run by
// hand after `cmake --build --preset web` and `npm ci` in tests/web:
//   node bench/web/responsiveness.mjs [--browser-clipboard] [letters...]
// Without --browser-clipboard the clipboard takes the text and keeps nothing, which leaves the
// browser's own copy of a long text out of the figures.
import { readFileSync, readdirSync } from 'node:fs';

import { launchChromium } from '../../tests/web/support.mjs';
import { clickRun, openWithLongWord } from './long_word_page.mjs';

const browserClipboard = process.argv.includes('--browser-clipboard');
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
  const page = await openWithLongWord(browser, letters, style, { browserClipboard });
  const pid = browser.process().pid;
  await new Promise((resolve) => setTimeout(resolve, 500));
  const before = treeMegabytes(pid);
  let peak = before;
  const sampler = setInterval(() => (peak = Math.max(peak, treeMegabytes(pid))), 100);
  await page.evaluate(() => {
    window.heartbeats = [];
    let last = performance.now();
    window.heartbeat = setInterval(() => {
      const now = performance.now();
      window.heartbeats.push([now, now - last]);
      last = now;
    }, 10);
    window.frameLoaded = new Promise((resolve) =>
      document.getElementById('preview').addEventListener('load', () => resolve(performance.now()), { once: true }),
    );
  });
  const clicked = await clickRun(page);
  await page.waitForSelector('#main-window:not([aria-busy])', { timeout: 600000 });
  const handedOver = await page.evaluate(() => performance.now());
  const frameLoaded = await page.evaluate(() => window.frameLoaded);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  // A heartbeat late by a gap ending before the hand-over was held up by the render.
  const [duringRender, afterRender] = await page.evaluate(
    (from, until) => {
      clearInterval(window.heartbeat);
      const longest = (beats) => Math.round(Math.max(0, ...beats.map(([, gap]) => gap)));
      const since = window.heartbeats.filter(([at]) => at >= from);
      return [longest(since.filter(([at]) => at <= until)), longest(since.filter(([at]) => at > until))];
    },
    clicked,
    handedOver,
  );
  clearInterval(sampler);
  const client = await page.createCDPSession();
  await client.send('HeapProfiler.collectGarbage');
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const after = treeMegabytes(pid);
  await page.close();
  return {
    duringRender,
    afterRender,
    handedOver: Math.round(handedOver - clicked),
    frameLoaded: Math.round(frameLoaded - clicked),
    before,
    peak,
    after,
  };
}

const { browser, close } = await launchChromium();
console.log(
  '| letters | style | longest unanswered while rendering (ms) | longest unanswered after (ms) | ' +
    'result handed over (ms) | preview loaded (ms) | memory before / peak / after (MB) |',
);
console.log('|---:|---|---:|---:|---:|---:|---|');
for (const letters of LETTER_COUNTS.length > 0 ? LETTER_COUNTS : [10000, 100000, 1000000]) {
  for (const style of STYLES) {
    const figures = await measure(browser, letters, style);
    console.log(
      `| ${letters.toLocaleString('en')} | ${style} | ${figures.duringRender} | ${figures.afterRender} | ` +
        `${figures.handedOver} | ` +
        `${figures.frameLoaded} | ${figures.before} / ${figures.peak} / ${figures.after} |`,
    );
  }
}
await close();
