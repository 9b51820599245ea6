// The gallery below the window: the word in the box drawn in every style, each under the style's
// name and over a note on its shape, set in the reading font chosen. The engine's worker renders it a moment after the typing stops, from the word's beginning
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
const galleryWordBox = document.getElementById('word-box');
const galleryFontChoice = document.getElementById('reading-font-choice');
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

function showGalleryItem({ name, rows, note, failure }) {
  const item = galleryBox.querySelector(`.gallery-item[data-style="${name}"]`);
  const shown = item?.querySelector('.gallery-rows');
  if (!shown) return;
  item.querySelector('.gallery-shape').textContent = note ?? '';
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
  const readingFont = galleryFontChoice.selectedIndex;
  const reply = await (await galleryEngine).request('gallery', { word, readingFont });
  if (ticket !== galleryTicket || !reply.styles) return;
  if (reply.fontId) galleryBox.dataset.readingFont = reply.fontId;
  else delete galleryBox.dataset.readingFont;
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
