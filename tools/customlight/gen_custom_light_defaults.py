#!/usr/bin/env python3
"""Generates the default custom-light files images/configDir/
customLightDefaultConfig*.xml from the key layouts of tools/keylayouts.

Usage:
    gen_custom_light_defaults.py            write the files into images/configDir
    gen_custom_light_defaults.py --check    exit 1 when a checked-in file is stale
    gen_custom_light_defaults.py -o DIR     write into DIR instead

A new profile takes the key colours of its sets 0 and 1 from the file of its
model's key count: set 0 lights the letter keys and the punctuation keys
among them blue, set 1 lights W, A, S, D and the four arrow keys red, all
with alpha 128; sets 2 to 4 are empty. Each file is made from the layout of
one model of that key count (FILES below); a key's place in the file is its
row (0 to 5) and column (0 to 21) of the 6 x 22 key grid of the layout.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
OUTPUT = os.path.join(ROOT, 'images', 'configDir')

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, 'tools', 'keylayouts'))
import gen_key_layouts  # noqa: E402

# File -> the model whose layout it is made from. "customLightDefaultConfig.xml"
# serves every key count without a file of its own; "_98" 97 to 100 keys.
FILES = {
    'customLightDefaultConfig.xml': 'BalmunRGB',
    'customLightDefaultConfig_98.xml': 'BormetRGB',
}
ALPHA = 128
BLUE = (0, 0, 255)
RED = (255, 0, 0)
LETTERS = [chr(c) for c in range(ord('A'), ord('Z') + 1)]
PUNCTUATION_AMONG_LETTERS = ['LBracket', 'RBracket', 'Semicolon', 'Quote', 'Comma', 'Period', 'Slash']
SET0 = LETTERS + PUNCTUATION_AMONG_LETTERS
SET1 = ['W', 'A', 'S', 'D', 'Up', 'Left', 'Down', 'Right']
SETS = 5
QUOTE_KEY = 52  # its caption holds a double quote; the program names it this way


def xml_attr(text):
    return (text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
            .replace('"', '&quot;'))


def code_name(key):
    if key.dec == QUOTE_KEY:
        return '\' "'
    return key.caption.replace('"', '')


def placed_keys(template, keys):
    """name -> (row, column) of every key of the template's grid."""
    places = {}
    for number in range(1, gen_key_layouts.ROWS + 1):
        for column, (name, _x, _w, _h) in enumerate(template.rows.get(number, [])):
            places[name] = (number - 1, column)
    return places


def file_text(template, keys):
    places = placed_keys(template, keys)

    def items(names, colour):
        out = []
        for name in sorted((n for n in names if n in places), key=lambda n: places[n]):
            key = keys[name]
            row, column = places[name]
            out.append('        <item keyCode="%d" codeName="%s" indexX="%d" indexY="%d" colorR="%d" '
                       'colorG="%d" colorB="%d" transparentNum="%d"/>'
                       % (key.dec, xml_attr(code_name(key)), row, column, colour[0], colour[1], colour[2],
                          ALPHA))
        return out

    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<customLight>']
    for index in range(SETS):
        using, slot = ('Using', index) if index < 2 else ('UnUsing', -1)
        content = items(SET0, BLUE) if index == 0 else items(SET1, RED) if index == 1 else []
        head = '    <customLed index="%d" name="Custom %d" isUsing="%s" usingFlagIndex="%d"' % (
            index, index, using, slot)
        if content:
            lines.append(head + '>')
            lines.extend(content)
            lines.append('    </customLed>')
        else:
            lines.append(head + '/>')
    lines.append('</customLight>')
    return '\n'.join(lines) + '\n'


def generate():
    keys, templates, models = gen_key_layouts.parse(gen_key_layouts.DATA)
    template_of = {m.name: m.template for m in models}
    files = {}
    for name, model in FILES.items():
        if model not in template_of:
            raise gen_key_layouts.DataError('no layout for %s (%s)' % (model, name))
        files[name] = file_text(templates[template_of[model]], keys)
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('-o', '--output', default=OUTPUT)
    ap.add_argument('--check', action='store_true')
    args = ap.parse_args()
    try:
        files = generate()
    except gen_key_layouts.DataError as e:
        sys.exit('gen_custom_light_defaults: %s' % e)
    stale = gen_key_layouts.write_or_check(files, args.output, args.check)
    if stale:
        sys.exit('stale, rerun tools/customlight/gen_custom_light_defaults.py: %s' % ', '.join(stale))


if __name__ == '__main__':
    main()
