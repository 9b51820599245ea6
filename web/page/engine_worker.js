// The page's engine off the page's thread: the window's session in the WebAssembly module, which
// answers each request of the page (start, run, copy) with what the session showed and copied, and
// the package's render over the same module, which draws the page's gallery. The page build joins
// it to the engine's script, which gives createInscriberModule, ModuleCalls and makeInscriber.

// The session's functions in the page's module, over the same result buffer as the API.
class PageSession {
  constructor(wasm, calls) {
    this.wasm = wasm;
    this.calls = calls;
    this.inscriber = null;
  }

  // The package's API over the same module, made on the gallery's first request.
  renderer() {
    this.inscriber ??= makeInscriber(this.wasm);
    return this.inscriber;
  }

  // Checks one session call; a failure comes back as the text of the window's error box, marked
  // as the box's own.
  act(status) {
    if (status === 0) return;
    this.wasm._inscriber_error_box_text();
    try {
      this.calls.check(status);
    } catch (error) {
      error.boxText = true;
      throw error;
    }
  }

  start() { this.act(this.wasm._inscriber_session_start()); }

  setWord(word) { this.calls.check(this.wasm._inscriber_session_set_word(this.calls.putWord(word))); }

  word() { return this.calls.text(this.wasm._inscriber_session_word()); }

  run(styleIndex) { this.act(this.wasm._inscriber_session_run(styleIndex)); }

  copy(styleIndex) { this.act(this.wasm._inscriber_session_copy(styleIndex)); }

  chooseReadingFont(item) { this.wasm._inscriber_session_choose_reading_font(item); }

  shapeStatus(styleIndex) { return this.calls.text(this.wasm._inscriber_session_shape_status(styleIndex)); }

  // The gallery's note under a style for the word and the reading-font choice's item.
  shapeNote(word, styleIndex, item) {
    return this.calls.text(this.wasm._inscriber_shape_note(this.calls.putWord(word), styleIndex, item));
  }

  // The bytes of main.html when the last action showed a page, else null.
  takePage() {
    return this.wasm._inscriber_session_take_page() ? this.calls.bytes(0) : null;
  }

  // The page of the last result with its rows cut to their first columns.
  pageBeginning(columns) {
    return this.calls.bytes(this.wasm._inscriber_session_page_beginning(columns));
  }

  // The clipboard text's UTF-8 bytes when the last action copied, else null.
  takeClipboardBytes() {
    return this.wasm._inscriber_session_take_clipboard() ? this.calls.bytes(0) : null;
  }
}

const actions = {
  start: (session) => session.start(),
  run: (session, { word, styleIndex }) => {
    session.setWord(word);
    session.run(styleIndex);
  },
  copy: (session, { styleIndex }) => session.copy(styleIndex),
  status: () => {},
};

// A browser lays out every row of a page whole, on the page's own thread: a page larger than this
// is previewed by its rows' beginnings only, which keeps the page answering.
const LARGEST_WHOLE_PREVIEW = 8 * 1024 * 1024;
const PREVIEW_COLUMNS = 4000;

// A frame opens a data: URL at once, where a blob: URL waits on the browser; a small page goes to
// the frame that way.
const LARGEST_DATA_URL_PAGE = 64 * 1024;

function dataUrlOf(bytes) {
  let binary = '';
  const chunk = 0x8000;
  for (let start = 0; start < bytes.length; start += chunk) {
    binary += String.fromCharCode(...bytes.subarray(start, start + chunk));
  }
  return `data:text/html;base64,${btoa(binary)}`;
}

// Large results go to the page as Blobs, which it hands on without copying or decoding them on
// its own thread.
const blobOf = (bytes, type) => new Blob([bytes], { type });

// A new Blob reaches the browser's store a while after it is made, and the page's thread would
// wait for that at its first use of the Blob (an address for the frame, 90 ms for 30 MB); reading
// one byte of it waits here instead, until the store holds all of it.
const LARGEST_BLOB_NOT_WAITED_FOR = 256 * 1024;

async function stored(blob) {
  if (blob && blob.size > LARGEST_BLOB_NOT_WAITED_FOR) await blob.slice(0, 1).arrayBuffer();
  return blob;
}

async function storedBlobs(reply) {
  await Promise.all([reply.page?.page, reply.page?.beginning, reply.clipboardText].map(stored));
  return reply;
}
const clipboardBlobOf = (bytes) => (bytes ? blobOf(bytes, 'text/plain') : null);

// The shown page as the page uses it: its bytes, which main.html saves, and what the frame opens:
// a small page as a data: URL, a long one by its rows' beginnings, else the same bytes.
function shownPage(session, bytes) {
  if (!bytes) return null;
  const page = blobOf(bytes, 'text/html');
  if (bytes.length <= LARGEST_DATA_URL_PAGE) return { page, frameDataUrl: dataUrlOf(bytes) };
  if (bytes.length <= LARGEST_WHOLE_PREVIEW) return { page };
  const beginning = blobOf(session.pageBeginning(PREVIEW_COLUMNS), 'text/html');
  // The count is written as Russian writes numbers here: a browser's first number in a language
  // loads that language's data, which holds the page's thread for most of 100 ms.
  return { page, beginning, previewColumns: PREVIEW_COLUMNS.toLocaleString('ru') };
}

// What one request did: the page shown, the text copied, the word as the session holds it, and the
// failure's name and message. Whatever was shown before a failure is still handed over, as in the
// window.
function answer(session, request) {
  let failure = null;
  if (request.readingFont !== undefined) session.chooseReadingFont(request.readingFont);
  try {
    actions[request.action](session, request);
  } catch (error) {
    failure = described(error);
  }
  return {
    id: request.id,
    failure,
    page: shownPage(session, session.takePage()),
    clipboardText: clipboardBlobOf(session.takeClipboardBytes()),
    word: session.word(),
    status: request.styleIndex === undefined ? undefined : session.shapeStatus(request.styleIndex),
  };
}

// The word in every style as rows, in the style table's order, which is the session's, each with
// its note on its shape in the reading font of the choice's item; a cell style is fitted to a
// chosen font as Run fits it. A style that cannot draw the word has its failure instead.
function gallery(session, { id, word, readingFont = 0 }) {
  const inscriber = session.renderer();
  const font = inscriber.readingFonts()[readingFont - 1];
  const styles = inscriber.styles().map(({ name, takesInk }, index) => {
    try {
      const fit = font && takesInk ? font.id : undefined;
      const rows = inscriber.render(word, { style: name, fit });
      return { name, rows, note: session.shapeNote(word, index, readingFont) };
    } catch (error) {
      return { name, failure: described(error) };
    }
  });
  return { id, styles, fontId: font?.id };
}

// A failure as the page gets it: the error box's text, or the kind of failure the page describes.
const described = (error) => ({
  name: error?.name ?? 'Error',
  message: String(error?.message ?? error),
  boxText: error?.boxText === true,
});

let sessionReady = null;

self.addEventListener('message', ({ data }) => {
  if (data.wasmModule) {
    // The page compiled the module while unpacking it: the worker only instantiates it.
    const instantiateWasm = (imports, receive) => {
      WebAssembly.instantiate(data.wasmModule, imports).then((instance) => receive(instance, data.wasmModule));
      return {};
    };
    sessionReady = createInscriberModule({ instantiateWasm, locateFile: (file) => file })
      .then((wasm) => new PageSession(wasm, new ModuleCalls(wasm)));
    return;
  }
  // A request always has its answer, even when the engine could not start or failed outside the
  // session (out of memory while handing a page over).
  sessionReady
    .then((session) => (data.action === 'gallery' ? gallery(session, data) : storedBlobs(answer(session, data))))
    .catch((error) => ({ id: data.id, failure: described(error) }))
    .then((reply) => self.postMessage(reply));
});
