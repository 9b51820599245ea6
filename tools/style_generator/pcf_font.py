"""Reads an X11 PCF bitmap font (optionally gzipped): its glyph cells by Unicode code point."""
import gzip
import struct

PROPERTIES, ACCELERATORS, METRICS, BITMAPS, BDF_ENCODINGS = 1, 2, 4, 8, 32
BDF_ACCELERATORS = 0x100
BYTE_MSB, BIT_MSB, COMPRESSED_METRICS = 1 << 2, 1 << 3, 0x100


class PcfFont:
    """A font's properties and, for each code point, its cell as rows of booleans."""

    def __init__(self, path):
        opener = gzip.open if path.endswith('.gz') else open
        with opener(path, 'rb') as stream:
            self.data = stream.read()
        if self.data[:4] != b'\x01fcp':
            raise ValueError(path + ' is not a PCF font')
        count, = struct.unpack_from('<i', self.data, 4)
        self.tables = {}
        for i in range(count):
            kind, fmt, size, offset = struct.unpack_from('<iiii', self.data, 8 + 16 * i)
            self.tables[kind] = (fmt, offset)
        self.properties = self._read_properties()
        self.metrics = self._read_metrics()
        self.bitmaps = self._read_bitmaps()
        self.encoding = self._read_encodings()
        self.ascent, self.descent = self._read_ascent_and_descent()

    def _table(self, kind):
        fmt, offset = self.tables[kind]
        own, = struct.unpack_from('<i', self.data, offset)
        return own, offset + 4, '>' if own & BYTE_MSB else '<'

    def _read_ascent_and_descent(self):
        kind = BDF_ACCELERATORS if BDF_ACCELERATORS in self.tables else ACCELERATORS
        fmt, pos, order = self._table(kind)
        return struct.unpack_from(order + 'ii', self.data, pos + 8)

    def _read_properties(self):
        fmt, pos, order = self._table(PROPERTIES)
        count, = struct.unpack_from(order + 'i', self.data, pos)
        pos += 4
        entries = []
        for _ in range(count):
            name, is_string, value = struct.unpack_from(order + 'ibi', self.data, pos)
            entries.append((name, is_string, value))
            pos += 9
        pos += (4 - count % 4) % 4 if count % 4 else 0
        size, = struct.unpack_from(order + 'i', self.data, pos)
        strings = self.data[pos + 4:pos + 4 + size]

        def text(at):
            return strings[at:strings.index(b'\0', at)].decode('latin-1')
        return {text(name): (text(value) if is_string else value)
                for name, is_string, value in entries}

    def _read_metrics(self):
        fmt, pos, order = self._table(METRICS)
        metrics = []
        if fmt & COMPRESSED_METRICS:
            count, = struct.unpack_from(order + 'H', self.data, pos)
            pos += 2
            for i in range(count):
                values = [b - 0x80 for b in self.data[pos + 5 * i:pos + 5 * i + 5]]
                metrics.append(tuple(values))
        else:
            count, = struct.unpack_from(order + 'i', self.data, pos)
            pos += 4
            for i in range(count):
                metrics.append(struct.unpack_from(order + 'hhhhh', self.data, pos + 12 * i))
        return metrics  # left bearing, right bearing, advance, ascent, descent

    def _read_bitmaps(self):
        fmt, pos, order = self._table(BITMAPS)
        if not fmt & BIT_MSB or (fmt >> 4) & 3:
            raise ValueError('only fonts with the leftmost pixel in the high bit are read')
        count, = struct.unpack_from(order + 'i', self.data, pos)
        offsets = struct.unpack_from(order + '%di' % count, self.data, pos + 4)
        sizes = struct.unpack_from(order + '4i', self.data, pos + 4 + 4 * count)
        start = pos + 4 + 4 * count + 16
        pad = 1 << (fmt & 3)
        glyphs = []
        for i, (left, right, _, ascent, descent) in enumerate(self.metrics):
            width, height = right - left, ascent + descent
            stride = ((width + 7) // 8 + pad - 1) // pad * pad
            rows = []
            for y in range(height):
                row = self.data[start + offsets[i] + y * stride:][:stride]
                rows.append([bool(row[x // 8] & (0x80 >> (x % 8))) for x in range(width)])
            glyphs.append(rows)
        return glyphs

    def _read_encodings(self):
        fmt, pos, order = self._table(BDF_ENCODINGS)
        min2, max2, min1, max1, _ = struct.unpack_from(order + '5h', self.data, pos)
        columns = max2 - min2 + 1
        total = columns * (max1 - min1 + 1)
        indices = struct.unpack_from(order + '%dH' % total, self.data, pos + 10)
        encoding = {}
        for i, glyph in enumerate(indices):
            if glyph != 0xFFFF:
                encoding[(min1 + i // columns) * 256 + min2 + i % columns] = glyph
        return encoding

    def cell(self, code):
        """The character's cell, ascent + descent rows of its advance width, or None."""
        if code not in self.encoding:
            return None
        index = self.encoding[code]
        left, right, advance, ascent, descent = self.metrics[index]
        width = max(advance, right)
        rows = [[False] * width for _ in range(self.ascent + self.descent)]
        for y, bits in enumerate(self.bitmaps[index]):
            for x, ink in enumerate(bits):
                cy, cx = self.ascent - ascent + y, left + x
                if ink and 0 <= cy < len(rows) and 0 <= cx < width:
                    rows[cy][cx] = True
        return rows
