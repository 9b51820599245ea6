// Types of the inscriber package: a Russian word drawn as a large inscription of text characters.

/** One lettering style of the style table. */
export interface Style {
  /** The name render and cleanWord take: "standard", "old", "mosaic"... */
  readonly name: StyleName;
  /** The name the window's list shows: "Стандартный", "Старинный", "Мозаика"... */
  readonly displayName: string;
  /** One line about the style. */
  readonly description: string;
  /** What it draws: "Russian letters, digits, space", as `inscribe --list-styles` says it. */
  readonly draws: string;
  /** Whether render takes an `ink` for this style (what an ink cell becomes). */
  readonly takesInk: boolean;
  /** Whether render takes a `blank` for this style (a blank cell, or where no outline runs). */
  readonly takesBlank: boolean;
}

/** The built-in styles, in the window's order. */
export type StyleName =
  | 'standard'
  | 'old'
  | 'tiny'
  | 'neat'
  | 'bold'
  | 'terminal'
  | 'poster'
  | 'typewriter'
  | 'unicode'
  | 'mosaic'
  | 'blue-mosaic'
  | 'black-mosaic'
  | 'polka-dots'
  | 'shade'
  | 'outline'
  | 'thin-outline'
  | 'rounded'
  | 'heavy-outline'
  | 'braille'
  | 'thin-braille'
  | 'large-braille';

/**
 * What render returns, as `inscribe --format` prints it: "rows" the rows in characters, "refs"
 * the rows as the page writes them, "page" the bytes of main.html, "clipboard" the clipboard text.
 */
export type FormatName = 'rows' | 'refs' | 'page' | 'clipboard';

/** The reading fonts, the site as it was first. */
export type ReadingFontId =
  | 'tahoma-11'
  | 'roboto-13'
  | 'roboto-15'
  | 'open-sans-13'
  | 'open-sans-15'
  | 'liberation-sans-13'
  | 'liberation-sans-15'
  | 'dejavu-sans-13'
  | 'dejavu-sans-15'
  | 'noto-sans-13'
  | 'noto-sans-15';

/** A font a pasted inscription is read in. */
export interface ReadingFont {
  /** The name `fit` takes: "roboto-13". */
  readonly id: ReadingFontId;
  /** "Roboto 13 px". */
  readonly name: string;
}

/** How far an inscription's columns drift apart in one reading font. */
export interface FontDrift extends ReadingFont {
  /** The widest spread of one column's left edge across the rows, in cells. */
  readonly cells: number;
  /** Whether it keeps its shape: no column drifts more than half a cell, and every width is known. */
  readonly keepsShape: boolean;
  /** The characters no face of the font draws, whose widths are unknown; empty when none. */
  readonly unknown: string;
}

export interface RenderOptions<F extends FormatName = FormatName> {
  /** The style's name; "standard" when left out. */
  style?: StyleName;
  /** The output format; "rows" when left out. */
  format?: F;
  /**
   * What an ink cell becomes instead of the style's own: 1 to 32 bytes of UTF-8 text without
   * control characters (`inscribe --ink`). Only for a style whose `takesInk` is true.
   */
  ink?: string;
  /**
   * What a blank cell (in an outline: a place where no line runs) becomes: 1 to 32 bytes of UTF-8
   * text without control characters (`inscribe --blank`). Only for a style whose `takesBlank` is true.
   */
  blank?: string;
  /**
   * A reading font whose widths the ink and blank are fitted to (`inscribe --fit`), judged on the
   * word's first 100 letters: an `ink` or `blank` given beside it is kept and only the other is
   * chosen. Only for a style drawn in cells (`takesInk`).
   */
  fit?: ReadingFontId;
}

export interface Inscriber {
  /** The built-in styles in the window's order, Standard first and Old second; a frozen list. */
  styles(): readonly Style[];
  /**
   * Exactly what `inscribe --style S --ink I --blank B --fit R --format F` prints for the word: a string for
   * "rows", "refs" and "clipboard", the bytes of main.html for "page". Characters the style does not
   * draw (see the style's `draws`; a lone surrogate in every style) are removed first. The options
   * are an object, left out for the defaults, or a style's name alone (`render(word, 'old')`).
   *
   * Throws InscriptionError ("Range check error") when nothing is left; TypeError for a word that
   * is not a string, options of another kind (null, a number, an array), an option of another name,
   * an unknown style, format or reading font, a `fit` for a style not drawn in cells, an ink or blank that is not a string, or an ink or blank for a
   * style that takes none; RangeError for an ink or blank that is not 1 to 32 bytes of text without
   * control characters, and, before anything is made, for a word longer than 16,777,216 UTF-16 code
   * units or an output longer than 536,870,888 characters (bytes for "page"), the longest string a
   * browser holds, and when the engine runs out of memory. The options are checked before the word.
   * After any failure the engine keeps nothing of the call.
   */
  render(word: string, options: RenderOptions<'page'> & { format: 'page' }): Uint8Array;
  render(word: string, options?: RenderOptions<'rows' | 'refs' | 'clipboard'> | StyleName): string;
  render(word: string, options?: RenderOptions | StyleName): string | Uint8Array;
  /**
   * The word as the style cleans it. Throws TypeError for a word that is not a string or an
   * unknown style, RangeError for a word longer than 16,777,216 UTF-16 code units.
   */
  cleanWord(word: string, style?: StyleName): string;
  /** The reading fonts `fit` and `check` know, the site as it was first; a frozen list. */
  readingFonts(): readonly ReadingFont[];
  /**
   * The drift of the word's rows, as render draws them with these options, in every reading font,
   * in the order of readingFonts() (`inscribe --check`). Throws as render throws.
   */
  check(word: string, options?: Omit<RenderOptions, 'format'> | StyleName): readonly FontDrift[];
}

/** A word the engine cannot inscribe; `message` is the engine's own, "Range check error". */
export class InscriptionError extends Error {
  readonly name: 'InscriptionError';
}

/** Loads the engine (WebAssembly) and gives an inscriber over it. */
export function createInscriber(): Promise<Inscriber>;
