// Times the web build against the native inscribe and prints one table: the installed package's
// render in Node against the inscribe process for 10 to 100,000 letters, the page's time from
// opening to its first preview in headless Chromium, and the gzipped sizes of the page and the
// package's WebAssembly. Run by hand after `cmake --build --preset web` and `npm ci` in tests/web:
//   node bench/web/run.mjs
import { spawnSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { cpus, loadavg } from 'node:os';
import { performance } from 'node:perf_hooks';
import { gzipSync } from 'node:zlib';

import { inscribePath, installPackage, packageTarball, pagePath } from '../../tests/web/support.mjs';
import { median, timeFirstPreview } from './first_preview_page.mjs';

const LETTER_COUNTS = [10, 1000, 10000, 100000];
const STYLES = ['standard', 'old'];
const PAGE_OPENINGS = 21;

const repeatsFor = (letters) => (letters >= 100000 ? 5 : letters >= 10000 ? 15 : 40);
const wordOf = (letters) => 'Пример0ёЖ'.repeat(Math.ceil(letters / 9)).slice(0, letters);

function timeNative(word, style, repeats) {
  const input = Buffer.from(word, 'utf8');
  const times = [];
  for (let run = 0; run < repeats; run += 1) {
    const start = performance.now();
    const result = spawnSync(inscribePath, ['--style', style], { input, maxBuffer: 1 << 30 });
    times.push(performance.now() - start);
    if (result.status !== 0) throw new Error(`inscribe failed: ${result.stderr}`);
  }
  return median(times);
}

function timeRender(inscriber, word, style, repeats) {
  inscriber.render(word, { style });
  const times = [];
  for (let run = 0; run < repeats; run += 1) {
    const start = performance.now();
    inscriber.render(word, { style });
    times.push(performance.now() - start);
  }
  return median(times);
}

async function renderTable() {
  const installed = await installPackage();
  try {
    const loadStart = performance.now();
    const inscriber = await installed.api.createInscriber();
    const loadMs = performance.now() - loadStart;
    const rows = [];
    for (const letters of LETTER_COUNTS) {
      for (const style of STYLES) {
        const word = wordOf(letters);
        const repeats = repeatsFor(letters);
        const node = timeRender(inscriber, word, style, repeats);
        const native = timeNative(word, style, repeats);
        rows.push({ letters, style, node, native });
      }
    }
    return { loadMs, rows };
  } finally {
    installed.remove();
  }
}

const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

function sizes() {
  const packageWasm = spawnSync('tar', ['-xzOf', packageTarball(), 'package/inscriber.wasm'], {
    maxBuffer: 1 << 28,
  }).stdout;
  const page = readFileSync(pagePath);
  return [
    ['page inscriber.html', page.length, gzipSync(page, { level: 9 }).length, 400 * 1024],
    ['package inscriber.wasm', packageWasm.length, gzipSync(packageWasm, { level: 9 }).length, 100 * 1024],
    ['package tarball', statSync(packageTarball()).size, statSync(packageTarball()).size, null],
  ];
}


const { loadMs, rows } = await renderTable();
const preview = await timeFirstPreview(PAGE_OPENINGS);

console.log(`inscribe: ${inscribePath}`);
console.log(`node ${process.version}, ${preview.browser}\n`);
console.log('| letters | style | render in Node (ms) | inscribe process (ms) | Node / native |');
console.log('|---:|---|---:|---:|---:|');
for (const { letters, style, node, native } of rows) {
  console.log(
    `| ${letters.toLocaleString('en')} | ${style} | ${node.toFixed(2)} | ${native.toFixed(2)} | ` +
      `${(node / native).toFixed(2)} |`,
  );
}
console.log(`\ncreateInscriber() (read and compile the module): ${loadMs.toFixed(1)} ms`);
console.log(
  `page, opening to first preview: first opening ${preview.first.toFixed(1)} ms, ` +
    `median of the next ${PAGE_OPENINGS - 1} ${preview.median.toFixed(1)} ms; ` +
    `the browser's floor (an empty page with a one-word frame) ${preview.floor.toFixed(1)} ms, ` +
    `${(preview.median / preview.floor).toFixed(2)}x (goal 1.3x)`,
);
console.log(`load average ${loadavg().map((load) => load.toFixed(1)).join(' ')} on ${cpus().length} cores\n`);
console.log('| file | size | gzipped | goal (gzipped) |');
console.log('|---|---:|---:|---:|');
for (const [name, raw, gzipped, goal] of sizes()) {
  console.log(`| ${name} | ${kilobytes(raw)} | ${kilobytes(gzipped)} | ${goal ? `< ${kilobytes(goal)}` : ''} |`);
}
