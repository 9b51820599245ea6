// The page's controls, wired to the window's session in the WebAssembly module: Run, Copy, the
// style list, the help box, the preview frame and the saved page. It keeps no rule of its own.

// The session's functions in the page's module, over the same result buffer as the API.
class PageSession {
  constructor(wasm, calls) {
    this.wasm = wasm;
    this.calls = calls;
  }

  // Runs one session call; a failure comes back as the text of the window's error box.
  act(call) {
    const status = call();
    if (status !== 0) this.wasm._inscriber_error_box_text();
    this.calls.check(status);
  }

  start() { this.act(() => this.wasm._inscriber_session_start()); }

  setWord(word) { this.wasm._inscriber_session_set_word(this.calls.putWord(word)); }

  word() { return this.calls.text(this.wasm._inscriber_session_word()); }

  run(styleIndex) { this.act(() => this.wasm._inscriber_session_run(styleIndex)); }

  copy(styleIndex) { this.act(() => this.wasm._inscriber_session_copy(styleIndex)); }

  // The bytes of main.html when the last action showed a page, else null.
  takePage() {
    return this.wasm._inscriber_session_take_page() ? this.calls.bytes(0) : null;
  }

  // The clipboard text when the last action copied, else null.
  takeClipboardText() {
    return this.wasm._inscriber_session_take_clipboard() ? this.calls.text(0) : null;
  }
}

const byId = (id) => document.getElementById(id);
const wordBox = byId('Edit1');
const styleList = byId('ListView1');
const helpBox = byId('Memo2');
const previewFrame = byId('CppWebBrowser1');
const saveLink = byId('SavePage');
const errorBox = byId('ErrorBox');

// The style index as the window has it: the selected item's place in the list, -1 for none.
function styleIndex() {
  const items = [...styleList.querySelectorAll('[data-style]')];
  return items.findIndex((item) => item.getAttribute('aria-selected') === 'true');
}

function selectStyle(item) {
  for (const other of styleList.querySelectorAll('[data-style]')) {
    other.setAttribute('aria-selected', String(other === item));
  }
}

// A frame opens a data: URL at once, where a blob: URL waits on the browser; a URL may be at most
// 2 MB long, so a larger page goes to the frame as a blob too.
const LARGEST_DATA_URL_PAGE = 1024 * 1024;

function dataUrlOf(bytes) {
  let binary = '';
  const chunk = 0x8000;
  for (let start = 0; start < bytes.length; start += chunk) {
    binary += String.fromCharCode(...bytes.subarray(start, start + chunk));
  }
  return `data:text/html;base64,${btoa(binary)}`;
}

let pageUrl = null;
// The frame shows the page's own bytes, so the browser reads their byte-order mark itself; the
// link downloads the same bytes as main.html. At start-up the frame and the link already hold the
// start-up page, which the build wrote into their addresses.
function showPage(bytes, { inFrame = true } = {}) {
  if (pageUrl) URL.revokeObjectURL(pageUrl);
  pageUrl = URL.createObjectURL(new Blob([bytes], { type: 'text/html' }));
  if (inFrame) previewFrame.src = bytes.length <= LARGEST_DATA_URL_PAGE ? dataUrlOf(bytes) : pageUrl;
  saveLink.href = pageUrl;
}

function showError(text) {
  byId('ErrorText').textContent = text;
  errorBox.hidden = false;
  byId('ErrorOk').focus();
}

function hideError() {
  if (errorBox.hidden) return;
  errorBox.hidden = true;
  wordBox.focus();
}

const aboutBox = byId('Form2');

function showAbout() {
  // The picture is only read when the window first opens, so that it never delays the start-up.
  const picture = aboutBox.querySelector('.about-picture');
  if (!picture.src) picture.src = picture.dataset.src;
  aboutBox.querySelector('.about-lines').value = WINDOW_TEXTS.aboutLines.join('\n');
  aboutBox.hidden = false;
}

function hideAbout() {
  aboutBox.hidden = true;
}

async function putOnClipboard(text) {
  try {
    await navigator.clipboard.writeText(text);
  } catch (error) {
    showError(`Буфер обмена недоступен: ${error.message}`);
  }
}

// Hands what the session did over to the frame and the clipboard; an error goes to the error box.
function act(session, action, { startUp = false } = {}) {
  let failure = null;
  try {
    action();
  } catch (error) {
    failure = error;
  }
  const page = session.takePage();
  if (page) showPage(page, { inFrame: !startUp });
  const text = session.takeClipboardText();
  if (text !== null && !startUp) putOnClipboard(text);
  if (failure) showError(failure.message);
}

// The controls answer at once; Run and Copy pressed before the module is ready wait for it.
function wire(sessionReady) {
  const withSession = (action) => () =>
    sessionReady.then((session) => {
      hideError();
      action(session);
    });
  const run = withSession((session) => {
    session.setWord(wordBox.value);
    act(session, () => session.run(styleIndex()));
    wordBox.value = session.word();
  });
  const copy = withSession((session) => act(session, () => session.copy(styleIndex())));
  byId('glGraphicButton1').addEventListener('click', run);
  byId('glGraphicButton2').addEventListener('click', copy);
  wordBox.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      run();
    }
  });
  // As in a large-icon list, a click beside the items leaves none selected.
  styleList.addEventListener('click', (event) => {
    selectStyle(event.target.closest('[data-style]'));
  });
  // The keys of a list: Enter or Space selects the focused item, the arrows select the next one.
  const steps = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 };
  styleList.addEventListener('keydown', (event) => {
    const item = event.target.closest('[data-style]');
    if (!item) return;
    const items = [...styleList.querySelectorAll('[data-style]')];
    let chosen = null;
    if (event.key === 'Enter' || event.key === ' ') chosen = item;
    if (event.key in steps) chosen = items[items.indexOf(item) + steps[event.key]] ?? item;
    if (!chosen) return;
    event.preventDefault();
    selectStyle(chosen);
    chosen.focus();
  });
  byId('ErrorOk').addEventListener('click', hideError);
  // The About glyph and the banner open the About window; a click on its picture closes it.
  for (const opener of [byId('Image5'), byId('Image6')]) {
    opener.addEventListener('click', showAbout);
    opener.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === ' ') showAbout();
    });
  }
  aboutBox.querySelector('.about-picture').addEventListener('click', hideAbout);
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') return;
    hideError();
    hideAbout();
  });
  for (const [controlName, text] of Object.entries(WINDOW_TEXTS.hoverTexts)) {
    const control = byId(controlName);
    if (!control) continue;
    const showHelp = () => {
      if (helpBox.textContent !== text) helpBox.textContent = text;
    };
    control.addEventListener('mousemove', showHelp);
    control.addEventListener('focusin', showHelp);
  }
}

// The window's start-up: the session's sample page (already in the frame) and its saved bytes.
async function startSession() {
  const { engine, wasmBinary } = await loadEngine();
  // The module's bytes are given, so it looks for no file of its own.
  const wasm = await engine.default({ wasmBinary, locateFile: (file) => file });
  const session = new PageSession(wasm, new engine.ModuleCalls(wasm));
  // A page may write the clipboard only when the user asks, so start-up shows the sample only.
  act(session, () => session.start(), { startUp: true });
  document.documentElement.dataset.ready = 'true';
  return session;
}

helpBox.textContent = WINDOW_TEXTS.openingLines.join('\n');
const sessionReady = startSession();
sessionReady.catch((error) => showError(`Не удалось запустить: ${error.message}`));
wire(sessionReady);
