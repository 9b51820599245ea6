// Types of the inscriber package: a Russian word drawn as a large inscription of text characters.

/** One lettering style of the style table. */
export interface Style {
  /** The name render and cleanWord take: "standard" or "old". */
  readonly name: string;
  /** The name the window's list shows: "Стандартный" or "Старинный". */
  readonly displayName: string;
  /** One line about the style. */
  readonly description: string;
}

export type StyleName = 'standard' | 'old';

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
}

export interface Inscriber {
  /** The styles in the window's order: Standard first. */
  readonly styles: readonly Style[];
  /**
   * Exactly what `inscribe --style S --format F` prints for the word: a string for "rows",
   * "refs" and "clipboard", the bytes of main.html for "page". Refused characters (anything but
   * Russian letters, digits and, in the Standard style, the space; a lone surrogate too) are removed
   * first. The options are an object, left out for the defaults, or a style's name alone
   * (`render(word, 'old')`).
   *
   * Throws InscriptionError ("Range check error") when nothing is left; TypeError for a word that
   * is not a string, options of another kind (null, a number, an array), an option of another name,
   * or an unknown style or format; RangeError, before anything is made, for a word longer than
   * 16,777,216 UTF-16 code units or an output longer than 536,870,888 characters (bytes for
   * "page"), the longest string a browser holds, and when the engine runs out of memory. After any
   * failure the engine keeps nothing of the call.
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
