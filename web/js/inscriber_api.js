// The inscriber's JavaScript face over its WebAssembly module: the style table, render and
// cleanWord. It only moves words and results across; every rule is the module's.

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

const utf8 = new TextDecoder('utf-8');

// Access to one instantiated module: the word buffer in, the result buffer out.
export class ModuleCalls {
  constructor(wasm) {
    this.wasm = wasm;
  }

  // Writes the word's UTF-16 code units as they stand, so that a lone surrogate reaches the engine
  // as the refused character it is instead of being joined to its neighbour. Returns the length.
  putWord(word) {
    const address = this.wasm._inscriber_word_buffer(word.length);
    const units = new Uint16Array(this.wasm.HEAPU8.buffer, address, word.length);
    for (let index = 0; index < word.length; index += 1) units[index] = word.charCodeAt(index);
    return word.length;
  }

  resultBytes() {
    const address = this.wasm._inscriber_result_data();
    const size = this.wasm._inscriber_result_size();
    return this.wasm.HEAPU8.subarray(address, address + size);
  }

  // Checks a call's status and throws its error; a large result is released once read.
  check(status) {
    if (status === DONE) return;
    const message = utf8.decode(this.resultBytes());
    if (status === INSCRIPTION_ERROR) throw new InscriptionError(message);
    if (status === OUT_OF_MEMORY) throw new RangeError(message);
    throw new Error(message);
  }

  text(status) {
    this.check(status);
    const text = utf8.decode(this.resultBytes());
    this.wasm._inscriber_result_release();
    return text;
  }

  bytes(status) {
    this.check(status);
    const bytes = this.resultBytes().slice();
    this.wasm._inscriber_result_release();
    return bytes;
  }
}

const STYLE_NAME = 0;
const STYLE_DISPLAY_NAME = 1;
const STYLE_DESCRIPTION = 2;

function readStyles(calls) {
  const styles = [];
  for (let index = 0; index < calls.wasm._inscriber_style_count(); index += 1) {
    const field = (which) => calls.text(calls.wasm._inscriber_style_field(index, which));
    styles.push(
      Object.freeze({
        name: field(STYLE_NAME),
        displayName: field(STYLE_DISPLAY_NAME),
        description: field(STYLE_DESCRIPTION),
      }),
    );
  }
  return Object.freeze(styles);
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

/** The page format's bytes come back as a Uint8Array, every other format as a string. */
const BYTE_FORMAT = 'page';

export function makeInscriber(wasm) {
  const calls = new ModuleCalls(wasm);
  const styles = readStyles(calls);
  const styleNames = styles.map((style) => style.name);
  const formatNames = readFormatNames(calls);
  const defaultStyle = styleNames[0];
  const defaultFormat = formatNames[0];

  function render(word, { style = defaultStyle, format = defaultFormat } = {}) {
    checkWord(word);
    const styleIndex = indexOf(styleNames, style, 'style');
    const formatIndex = indexOf(formatNames, format, 'format');
    const status = wasm._inscriber_render(calls.putWord(word), styleIndex, formatIndex);
    return format === BYTE_FORMAT ? calls.bytes(status) : calls.text(status);
  }

  function cleanWord(word, style = defaultStyle) {
    checkWord(word);
    const styleIndex = indexOf(styleNames, style, 'style');
    return calls.text(wasm._inscriber_clean_word(calls.putWord(word), styleIndex));
  }

  return Object.freeze({ styles, render, cleanWord });
}
