// Reads scenario.tsv: the user's steps with what must follow each, as one front end plays them.
import { readFileSync } from 'node:fs';

const unquoted = (text) => (/^".*"$/.test(text) ? text.slice(1, -1) : text);
const parts = (text) => (text === '-' ? [] : text.split(' ; '));

// The rows for a front end (qt, win32 or page): { line, step, input, expectations, cannot } where
// each expectation is { kind, args } and cannot is the reason a step is not played there.
export function scenarioFor(frontEnd) {
  const text = readFileSync(new URL('./scenario.tsv', import.meta.url), 'utf8');
  const rows = [];
  text.split('\n').forEach((line, index) => {
    if (line === '' || line.startsWith('#')) return;
    const [step, input, then, qt, win32, page] = line.split('\t');
    const notes = parts({ qt, win32, page }[frontEnd]);
    const note = (prefix) => notes.find((part) => part.startsWith(prefix))?.slice(prefix.length);
    const without = (kind) => note(`without ${kind}:`) !== undefined;
    const expectations = parts(note('instead: ') ?? then)
      .map((part) => {
        const space = part.indexOf(' ');
        return space < 0 ? { kind: part, args: '' } : { kind: part.slice(0, space), args: part.slice(space + 1) };
      })
      .filter(({ kind }) => !without(kind));
    rows.push({
      line: index + 1,
      step,
      input: input === '-' ? '' : unquoted(input),
      expectations,
      cannot: note('cannot: '),
    });
  });
  return rows;
}

// "STYLE WORD" of a page or clipboard expectation.
export function styleAndWord(args) {
  const space = args.indexOf(' ');
  return { style: args.slice(0, space), word: unquoted(args.slice(space + 1)) };
}
