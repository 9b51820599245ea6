// Prints the page's first preview against the browser's floor (a page with one frame), medians of
// several runs of openings in turn, and with --trace what the page's thread did before it. Run by
// hand after `cmake --build --preset web` and `npm ci` in tests/web:
//   node bench/web/first_preview.mjs [--runs N] [--openings N] [--trace] [--also PAGE.html]...
// --also times another build of the page in the same runs, such as one of an earlier commit.
import { loadavg } from 'node:os';
import { parseArgs } from 'node:util';

import { median, timeFirstPreview, traceFirstPreview } from './first_preview_page.mjs';

const { values: options } = parseArgs({
  options: {
    runs: { type: 'string', default: '3' },
    openings: { type: 'string', default: '21' },
    trace: { type: 'boolean', default: false },
    also: { type: 'string', multiple: true, default: [] },
  },
});

if (options.trace) {
  const { toMark, busy, heaviest } = await traceFirstPreview();
  console.log(`first preview at ${toMark.toFixed(1)} ms; the page's thread busy ${busy.toFixed(1)} ms before it`);
  for (const [name, ms] of heaviest) console.log(`- ${name} ${ms.toFixed(1)} ms`);
}

const ratios = [];
const otherColumns = options.also.map((file) => ` ${file} | / floor |`).join('');
console.log(`| run | page first opening | page median | floor median | page / floor |${otherColumns} load |`);
console.log(`|---:|---:|---:|---:|---:|${'---:|---:|'.repeat(options.also.length)}---|`);
for (let run = 1; run <= Number(options.runs); run += 1) {
  const { first, median: page, floor, others } = await timeFirstPreview(Number(options.openings), options.also);
  ratios.push(page / floor);
  const load = loadavg().map((value) => value.toFixed(1)).join(' ');
  const otherCells = others.map((other) => ` ${other.toFixed(1)} ms | ${(other / floor).toFixed(2)} |`).join('');
  console.log(
    `| ${run} | ${first.toFixed(1)} ms | ${page.toFixed(1)} ms | ${floor.toFixed(1)} ms | ` +
      `${(page / floor).toFixed(2)} |${otherCells} ${load} |`,
  );
}
if (ratios.length > 0) console.log(`median page / floor over ${ratios.length} runs: ${median(ratios).toFixed(2)}`);
