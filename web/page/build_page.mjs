// Builds inscriber.html, one file that works opened from the disk: the page template with its
// style sheet, the window's layout and texts, the pictures as data: URLs (the style list's made
// pictures encoded as PNG here), the fonts' notices, the page's script, and the engine's script and
// WebAssembly module packed inside it.
//   usage: node build_page.mjs --source WEB_DIR --module GLUE.js --wasm MODULE.wasm
//          --window-facts window_facts.js --pictures ASSET_DIR --notices THIRD-PARTY-NOTICES
//          --out inscriber.html
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

import { pngOf } from './png_image.mjs';

const { values: options } = parseArgs({
  options: {
    source: { type: 'string' },
    module: { type: 'string' },
    wasm: { type: 'string' },
    'window-facts': { type: 'string' },
    pictures: { type: 'string' },
    notices: { type: 'string' },
    out: { type: 'string' },
  },
});

const read = (file) => readFileSync(file, 'utf8');
const source = (name) => read(path.join(options.source, name));

// The facts carry the made pictures' pixels, more than the default output buffer holds.
const facts = JSON.parse(
  execFileSync(process.execPath, [options['window-facts']], { encoding: 'utf8', maxBuffer: 64 << 20 }),
);

const pictureTypes = { '.png': 'image/png', '.jpg': 'image/jpeg' };
function pictureUrl(name) {
  const type = pictureTypes[path.extname(name)];
  if (!type) throw new Error(`not a picture: ${name}`);
  const bytes = readFileSync(path.join(options.pictures, name));
  return `data:${type};base64,${bytes.toString('base64')}`;
}
// "@picture:NAME" anywhere in the template or the style sheet becomes the picture's data: URL.
const inlinePictures = (text) => text.replace(/@picture:([\w.]+)/g, (_, name) => pictureUrl(name));

const px = (length) => `${length}px`;
const controls = () => facts.controls;
const controlsOf = (kind) => controls().filter((control) => control.kind === kind);
const selectorOf = (keys) => `:where(${keys.map((key) => `#${key}`).join(', ')})`;

// Where each control stands in the window, for the wide layout only.
function layoutCss() {
  const [width, height] = facts.window;
  const rules = [
    `.window { width: ${px(width)}; height: ${px(height)}; }`,
    `:root { --window-width: ${px(width)}; }`,
  ];
  for (const { key, place: [left, top, controlWidth, controlHeight] } of controls()) {
    rules.push(
      `#${key} { left: ${px(left)}; top: ${px(top)}; width: ${px(controlWidth)}; ` +
        `height: ${px(controlHeight)}; }`,
    );
  }
  return rules.join('\n');
}

// A font shorthand's families: the faces' own, in order, without repeats.
const families = (faces) =>
  [...new Set(faces.map(({ family }) => family))]
    .map((family) => (/\s/.test(family) ? `"${family}"` : family))
    .join(', ');
const keysOf = (list) => list.map(({ key }) => key);

// The page's grey and the window's faces, as variables for the page's own parts too; the text
// controls and labels in the window's face, before the page's own fallback faces (--fallback-faces);
// the grey behind the text controls, the preview and its frame strips; the background strip behind the page.
function greyAndFacesCss() {
  const [face] = facts.faces.window;
  const faces = families(facts.faces.window);
  const strip = controls().find(({ stretched }) => stretched);
  const onGrey = [...controlsOf('text'), ...controlsOf('preview'), ...controlsOf('frameStrip')];
  return [
    `:root { --page-grey: ${facts.pageGrey}; --window-font-size: ${px(face.pixelHeight)}; ` +
      `--window-faces: ${faces}; }`,
    `${selectorOf(keysOf([...controlsOf('text'), ...controlsOf('label')]))} { ` +
      `font: ${px(face.pixelHeight)} ${faces}, var(--fallback-faces, sans-serif); }`,
    `${selectorOf(keysOf(onGrey))} { background-color: var(--page-grey); }`,
    `:where(body) { background-image: url(@picture:${strip.picture}); ` +
      `background-size: 100% ${px(strip.place[3])}; }`,
  ];
}

// The picture buttons' sizes and pictures, the preview's height, which a phone keeps too, and the
// hand over what the window shows it over.
function controlsCss() {
  const rules = [];
  for (const { key, place, buttonPictures: faces } of controlsOf('pictureButton')) {
    const button = selectorOf([key]);
    rules.push(
      `${button} { width: ${px(place[2])}; height: ${px(place[3])}; ` +
        `background-image: url(@picture:${faces.passive}); }`,
      `${button}:hover, ${button}:focus-visible { background-image: url(@picture:${faces.active}); }`,
      `${button}:active { background-image: url(@picture:${faces.pushed}); }`,
    );
  }
  for (const { key, place } of controlsOf('preview')) {
    rules.push(`${selectorOf([key])} { height: ${px(place[3])}; }`);
  }
  const hands = controls().filter(({ pointer }) => pointer === 'hand');
  rules.push(`${selectorOf(keysOf(hands))} { cursor: pointer; }`);
  return rules;
}

// The About window: its size and background, its picture's size and pointer and its text box, at
// its place in the window's bold face on the page's grey.
function aboutCss() {
  const { size, background, picture, textBox } = facts.about;
  const [left, top, width, height] = textBox.place;
  const bold = facts.faces.bold;
  return [
    `:where(#about-window) { width: ${px(size[0])}; height: ${px(size[1])}; ` +
      `background-image: url(@picture:${background.picture}); ` +
      `background-size: 100% ${px(background.place[3])}; }`,
    `:where(#about-window .about-picture) { width: ${px(picture.place[2])}; ` +
      `aspect-ratio: auto ${picture.place[2]} / ${picture.place[3]}; ` +
      `cursor: ${picture.pointer === 'hand' ? 'pointer' : 'default'}; }`,
    `:where(#${textBox.key}) { left: ${px(left)}; top: ${px(top)}; width: ${px(width)}; ` +
      `height: ${px(height)}; background-color: var(--page-grey); ` +
      `font: bold ${px(bold.pixelHeight)} ${families([bold, ...facts.faces.window])}, sans-serif; }`,
  ];
}

// What the window's table says beyond the places, for both layouts, at no specificity, so that the
// page's own rules (the narrow layout's) still win.
const windowCss = () => [...greyAndFacesCss(), ...controlsCss(), ...aboutCss()].join('\n');

// The window's pictures in the page: every <img> of a picture control takes its control's picture,
// and the About window its own.
function withControlPictures(html) {
  const pictures = new Map(
    controls()
      .filter(({ picture }) => picture)
      .map(({ key, picture }) => [key, picture]),
  );
  const withPicture = (tag, key) =>
    pictures.has(key) ? `${tag} src="@picture:${pictures.get(key)}"` : tag;
  return html
    .replace(/<img id="([\w-]+)"/g, withPicture)
    .replace('@about-picture@', `@picture:${facts.about.picture.picture}`);
}

// Every control of the window's table and the About window's that the page has, and every Tab
// stop, stands in the template as the element whose id is its key; the build fails on one missing.
function withEveryControl(html) {
  const { background, picture, textBox } = facts.about;
  const ids = new Set([...html.matchAll(/ id="([\w-]+)"/g)].map(([, key]) => key));
  const onPage = [...controls(), background, picture, textBox].filter((control) => control.onPage);
  const keys = [...keysOf(onPage), ...facts.tabOrder];
  const missing = keys.filter((key) => !ids.has(key));
  if (missing.length > 0) throw new Error(`the page has no element for ${missing.join(', ')}`);
  return html;
}

// The Tab order: the window's stops in the order the template writes them, the first focused when
// the page opens; a stop that is no form control or link takes the focus with tabindex 0. The
// build fails when the template's order differs from the window's.
function withTabStops(html) {
  const order = facts.tabOrder;
  const written = [...html.matchAll(/<(\w+) id="([\w-]+)"/g)]
    .map(([, , key]) => key)
    .filter((key) => order.includes(key));
  if (written.join() !== order.join()) {
    throw new Error(`the page's Tab stops stand as ${written.join(', ')}, not ${order.join(', ')}`);
  }
  // A list is a stop through its selected item (see styleItems).
  return html.replace(/<(\w+) id="([\w-]+)"([^>]*)>/g, (tag, element, key, attributes) => {
    if (!order.includes(key)) return tag;
    const focus = key === order[0] ? ' autofocus' : '';
    const takesFocus = ['img', 'div'].includes(element) && !attributes.includes('role="listbox"');
    return `<${element} id="${key}"${takesFocus ? ' tabindex="0"' : ''}${focus}${attributes}>`;
  });
}

const escapeHtml = (text) =>
  text.replace(/[&<>"]/g, (character) => `&#${character.codePointAt(0)};`);

// A style's picture: the drawn one among the windows' pictures, or the one the facts made.
const stylePictureUrl = ({ pictureFile, picture }) =>
  pictureFile ? `@picture:${pictureFile}` : `data:image/png;base64,${pngOf(picture).toString('base64')}`;

// The style list in the session's order: an item's place is the session's style index. The items'
// pictures come after the first preview (see stylePictures), in slots of their final size.
function styleItems() {
  return facts.styles
    .map(
      (style, index) =>
        // The list is one Tab stop: only its selected item takes the focus from Tab.
        `<div class="style-item" role="option" tabindex="${index === 0 ? 0 : -1}" ` +
        `data-style="${style.name}" ` +
        `aria-selected="${index === 0}"><img alt="" ` +
        `width="${facts.stylePictureSize}" height="${facts.stylePictureSize}">` +
        `<span>${escapeHtml(style.displayName)}</span></div>`,
    )
    .join('\n');
}

// The style list's pictures in the list's order, as an inert JSON array of addresses that the page
// gives its items once the frame shows its first page.
const stylePictures = () => JSON.stringify(facts.styles.map(stylePictureUrl));

// The reading-font choice's items: a font's value is its id, "любой"'s is empty.
function readingFontItems() {
  return facts.readingFonts
    .map(({ text, id = '' }, index) =>
      `<option value="${id}"${index === 0 ? ' selected' : ''}>${escapeHtml(text)}</option>`)
    .join('\n');
}

// The gallery is set in the chosen reading font as a reader's page sets it; "любой" and Tahoma as
// the preview page does.
function galleryFontCss() {
  return facts.readingFonts
    .filter(({ id }) => id && !id.startsWith('tahoma'))
    .map(
      ({ id, family, size, letterSpacing }) =>
        `.gallery[data-reading-font="${id}"] .gallery-rows { ` +
        `font: ${size}/1.15 "${family}", sans-serif; letter-spacing: ${letterSpacing}; }`,
    )
    .join('\n');
}

// The gallery's place for every style, in the same order; the page fills in the rows.
function galleryItems() {
  return facts.styles
    .map(
      ({ name, displayName, drawsLines }) =>
        `<figure class="gallery-item" data-style="${name}" data-lettering="${drawsLines ? 'lines' : 'rows'}">` +
        `<figcaption>${escapeHtml(displayName)} <code>${name}</code></figcaption>` +
        `<pre class="gallery-rows"></pre><p class="gallery-shape"></p></figure>`,
    )
    .join('\n');
}

// The fonts' notices, whole: in a comment at the head of the file, for whoever reads its source;
// the page copies the comment's text into its footer after the first preview.
const notices = () => read(options.notices).trimEnd();
function noticesComment() {
  const text = notices();
  if (text.includes('-->') || text.includes('--!>')) throw new Error('the notices would end the comment');
  return `<!--\n${text}\n-->`;
}

// The engine, packed for the page: the emscripten module factory, the API and the worker's script
// as one classic script, which the page starts as its worker (a page opened from the disk may not
// start a module worker, so the API's exports become plain declarations), and the WebAssembly
// module, each gzip written as base64. The page unpacks them after its first
// preview.
const packed = (bytes) => gzipSync(bytes, { level: 9 }).toString('base64');
const engineCode = () =>
  packed(
    Buffer.from(
      [
        read(options.module),
        source('js/inscriber_api.js').replace(/^export /gm, ''),
        source('page/engine_worker.js'),
      ].join('\n'),
    ),
  );
const engineModule = () => packed(readFileSync(options.wasm));

// The page's own script: the engine's loader, the modal boxes, the gallery and the page's
// controls, with the window's texts.
function pageScript() {
  const windowTexts = {
    openingLines: facts.openingLines,
    hoverTexts: facts.hoverTexts,
    aboutLines: facts.aboutLines,
  };
  return [
    source('page/engine_loader.js'),
    source('page/page_modal.js'),
    source('page/page_gallery.js'),
    source('page/page_later_parts.js'),
    `const WINDOW_TEXTS = ${JSON.stringify(windowTexts)};`,
    source('page/page_ui.js'),
  ]
    .join('\n')
    .replace(/<\/script/gi, '<\\/script');
}

// The start-up page goes into the frame's own address and the save link's, so the first preview
// and its saved bytes need no script.
const startPageUrl = () => `data:text/html;base64,${Buffer.from(facts.startPage).toString('base64')}`;

const page = inlinePictures(
  withTabStops(withControlPictures(withEveryControl(source('page/inscriber.html'))))
    .replace('/*@page-css@*/', () => `${windowCss()}\n${source('page/page.css')}\n${galleryFontCss()}`)
    .replace('/*@layout-css@*/', layoutCss)
    .replace('<!--@style-items@-->', styleItems)
    .replace('<!--@gallery-items@-->', galleryItems)
    .replace('<!--@reading-font-items@-->', readingFontItems)
    .replace('<!--@notices-comment@-->', noticesComment)
    .replace('<!--@style-pictures@-->', stylePictures)
    .replaceAll('@start-page@', startPageUrl),
)
  .replace('@engine-code@', engineCode)
  .replace('@engine-module@', engineModule)
  .replace('/*@script@*/', pageScript);

writeFileSync(options.out, page);
