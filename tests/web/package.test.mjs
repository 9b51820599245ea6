// The packed and installed npm package against the native inscribe: every format of both styles
// byte for byte, the errors, lone surrogates and a word of 100,000 letters.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { inscribeText, inscribeWith, installPackage, runInscribe } from './support.mjs';

const STYLES = ['standard', 'old'];
const FORMATS = ['rows', 'refs', 'page', 'clipboard'];

const WORDS = [
  'Пример',
  'Да',
  'Да 1!',
  '3',
  'Х',
  'ёЁ еЕ',
  '0123456789',
  'АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ',
  'абвгдеёжзийклмнопрстуфхцчшщъыьэюя',
  'Съешь же ещё этих мягких французских булок',
  'hello, мир 2024',
  '  ',
  '--style',
  'д\u0301а', // a combining accent is refused, the letters stay
  '😀да', // a character outside the Basic Multilingual Plane is refused whole
];

let installed;
let inscriber;

before(async () => {
  installed = await installPackage();
  inscriber = await installed.api.createInscriber();
});

after(() => installed?.remove());

// The package's answer in the native command's bytes: UTF-8 text, or the page's own bytes.
function rendered(word, style, format) {
  const output = inscriber.render(word, { style, format });
  return Buffer.from(format === 'page' ? output : Buffer.from(output, 'utf8'));
}

// The word with every lone surrogate replaced by U+FFFD, which the command line can be given.
function withoutLoneSurrogates(word) {
  return word.replace(
    /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g,
    '\uFFFD',
  );
}

// The title of a page: the word as the style cleaned it.
function pageTitle(pageBytes) {
  const text = pageBytes.subarray(2).toString('utf16le');
  return text.slice(text.indexOf('<TITLE>') + 7, text.indexOf('</TITLE>'));
}

describe('render matches inscribe byte for byte', () => {
  for (const style of STYLES) {
    for (const format of FORMATS) {
      test(`${style} ${format}`, () => {
        for (const word of WORDS) {
          const native = runInscribe(word, style, format);
          if (native.status !== 0) continue; // the error table covers these
          assert.deepEqual(rendered(word, style, format), native.stdout, JSON.stringify(word));
        }
      });
    }
  }

  test('render returns a string for the text formats and the bytes for page', () => {
    for (const format of ['rows', 'refs', 'clipboard']) {
      assert.equal(typeof inscriber.render('Да', { format }), 'string');
    }
    assert.ok(inscriber.render('Да', { format: 'page' }) instanceof Uint8Array);
  });

  test('the defaults are the Standard style and rows', () => {
    const native = inscribeText('Пример', 'standard', 'rows').toString('utf8');
    assert.equal(inscriber.render('Пример'), native);
    assert.equal(inscriber.render('Пример', {}), native);
    assert.equal(inscriber.render('Пример', { format: 'rows' }), native);
    assert.equal(inscriber.render('Пример', { style: 'standard' }), native);
  });

  test('a word of 100,000 letters', () => {
    const word = 'Пример5ёЖ'.repeat(100000 / 10) + 'Щ'.repeat(100000 % 10) + 'Ъ'.repeat(10000);
    for (const style of STYLES) {
      for (const format of ['rows', 'page']) {
        assert.ok(
          rendered(word, style, format).equals(inscribeText(word, style, format)),
          `${style} ${format}`,
        );
      }
    }
  });
});

describe('errors', () => {
  test('a word left empty throws InscriptionError "Range check error", as inscribe fails', () => {
    const emptyWords = [
      ['', STYLES],
      ['!?', STYLES],
      ['hello', STYLES],
      ['   ', ['old']],
      ['\uD800', STYLES],
    ];
    for (const [word, styles] of emptyWords) {
      for (const style of styles) {
        const native = runInscribe(withoutLoneSurrogates(word), style, 'rows');
        assert.equal(native.status, 1);
        assert.match(native.stderr, /Range check error/);
        for (const format of FORMATS) {
          assert.throws(
            () => inscriber.render(word, { style, format }),
            (error) =>
              error instanceof installed.api.InscriptionError &&
              error instanceof Error &&
              error.name === 'InscriptionError' &&
              error.message === 'Range check error',
            `${JSON.stringify(word)} ${style} ${format}`,
          );
        }
      }
    }
  });

  test('an unknown style or format throws TypeError', () => {
    const wrongOptions = [
      { style: 'Standard' },
      { style: 'modern' },
      { style: 0 },
      { format: 'html' },
      { format: 'ROWS' },
      { style: 'old', format: null },
    ];
    for (const options of wrongOptions) {
      assert.throws(() => inscriber.render('Да', options), TypeError, JSON.stringify(options));
    }
    assert.throws(() => inscriber.cleanWord('Да', 'new'), TypeError);
    assert.throws(() => inscriber.render(42), TypeError);
  });

  test('options that are neither an object nor a style name throw TypeError', () => {
    const wrongOptions = [null, 42, true, ['old'], () => 'old', { Style: 'old' }, { stile: 'old' }];
    for (const options of wrongOptions) {
      assert.throws(() => inscriber.render('Да', options), TypeError, String(options));
    }
  });

  test('a style name alone is the style', () => {
    for (const style of STYLES) {
      assert.equal(inscriber.render('Пример', style), inscriber.render('Пример', { style }));
    }
    assert.throws(() => inscriber.render('Да', 'modern'), TypeError);
  });

  test('a word or an inscription too long for a call throws RangeError with a message', () => {
    const tooLong = [
      ['a word past the longest', () => inscriber.cleanWord('Ж'.repeat(2 ** 24 + 1)), /word is/],
      ['a Standard inscription past the longest string', () => inscriber.render('Ж'.repeat(6e6)),
        /would be \d+ characters/],
      ['an Old-style page past the longest result', () =>
        inscriber.render('Ж'.repeat(4e6), { style: 'old', format: 'page' }), /would be \d+ bytes/],
    ];
    for (const [what, call, message] of tooLong) {
      assert.throws(call, (error) => error instanceof RangeError && message.test(error.message), what);
      assert.equal(inscriber.render('Да'), inscribeText('Да', 'standard', 'rows').toString('utf8'));
    }
  });

  test('after an error the next render works', () => {
    assert.throws(() => inscriber.render(''), installed.api.InscriptionError);
    assert.equal(inscriber.render('Да'), inscribeText('Да', 'standard', 'rows').toString('utf8'));
  });
});

describe('lone surrogates are refused characters', () => {
  const words = [
    'д\uD800а', // a lone high surrogate between letters
    '\uD83Dда', // a high surrogate before a letter must not swallow it
    'да\uDE00', // a lone low surrogate after a letter
    '\uDE00\uD83Dд', // the halves in the wrong order
    'д\uD83D\uDE00а', // a whole pair: one character outside Windows-1251, refused
    'Д\uDBFF',
  ];
  for (const style of STYLES) {
    test(style, () => {
      for (const word of words) {
        const wellFormed = withoutLoneSurrogates(word);
        for (const format of FORMATS) {
          assert.deepEqual(
            rendered(word, style, format),
            inscribeText(wellFormed, style, format),
            `${JSON.stringify(word)} ${format}`,
          );
        }
        assert.equal(inscriber.cleanWord(word, style), inscriber.cleanWord(wellFormed, style));
      }
    });
  }
});

describe('styles and cleanWord', () => {
  test('styles are the style table inscribe lists', () => {
    const list = inscribeWith(['--list-styles']);
    assert.deepEqual(
      inscriber.styles.map(({ name }) => name),
      STYLES,
    );
    for (const { name, displayName, description } of inscriber.styles) {
      assert.ok(list.includes(name) && list.includes(displayName) && list.includes(description));
    }
    assert.ok(Object.isFrozen(inscriber.styles));
  });

  test('cleanWord is the word the page is titled with', () => {
    for (const style of STYLES) {
      for (const word of WORDS) {
        const native = runInscribe(word, style, 'page');
        if (native.status !== 0) continue;
        assert.equal(inscriber.cleanWord(word, style), pageTitle(native.stdout), word);
      }
    }
    assert.equal(inscriber.cleanWord('Да 1!', 'old'), 'Да1');
    assert.equal(inscriber.cleanWord('Да 1!'), 'Да 1');
    assert.equal(inscriber.cleanWord('!?'), '');
  });

  test('each createInscriber call gives an inscriber of its own', async () => {
    const other = await installed.api.createInscriber();
    assert.notEqual(other, inscriber);
    assert.equal(other.render('Да', { style: 'old' }), inscriber.render('Да', { style: 'old' }));
  });
});
