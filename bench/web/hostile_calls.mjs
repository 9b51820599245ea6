// Calls the installed npm package as a hostile caller would and prints, for each call, what it
// threw, how long it took and the process's memory before and after it (after a collection).
// Run by hand after `cmake --build --preset web` and `npm ci` in tests/web:
//   node --expose-gc bench/web/hostile_calls.mjs
import { installPackage } from '../../tests/web/support.mjs';

const installed = await installPackage();
const inscriber = await installed.api.createInscriber();
inscriber.render('Пример');
const megabytes = () => {
  globalThis.gc?.();
  return Math.round(process.memoryUsage().rss / 1e6);
};

const CALLS = [
  ["cleanWord('Ж'.repeat(530e6))", () => inscriber.cleanWord('Ж'.repeat(530e6))],
  ["render('Ж'.repeat(6e6))", () => inscriber.render('Ж'.repeat(6e6))],
  ["render('Ж'.repeat(4e6), { style: 'old', format: 'page' })",
    () => inscriber.render('Ж'.repeat(4e6), { style: 'old', format: 'page' })],
  ["render('Да', 'old')", () => inscriber.render('Да', 'old')],
  ["render('Да', null)", () => inscriber.render('Да', null)],
  ["render('Ж'.repeat(5.7e6)) (just under the limit)", () => inscriber.render('Ж'.repeat(5.7e6))],
];

console.log('| call | outcome | time (ms) | memory before / after (MB) |');
console.log('|---|---|---:|---|');
for (const [name, call] of CALLS) {
  const before = megabytes();
  const started = performance.now();
  let outcome;
  try {
    const result = call();
    outcome = `returned ${result.length.toLocaleString('en')} characters`;
  } catch (error) {
    const kind = error instanceof Error ? error.constructor.name : `a bare ${typeof error}`;
    outcome = `${kind}: ${error?.message ?? error}`;
  }
  const time = Math.round(performance.now() - started);
  console.log(`| \`${name}\` | ${outcome} | ${time} | ${before} / ${megabytes()} |`);
}
installed.remove();
