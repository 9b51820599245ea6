"""Reads the hand-drawn glyphs that replace a font's own where they do not read in an inscription.

corrections/FONT.txt holds them for the font of that name in style_list.FONTS, in the style file's
own notation: a line `glyph` with the characters a block draws, then its rows of '#' (ink) and '.'
(blank), ended by an empty line. A block is the whole cell, its last row the font's bottom row; a
block with more rows than the cell reaches above the font's top, and every glyph of the styles made
from that font gains the rows it adds. Comment lines start with a semicolon.
"""
import os

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corrections')


def path_of(font_key):
    return os.path.join(FOLDER, font_key + '.txt')


def read_corrections(font_key, cell_height):
    """The font's corrections as {code: rows of booleans}; {} when the font has none."""
    path = path_of(font_key)
    if not os.path.exists(path):
        return {}
    corrections, codes, rows = {}, None, []

    def end_block(line_number):
        if codes is None:
            return
        where = '%s, line %d' % (path, line_number)
        if len(rows) < cell_height:
            raise ValueError('%s: %d rows, fewer than the font cell\'s %d' % (where, len(rows),
                                                                          cell_height))
        if len({len(row) for row in rows}) != 1:
            raise ValueError(where + ': rows of unequal width')
        for code in codes:
            if code in corrections:
                raise ValueError('%s: U+%04X is drawn twice' % (where, code))
            corrections[code] = [[cell == '#' for cell in row] for row in rows]

    with open(path, encoding='utf-8') as source:
        lines = source.read().split('\n')
    for number, line in enumerate(lines, 1):
        if line.startswith('glyph '):
            end_block(number)
            codes = [int(item[2:], 16) if item.startswith('U+') else ord(item)
                     for item in line.split()[1:]]
            rows = []
        elif line and set(line) <= set('#.') and codes is not None:
            rows.append(line)
        elif not line.strip() or line.startswith(';'):
            end_block(number)
            codes, rows = None, []
        else:
            raise ValueError('%s, line %d: not a glyph line, a row or a comment' % (path, number))
    end_block(len(lines))
    return corrections
