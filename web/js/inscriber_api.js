// The inscriber's JavaScript face over its WebAssembly module: the style table, the reading fonts,
// render, check and cleanWord. It only moves words, options and results across; every rule is the module's.

/** A word the engine cannot inscribe; `message` is the engine's own ("Range check error"). */
export class InscriptionError extends Error {
  constructor(message) {
    super(message);
    this.name = 'InscriptionError';
  }
}

// The call statuses of the module's binding.
const DONE = 0;
const INSCRIPTION_ERROR = 1;
const OUT_OF_MEMORY = 2;
const TOO_LARGE = 4;
const REFUSED_OPTION = 5;
const BAD_OPTION_VALUE = 6;

// The module's numbers of the texts a render takes beside its word.
const OPTION_TEXTS = { ink: 0, blank: 1 };

const utf8 = new TextDecoder('utf-8');

// Access to one instantiated module: the word buffer in, the result buffer out. Every call that can
// fail answers with a status, and a failure leaves nothing of the call in the module.
export class ModuleCalls {
  constructor(wasm) {
    this.wasm = wasm;
  }

  // Writes the text's UTF-16 code units as they stand at the address, so that a lone surrogate
  // reaches the engine as the refused character it is instead of being joined to its neighbour.
  writeUnits(address, text) {
    const units = new Uint16Array(this.wasm.HEAPU8.buffer, address, text.length);
    for (let index = 0; index < text.length; index += 1) units[index] = text.charCodeAt(index);
  }

  // Writes the word into the word buffer; returns its length.
  putWord(word) {
    this.check(this.wasm._inscriber_word_buffer(word.length));
    this.writeUnits(this.wasm._inscriber_word_address(), word);
    return word.length;
  }

  // Writes an option's text (an ink or a blank) into its buffer, after the word and before the
  // render that reads it.
  putOption(name, text) {
    const which = OPTION_TEXTS[name];
    this.check(this.wasm._inscriber_option_buffer(which, text.length));
    this.writeUnits(this.wasm._inscriber_option_address(which), text);
  }

  resultBytes() {
    const address = this.wasm._inscriber_result_data();
    const size = this.wasm._inscriber_result_size();
    return this.wasm.HEAPU8.subarray(address, address + size);
  }

  // Reads what a call left and lets go of it, even when reading fails.
  take(read) {
    try {
      return read(this.resultBytes());
    } finally {
      this.wasm._inscriber_result_release();
    }
  }

  // Checks a call's status and throws its error with the module's message.
  check(status) {
    if (status === DONE) return;
    const message = this.take((bytes) => utf8.decode(bytes));
    if (status === INSCRIPTION_ERROR) throw new InscriptionError(message);
    if (status === OUT_OF_MEMORY || status === TOO_LARGE || status === BAD_OPTION_VALUE) {
      throw new RangeError(message);
    }
    if (status === REFUSED_OPTION) throw new TypeError(message);
    throw new Error(message);
  }

  text(status) {
    this.check(status);
    return this.take((bytes) => utf8.decode(bytes));
  }

  bytes(status) {
    this.check(status);
    return this.take((bytes) => bytes.slice());
  }
}

// Runs a function of the API; whatever the module throws that is not an Error (a trap's number)
// comes out as an Error with a message.
function guarded(apiFunction) {
  return (...args) => {
    try {
      return apiFunction(...args);
    } catch (error) {
      if (error instanceof Error) throw error;
      throw new Error(`the engine stopped: ${String(error)}`);
    }
  };
}

const STYLE_NAME = 0;
const STYLE_DISPLAY_NAME = 1;
const STYLE_DESCRIPTION = 2;
const STYLE_DRAWS = 3;
const TAKES_INK = 1;
const TAKES_BLANK = 2;

function readStyles(calls) {
  const styles = [];
  for (let index = 0; index < calls.wasm._inscriber_style_count(); index += 1) {
    const field = (which) => calls.text(calls.wasm._inscriber_style_field(index, which));
    const takes = calls.wasm._inscriber_style_takes(index);
    styles.push(
      Object.freeze({
        name: field(STYLE_NAME),
        displayName: field(STYLE_DISPLAY_NAME),
        description: field(STYLE_DESCRIPTION),
        draws: field(STYLE_DRAWS),
        takesInk: (takes & TAKES_INK) !== 0,
        takesBlank: (takes & TAKES_BLANK) !== 0,
      }),
    );
  }
  return Object.freeze(styles);
}

const FONT_ID = 0;
const FONT_NAME = 1;

function readReadingFonts(calls) {
  const fonts = [];
  for (let index = 0; index < calls.wasm._inscriber_reading_font_count(); index += 1) {
    const field = (which) => calls.text(calls.wasm._inscriber_reading_font_field(index, which));
    fonts.push(Object.freeze({ id: field(FONT_ID), name: field(FONT_NAME) }));
  }
  return Object.freeze(fonts);
}

function readFormatNames(calls) {
  const names = [];
  for (let index = 0; index < calls.wasm._inscriber_format_count(); index += 1) {
    names.push(calls.text(calls.wasm._inscriber_format_name(index)));
  }
  return names;
}

// The index of a name in a table read from the module; a TypeError names the choices.
function indexOf(names, name, what) {
  const index = typeof name === 'string' ? names.indexOf(name) : -1;
  if (index < 0) {
    throw new TypeError(`unknown ${what} ${JSON.stringify(name)}: one of ${names.join(', ')}`);
  }
  return index;
}

function checkWord(word) {
  if (typeof word !== 'string') throw new TypeError('the word must be a string');
}

const OPTION_NAMES = ['style', 'format', 'ink', 'blank', 'fit'];

// The options of render (and of check, without format): an object with style, format, ink, blank
// and fit, undefined for the defaults, or a style's name alone. Anything else, an option of another
// name, and an ink or blank that is not a string are refused rather than ignored.
function renderOptions(options, names = OPTION_NAMES) {
  if (options === undefined) return {};
  if (typeof options === 'string') return { style: options };
  if (options === null || typeof options !== 'object' || Array.isArray(options)) {
    throw new TypeError(`the options must be an object { ${names.join(', ')} } or a style name`);
  }
  for (const name of Object.keys(options)) {
    if (!names.includes(name)) {
      throw new TypeError(`unknown option ${JSON.stringify(name)}: one of ${names.join(', ')}`);
    }
  }
  for (const name of Object.keys(OPTION_TEXTS)) {
    if (options[name] !== undefined && typeof options[name] !== 'string') {
      throw new TypeError(`the ${name} must be a string`);
    }
  }
  return options;
}

// The module's drifts are whole millionths of a cell.
const DRIFT_SCALE = 1e6;

const CHECK_OPTION_NAMES = OPTION_NAMES.filter((name) => name !== 'format');

/** The page format's bytes come back as a Uint8Array, every other format as a string. */
const BYTE_FORMAT = 'page';

export function makeInscriber(wasm) {
  const calls = new ModuleCalls(wasm);
  const styles = readStyles(calls);
  const styleNames = styles.map((style) => style.name);
  const formatNames = readFormatNames(calls);
  const readingFonts = readReadingFonts(calls);
  const fontIds = readingFonts.map((font) => font.id);
  const defaultStyle = styleNames[0];
  const defaultFormat = formatNames[0];

  // The word and the ink and blank in the module's buffers; the style's and the font's indexes.
  function putRequest(word, { style = defaultStyle, ink, blank, fit }) {
    const styleIndex = indexOf(styleNames, style, 'style');
    const fontIndex = fit === undefined ? -1 : indexOf(fontIds, fit, 'reading font');
    const wordLength = calls.putWord(word);
    if (ink !== undefined) calls.putOption('ink', ink);
    if (blank !== undefined) calls.putOption('blank', blank);
    return { wordLength, styleIndex, fontIndex };
  }

  function render(word, options) {
    checkWord(word);
    const request = renderOptions(options);
    const { format = defaultFormat } = request;
    const formatIndex = indexOf(formatNames, format, 'format');
    const { wordLength, styleIndex, fontIndex } = putRequest(word, request);
    const status = wasm._inscriber_render(wordLength, styleIndex, formatIndex, fontIndex);
    return format === BYTE_FORMAT ? calls.bytes(status) : calls.text(status);
  }

  // Each reading font's drift of the word's rows as render draws them.
  function check(word, options) {
    checkWord(word);
    const request = renderOptions(options, CHECK_OPTION_NAMES);
    const { wordLength, styleIndex, fontIndex } = putRequest(word, request);
    const lines = calls.text(wasm._inscriber_check(wordLength, styleIndex, fontIndex)).split('\n');
    return Object.freeze(
      readingFonts.map(({ id, name }, index) => {
        const [cells, keeps, unknown] = lines[index].split('\t');
        return Object.freeze({ id, name, cells: Number(cells) / DRIFT_SCALE, keepsShape: keeps === '1', unknown });
      }),
    );
  }

  function cleanWord(word, style = defaultStyle) {
    checkWord(word);
    const styleIndex = indexOf(styleNames, style, 'style');
    return calls.text(wasm._inscriber_clean_word(calls.putWord(word), styleIndex));
  }

  return Object.freeze({
    styles: () => styles,
    readingFonts: () => readingFonts,
    render: guarded(render),
    check: guarded(check),
    cleanWord: guarded(cleanWord),
  });
}
