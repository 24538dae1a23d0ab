#!/usr/bin/env python3
"""Prints the data lines of the level tables whose values beyond a few given
entries are made up here, always the same way:

  - the default corner level map of plain Wave (directions 4 and 5): row 0 is
    given; row r takes row 0 pulled apart from the middle by s_r columns
    (s = 0, 1, 2, 1, 1, 0 for rows 0 to 5), the left half (columns 0 to 10)
    moving left, the right half (11 to 20) moving right, the middle filled by
    continuing the falling slope by 41 per column down to 10; column 21 keeps
    row 0's value. The peaks then sit where the given column mask turns from
    rising to falling in every row.
  - the default Radar level map: rows 0 and 5 are given; rows 1 to 4 lie on
    the straight line between them, rounded half up.
  - the Twinkle order: the given six key numbers, then the other 126 shuffled
    by Fisher-Yates from the top with the C runtime's rand() generator
    (seed 2024, 15-bit results, index = rand() mod (i + 1)).
  - the Twinkle start palette: the given six entries, then rand() mod 8 from
    the same generator, seeded again with 7.

Usage: invent_tables.py   (prints the lines that light_tables.txt holds)
"""

COLS = 22

WAVE_CORNER_ROW0 = [36, 84, 124, 166, 208, 240, 215, 174, 133, 92, 51,
                    92, 133, 174, 240, 208, 166, 124, 84, 40, 25, 10]
WAVE_CORNER_PULL = [0, 1, 2, 1, 1, 0]
WAVE_CORNER_MASK = [63, 63, 63, 59, 33, 0, 0, 0, 0, 0, 0,
                    0, 0, 0, 0, 33, 59, 63, 63, 63, 63, 0]

RADAR_FIRST = [154, 156, 160, 164, 168, 174, 186, 196, 214, 238, 254,
               214, 192, 178, 168, 154, 148, 144, 140, 136, 130, 106]
RADAR_LAST = [112, 98, 94, 92, 88, 86, 84, 64, 44, 24, 2,
              22, 44, 54, 74, 76, 78, 82, 84, 86, 88, 92]
RADAR_MASK = [63] * 10 + [56] + [0] * 11

TWINKLE_ORDER_START = [42, 109, 17, 125, 114, 72]
TWINKLE_PALETTE_START = [3, 1, 4, 5, 5, 2]


class CRand:
    """The C runtime's rand(): a linear congruential generator, 15-bit."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 214013 + 2531011) & 0xFFFFFFFF
        return (self.state >> 16) & 0x7FFF


def wave_corner_rows():
    rows = []
    for pull in WAVE_CORNER_PULL:
        row = []
        for c in range(COLS):
            if c <= 10:
                i = c + pull
                v = WAVE_CORNER_ROW0[i] if i <= 10 else max(10, WAVE_CORNER_ROW0[10] - 41 * (i - 10))
            elif c <= 20:
                i = c - pull
                v = WAVE_CORNER_ROW0[i] if i >= 11 else max(10, WAVE_CORNER_ROW0[11] - 41 * (11 - i))
            else:
                v = WAVE_CORNER_ROW0[c]
            row.append(v)
        rows.append(row)
    return rows


def radar_rows():
    rows = []
    for r in range(6):
        rows.append([(a * (5 - r) + b * r + 2) // 5 for a, b in zip(RADAR_FIRST, RADAR_LAST)])
    return rows


def twinkle_order():
    rest = [k for k in range(132) if k not in TWINKLE_ORDER_START]
    rand = CRand(2024)
    for i in range(len(rest) - 1, 0, -1):
        j = rand.next() % (i + 1)
        rest[i], rest[j] = rest[j], rest[i]
    return TWINKLE_ORDER_START + rest


def twinkle_palette():
    rand = CRand(7)
    return TWINKLE_PALETTE_START + [rand.next() % 8 for _ in range(132 - len(TWINKLE_PALETTE_START))]


def numbers(values):
    return ' '.join(str(v) for v in values)


def main():
    print('levels waveCornerLevelsDefault')
    for r, row in enumerate(wave_corner_rows()):
        print('  row %d: %s' % (r, numbers(row)))
    print('mask waveCornerMaskDefault: %s' % numbers(WAVE_CORNER_MASK))
    print()
    print('levels radarLevelsDefault')
    for r, row in enumerate(radar_rows()):
        print('  row %d: %s' % (r, numbers(row)))
    print('mask radarMaskDefault: %s' % numbers(RADAR_MASK))
    print()
    print('bytes twinkleOrder: %s' % numbers(twinkle_order()))
    print('bytes twinkleStartPalette: %s' % numbers(twinkle_palette()))


if __name__ == '__main__':
    main()
