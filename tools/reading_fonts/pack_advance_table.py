#!/usr/bin/python3
"""Writes reading_fonts/packed_advance_widths.cpp: the table of advance_widths.txt as the programs
carry it, compact and in a form that gzip shrinks well.

    /usr/bin/python3 tools/reading_fonts/pack_advance_table.py

make_advance_table.py runs it after writing the text table; it needs nothing but Python. The packed
form holds exactly what the text holds:
- the codes any font has, as ranges; each font's advance of every one of them, the low bytes of all
  fonts first and then the high bytes (0xFFFF for a code the font lacks);
- the characters any kerned pair is made of; for each font and each of them, the number of pairs
  it starts, then those pairs' right characters (as indices into that list) and their adjustments,
  again low bytes first.
"""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
TEXT = os.path.join(ROOT, 'reading_fonts', 'advance_widths.txt')
OUT = os.path.join(ROOT, 'reading_fonts', 'packed_advance_widths.cpp')
ABSENT = 0xFFFF


def read_table(path):
    """[(id, units per em, {code: advance}, {(left, right): adjustment})] in the table's order."""
    faces = []
    for line in open(path, encoding='utf-8'):
        words = line.split()
        if not words or line.startswith(';'):
            continue
        if words[0] == 'font':
            faces.append((words[1], int(words[2]), {}, {}))
        elif words[0] == 'kern':
            faces[-1][3][(int(words[1][2:], 16), int(words[2][2:], 16))] = int(words[3])
        else:
            first, _, last = words[0].partition('-')
            first = int(first[2:], 16)
            last = int(last[2:], 16) if last else first
            for code in range(first, last + 1):
                faces[-1][2][code] = int(words[1])
    return faces


def ranges(codes):
    out = []
    for code in codes:
        if out and out[-1][1] == code - 1:
            out[-1][1] = code
        else:
            out.append([code, code])
    return out


def byte_lines(values, indent='    ', per_line=24):
    lines = []
    for start in range(0, len(values), per_line):
        lines.append(indent + ','.join(str(v) for v in values[start:start + per_line]) + ',')
    return '\n'.join(lines)


def pack(faces):
    codes = sorted(set().union(*(set(advances) for _, _, advances, _ in faces)))
    kerned = sorted(set().union(*({c for pair in pairs for c in pair} for _, _, _, pairs in faces)))
    assert len(kerned) <= 256
    advances = [face[2].get(code, ABSENT) for face in faces for code in codes]
    assert all(0 <= a < ABSENT for face in faces for a in face[2].values())
    counts, rights, adjustments, starts = [], [], [], []
    for _, _, _, pairs in faces:
        starts.append(len(rights))
        for left in kerned:
            row = sorted((right, value) for (l, right), value in pairs.items() if l == left)
            assert len(row) <= 255
            counts.append(len(row))
            rights += [kerned.index(right) for right, _ in row]
            adjustments += [value & 0xFFFF for _, value in row]
    out = ['// The reading fonts\' advance widths and kerning as the programs carry them; written by',
           '// tools/reading_fonts/pack_advance_table.py from advance_widths.txt, do not edit by hand.',
           '#include "packed_advance_table.h"',
           '',
           '// clang-format off',
           'namespace inscriber::reading {',
           'namespace {',
           '',
           'constexpr char32_t kCodeRanges[][2] = {']
    out += [f'    {{0x{first:04X}, 0x{last:04X}}},' for first, last in ranges(codes)]
    out += ['};',
            f'constexpr char32_t kKerned[] = {{{", ".join(f"0x{c:04X}" for c in kerned)}}};',
            'constexpr unsigned char kAdvanceLow[] = {', byte_lines([a & 255 for a in advances]),
            '};', 'constexpr unsigned char kAdvanceHigh[] = {',
            byte_lines([a >> 8 for a in advances]), '};',
            'constexpr unsigned char kKernCounts[] = {', byte_lines(counts), '};',
            'constexpr unsigned char kKernRights[] = {', byte_lines(rights), '};',
            'constexpr unsigned char kKernLow[] = {', byte_lines([a & 255 for a in adjustments]),
            '};', 'constexpr unsigned char kKernHigh[] = {',
            byte_lines([a >> 8 for a in adjustments]), '};',
            'constexpr PackedFace kFaces[] = {']
    out += [f'    {{"{face_id}", {units}, {start}}},'
            for (face_id, units, _, _), start in zip(faces, starts)]
    out += ['};',
            '',
            '}  // namespace',
            '',
            'PackedAdvanceTable PackedAdvanceWidths() {',
            '  return {kCodeRanges, kKerned,    kAdvanceLow, kAdvanceHigh, kKernCounts,',
            '          kKernRights, kKernLow, kKernHigh,   kFaces};',
            '}',
            '',
            '}  // namespace inscriber::reading',
            '// clang-format on',
            '']
    return '\n'.join(out)


def main():
    with open(OUT, 'w', encoding='utf-8') as out:
        out.write(pack(read_table(TEXT)))


if __name__ == '__main__':
    main()
