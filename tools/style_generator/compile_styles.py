#!/usr/bin/env python3
"""Compiles the built-in style files into C++ tables: the build runs it, nothing generated is kept.

    python3 tools/style_generator/compile_styles.py STYLES_DIR OUTPUT.cpp

The style files in engine/styles/ stay the source a person reads and edits; the program carries
the same glyphs as ready tables, so that it parses no text when it starts. The Standard style and
the font styles named in font_styles.list become bit rows, one mask per glyph row; the Old style's
two files, drawn as text, become their rows as written. The engine's tests read every file with
the program's own reader and compare it with the compiled form glyph by glyph.
"""
import os
import re
import sys

DRAW = {'cells': 'DrawMode::kCells', 'outline': 'DrawMode::kOutline',
        'braille': 'DrawMode::kBraille'}
LINE = {'single': 'LineKind::kSingle', 'double': 'LineKind::kDouble',
        'heavy': 'LineKind::kHeavy', 'rounded': 'LineKind::kRounded'}
# The classic styles' files, apart from the font styles' list.
STANDARD_FILE = 'standard.style'
OLD_FILES = (('old.style', 'kOldInner'), ('old-final.style', 'kOldFinal'))


def style_files(styles):
    with open(os.path.join(styles, 'font_styles.list'), encoding='utf-8') as listing:
        return [line.strip() for line in listing if line.strip() and not line.startswith(';')]


def read_style(path):
    """The header, the glyphs, the comment lines and the text before the first glyph of a style
    file as the project writes them."""
    header, glyphs, comments = {}, [], []
    with open(path, encoding='utf-8', newline='') as source:
        text = source.read()
    lines = text.split('\n')[1:]
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if line.startswith(';') and not glyphs:
            comments.append(line[1:].strip())
        if not line.strip() or line.startswith(';'):
            continue
        if line.startswith('glyph '):
            items = line.split()[1:]
            codes = [int(x[2:], 16) if x.startswith('U+') and len(x) > 1 else ord(x) for x in items]
            height = int(header['height'])
            glyphs.append((codes, lines[i:i + height]))
            i += height
        else:
            key, value = line.split(':', 1)
            header[key] = cell_string(value.strip()) if key in ('ink', 'blank') else value.strip()
    header['notice'] = '\n'.join(comments)
    header['text'] = text[:text.find('\nglyph ') + 1]
    return header, glyphs


def cell_string(value):
    """An ink or blank written as code points ("U+0020 U+0020") stands for those characters."""
    words = value.split()
    if words and all(re.fullmatch(r'U\+[0-9A-Fa-f]{4,6}', word) for word in words):
        return ''.join(chr(int(word[2:], 16)) for word in words)
    return value


def cpp_string(text):
    return '"' + ''.join(c if c.isalnum() and c.isascii() or c in ' ,;-()' else
                         ''.join('\\x%02X' % b for b in c.encode('utf-8')) + '""'
                         for c in text) + '"'


def compile_cells(name, header, glyphs, file_name):
    """The arrays and the table entry of a style drawn in cells, outline or braille."""
    assert max(len(rows[0]) for _, rows in glyphs) <= 16, file_name + ' is too wide'
    index = sorted((code, g) for g, (codes, _) in enumerate(glyphs) for code in codes)
    widths = [len(rows[0]) for _, rows in glyphs]
    masks = [sum(1 << x for x, cell in enumerate(row) if cell == '#')
             for _, rows in glyphs for row in rows]
    out = ['constexpr char32_t %sCharacters[] = {%s};' % (
               name, ', '.join('0x%X' % code for code, _ in index)),
           'constexpr std::uint16_t %sGlyphs[] = {%s};' % (
               name, ', '.join(str(g) for _, g in index)),
           'constexpr std::uint8_t %sWidths[] = {%s};' % (name, ', '.join(map(str, widths))),
           'constexpr std::uint16_t %sRows[] = {%s};' % (
               name, ', '.join('0x%X' % mask for mask in masks))]
    entry = ('{%s, %s, %s, %s, %s, %s, %s, %s, %s, %sCharacters, %sGlyphs, %sWidths, %sRows,\n'
             '     %s}' % (
        cpp_string(header['id']), cpp_string(header['name']),
        cpp_string(header.get('description', '')), DRAW[header['draw']],
        cpp_string(header.get('ink', '')), cpp_string(header.get('blank', '')),
        LINE[header.get('line', 'single')], header.get('stretch', '1'), header['height'],
        name, name, name, name, cpp_string(header['notice'])))
    return out, entry


def compile_text(name, header, glyphs):
    """The glyph table and the entry of a style drawn as text: its rows as written."""
    rows = ['    {%s, {%s}},' % (cpp_string(''.join(chr(c) for c in codes)),
                                 ', '.join(cpp_string(row) for row in glyph_rows))
            for codes, glyph_rows in glyphs]
    out = ['constexpr OldStyleGlyph %sGlyphs[] = {' % name, *rows, '};']
    entry = 'constexpr CompiledTextStyle %s = {%s, %s, %s, %sGlyphs};' % (
        name, cpp_string(header['id']), cpp_string(header['name']),
        cpp_string(header.get('description', '')), name)
    return out, entry


def generate(styles):
    arrays, entries = [], []
    for number, file_name in enumerate(style_files(styles)):
        header, glyphs = read_style(os.path.join(styles, file_name))
        out, entry = compile_cells('k%d' % number, header, glyphs, file_name)
        arrays.extend(out)
        entries.append('    ' + entry + ',')
    standard, glyphs = read_style(os.path.join(styles, STANDARD_FILE))
    out, standard_entry = compile_cells('kStandard', standard, glyphs, STANDARD_FILE)
    arrays.extend(out)
    texts, headers = [], []
    for file_name, name in OLD_FILES:
        header, glyphs = read_style(os.path.join(styles, file_name))
        out, entry = compile_text(name, header, glyphs)
        arrays.extend(out)
        texts.append(entry)
        headers.append('    {%s, %s},' % (cpp_string(file_name), cpp_string(header['text'])))
    headers.insert(0, '    {%s, %s},' % (cpp_string(STANDARD_FILE), cpp_string(standard['text'])))
    return '\n'.join([
        '// Generated at build time by tools/style_generator/compile_styles.py from engine/styles/;',
        '// edit the style files, not this file.',
        '#include "engine/font_styles_data.h"',
        '',
        'namespace inscriber::inline engine {',
        'namespace {',
        '',
        '// clang-format off',
        *arrays,
        '',
        'constexpr CompiledStyle kStyles[] = {',
        *entries,
        '};',
        'constexpr CompiledStyle kStandardStyle = ' + standard_entry + ';',
        *texts,
        'constexpr CompiledStyleHeader kHeaders[] = {',
        *headers,
        '};',
        '// clang-format on',
        '',
        '}  // namespace',
        '',
        'std::span<const CompiledStyle> CompiledFontStyles() {',
        '  return kStyles;',
        '}',
        '',
        'const CompiledStyle& CompiledStandardStyle() {',
        '  return kStandardStyle;',
        '}',
        '',
        'const CompiledTextStyle& CompiledOldInnerStyle() {',
        '  return kOldInner;',
        '}',
        '',
        'const CompiledTextStyle& CompiledOldFinalStyle() {',
        '  return kOldFinal;',
        '}',
        '',
        'std::span<const CompiledStyleHeader> CompiledStyleHeaders() {',
        '  return kHeaders;',
        '}',
        '',
        '}  // namespace inscriber::engine',
        ''])


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: compile_styles.py STYLES_DIR OUTPUT.cpp')
    styles, output = sys.argv[1], sys.argv[2]
    text = generate(styles)
    # Rewritten only when it changes, so that a build after an unrelated edit compiles nothing.
    if os.path.exists(output):
        with open(output, encoding='utf-8', newline='') as old:
            if old.read() == text:
                return
    with open(output + '.new', 'w', encoding='utf-8', newline='') as out:
        out.write(text)
    os.replace(output + '.new', output)


if __name__ == '__main__':
    main()
