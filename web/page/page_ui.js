// The page's controls, wired to the window's session in the engine's worker: Run, Copy, the style
// list, the help box, the preview frame and the saved page. The session decides what Run and Copy
// do; the page only answers the list at once, as the windows' lists do (a click on an item chooses
// it, a click beside the items keeps the style), because the worker may be busy with a render.

const byId = (id) => document.getElementById(id);
const wordBox = byId('word-box');
const styleList = byId('style-list');
const helpBox = byId('help-box');
const previewFrame = byId('preview');
const saveLink = byId('save-page-link');
const errorBox = byId('ErrorBox');
const aboutBox = byId('about-window');
const fontChoice = byId('reading-font-choice');
const shapeStatus = byId('shape-status');

// What the page says, in the window's language, about a failure the browser reports; the session's
// own failures come with the text of the window's error box.
const FAILURE_TEXTS = {
  noClipboard: 'Браузер не даёт странице писать в буфер обмена. Выделите надпись в сохранённом ' +
    'файле main.html и скопируйте её сами.',
  NotAllowedError: 'Браузер не разрешил записать надпись в буфер обмена. Нажмите «Копировать» ещё раз.',
  clipboard: 'Не удалось записать надпись в буфер обмена.',
  RangeError: 'Слово слишком длинное: такая надпись не помещается в память браузера.',
  start: 'Не удалось запустить построение надписей в этом браузере.',
  engine: 'Построение надписи прервалось. Обновите страницу и попробуйте ещё раз.',
};

// The style index as the window has it: the selected item's place in the list, -1 for none.
function styleIndex() {
  const items = [...styleList.querySelectorAll('[data-style]')];
  return items.findIndex((item) => item.getAttribute('aria-selected') === 'true');
}

// The list is one Tab stop, its selected item.
function selectStyle(item) {
  for (const other of styleList.querySelectorAll('[data-style]')) {
    other.setAttribute('aria-selected', String(other === item));
    other.tabIndex = other === item ? 0 : -1;
  }
}

// The frame shows the page's own bytes, so the browser reads their byte-order mark itself; the
// link downloads the same bytes as main.html. At start-up the frame and the link already hold the
// start-up page, which the build wrote into their addresses.
// A page too long to lay out at once comes with its rows' beginnings, which the frame shows
// instead, and the help box says so.
const PREVIEW_NOTE =
  'Надпись очень длинная: в предпросмотре первые N знаков каждой строки. В main.html и в буфере ' +
  'обмена вся надпись.';
let shownUrls = [];

function showPage({ page, beginning, frameDataUrl, previewColumns }, { inFrame = true } = {}) {
  for (const url of shownUrls) URL.revokeObjectURL(url);
  const pageUrl = URL.createObjectURL(page);
  const beginningUrl = beginning ? URL.createObjectURL(beginning) : null;
  shownUrls = [pageUrl, beginningUrl].filter(Boolean);
  if (inFrame) {
    previewFrame.src = frameDataUrl ?? beginningUrl ?? pageUrl;
    if (previewColumns) helpBox.textContent = PREVIEW_NOTE.replace('N', previewColumns);
  }
  saveLink.href = pageUrl;
}

function showError(text) {
  byId('ErrorText').textContent = text;
  openModal(errorBox, byId('ErrorOk'));
}

function hideError() {
  if (closeModal(errorBox)) wordBox.focus();
}

function showAbout() {
  // The picture is only read when the window first opens, so that it never delays the start-up.
  const picture = aboutBox.querySelector('.about-picture');
  if (!picture.src) picture.src = picture.dataset.src;
  const lines = aboutBox.querySelector('.about-lines');
  lines.value = WINDOW_TEXTS.aboutLines.join('\n');
  openModal(aboutBox, lines);
}

function hideAbout() {
  closeModal(aboutBox);
}

// The text goes to the clipboard as the Blob the worker made, so that a long one is never decoded
// on the page's thread; a browser without ClipboardItem is given the text decoded piece by piece,
// so that the page answers between the pieces.
async function decodedText(blob) {
  if (typeof TextDecoderStream !== 'function') return blob.text();
  const reader = blob.stream().pipeThrough(new TextDecoderStream()).getReader();
  let text = '';
  for (;;) {
    const { done, value } = await reader.read();
    if (done) return text;
    text += value;
    // A stream's pieces come in one task; waiting for the next task lets the page answer between.
    await new Promise((resolve) => setTimeout(resolve));
  }
}

const showClipboardFailure = (error) => showError(FAILURE_TEXTS[error?.name] ?? FAILURE_TEXTS.clipboard);

const writesClipboardItems = () =>
  typeof navigator.clipboard?.write === 'function' && typeof ClipboardItem === 'function';

// Run and Copy write the clipboard while the browser still trusts the click or the key that asked
// for it, with the text to come: the write waits for the engine however long it takes. When the
// request copies nothing (a word of spaces, a style never run, a failure, a later Run), the text
// is withdrawn and the clipboard stays as it was. Null where the browser writes no ClipboardItem.
function promiseClipboardText() {
  if (!writesClipboardItems()) return null;
  let settle = null;
  let settled = false;
  let withdrawn = false;
  const text = new Promise((resolve, reject) => (settle = { resolve, reject }));
  try {
    navigator.clipboard.write([new ClipboardItem({ 'text/plain': text })]).catch((error) => {
      if (!withdrawn) showClipboardFailure(error);
    });
  } catch (error) {
    showClipboardFailure(error);
  }
  const finish = (how) => {
    if (settled) return;
    settled = true;
    how();
  };
  return {
    give: (blob) => finish(() => settle.resolve(blob)),
    withdraw: () =>
      finish(() => {
        withdrawn = true;
        settle.reject(new DOMException('nothing to copy', 'AbortError'));
      }),
  };
}

// The text written at once, for a browser that writes no ClipboardItem: decoded, then written.
async function putOnClipboard(text) {
  if (typeof navigator.clipboard?.writeText !== 'function') {
    showError(FAILURE_TEXTS.noClipboard);
    return;
  }
  try {
    await navigator.clipboard.writeText(await decodedText(text));
  } catch (error) {
    showClipboardFailure(error);
  }
}

function failureText(failure) {
  if (failure.boxText) return failure.message;
  return FAILURE_TEXTS[failure.name] ?? FAILURE_TEXTS.engine;
}

// The status line says what the session says of the selected style's shape; its whole text is
// its tooltip too, for when the line is cut.
function showStatus(reply) {
  if (typeof reply.status !== 'string') return;
  shapeStatus.textContent = reply.status;
  shapeStatus.title = reply.status;
}

// Hands what the session did over to the frame and the clipboard (the text promised when the
// request was made, else written now); an error goes to the error box.
function present(reply, { startUp = false, promisedText = null } = {}) {
  showStatus(reply);
  if (reply.page) showPage(reply.page, { inFrame: !startUp });
  if (promisedText && reply.clipboardText) promisedText.give(reply.clipboardText);
  else if (reply.clipboardText && !startUp) putOnClipboard(reply.clipboardText);
  if (reply.failure) showError(failureText(reply.failure));
}

// A render that lasts shows that the page is working: the busy mark appears after a moment, so a
// quick render does not flicker.
const BUSY_MARK_DELAY_MS = 150;
let busyTimer = null;

function setBusy(busy) {
  clearTimeout(busyTimer);
  if (busy) {
    busyTimer = setTimeout(() => {
      document.documentElement.dataset.busy = 'true';
      byId('Busy').hidden = false;
    }, BUSY_MARK_DELAY_MS);
  } else {
    delete document.documentElement.dataset.busy;
    byId('Busy').hidden = true;
  }
}

// The requests reach the engine one after another; a Run supersedes every Run before it: one not
// yet started is dropped, and one running has its result left unshown, so the last word wins.
// While any request waits or runs the window is marked aria-busy.
let queue = Promise.resolve();
let latestRun = 0;
let pending = 0;
const windowBox = byId('main-window');

function enqueue(step) {
  pending += 1;
  windowBox.setAttribute('aria-busy', 'true');
  queue = queue
    .then(step)
    .catch((error) => {
      showError(error?.name === 'EngineStopped' ? FAILURE_TEXTS.engine : FAILURE_TEXTS.start);
    })
    .finally(() => {
      pending -= 1;
      if (pending === 0) windowBox.removeAttribute('aria-busy');
    });
}

function wire(engineReady) {
  const run = () => {
    hideError();
    const ticket = ++latestRun;
    const request = { word: wordBox.value, styleIndex: styleIndex(), readingFont: fontChoice.selectedIndex };
    const promisedText = promiseClipboardText();
    enqueue(async () => {
      try {
        if (ticket !== latestRun) return;
        const engine = await engineReady;
        setBusy(true);
        const reply = await engine.request('run', request);
        if (ticket !== latestRun) return;
        present(reply, { promisedText });
        // A long word laid out again costs time: the box is only written when the word changed.
        if (reply.word != null && reply.word !== wordBox.value) {
          wordBox.value = reply.word;
          refreshGallery();
        }
      } finally {
        promisedText?.withdraw();
        if (ticket === latestRun) setBusy(false);
      }
    });
  };
  const copy = () => {
    hideError();
    const request = { styleIndex: styleIndex() };
    const promisedText = promiseClipboardText();
    enqueue(async () => {
      try {
        present(await (await engineReady).request('copy', request), { promisedText });
      } finally {
        promisedText?.withdraw();
      }
    });
  };
  // The status line follows the style and the reading font chosen.
  const askStatus = () => {
    const request = { styleIndex: styleIndex(), readingFont: fontChoice.selectedIndex };
    enqueue(async () => showStatus(await (await engineReady).request('status', request)));
  };
  askStatus();
  fontChoice.addEventListener('change', () => {
    askStatus();
    refreshGallery();
  });
  byId('run-button').addEventListener('click', run);
  byId('copy-button').addEventListener('click', copy);
  wordBox.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      run();
    }
  });
  // A click on an item selects it; a click beside the items keeps the style chosen.
  styleList.addEventListener('click', (event) => {
    const item = event.target.closest('[data-style]');
    if (!item) return;
    selectStyle(item);
    askStatus();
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
    askStatus();
    chosen.focus({ preventScroll: true });
    chosen.scrollIntoView({ block: 'nearest' });
  });
  byId('ErrorOk').addEventListener('click', hideError);
  // The About glyph and the banner open the About window; a click on its picture closes it.
  for (const opener of [byId('about-glyph'), byId('banner')]) {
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
  for (const [key, text] of Object.entries(WINDOW_TEXTS.hoverTexts)) {
    const control = byId(key);
    if (!control) continue;
    const showHelp = () => {
      if (helpBox.textContent !== text) helpBox.textContent = text;
    };
    control.addEventListener('mousemove', showHelp);
    control.addEventListener('focusin', showHelp);
  }
}

// The window's start-up: the session's sample page (already in the frame) and its saved bytes.
// A page may write the clipboard only when the user asks, so start-up shows the sample only.
async function startSession() {
  const [{ engine, startUp }] = await Promise.all([startEngine(), showLaterParts()]);
  present(startUp, { startUp: true });
  document.documentElement.dataset.ready = 'true';
  return engine;
}

helpBox.textContent = WINDOW_TEXTS.openingLines.join('\n');
const engineReady = startSession();
engineReady.catch(() => showError(FAILURE_TEXTS.start));
wire(engineReady);
wireGallery(engineReady);
