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


def row_line(line, where):
    m = re.match(r'^row (\d+):(.*)$', line)
    if not m:
        return None
    r = int(m.group(1))
    values = colours(m.group(2).split(), where)
    if r >= ROWS or len(values) != COLS:
        raise DataError('%s: row %d needs %d colours, has %d' % (where, r, COLS, len(values)))
    return r, values


def apply_ops(base, ops, where):
    """Moves a base map by the operations of a derive line."""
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
    out = []
    for r in range(ROWS):
        src = base[max(r - down, 0)]
        row = []
        for c in range(COLS):
            if rotate:
                row.append(src[(c + rotate) % COLS])
            else:
                row.append(src[c + shift] if c + shift < COLS else BLACK)
        out.append(row)
    return out


def parse(path):
    maps, lists, arrays = {}, {}, []
    order = []  # lists in file order
    lines = open(path, encoding='utf-8').read().split('\n')
    i = 0
    while i < len(lines):
        where = '%s:%d' % (os.path.basename(path), i + 1)
        line = lines[i].strip()
        i += 1
        if not line or line.startswith('#'):
            continue
        words = line.split()
        if words[0] in ('grid', 'derive'):
            name = words[1]
            if name in maps:
                raise DataError('%s: %s defined twice' % (where, name))
            if words[0] == 'grid':
                base = None
                grid = [None] * ROWS
            else:
                m = re.match(r'^derive (\w+) from (\w+)\s*(.*)$', line)
                if not m or m.group(2) not in maps:
                    raise DataError('%s: derive needs a known base map' % where)
                base = maps[m.group(2)]
                grid = apply_ops(base, m.group(3), where)
            # Edit lines follow, indented.
            while i < len(lines) and lines[i].startswith(' ') and lines[i].strip():
                ewhere = '%s:%d' % (os.path.basename(path), i + 1)
                edit = lines[i].strip()
                i += 1
                rl = row_line(edit, ewhere)
                ew = edit.split()
                if rl:
                    grid[rl[0]] = rl[1]
                elif ew[0] == 'set' and len(ew) == 4 and base is not None:
                    r, c = int(ew[1]), int(ew[2])
                    grid[r][c] = colours([ew[3]], ewhere)[0]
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
                raise DataError('%s: %s lacks rows' % (where, name))
            maps[name] = grid
        elif words[0] == 'list':
            m = re.match(r'^list (\w+):(.*)$', line)
            if not m or m.group(1) in lists:
                raise DataError('%s: bad or repeated list' % where)
            lists[m.group(1)] = colours(m.group(2).split(), where)
            order.append(m.group(1))
        elif words[0] == 'array':
            m = re.match(r'^array (\w+) = (.*)$', line)
            if not m:
                raise DataError('%s: bad array' % where)
            members = m.group(2).split()
            for n in members:
                if n not in maps:
                    raise DataError('%s: unknown map %s' % (where, n))
            arrays.append((m.group(1), members))
        else:
            raise DataError('%s: cannot read %r' % (where, line))
    return maps, lists, order, arrays


def c_colour(h):
    return '0xFF%su' % h.upper()


def emit_grid(grid, indent):
    rows = []
    for r in grid:
        cells = [c_colour(h) for h in r]
        half = COLS // 2
        rows.append('%s{%s,\n%s %s}' % (indent, ', '.join(cells[:half]), indent, ', '.join(cells[half:])))
    return ',\n'.join(rows)


def emit_list(values, indent):
    cells = [c_colour(h) for h in values]
    chunks = [', '.join(cells[k:k + 8]) for k in range(0, len(cells), 8)]
    return (',\n' + indent).join(chunks)


def side_strips(order):
    """The side strips in the order of sideLightRainbowMaps."""
    return [n for n in order if n.startswith('sideWaveMap')]


def generate(maps, lists, order, arrays):
    in_array = {n for _, members in arrays for n in members}
    side = side_strips(order)
    palettes = [n for n in order if not n.startswith('sideWaveMap')]
    out = []
    w = out.append
    w('// Generated by tools/lighttables/gen_light_tables.py from')
    w('// tools/lighttables/light_tables.txt. Do not edit: change the data file')
    w('// and run the script again.')
    w('')
    w('#include "lighteffecttables.h"')
    w('')
    for name in maps:
        if name in in_array:
            continue
        w('const LightKeyMap %s = {' % name)
        w(emit_grid(maps[name], '    '))
        w('};')
        w('')
    for name, members in arrays:
        w('const LightKeyMap %s[%d] = {' % (name, len(members)))
        for k, member in enumerate(members):
            w('    // %d: %s' % (k, member))
            w('    {')
            w(emit_grid(maps[member], '        '))
            w('    }%s' % (',' if k + 1 < len(members) else ''))
        w('};')
        w('')
    for name in side + palettes:
        w('const LightColor %s[%d] = {' % (name, len(lists[name])))
        w('    ' + emit_list(lists[name], '    '))
        w('};')
        w('')
    w('const LightColorList sideLightRainbowMaps[%d] = {' % len(side))
    w(',\n'.join('    {%s, %d}' % (n, len(lists[n])) for n in side))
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
        text = generate(*parse(DATA))
    except DataError as e:
        sys.exit('gen_light_tables: %s' % e)
    write_or_check(args.output, text, args.check, 'gen_light_tables')


if __name__ == '__main__':
    main()
