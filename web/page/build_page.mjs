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

// Where each control stands in the window, for the wide layout only.
function layoutCss() {
  const [width, height] = facts.window;
  const rules = [`.window { width: ${width}px; height: ${height}px; }`, `:root { --window-width: ${width}px; }`];
  for (const [name, [left, top, controlWidth, controlHeight]] of Object.entries(facts.layout)) {
    rules.push(
      `#${name} { left: ${left}px; top: ${top}px; width: ${controlWidth}px; ` +
        `height: ${controlHeight}px; }`,
    );
  }
  return rules.join('\n');
}

const escapeHtml = (text) =>
  text.replace(/[&<>"]/g, (character) => `&#${character.codePointAt(0)};`);

// A style's picture: the drawn one among the windows' pictures, or the one the facts made.
const stylePictureUrl = ({ pictureFile, picture }) =>
  pictureFile ? `@picture:${pictureFile}` : `data:image/png;base64,${pngOf(picture).toString('base64')}`;

// The style list in the session's order: an item's place is the session's style index.
function styleItems() {
  return facts.styles
    .map(
      (style, index) =>
        `<div class="style-item" role="option" tabindex="0" data-style="${style.name}" ` +
        `aria-selected="${index === 0}"><img src="${stylePictureUrl(style)}" alt="" ` +
        `width="128" height="128"><span>${escapeHtml(style.displayName)}</span></div>`,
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
        `<pre class="gallery-rows"></pre></figure>`,
    )
    .join('\n');
}

// The fonts' notices, whole: in a comment at the head of the file, for whoever reads its source,
// and in the page's footer, for whoever reads the page.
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
  source('page/inscriber.html')
    .replace('/*@page-css@*/', () => source('page/page.css'))
    .replace('/*@layout-css@*/', layoutCss)
    .replace('<!--@style-items@-->', styleItems)
    .replace('<!--@gallery-items@-->', galleryItems)
    .replace('<!--@notices-comment@-->', noticesComment)
    .replace('@notices-text@', () => escapeHtml(notices()))
    .replaceAll('@start-page@', startPageUrl),
)
  .replace('@engine-code@', engineCode)
  .replace('@engine-module@', engineModule)
  .replace('/*@script@*/', pageScript);

writeFileSync(options.out, page);
