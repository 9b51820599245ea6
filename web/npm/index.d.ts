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
}

export interface Inscriber {
  /** The built-in styles in the window's order, Standard first and Old second; a frozen list. */
  styles(): readonly Style[];
  /**
   * Exactly what `inscribe --style S --ink I --blank B --format F` prints for the word: a string for
   * "rows", "refs" and "clipboard", the bytes of main.html for "page". Characters the style does not
   * draw (see the style's `draws`; a lone surrogate in every style) are removed first. The options
   * are an object, left out for the defaults, or a style's name alone (`render(word, 'old')`).
   *
   * Throws InscriptionError ("Range check error") when nothing is left; TypeError for a word that
   * is not a string, options of another kind (null, a number, an array), an option of another name,
   * an unknown style or format, an ink or blank that is not a string, or an ink or blank for a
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
}

/** A word the engine cannot inscribe; `message` is the engine's own, "Range check error". */
export class InscriptionError extends Error {
  readonly name: 'InscriptionError';
}

/** Loads the engine (WebAssembly) and gives an inscriber over it. */
export function createInscriber(): Promise<Inscriber>;
