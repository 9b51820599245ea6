// The gallery below the window: the word in the box drawn in every style, each under the style's
// name. The engine's worker renders it a moment after the typing stops, from the word's beginning
// only, so that no word is too long for it; the note says when the word was cut.

const GALLERY_LETTERS = 100;
const GALLERY_DELAY_MS = 200;
const GALLERY_TEXTS = {
  cut: `В галерее первые ${GALLERY_LETTERS} знаков слова; всю надпись строит «Запуск».`,
  none: 'Этот стиль не рисует ни одного знака слова.',
  failed: 'Не удалось построить надпись в этом стиле.',
};

const galleryBox = document.getElementById('Gallery');
const galleryNote = document.getElementById('GalleryNote');
const galleryWordBox = document.getElementById('Edit1');
let galleryEngine = null;
let galleryTicket = 0;
let galleryTimer = null;

// The word's first characters, never half of a surrogate pair, and whether any were left out. Only
// a slice of the word is ever read, however long the word is.
function galleryWord(word) {
  const head = Array.from(word.slice(0, 2 * GALLERY_LETTERS));
  return {
    word: head.slice(0, GALLERY_LETTERS).join(''),
    cut: head.length > GALLERY_LETTERS || word.length > 2 * GALLERY_LETTERS,
  };
}

function showGalleryItem({ name, rows, failure }) {
  const shown = galleryBox.querySelector(`.gallery-item[data-style="${name}"] .gallery-rows`);
  if (!shown) return;
  const drawsNothing = failure?.name === 'InscriptionError' || rows === '';
  shown.classList.toggle('gallery-none', drawsNothing || Boolean(failure));
  if (drawsNothing) shown.textContent = GALLERY_TEXTS.none;
  else if (failure) shown.textContent = GALLERY_TEXTS.failed;
  else shown.textContent = rows;
}

// Renders the box's word in the worker; an answer for a word typed over since is dropped.
async function showGallery() {
  const ticket = ++galleryTicket;
  const { word, cut } = galleryWord(galleryWordBox.value);
  galleryBox.setAttribute('aria-busy', 'true');
  const reply = await (await galleryEngine).request('gallery', { word });
  if (ticket !== galleryTicket || !reply.styles) return;
  for (const item of reply.styles) showGalleryItem(item);
  galleryNote.textContent = GALLERY_TEXTS.cut;
  galleryNote.hidden = !cut;
  galleryBox.dataset.word = word;
  galleryBox.removeAttribute('aria-busy');
}

// Shows the box's word again once the typing has stopped for a moment.
function refreshGallery() {
  clearTimeout(galleryTimer);
  galleryTimer = setTimeout(() => showGallery().catch(() => {}), GALLERY_DELAY_MS);
}

function wireGallery(engineReady) {
  galleryEngine = engineReady;
  galleryWordBox.addEventListener('input', refreshGallery);
  showGallery().catch(() => {});
}
