// Times the page's first preview against the browser's floor, the two opened in turn in one
// headless Chromium so that both meet the same load of the machine, and traces one opening.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchChromium, pageUrl } from '../../tests/web/support.mjs';

export const FIRST_PREVIEW_MARK = 'inscriber-first-preview';

// The browser's floor on this machine at this moment: an empty page whose only content is a frame
// with a one-word page, timed the same way.
const FLOOR_PAGE =
  '<!DOCTYPE html><iframe src="data:text/html,hi" ' +
  `onload="performance.mark('${FIRST_PREVIEW_MARK}')"></iframe>`;

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function openingTime(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  const mark = (name) => performance.getEntriesByName(name)[0]?.startTime;
  await page.waitForFunction(mark, {}, FIRST_PREVIEW_MARK);
  const time = await page.evaluate(mark, FIRST_PREVIEW_MARK);
  await page.close();
  return time;
}

// Milliseconds from the start of navigation to the first preview frame's load: the first opening of
// the page, and the medians of the next ones of the page, of the floor and of any other pages given
// (files), all opened in turn.
export async function timeFirstPreview(openings, otherPages = []) {
  const chromium = await launchChromium();
  const folder = mkdtempSync(path.join(tmpdir(), 'inscriber-floor-'));
  const floorUrl = pathToFileURL(path.join(folder, 'floor.html')).href;
  writeFileSync(path.join(folder, 'floor.html'), FLOOR_PAGE);
  const urls = [pageUrl, floorUrl, ...otherPages.map((file) => pathToFileURL(path.resolve(file)).href)];
  try {
    const times = urls.map(() => []);
    for (let opening = 0; opening < openings; opening += 1) {
      for (const [index, url] of urls.entries()) times[index].push(await openingTime(chromium.browser, url));
    }
    const [page, floor, ...others] = times.map((list) => median(list.slice(1)));
    return { first: times[0][0], median: page, floor, others, browser: await chromium.browser.version() };
  } finally {
    await chromium.close();
    rmSync(folder, { recursive: true, force: true });
  }
}

const TRACE_CATEGORIES = ['devtools.timeline', 'blink', 'blink.user_timing', 'loading', 'toplevel', 'v8'];
const TASK_NAMES = new Set(['RunTask', 'ThreadControllerImpl::RunTask', 'ThreadPool_RunTask']);

// The page's thread until the first preview in a trace of one opening (after a first one): how long
// its tasks held it, and the work inside them that took longest in all, by name, in ms (the first
// TRACE_TOP names, 12 unless that variable says).
export async function traceFirstPreview() {
  const { browser, close } = await launchChromium();
  try {
    await openingTime(browser, pageUrl);
    const page = await browser.newPage();
    await page.tracing.start({ categories: TRACE_CATEGORIES });
    await page.goto(pageUrl);
    await page.waitForFunction((name) => performance.getEntriesByName(name).length > 0, {}, FIRST_PREVIEW_MARK);
    const { traceEvents: events } = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
    await page.close();
    const parse = events.find((event) => event.name === 'ParseHTML');
    const mark = events.find((event) => event.name === FIRST_PREVIEW_MARK);
    const start = events.find((event) => event.name === 'navigationStart' && event.pid === parse.pid);
    const onThread = events.filter(
      (event) => event.pid === parse.pid && event.tid === parse.tid && event.dur && event.ts < mark.ts,
    );
    const busy = onThread.filter((event) => TASK_NAMES.has(event.name)).reduce((sum, task) => sum + task.dur, 0);
    const totals = new Map();
    for (const event of onThread.filter((event) => !TASK_NAMES.has(event.name))) {
      totals.set(event.name, (totals.get(event.name) ?? 0) + event.dur / 1000);
    }
    return {
      toMark: (mark.ts - (start ?? parse).ts) / 1000,
      busy: busy / 1000,
      heaviest: [...totals].sort((a, b) => b[1] - a[1]).slice(0, Number(process.env.TRACE_TOP ?? 12)),
    };
  } finally {
    await close();
  }
}
