// The page's engine off the page's thread: the window's session in the WebAssembly module, which
// answers each request of the page (start, run, copy) with what the session showed and copied.
// The page build joins it to the engine's script, which gives createInscriberModule and ModuleCalls.

// The session's functions in the page's module, over the same result buffer as the API.
class PageSession {
  constructor(wasm, calls) {
    this.wasm = wasm;
    this.calls = calls;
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

  // The bytes of main.html when the last action showed a page, else null.
  takePage() {
    return this.wasm._inscriber_session_take_page() ? this.calls.bytes(0) : null;
  }

  // The clipboard text when the last action copied, else null.
  takeClipboardText() {
    return this.wasm._inscriber_session_take_clipboard() ? this.calls.text(0) : null;
  }
}

const actions = {
  start: (session) => session.start(),
  run: (session, { word, styleIndex }) => {
    session.setWord(word);
    session.run(styleIndex);
  },
  copy: (session, { styleIndex }) => session.copy(styleIndex),
};

// What one request did: the page shown, the text copied, the word as the session holds it, and the
// failure's name and message. Whatever was shown before a failure is still handed over, as in the
// window.
function answer(session, request) {
  let failure = null;
  try {
    actions[request.action](session, request);
  } catch (error) {
    failure = described(error);
  }
  return {
    id: request.id,
    failure,
    page: session.takePage(),
    clipboardText: session.takeClipboardText(),
    word: session.word(),
  };
}

// A failure as the page gets it: the error box's text, or the kind of failure the page describes.
const described = (error) => ({
  name: error?.name ?? 'Error',
  message: String(error?.message ?? error),
  boxText: error?.boxText === true,
});

let sessionReady = null;

self.addEventListener('message', ({ data }) => {
  if (data.wasmBinary) {
    // The module's bytes are given, so it looks for no file of its own.
    sessionReady = createInscriberModule({ wasmBinary: data.wasmBinary, locateFile: (file) => file })
      .then((wasm) => new PageSession(wasm, new ModuleCalls(wasm)));
    return;
  }
  // A request always has its answer, even when the engine could not start or failed outside the
  // session (out of memory while handing a page over).
  sessionReady
    .then((session) => answer(session, data))
    .catch((error) => ({ id: data.id, failure: described(error) }))
    .then((reply) => self.postMessage(reply, reply.page ? [reply.page.buffer] : []));
});
