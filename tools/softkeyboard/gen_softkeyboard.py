#!/usr/bin/env python3
"""Generates the soft keyboard's layout files in images/configDir/.

    softKeyInfoNormalUS.config   layout 31 (103 keys)
    softKeyInfoNormal_91.config  layout 91 (104 keys), layout 31 with the
                                 changes listed in LAYOUT_91 below

Usage:
    gen_softkeyboard.py            write both files
    gen_softkeyboard.py --check    exit 1 when a checked-in file is stale

A key is written as (caption, key code, x) with the optional keywords w
(width), h (height), vk (Windows virtual-key code, kept in "qtDec" for
other tools; the program does not read it), y (top edge when the key
reaches up from the row above) and flags (keyFlags of the two Enter keys).
Keys are 23 x 21 pixels unless given otherwise. The files are UTF-8 JSON.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUTDIR = os.path.normpath(os.path.join(HERE, '..', '..', 'images', 'configDir'))

ROW_Y = [2, 31, 55, 79, 103, 127]
KEY_W, KEY_H = 23, 21


def k(caption, dec, x, w=KEY_W, h=KEY_H, vk=0, y=None, flags=None):
    return dict(caption=caption, dec=dec, x=x, w=w, h=h, vk=vk, y=y, flags=flags)


def letters(text, codes, x0, step):
    return [k(c, d, x0 + i * step, vk=ord(c)) for i, (c, d) in enumerate(zip(text, codes))]


# Layout 31, row by row in file order.
LAYOUT_31 = [
    [k('Esc', 41, 15, vk=27), k('F1', 58, 75, vk=112), k('F2', 59, 105, vk=113), k('F3', 60, 135, vk=114),
     k('F4', 61, 165, vk=115), k('F5', 62, 213, vk=116), k('F6', 63, 243, vk=117), k('F7', 64, 273, vk=118),
     k('F8', 65, 303, vk=119), k('F9', 66, 350, vk=120), k('F10', 67, 380, vk=121), k('F11', 68, 410, vk=122),
     k('F12', 69, 440, vk=123), k('PrtSc', 70, 478, vk=44), k('ScrLk', 71, 508, vk=145),
     k('Pause', 72, 538, vk=19)],
    [k('`~', 53, 15, vk=192), k('1!', 30, 45, vk=49), k('2@', 31, 75, vk=50), k('3#', 32, 105, vk=51),
     k('4$', 33, 135, vk=52), k('5%', 34, 165, vk=53), k('6^', 35, 197, vk=54), k('7&', 36, 227, vk=55),
     k('8*', 37, 257, vk=56), k('9(', 38, 287, vk=57), k('0)', 39, 317, vk=48), k('-_', 45, 350, vk=189),
     k('=+', 46, 380, vk=187), k('Back', 42, 410, w=53, vk=8), k('Ins', 73, 478, vk=45),
     k('Home', 74, 508, vk=36), k('PgUp', 75, 538, vk=33), k('Num', 83, 575, vk=144), k('/', 84, 604, vk=111),
     k('*', 85, 635, vk=106), k('-', 86, 665, vk=109)],
    [k('Tab', 43, 15, w=38, vk=9)]
    + letters('QWERTYUIOP', [20, 26, 8, 21, 23, 28, 24, 12, 18, 19], 60, 30)
    + [k('[{', 47, 360, vk=219), k(']}', 48, 390, vk=221), k('"|', 49, 421, w=42, vk=220),
       k('Del', 76, 478, vk=46), k('End', 77, 508, vk=35), k('PgDn', 78, 538, vk=34), k('7', 95, 575, vk=103),
       k('8', 96, 604, vk=104), k('9', 97, 635, vk=105), k('+', 87, 665, h=45, vk=107)],
    [k('Caps', 57, 15, w=46, vk=20)]
    + letters('ASDFGHJKL', [4, 22, 7, 9, 10, 11, 13, 14, 15], 68, 30)
    + [k('; :', 51, 338, vk=186), k('"', 52, 368, vk=222), k('Enter', 40, 398, w=65, vk=13, flags=0),
       k('4', 92, 575, vk=100), k('5', 93, 604, vk=101), k('6', 94, 635, vk=102)],
    [k('Shift', 225, 15, w=62, vk=160), k('Z', 29, 83, vk=90), k('X', 27, 114, vk=88), k('C', 6, 144, vk=67),
     k('V', 25, 174, vk=86), k('B', 5, 204, vk=66), k('N', 17, 234, vk=78), k('M', 16, 264, vk=77),
     k(',<', 54, 294, vk=188), k('.>', 55, 324, vk=190), k('/?', 56, 354, vk=191),
     k('Shift', 229, 384, w=79, vk=161), k('Up', 82, 508, vk=38), k('1', 89, 575, vk=97), k('2', 90, 604, vk=98),
     k('3', 91, 635, vk=99), k('Ent', 88, 665, h=45, vk=13, flags=1)],
    [k('Ctrl', 224, 15, w=32, vk=162), k('Win/Command', 227, 53, w=30, vk=91),
     k('Alt/Option', 226, 89, w=30, vk=164), k('Space', 44, 124, w=234, vk=32),
     k('Alt/Option', 230, 363, w=30, vk=165), k('Menu', 101, 398, w=30, vk=93),
     k('Ctrl', 228, 433, w=30, vk=163), k('Left', 80, 478, vk=37), k('Down', 81, 508, vk=40),
     k('Right', 79, 538, vk=39), k('0', 98, 575, w=52, vk=96), k('.Del', 99, 635, vk=110)],
]


def layout_91():
    """Layout 31 with the ISO changes of layout 91."""
    rows = [[dict(key) for key in row] for row in LAYOUT_31]

    def find(row, dec):
        return next(i for i, key in enumerate(rows[row]) if key['dec'] == dec)

    rows[1][find(1, 35)]['caption'] = '6\u00a8'
    # Row 3: a narrower Tab, the letters from x 64, no key 49; the tall Enter
    # reaches down into row 4 beside key 50.
    row3 = [k('Tab', 43, 15, w=42, vk=9)]
    row3 += letters('QWERTYUIOP', [20, 26, 8, 21, 23, 28, 24, 12, 18, 19], 64, 30)
    row3 += [k('\u00b4 `', 47, 364, vk=219), k('[ {', 48, 394, vk=221)]
    row3 += [key for key in rows[2] if key['x'] >= 478]
    rows[2] = row3
    row4 = [k('CapsLK', 57, 15, w=46, vk=20)]
    row4 += [key for key in rows[3] if 68 <= key['x'] <= 308]
    row4 += [k('\u00c7', 51, 338, vk=186), k('~^', 52, 368, vk=222), k('] }', 50, 398, vk=191),
             k('Enter', 40, 427, w=36, h=45, y=ROW_Y[2], vk=13, flags=0)]
    row4 += [key for key in rows[3] if key['x'] >= 575]
    rows[3] = row4
    rows[4][find(4, 225)]['w'] = 32
    rows[4].insert(1, k('"|', 100, 53, vk=226))
    return rows


LAYOUTS = [
    ('softKeyInfoNormalUS.config', '104Key+7Key+18Key', LAYOUT_31, 103),
    ('softKeyInfoNormal_91.config', '105Key+7Key+18Key', layout_91(), 104),
]


def render(introduction, rows):
    lines = ['{', '\t"Keyboard": {"KeyboardIntroduction": %s, "flag": "true"},' % json.dumps(introduction)]
    for r, row in enumerate(rows):
        lines.append('\t"EveryKeyInfo_Row0%d": [' % (r + 1))
        items = []
        for key in row:
            obj = {
                'PosX': key['x'],
                'PosY': ROW_Y[r] if key['y'] is None else key['y'],
                'Width': key['w'],
                'Height': key['h'],
                'Dec': key['dec'],
                'qtDec': key['vk'],
            }
            if key['flags'] is not None:
                obj['keyFlags'] = key['flags']
            obj['Character'] = key['caption']
            items.append('\t\t' + json.dumps(obj, ensure_ascii=False))
        lines.append(',\n'.join(items))
        lines.append('\t]' + (',' if r < len(rows) - 1 else ''))
    lines.append('}')
    return '\n'.join(lines) + '\n'


def check_rows(name, rows, count):
    keys = [key for row in rows for key in row]
    if len(keys) != count:
        raise SystemExit('%s: %d keys, expected %d' % (name, len(keys), count))
    for r, row in enumerate(rows):
        xs = [key['x'] for key in row]
        if xs != sorted(xs):
            raise SystemExit('%s: row %d is not in x order' % (name, r + 1))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--check', action='store_true', help='exit 1 when a checked-in file is stale')
    args = parser.parse_args()
    stale = []
    for name, introduction, rows, count in LAYOUTS:
        check_rows(name, rows, count)
        text = render(introduction, rows).encode('utf-8')
        path = os.path.join(OUTDIR, name)
        if args.check:
            try:
                with open(path, 'rb') as f:
                    if f.read() != text:
                        stale.append(path)
            except OSError:
                stale.append(path)
        else:
            with open(path, 'wb') as f:
                f.write(text)
    if stale:
        sys.stderr.write('stale, rerun tools/softkeyboard/gen_softkeyboard.py: %s\n' % ', '.join(stale))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
