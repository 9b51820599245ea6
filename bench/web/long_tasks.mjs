// Finds what holds the page's thread during a Run of a long word: records a Chromium trace of one
// Run for each letter count and style and prints every task of the page's renderer thread longer
// than the threshold, with the work inside it that took longest (script, parsing, style, layout,
// paint, garbage collection). Run by hand after `cmake --build --preset web` and `npm ci` in
// tests/web:
//   node bench/web/long_tasks.mjs [--threshold MS] [--style NAME]... [--save PREFIX]
//     [--browser-clipboard] [letters...]
// --browser-clipboard lets the browser really write the clipboard text of each Run.
// --save writes each trace to PREFIX-LETTERS-STYLE.json, which Chromium's DevTools can open.
import { writeFileSync } from 'node:fs';
import { parseArgs } from 'node:util';

import { launchChromium } from '../../tests/web/support.mjs';
import { clickRun, openWithLongWord } from './long_word_page.mjs';

const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    threshold: { type: 'string', default: '50' },
    style: { type: 'string', multiple: true, default: ['standard', 'old'] },
    save: { type: 'string' },
    'browser-clipboard': { type: 'boolean', default: false },
  },
});
const THRESHOLD_MS = Number(options.threshold);
const LETTER_COUNTS = positionals.map(Number).filter(Boolean);

const CATEGORIES = [
  'devtools.timeline',
  'disabled-by-default-devtools.timeline',
  'v8.execute',
  'blink',
  'loading',
  'toplevel',
  'v8',
];
const TASK_NAMES = new Set(['RunTask', 'ThreadControllerImpl::RunTask', 'ThreadPool_RunTask']);

// A task's longest pieces of work by name, each with its total time in ms, what ran the script.
function heaviestInside(task, events) {
  const end = task.ts + task.dur;
  const totals = new Map();
  for (const event of events) {
    if (event === task || event.ts < task.ts || event.ts >= end || !event.dur) continue;
    if (TASK_NAMES.has(event.name)) continue;
    const detail = event.args?.data?.functionName || event.args?.data?.url?.slice(0, 40) || '';
    const name = detail ? `${event.name}(${detail})` : event.name;
    totals.set(name, Math.max(totals.get(name) ?? 0, event.dur / 1000));
  }
  return [...totals]
    .sort((a, b) => b[1] - a[1])
    .slice(0, 6)
    .map(([name, ms]) => `${name} ${ms.toFixed(0)}`)
    .join(', ');
}

// The thread's tasks that no other task holds.
function outermostTasks(events) {
  const tasks = events.filter((event) => TASK_NAMES.has(event.name) && event.dur).sort((a, b) => a.ts - b.ts);
  const outermost = [];
  for (const task of tasks) {
    const last = outermost.at(-1);
    if (!last || task.ts >= last.ts + last.dur) outermost.push(task);
  }
  return outermost;
}

async function trace(browser, letters, style) {
  const page = await openWithLongWord(browser, letters, style, {
    browserClipboard: options['browser-clipboard'],
  });
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.tracing.start({ categories: CATEGORIES });
  await clickRun(page);
  await page.waitForSelector('#main-window:not([aria-busy])', { timeout: 600000 });
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const { traceEvents: events } = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
  await page.close();
  console.log(`## ${letters.toLocaleString('en')} letters, ${style}: tasks over ${THRESHOLD_MS} ms`);
  if (options.save) writeFileSync(`${options.save}-${letters}-${style}.json`, JSON.stringify(events));
  // The page's thread is the one that handled the click on Run, the last click.
  const click = events.findLast((event) => event.name === 'EventDispatch' && event.args?.data?.type === 'click');
  const onThread = events.filter((event) => event.pid === click.pid && event.tid === click.tid);
  for (const task of outermostTasks(onThread)) {
    if (task.ts < click.ts || task.dur / 1000 <= THRESHOLD_MS) continue;
    const at = ((task.ts - click.ts) / 1000).toFixed(0);
    console.log(`- ${(task.dur / 1000).toFixed(0)} ms at ${at} ms: ${heaviestInside(task, onThread)}`);
  }
}

const { browser, close } = await launchChromium();
for (const letters of LETTER_COUNTS.length > 0 ? LETTER_COUNTS : [100000]) {
  for (const style of options.style) await trace(browser, letters, style);
}
await close();
