#!/usr/bin/env python3
"""Makes the font styles' files in engine/styles/ from Debian's free pixel fonts.

    python3 tools/style_generator/make_styles.py         # needs xfonts-terminus, xfonts-base, xfonts-unifont
    python3 tools/style_generator/make_styles.py ID...  # only those styles' files, then the list

Each style takes from its font every character it has among the Russian alphabet, the other
Cyrillic letters of living languages, the Latin letters, the digits, common punctuation and the
space, cut to the rows the whole set uses and to each glyph's own ink, with one blank column after
it as the gap before the next letter. Where a font's own glyph does not read in an inscription,
the hand-drawn glyph in corrections/FONT.txt stands in its place (see glyph_corrections.py). A
braille style's glyphs get blank rows above them so that the baseline ends a band of four rows. The
list of files goes to engine/styles/font_styles.list; the build compiles the files into the
compact form the program carries (compile_styles.py).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pcf_font import PcfFont  # noqa: E402
from style_list import STYLES, FONTS  # noqa: E402
import glyph_corrections  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUT = os.path.join(ROOT, 'engine', 'styles')
FONT_DIR = '/usr/share/fonts/X11/misc'

RUSSIAN = [0x401] + list(range(0x410, 0x450)) + [0x451]
OTHER_CYRILLIC = ([c for c in range(0x400, 0x460) if c not in RUSSIAN] +
                  [0x490, 0x491, 0x492, 0x493, 0x496, 0x497, 0x498, 0x499, 0x49A, 0x49B,
                   0x4A2, 0x4A3, 0x4AA, 0x4AB, 0x4AE, 0x4AF, 0x4B0, 0x4B1, 0x4BA, 0x4BB,
                   0x4D8, 0x4D9, 0x4E8, 0x4E9])
LATIN = list(range(0x41, 0x5B)) + list(range(0x61, 0x7B))
DIGITS = list(range(0x30, 0x3A))
PUNCTUATION = ([c for c in range(0x21, 0x7F) if chr(c) not in
                'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'] +
               [0xAB, 0xBB, 0x2013, 0x2014, 0x2026, 0x2116, 0x2018, 0x2019, 0x201C, 0x201D,
                0x201E])
REPERTOIRE = RUSSIAN + OTHER_CYRILLIC + LATIN + DIGITS + PUNCTUATION
SPACE = 0x20
BRAILLE_BAND = 4


def crop(cell):
    """The glyph cut to its ink across, with one blank column after it; None for no ink."""
    columns = [x for x in range(len(cell[0])) if any(row[x] for row in cell)]
    if not columns:
        return None
    return [row[columns[0]:columns[-1] + 1] + [False] for row in cell]


def cells_of(font, corrections):
    """Each character's cell, the hand-drawn ones in place of the font's, all of one height: a
    correction taller than the font's cell adds blank rows above every other cell."""
    height = font.ascent + font.descent
    total = max([height] + [len(rows) for rows in corrections.values()])
    cells = {}
    for code in REPERTOIRE:
        cell = corrections.get(code) or font.cell(code)
        if cell:
            cells[code] = [[False] * len(cell[0]) for _ in range(total - len(cell))] + cell
    unknown = set(corrections) - set(cells)
    assert not unknown, 'corrections for characters outside the repertoire: %s' % unknown
    return cells, total


def glyphs_of(font, corrections):
    """The glyphs cut to the rows the whole set uses, their height, and the row of the baseline
    (the lowest row of a capital letter) counted from the top of the cut."""
    cells, total = cells_of(font, corrections)
    glyphs = []
    for code in REPERTOIRE:
        cropped = crop(cells[code]) if code in cells else None
        if cropped:
            glyphs.append((code, cropped))
    used = [y for y in range(total) if any(any(rows[y]) for _, rows in glyphs)]
    top, bottom = used[0], used[-1] + 1
    glyphs = [(code, rows[top:bottom]) for code, rows in glyphs]
    space_width = max(2, (font.cell(SPACE) and len(font.cell(SPACE)[0]) or 4) // 2)
    glyphs.insert(0, (SPACE, [[False] * space_width for _ in range(bottom - top)]))
    baseline = total - (font.ascent + font.descent) + font.ascent - 1 - top
    return glyphs, bottom - top, baseline


def on_braille_bands(glyphs, height, baseline):
    """The glyphs with blank rows above them so that the baseline is the last row of a band of
    four: the letters sit on the bottom edge of a band and only descenders reach the next one."""
    extra = (BRAILLE_BAND - (baseline + 1) % BRAILLE_BAND) % BRAILLE_BAND
    padded = [(code, [[False] * len(rows[0]) for _ in range(extra)] + rows) for code, rows in glyphs]
    return padded, height + extra


def item(code):
    return chr(code) if code > 0x20 else 'U+%04X' % code


def write_style(style):
    font_file, font_note = FONTS[style['font']]
    font = PcfFont(os.path.join(FONT_DIR, font_file))
    corrections = glyph_corrections.read_corrections(style['font'], font.ascent + font.descent)
    glyphs, height, baseline = glyphs_of(font, corrections)
    if style['draw'] == 'braille':
        glyphs, height = on_braille_bands(glyphs, height, baseline)
    lines = ['inscriber style 1',
             '; Made by tools/style_generator/make_styles.py from %s:' % font_file,
             '; %s' % font_note]
    if corrections:
        lines.append('; with the hand-drawn glyphs of tools/style_generator/corrections/%s.txt'
                     % style['font'])
    lines += ['id: ' + style['id'],
              'name: ' + style['name'],
              'description: ' + style['description'],
              'draw: ' + style['draw']]
    for key in ('ink', 'blank', 'line', 'stretch'):
        if key in style:
            lines.append('%s: %s' % (key, style[key]))
    lines.append('height: %d' % height)
    for code, rows in glyphs:
        lines.append('')
        lines.append('glyph ' + item(code))
        lines.extend(''.join('#' if ink else '.' for ink in row) for row in rows)
    with open(os.path.join(OUT, style['id'] + '.style'), 'w', encoding='utf-8') as out:
        out.write('\n'.join(lines) + '\n')
    return len(glyphs), height


def main(ids):
    unknown = set(ids) - {style['id'] for style in STYLES}
    if unknown:
        sys.exit('make_styles.py: no such style: ' + ' '.join(sorted(unknown)))
    for style in STYLES:
        if ids and style['id'] not in ids:
            continue
        count, height = write_style(style)
        print('%-16s %3d glyphs, %2d rows' % (style['id'], count, height))
    with open(os.path.join(OUT, 'font_styles.list'), 'w', encoding='utf-8') as out:
        out.write('; The font styles in list order; made by tools/style_generator/make_styles.py.\n')
        for style in STYLES:
            out.write('%s.style\n' % style['id'])


if __name__ == '__main__':
    main(sys.argv[1:])
