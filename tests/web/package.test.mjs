// The packed and installed npm package against the native inscribe: every format of every style
// byte for byte, with and without an ink and a blank, fitted to a reading font, the drift check,
// the errors, lone surrogates, a word of
// 100,000 letters and what the tarball carries.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { after, before, describe, test } from 'node:test';

import {
  inscribeStyleNames,
  inscribeText,
  inscribeWith,
  installPackage,
  packageTarball,
  runInscribe,
} from './support.mjs';

// Every built-in style, in inscribe's order.
const STYLES = inscribeStyleNames();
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
function rendered(word, style, format, cellOptions = {}) {
  const output = inscriber.render(word, { style, format, ...cellOptions });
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
    // The classic styles, a style of cells, one of many-byte cells, an outline and braille.
    for (const style of ['standard', 'old', 'poster', 'mosaic', 'heavy-outline', 'braille']) {
      for (const format of ['rows', 'page']) {
        assert.ok(
          rendered(word, style, format).equals(inscribeText(word, style, format)),
          `${style} ${format}`,
        );
      }
    }
  });
});

describe('an ink and a blank', () => {
  const CELL_OPTIONS = [
    { ink: '🟥', blank: '⬜' },
    { ink: '#' },
    { blank: '.' },
    { ink: 'Ж', blank: '\u00A0' },
    { ink: 'ж'.repeat(16), blank: ' ' }, // 32 bytes, the longest
  ];
  const cellWords = ['Пример', 'Да 1!', 'hello, мир 2024'];

  test('render matches inscribe --ink --blank byte for byte in every style that takes them', () => {
    for (const style of inscriber.styles()) {
      for (const options of CELL_OPTIONS) {
        const given = {
          ...(style.takesInk && options.ink !== undefined ? { ink: options.ink } : {}),
          ...(style.takesBlank && options.blank !== undefined ? { blank: options.blank } : {}),
        };
        if (Object.keys(given).length === 0) continue;
        for (const format of FORMATS) {
          for (const word of cellWords) {
            const native = runInscribe(word, style.name, format, given);
            if (native.status !== 0) continue;
            assert.deepEqual(
              rendered(word, style.name, format, given),
              native.stdout,
              `${style.name} ${format} ${JSON.stringify(given)} ${word}`,
            );
          }
        }
      }
    }
  });

  test('an ink or a blank the style takes none of is a TypeError, as inscribe refuses it', () => {
    for (const style of inscriber.styles()) {
      for (const [option, taken] of [['ink', style.takesInk], ['blank', style.takesBlank]]) {
        const native = runInscribe('Да', style.name, 'rows', { [option]: 'x' });
        assert.equal(native.status, taken ? 0 : 2, `inscribe --style ${style.name} --${option}`);
        if (taken) continue;
        assert.throws(
          () => inscriber.render('Да', { style: style.name, [option]: 'x' }),
          (error) => error instanceof TypeError && error.message.includes(style.name),
          `${style.name} ${option}`,
        );
      }
    }
  });

  test('an ink or a blank that is not 1 to 32 bytes of text without controls is a RangeError, as inscribe refuses it', () => {
    // [what, text, whether inscribe can be given it as an argument]
    const wrongTexts = [
      ['empty', '', true],
      ['33 bytes', 'ж'.repeat(16) + '!', true],
      ['a line break', 'a\nb', true],
      ['a tab', '\t', true],
      ['a delete', '\u007F', true],
      ['an 8-bit CSI', '\u009B', true],
      ['a right-to-left override', 'a\u202Eb', true],
      ['a line separator', '\u2028', true],
      ['a lone surrogate', '\uD83D', false],
      ['far too long', '#'.repeat(1 << 20), false],
    ];
    for (const [what, text, nativeToo] of wrongTexts) {
      for (const option of ['ink', 'blank']) {
        if (nativeToo) {
          const native = runInscribe('Да', 'tiny', 'rows', { [option]: text });
          assert.equal(native.status, 2, `inscribe --${option} with ${what}`);
        }
        assert.throws(
          () => inscriber.render('Да', { style: 'tiny', [option]: text }),
          (error) => error instanceof RangeError && /1 to 32 bytes/.test(error.message),
          `${option}: ${what}`,
        );
      }
    }
    // Nothing of a refused call stays behind: the next render has the style's own cells.
    assert.equal(inscriber.render('Да', 'tiny'), inscribeText('Да', 'tiny', 'rows').toString('utf8'));
  });

  test('an ink or a blank that is not a string is a TypeError', () => {
    for (const value of [null, 35, ['#'], { toString: () => '#' }, true]) {
      for (const option of ['ink', 'blank']) {
        assert.throws(
          () => inscriber.render('Да', { style: 'tiny', [option]: value }),
          TypeError,
          `${option}: ${String(value)}`,
        );
      }
    }
    // Left out or undefined is the style's own.
    const own = inscribeText('Да', 'tiny', 'rows').toString('utf8');
    assert.equal(inscriber.render('Да', { style: 'tiny', ink: undefined, blank: undefined }), own);
  });

  test('the options are checked before the word: a refused ink wins over an empty word', () => {
    assert.throws(() => inscriber.render('', { style: 'old', ink: '#' }), TypeError);
    assert.throws(() => inscriber.render('', { style: 'tiny', ink: '' }), RangeError);
    assert.throws(() => inscriber.render('', { style: 'tiny', ink: '#' }), installed.api.InscriptionError);
  });
});

describe('reading fonts', () => {
  const cellStyles = () => inscriber.styles().filter((style) => style.takesInk);
  // inscribe --check's lines for a style: [id, name, what it says of the drift].
  const checkLines = (word, style) =>
    inscribeWith(['--check', '--style', style, word])
      .split('\n')
      .filter((line) => line.startsWith('  '))
      .map((line) => line.trim().split(/ {2,}/));

  test('readingFonts() lists the fonts inscribe --check judges, in its order', () => {
    const fonts = inscriber.readingFonts().map(({ id, name }) => [id, name]);
    assert.deepEqual(fonts, checkLines('Да', 'standard').map(([id, name]) => [id, name]));
    assert.ok(Object.isFrozen(inscriber.readingFonts()));
  });

  test('fit matches inscribe --fit byte for byte, with a given ink or blank kept', () => {
    const fits = [{ fit: 'roboto-13' }, { fit: 'tahoma-11' }, { fit: 'noto-sans-15', ink: '#' }];
    for (const style of cellStyles()) {
      for (const options of [...fits, { fit: 'open-sans-13', blank: '.' }]) {
        for (const word of ['Да 1!']) {
          const native = runInscribe(word, style.name, 'rows', options);
          assert.equal(native.status, 0, native.stderr);
          assert.deepEqual(rendered(word, style.name, 'rows', options), native.stdout,
            `${style.name} ${JSON.stringify(options)} ${word}`);
        }
      }
    }
    assert.notEqual(inscriber.render('Пример', { fit: 'roboto-13' }), inscriber.render('Пример'));
  });

  test('an unknown reading font, or a fit for a style drawn in lines, is a TypeError', () => {
    assert.throws(
      () => inscriber.render('Да', { fit: 'comic-sans-12' }),
      (error) => error instanceof TypeError && /comic-sans-12/.test(error.message) &&
        inscriber.readingFonts().every(({ id }) => error.message.includes(id)),
    );
    assert.throws(() => inscriber.render('Да', { style: 'old', fit: 'roboto-13' }), TypeError);
    assert.throws(() => inscriber.check('Да', { style: 'outline', fit: 'roboto-13' }), TypeError);
    assert.throws(() => inscriber.check('Да', { format: 'rows' }), TypeError);
  });

  test('check says what inscribe --check says of every font', () => {
    for (const [word, style] of [['Пример', 'standard'], ['Пример', 'old'], ['Да 1!', 'tiny']]) {
      const drifts = inscriber.check(word, style);
      const native = checkLines(word, style);
      assert.equal(drifts.length, native.length);
      drifts.forEach((drift, index) => {
        const said = native[index][2];
        assert.equal(drift.id, native[index][0]);
        assert.equal(drift.keepsShape, said === 'keeps its shape', `${style} ${drift.id}`);
        // inscribe says a drift rounded up to the tenth.
        const tenths = (Math.ceil(drift.cells * 10) / 10).toFixed(1);
        if (said.startsWith('drifts ')) assert.equal(`drifts ${tenths} cells`, said);
      });
    }
    assert.ok(inscriber.check('Пример').some((drift) => !drift.keepsShape)); // Standard drifts
    assert.ok(inscriber.check('Пример', { fit: 'roboto-13' })[1].keepsShape);
    assert.throws(() => inscriber.check('!!', 'standard'), installed.api.InscriptionError);
  });
});

describe('errors', () => {
  test('a word left empty throws InscriptionError "Range check error", as inscribe fails', () => {
    // The font styles draw Latin letters and punctuation too.
    const emptyWords = [
      ['', STYLES],
      ['!?', ['standard', 'old']],
      ['hello', ['standard', 'old']],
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
  test('styles() is the style table inscribe lists, each line whole', () => {
    const lines = inscribeWith(['--list-styles']).split('\n').filter((line) => line !== '');
    const styles = inscriber.styles();
    assert.deepEqual(
      styles.map(({ name }) => name),
      STYLES,
    );
    assert.deepEqual(STYLES.slice(0, 2), ['standard', 'old']);
    // A style that drifts in some reading font on the alphabet is marked with how many.
    const alphabet = 'АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789';
    styles.forEach(({ name, displayName, description, draws }, index) => {
      const [listedName, ...rest] = lines[index].trim().split(/\s+/);
      assert.equal(listedName, name);
      const drifting = inscriber.check(alphabet, name).filter((drift) => !drift.keepsShape).length;
      const mark = drifting === 0 ? '' :
        `; does not keep its shape in ${drifting} reading font${drifting === 1 ? '' : 's'}`;
      assert.equal(rest.join(' '), `${displayName}: ${description}; draws ${draws}${mark}`.split(/\s+/).join(' '));
    });
    assert.ok(Object.isFrozen(styles) && styles.every(Object.isFrozen));
    assert.throws(() => inscriber.styles().push({}), TypeError);
  });

  test('styles() says which styles take an ink and a blank, as inscribe takes them', () => {
    for (const { name, takesInk, takesBlank } of inscriber.styles()) {
      assert.equal(typeof takesInk, 'boolean');
      assert.equal(runInscribe('Да', name, 'rows', { ink: '#' }).status === 0, takesInk, `${name} ink`);
      assert.equal(runInscribe('Да', name, 'rows', { blank: '.' }).status === 0, takesBlank, `${name} blank`);
    }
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

  test('the tarball carries the fonts\' notices beside the licence', () => {
    const listing = spawnSync('tar', ['-tzf', packageTarball()], { encoding: 'utf8' });
    assert.equal(listing.status, 0, listing.stderr);
    const files = listing.stdout.split('\n');
    for (const file of ['package/LICENSE', 'package/THIRD-PARTY-NOTICES',
      'package/fonts/inscriber-standard.flf', 'package/fonts/inscriber-mosaic.tlf']) {
      assert.ok(files.includes(file), `${file} is not in the tarball`);
    }
    const notices = spawnSync('tar', ['-xzOf', packageTarball(), 'package/THIRD-PARTY-NOTICES'], {
      encoding: 'utf8',
    }).stdout;
    for (const font of ['Terminus Font', 'misc-fixed', 'GNU Unifont', 'SIL OPEN FONT LICENSE']) {
      assert.ok(notices.includes(font), `the notices name ${font}`);
    }
  });

  test('each createInscriber call gives an inscriber of its own', async () => {
    const other = await installed.api.createInscriber();
    assert.notEqual(other, inscriber);
    assert.equal(other.render('Да', { style: 'old' }), inscriber.render('Да', { style: 'old' }));
  });
});
