#!/usr/bin/python3
"""Writes reading_fonts/advance_widths.txt: the advance widths of the fonts inscriptions are read in,
and its packed form, reading_fonts/packed_advance_widths.cpp (see pack_advance_table.py).

    /usr/bin/python3 tools/reading_fonts/make_advance_table.py
    # needs python3-fonttools, fonts-wine, fonts-roboto-unhinted, fonts-open-sans,
    # fonts-liberation, fonts-dejavu-core, fonts-noto-core and fonts-noto-color-emoji

For each font the table lists, in font units, the advance of every character a style may emit or a
fitted ink may be made of: ASCII, Latin-1, Cyrillic, the spaces and punctuation of U+2000, the
box-drawing, block, geometric and braille characters, and the emoji squares, circles and hearts.
A character the font lacks is left out; the reader takes it from the next font of the reading
font's fallback chain. Runs of codes with one advance share a line, "U+2500-U+257F 1233". After
the advances come the font's kerning pairs among the characters inks and blanks are made of,
"kern U+006C U+006C 6", from its GPOS kern feature, or from its kern table when it has no such
feature, as a browser's shaper takes them.
"""
import logging
import os
import sys

from fontTools.ttLib import TTFont

import pack_advance_table

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUT = os.path.join(ROOT, 'reading_fonts', 'advance_widths.txt')

# id, file, Debian package, licence line
FONTS = [
    ('tahoma', '/usr/share/wine/fonts/tahoma.ttf', 'fonts-wine',
     "Wine's Tahoma, LGPL 2.1 or later"),
    ('roboto', '/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf',
     'fonts-roboto-unhinted', 'Roboto, Apache License 2.0'),
    ('open-sans', '/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf', 'fonts-open-sans',
     'Open Sans, Apache License 2.0'),
    ('liberation-sans', '/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf',
     'fonts-liberation', 'Liberation Sans, SIL Open Font License 1.1'),
    ('dejavu-sans', '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', 'fonts-dejavu-core',
     'DejaVu Sans, Bitstream Vera licence'),
    ('noto-sans', '/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf', 'fonts-noto-core',
     'Noto Sans, SIL Open Font License 1.1'),
    ('noto-sans-symbols-2', '/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf',
     'fonts-noto-core', 'Noto Sans Symbols 2, SIL Open Font License 1.1'),
    ('noto-color-emoji', '/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf',
     'fonts-noto-color-emoji', 'Noto Color Emoji, SIL Open Font License 1.1'),
]

EMOJI = ([0x231A, 0x231B, 0x25FD, 0x25FE, 0x26AA, 0x26AB, 0x2705, 0x274C, 0x2B1B, 0x2B1C, 0x2B50,
          0x2B55, 0x1F311, 0x1F315, 0x1F499, 0x1F49A, 0x1F49B, 0x1F49C, 0x1F534, 0x1F535,
          0x1F5A4, 0x1F90D, 0x1F90E, 0x1F9E1] +
         list(range(0x1F536, 0x1F53A)) + list(range(0x1F7E0, 0x1F7EC)))
REPERTOIRE = sorted(set(
    list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) + list(range(0x400, 0x500)) +
    list(range(0x2000, 0x2070)) + [0x2116] + list(range(0x2190, 0x21A0)) +
    list(range(0x2500, 0x2600)) + list(range(0x2800, 0x2900)) + [0x3000, 0x3164] + EMOJI))
# The characters whose pairs are kerned: ASCII and the other characters fitted inks and blanks
# are made of.
KERNED = [chr(code) for code in range(0x20, 0x7F)] + list('·░□○▯◇█■●▮◆⣿⠂\u2800')
# Codes that are not text: controls and format characters have no place in an ink.
SKIPPED = set(range(0x200B, 0x2010)) | set(range(0x2028, 0x202F)) | set(range(0x2060, 0x2070)) | {0xAD}


def advances(path):
    font = TTFont(path)
    cmap = font.getBestCmap()
    metrics = font['hmtx']
    widths = {code: metrics[cmap[code]][0] for code in REPERTOIRE
              if code in cmap and code not in SKIPPED}
    return font['head'].unitsPerEm, widths, kerning(font)


def gpos_kern_lookups(font):
    if 'GPOS' not in font:
        return []
    table = font['GPOS'].table
    if not table.FeatureList:
        return []
    indices = sorted({i for record in table.FeatureList.FeatureRecord if record.FeatureTag == 'kern'
                      for i in record.Feature.LookupListIndex})
    subtables = []
    for index in indices:
        lookup = table.LookupList.Lookup[index]
        for subtable in lookup.SubTable:
            if lookup.LookupType == 9:
                subtable = subtable.ExtSubTable
            if getattr(subtable, 'Coverage', None) is not None and hasattr(subtable, 'Format') \
                    and (hasattr(subtable, 'PairSet') or hasattr(subtable, 'Class1Record')):
                subtables.append(subtable)
    return subtables


def gpos_pair(subtables, left, right):
    for subtable in subtables:
        coverage = subtable.Coverage.glyphs
        if left not in coverage:
            continue
        if subtable.Format == 1:
            pairs = subtable.PairSet[coverage.index(left)].PairValueRecord
            for record in pairs:
                if record.SecondGlyph == right:
                    return getattr(record.Value1, 'XAdvance', 0) or 0
        else:
            first = subtable.ClassDef1.classDefs.get(left, 0)
            second = subtable.ClassDef2.classDefs.get(right, 0)
            value = subtable.Class1Record[first].Class2Record[second].Value1
            advance = getattr(value, 'XAdvance', 0) or 0
            if advance:
                return advance
    return 0


def kerning(font):
    """The kerned pairs among KERNED, as {(left, right): units}."""
    cmap = font.getBestCmap()
    present = [c for c in KERNED if ord(c) in cmap]
    subtables = gpos_kern_lookups(font)
    legacy = {}
    if not subtables and 'kern' in font:
        for table in font['kern'].kernTables:
            legacy.update(getattr(table, 'kernTable', {}))
    pairs = {}
    for left in present:
        for right in present:
            glyphs = (cmap[ord(left)], cmap[ord(right)])
            value = gpos_pair(subtables, *glyphs) if subtables else legacy.get(glyphs, 0)
            if value:
                pairs[(ord(left), ord(right))] = value
    return pairs


def runs(widths):
    """Consecutive codes of one advance, as (first, last, advance)."""
    out = []
    for code in sorted(widths):
        if out and out[-1][1] == code - 1 and out[-1][2] == widths[code]:
            out[-1][1] = code
        else:
            out.append([code, code, widths[code]])
    return out


def main():
    logging.getLogger('fontTools').setLevel(logging.ERROR)  # Noto Sans's kern table is cut short
    lines = ['; Advance widths, in font units, of the fonts inscriptions are read in.',
             '; Made by tools/reading_fonts/make_advance_table.py; do not edit by hand.',
             '; "font ID UNITS-PER-EM" starts a font; each line after it is a code or a run of',
             '; codes and their advance, or "kern LEFT RIGHT UNITS", the adjustment of a pair.',
             '; A code a font lacks is not listed.']
    for font_id, path, package, licence in FONTS:
        if not os.path.exists(path):
            sys.exit(f'missing {path}: install {package}')
        units, widths, pairs = advances(path)
        lines += ['', f'; {licence}; from {os.path.basename(path)} of {package}',
                  f'font {font_id} {units}']
        for first, last, advance in runs(widths):
            code = f'U+{first:04X}' if first == last else f'U+{first:04X}-U+{last:04X}'
            lines.append(f'{code} {advance}')
        for (left, right), value in sorted(pairs.items()):
            lines.append(f'kern U+{left:04X} U+{right:04X} {value}')
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, 'w', encoding='utf-8') as out:
        out.write('\n'.join(lines) + '\n')
    pack_advance_table.main()


if __name__ == '__main__':
    main()
