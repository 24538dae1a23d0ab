#!/usr/bin/env python3
"""Generates src/lighting/lighteffecttables.cpp from light_tables.txt.

Usage:
    gen_light_tables.py            write the .cpp beside the sources
    gen_light_tables.py --check    exit 1 when the checked-in .cpp is stale
    gen_light_tables.py -o FILE    write to FILE instead

The format of the data file is described at its top.
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, 'light_tables.txt')
OUTPUT = os.path.normpath(os.path.join(HERE, '..', '..', 'src', 'lighting', 'lighteffecttables.cpp'))

ROWS, COLS = 6, 22
BLACK = '000000'
HEX = re.compile(r'^[0-9A-Fa-f]{6}$')


class DataError(Exception):
    pass


def colours(words, where):
    for w in words:
        if not HEX.match(w):
            raise DataError('%s: not a colour: %r' % (where, w))
    return [w.upper() for w in words]


def levels(words, where, top=255):
    out = []
    for w in words:
        if not re.match(r'^\d+$', w) or int(w) > top:
            raise DataError('%s: not a number 0..%d: %r' % (where, top, w))
        out.append(int(w))
    return out


# The two kinds of key map: colours (black where no key) and levels (0).
KINDS = {
    'colour': (colours, BLACK),
    'level': (levels, 0),
}


def row_line(line, where, kind='colour'):
    m = re.match(r'^row (\d+):(.*)$', line)
    if not m:
        return None
    r = int(m.group(1))
    values = KINDS[kind][0](m.group(2).split(), where)
    if r >= ROWS or len(values) != COLS:
        raise DataError('%s: row %d needs %d values, has %d' % (where, r, COLS, len(values)))
    return r, values


def parse_ops(ops, where):
    """The shift, rotate and rowsdown amounts of a derive line."""
    words = ops.split()
    if len(words) % 2:
        raise DataError('%s: operations come in pairs: %r' % (where, ops))
    down = shift = rotate = 0
    for name, value in zip(words[::2], words[1::2]):
        if name == 'rowsdown':
            down = int(value)
        elif name == 'shift':
            shift = int(value)
        elif name == 'rotate':
            rotate = int(value)
        else:
            raise DataError('%s: unknown operation %r' % (where, name))
    if shift and rotate:
        raise DataError('%s: shift and rotate exclude each other' % where)
    return down, shift, rotate


def apply_ops(base, ops, where, empty=BLACK):
    """Moves a base map by the operations of a derive line."""
    down, shift, rotate = parse_ops(ops, where)
    out = []
    for r in range(ROWS):
        src = base[max(r - down, 0)]
        row = []
        for c in range(COLS):
            if rotate:
                row.append(src[(c + rotate) % COLS])
            else:
                row.append(src[c + shift] if c + shift < COLS else empty)
        out.append(row)
    return out


def apply_mask_ops(base, ops, where):
    """Moves a column mask as apply_ops moves a map: bit r of a column is
    row r, so rowsdown K gives bit r the base's bit max(r - K, 0)."""
    down, shift, rotate = parse_ops(ops, where)
    out = []
    for c in range(COLS):
        if rotate:
            m = base[(c + rotate) % COLS]
        else:
            m = base[c + shift] if c + shift < COLS else 0
        moved = 0
        for r in range(ROWS):
            if m & (1 << max(r - down, 0)):
                moved |= 1 << r
        out.append(moved)
    return out


class Tables:
    """Everything the data file defines, each kind in file order."""

    def __init__(self):
        self.maps = {}        # colour key maps
        self.levels = {}      # level key maps
        self.masks = {}       # column masks
        self.lists = {}       # colour lists
        self.order = []       # colour lists in file order
        self.bytes = {}       # number lists, in file order
        self.arrays = []      # (name, kind, members)

    def names(self):
        return set(self.maps) | set(self.levels) | set(self.masks) | set(self.lists) | set(self.bytes)


def read_grid(lines, i, kind, base, ops, where, path):
    """A key map from a grid/levels line (base None) or a derive line, with
    the indented edit lines after it. Returns the map and the next line."""
    parse_values, empty = KINDS[kind]
    grid = [None] * ROWS if base is None else apply_ops(base, ops, where, empty)
    while i < len(lines) and lines[i].startswith(' ') and lines[i].strip():
        ewhere = '%s:%d' % (os.path.basename(path), i + 1)
        edit = lines[i].strip()
        i += 1
        rl = row_line(edit, ewhere, kind)
        ew = edit.split()
        if rl:
            grid[rl[0]] = rl[1]
        elif ew[0] == 'set' and len(ew) == 4 and base is not None:
            r, c = int(ew[1]), int(ew[2])
            grid[r][c] = parse_values([ew[3]], ewhere)[0]
        elif ew[0] == 'copy' and len(ew) == 4 and base is not None:
            frm, to, n = int(ew[1]), int(ew[2]), int(ew[3])
            if max(frm, to) + n > COLS:
                raise DataError('%s: copy runs off the grid' % ewhere)
            for r in range(ROWS):
                for k in range(n):
                    grid[r][to + k] = base[r][frm + k]
        else:
            raise DataError('%s: cannot read %r' % (ewhere, edit))
    if any(r is None for r in grid):
        raise DataError('%s: map lacks rows' % where)
    return grid, i


# Map keywords: (kind, derived, where the maps go).
MAP_KEYWORDS = {
    'grid': ('colour', False, 'maps'),
    'derive': ('colour', True, 'maps'),
    'levels': ('level', False, 'levels'),
    'derivelevels': ('level', True, 'levels'),
}

# Array keywords: the kind of their members.
ARRAY_KEYWORDS = {'array': 'maps', 'levelarray': 'levels', 'maskarray': 'masks'}


def parse(path):
    """The colour tables alone, as other generators read them: colour maps,
    colour lists, the lists' order and the colour-map arrays (name, members)."""
    t = parse_tables(path)
    arrays = [(name, members) for name, store, members in t.arrays if store == 'maps']
    return t.maps, t.lists, t.order, arrays


def parse_tables(path):
    t = Tables()
    lines = open(path, encoding='utf-8').read().split('\n')
    i = 0
    while i < len(lines):
        where = '%s:%d' % (os.path.basename(path), i + 1)
        line = lines[i].strip()
        i += 1
        if not line or line.startswith('#'):
            continue
        words = line.split()
        if words[0] in MAP_KEYWORDS:
            kind, derived, store = MAP_KEYWORDS[words[0]]
            table = getattr(t, store)
            if len(words) < 2 or words[1] in t.names():
                raise DataError('%s: missing or repeated name' % where)
            base, ops = None, ''
            if derived:
                m = re.match(r'^\w+ (\w+) from (\w+)\s*(.*)$', line)
                if not m or m.group(2) not in table:
                    raise DataError('%s: %s needs a known base map' % (where, words[0]))
                base, ops = table[m.group(2)], m.group(3)
            table[words[1]], i = read_grid(lines, i, kind, base, ops, where, path)
        elif words[0] in ('mask', 'derivemask'):
            if words[0] == 'mask':
                m = re.match(r'^mask (\w+):(.*)$', line)
                if not m:
                    raise DataError('%s: bad mask' % where)
                values = levels(m.group(2).split(), where, (1 << ROWS) - 1)
                if len(values) != COLS:
                    raise DataError('%s: a mask needs %d values' % (where, COLS))
            else:
                m = re.match(r'^derivemask (\w+) from (\w+)\s*(.*)$', line)
                if not m or m.group(2) not in t.masks:
                    raise DataError('%s: derivemask needs a known base mask' % where)
                base = t.masks[m.group(2)]
                values = apply_mask_ops(base, m.group(3), where)
                # Edit lines: copy FROM TO COUNT, as for the maps.
                while i < len(lines) and lines[i].startswith(' ') and lines[i].strip():
                    ew = lines[i].split()
                    ewhere = '%s:%d' % (os.path.basename(path), i + 1)
                    i += 1
                    if len(ew) != 4 or ew[0] != 'copy':
                        raise DataError('%s: cannot read %r' % (ewhere, ' '.join(ew)))
                    frm, to, n = int(ew[1]), int(ew[2]), int(ew[3])
                    if max(frm, to) + n > COLS:
                        raise DataError('%s: copy runs off the mask' % ewhere)
                    values[to:to + n] = base[frm:frm + n]
            if m.group(1) in t.names():
                raise DataError('%s: %s defined twice' % (where, m.group(1)))
            t.masks[m.group(1)] = values
        elif words[0] == 'list':
            m = re.match(r'^list (\w+):(.*)$', line)
            if not m or m.group(1) in t.names():
                raise DataError('%s: bad or repeated list' % where)
            t.lists[m.group(1)] = colours(m.group(2).split(), where)
            t.order.append(m.group(1))
        elif words[0] == 'bytes':
            m = re.match(r'^bytes (\w+):(.*)$', line)
            if not m or m.group(1) in t.names():
                raise DataError('%s: bad or repeated number list' % where)
            t.bytes[m.group(1)] = levels(m.group(2).split(), where)
        elif words[0] in ARRAY_KEYWORDS:
            m = re.match(r'^\w+ (\w+) = (.*)$', line)
            if not m:
                raise DataError('%s: bad array' % where)
            store = ARRAY_KEYWORDS[words[0]]
            members = m.group(2).split()
            for n in members:
                if n not in getattr(t, store):
                    raise DataError('%s: unknown member %s' % (where, n))
            t.arrays.append((m.group(1), store, members))
        else:
            raise DataError('%s: cannot read %r' % (where, line))
    return t


def c_colour(h):
    return '0xFF%su' % h.upper()


def c_level(v):
    return str(v)


def emit_grid(grid, indent, cell=c_colour):
    rows = []
    for r in grid:
        cells = [cell(h) for h in r]
        half = COLS // 2
        rows.append('%s{%s,\n%s %s}' % (indent, ', '.join(cells[:half]), indent, ', '.join(cells[half:])))
    return ',\n'.join(rows)


def emit_list(values, indent, cell=c_colour, per_line=8):
    cells = [cell(h) for h in values]
    chunks = [', '.join(cells[k:k + per_line]) for k in range(0, len(cells), per_line)]
    return (',\n' + indent).join(chunks)


def side_strips(order):
    """The side strips in the order of sideLightRainbowMaps."""
    return [n for n in order if n.startswith('sideWaveMap')]


def generate(t):
    in_array = {n for _, _, members in t.arrays for n in members}
    side = side_strips(t.order)
    palettes = [n for n in t.order if not n.startswith('sideWaveMap')]
    out = []
    w = out.append
    w('// Generated by tools/lighttables/gen_light_tables.py from')
    w('// tools/lighttables/light_tables.txt. Do not edit: change the data file')
    w('// and run the script again.')
    w('')
    w('#include "lighteffecttables.h"')
    w('')
    for name in t.maps:
        if name in in_array:
            continue
        w('const LightKeyMap %s = {' % name)
        w(emit_grid(t.maps[name], '    '))
        w('};')
        w('')
    # Each named table of a slot array once; the arrays point at them, so a
    # table that several slots share is stored a single time.
    typenames = {'maps': 'LightKeyMap', 'levels': 'LightLevelMap', 'masks': 'LightColumnMask'}
    w('namespace {')
    w('')
    for name, store, members in t.arrays:
        table = getattr(t, store)
        typename = typenames[store]
        for member in dict.fromkeys(members):
            if store == 'masks':
                w('const %s table_%s = {%s};' % (typename, member, emit_list(table[member], '    ', c_level, COLS)))
            else:
                w('const %s table_%s = {' % (typename, member))
                w(emit_grid(table[member], '    ', c_colour if store == 'maps' else c_level))
                w('};')
            w('')
    w('} // namespace')
    w('')
    for name, store, members in t.arrays:
        w('const LightSlotTable<%s> %s = {{' % (typenames[store], name))
        for k, member in enumerate(members):
            w('    &table_%s,%s// %d' % (member, ' ' * max(1, 36 - len(member)), k))
        w('}};')
        w('')
    for name in side + palettes:
        w('const LightColor %s[%d] = {' % (name, len(t.lists[name])))
        w('    ' + emit_list(t.lists[name], '    '))
        w('};')
        w('')
    for name, values in t.bytes.items():
        w('const quint8 %s[%d] = {' % (name, len(values)))
        w('    ' + emit_list(values, '    ', c_level, 22))
        w('};')
        w('')
    w('const LightColorList sideLightRainbowMaps[%d] = {' % len(side))
    w(',\n'.join('    {%s, %d}' % (n, len(t.lists[n])) for n in side))
    w('};')
    return '\n'.join(out) + '\n'

def write_or_check(path, text, check, tool):
    """Writes the generated text, or with check only compares it with the
    file and exits with an error when they differ."""
    if check:
        try:
            current = open(path, encoding='utf-8').read()
        except OSError:
            current = None
        if current != text:
            sys.exit('%s: %s is out of date' % (tool, path))
        return
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('-o', '--output', default=OUTPUT)
    ap.add_argument('--check', action='store_true')
    args = ap.parse_args()
    try:
        text = generate(parse_tables(DATA))
    except DataError as e:
        sys.exit('gen_light_tables: %s' % e)
    write_or_check(args.output, text, args.check, 'gen_light_tables')


if __name__ == '__main__':
    main()
