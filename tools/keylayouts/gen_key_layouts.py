#!/usr/bin/env python3
"""Generates the key-layout files images/configDir/KeyInfo_<model>.config
from key_layouts.txt.

Usage:
    gen_key_layouts.py            write the files into images/configDir
    gen_key_layouts.py --check    exit 1 when a checked-in file is stale
    gen_key_layouts.py -o DIR     write into DIR instead

The format of the data file is described at its top. A model's side-light
count comes from tools/modeltraits/model_traits.txt; a model of the device
list (images/configDir/hidList.xml) must match its picture size and key
count there.
"""

import argparse
import collections
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
DATA = os.path.join(HERE, 'key_layouts.txt')
OUTPUT = os.path.join(ROOT, 'images', 'configDir')
HID_LIST = os.path.join(OUTPUT, 'hidList.xml')

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, 'tools', 'modeltraits'))
import gen_model_traits  # noqa: E402

ROWS, COLS = 6, 22
MAX_SIDE = 60
KEY_GAP = 3        # a key is this much smaller than its cell
SIDE_GAP = 2       # between two side-light segments
HEADER_KEYS = ('supportOnboard', 'showOnboardSelect', 'specialEnterKeyShape', 'hidDeviceType')
# Side of a strip: its number in the file, and the way segments run along it
# (one path round the case: down the left, along the bottom, up the right,
# back along the top).
SIDES = {'left': (1, 'down'), 'bottom': (4, 'right'), 'right': (3, 'up'), 'top': (2, 'left')}
PLACEHOLDER = collections.OrderedDict([
    ('PosX', -1), ('PosY', -1), ('Width', 0), ('Height', 0), ('Dec', 0), ('qtDec', 0), ('Character', '-')])

Key = collections.namedtuple('Key', 'dec qtdec caption')
Template = collections.namedtuple('Template', 'unit origin size intro rows strips')
Model = collections.namedtuple('Model', 'name template sidelight specialenter spare header')


class DataError(Exception):
    pass


def pair(value, sep, where, what):
    m = re.match(r'^(-?\d+)%s(-?\d+)$' % sep, value or '')
    if not m:
        raise DataError('%s: %s is not N%sN: %r' % (where, what, sep, value))
    return int(m.group(1)), int(m.group(2))


def options(words, where):
    out = {}
    for word in words:
        key, eq, value = word.partition('=')
        if key in out:
            raise DataError('%s: %s given twice' % (where, key))
        out[key] = value if eq else None
    return out


def row_keys(words, keys, where):
    """(name, x, w, h) in units for each key of a row."""
    out = []
    x = 0.0
    for word in words:
        m = re.match(r'^([^@:]+)(?:@([\d.]+))?(?::([\d.]+)(?:x([\d.]+))?)?$', word)
        if not m or m.group(1) not in keys:
            raise DataError('%s: unknown key %r' % (where, word))
        if m.group(2) is not None:
            x = float(m.group(2))
        w = float(m.group(3) or 1)
        h = float(m.group(4) or 1)
        out.append((m.group(1), x, w, h))
        x += w
    if len(out) > COLS:
        raise DataError('%s: %d keys, a row holds %d' % (where, len(out), COLS))
    return out


def parse(path):
    keys, templates, models = {}, {}, []
    current = None
    for i, raw in enumerate(open(path, encoding='utf-8').read().split('\n')):
        where = '%s:%d' % (os.path.basename(path), i + 1)
        line = raw.split('#', 1)[0].strip() if not raw.lstrip().startswith('key ') else raw.strip()
        if not line or line.startswith('#'):
            continue
        words = line.split()
        kind = words[0]
        if kind == 'key':
            if len(words) < 5:
                raise DataError('%s: key NAME DEC QTDEC CAPTION' % where)
            name = words[1]
            if name in keys:
                raise DataError('%s: key %s given twice' % (where, name))
            caption = line.split(None, 4)[4]
            keys[name] = Key(int(words[2]), int(words[3]), caption)
        elif kind == 'template':
            opts = options(words[2:], where)
            for needed in ('unit', 'origin', 'size', 'intro'):
                if not opts.get(needed):
                    raise DataError('%s: template lacks %s' % (where, needed))
            current = words[1]
            templates[current] = Template(pair(opts['unit'], 'x', where, 'unit'),
                                          pair(opts['origin'], ',', where, 'origin'),
                                          pair(opts['size'], 'x', where, 'size'),
                                          opts['intro'], {}, [])
        elif kind == 'row':
            if current is None:
                raise DataError('%s: row outside a template' % where)
            number = int(words[1])
            if not 1 <= number <= ROWS or number in templates[current].rows:
                raise DataError('%s: row %d' % (where, number))
            templates[current].rows[number] = row_keys(words[2:], keys, where)
        elif kind == 'strip':
            if current is None or len(words) != 3 or words[1] not in SIDES:
                raise DataError('%s: strip left|bottom|right|top X,Y,W,H' % where)
            box = [int(v) for v in words[2].split(',')]
            if len(box) != 4 or box[2] <= 0 or box[3] <= 0:
                raise DataError('%s: strip box %r' % (where, words[2]))
            templates[current].strips.append((words[1], box))
        elif kind == 'model':
            current = None
            if len(words) < 3 or words[2] not in templates:
                raise DataError('%s: model NAME TEMPLATE ...' % where)
            opts = options(words[3:], where)
            header = {}
            for key in list(opts):
                if key in HEADER_KEYS:
                    header[key] = int(opts.pop(key))
            sidelight = 'sidelight' in opts
            special = 'specialenter' in opts
            spare = int(opts.pop('sidespare', None) or 0)
            unknown = set(opts) - {'sidelight', 'specialenter'}
            if unknown:
                raise DataError('%s: unknown option %s' % (where, ', '.join(sorted(unknown))))
            models.append(Model(words[1], words[2], sidelight, special, spare, header))
        else:
            raise DataError('%s: unknown line %r' % (where, kind))
    return keys, templates, models


def entry(pairs):
    return collections.OrderedDict(pairs)


def key_rows(template, keys):
    ux, uy = template.unit
    ox, oy = template.origin
    rows = []
    for number in range(1, ROWS + 1):
        row = []
        for name, x, w, h in template.rows.get(number, []):
            key = keys[name]
            top = oy + (number - 1) * uy + (uy // 3 if number > 1 else 0)
            row.append(entry([
                ('PosX', ox + int(round(x * ux))), ('PosY', top),
                ('Width', int(round(w * ux)) - KEY_GAP), ('Height', int(round(h * uy)) - KEY_GAP),
                ('Dec', key.dec), ('qtDec', key.qtdec), ('Character', key.caption)]))
        row += [entry(PLACEHOLDER.items()) for _ in range(COLS - len(row))]
        rows.append(row)
    return rows


def share(total, lengths):
    """total split over the lengths in proportion, largest remainder first."""
    whole = sum(lengths)
    exact = [total * n / whole for n in lengths]
    counts = [int(e) for e in exact]
    order = sorted(range(len(lengths)), key=lambda i: (counts[i] - exact[i], i))
    for i in order[:total - sum(counts)]:
        counts[i] += 1
    return counts


def side_entries(template, count, spare):
    strips = template.strips
    if not strips:
        raise DataError('template has side lights but no strip')
    lengths = [max(box[2], box[3]) for _, box in strips]
    out = []
    for (side, box), n in zip(strips, share(count, lengths)):
        number, direction = SIDES[side]
        x, y, w, h = box
        vertical = h > w
        length = h if vertical else w
        for k in range(n):
            slot = k if direction in ('down', 'right') else n - 1 - k
            start = int(round(slot * length / n))
            end = int(round((slot + 1) * length / n)) - SIDE_GAP
            seg = (x, y + start, w, end - start) if vertical else (x + start, y, end - start, h)
            out.append((number, seg))
    entries = []
    for i, (number, (x, y, w, h)) in enumerate(out + [(0, (-1, -1, 0, 0))] * spare):
        entries.append(entry([
            ('PosX', x), ('PosY', y), ('Width', w), ('Height', h), ('Index', i + 1),
            ('validStatus', 1 if number else 0), ('SidePosition', number), ('Mark', '0x%02X' % (i + 1))]))
    if len(entries) > MAX_SIDE:
        raise DataError('%d side entries, at most %d' % (len(entries), MAX_SIDE))
    return entries


def device_list():
    """Model name -> (width, height, key count) of the keyboards listed."""
    out = {}
    for item in ElementTree.parse(HID_LIST).getroot():
        if item.get('hidType') == 'keyboard':
            out[item.get('hidName')] = (int(item.get('SizeWidth')), int(item.get('SizeHeight')),
                                        int(item.get('keyNum')))
    return out


def check_fits(model, template, rows):
    width, height = template.size
    count = 0
    for row in rows:
        for key in row:
            if key['Dec'] == 0:
                continue
            count += 1
            if (key['PosX'] < 0 or key['PosY'] < 0 or key['PosX'] + key['Width'] > width
                    or key['PosY'] + key['Height'] > height):
                raise DataError('%s: key %s lies outside %dx%d' % (model, key['Character'], width, height))
    return count


def layout_text(model, template, keys, side_leds, listed):
    rows = key_rows(template, keys)
    count = check_fits(model.name, template, rows)
    if model.name in listed:
        width, height, key_num = listed[model.name]
        if (width, height) != template.size:
            raise DataError('%s: picture %dx%d in the device list, template %dx%d'
                            % (model.name, width, height, template.size[0], template.size[1]))
        if key_num != count:
            raise DataError('%s: %d keys in the device list, %d in the template' % (model.name, key_num, count))

    header = entry([
        ('KeyboardIntroduction', template.intro),
        ('sideLightHave', 1 if model.sidelight else 0),
        ('supportOnboard', model.header.get('supportOnboard', 0)),
        ('specialEnterKey', 1 if model.specialenter else 0),
        ('showOnboardSelect', model.header.get('showOnboardSelect', 0)),
        ('specialEnterKeyShape', model.header.get('specialEnterKeyShape', 0)),
        ('hidDeviceType', model.header.get('hidDeviceType', 1)),
        ('sideLightNum', side_leds if model.sidelight else 0),
        ('flag', 'true')])
    doc = entry([('Keyboard', header)])
    if model.sidelight:
        doc['EveryKeyInfo_Row00'] = side_entries(template, side_leds, model.spare)
    for number, row in enumerate(rows, 1):
        doc['EveryKeyInfo_Row%02d' % number] = row
    return json.dumps(doc, indent='\t', ensure_ascii=False) + '\n'


def side_led_counts():
    defaults, traits = gen_model_traits.parse(gen_model_traits.DATA, gen_model_traits.LightNames())
    return lambda name: int(traits.get(name, defaults)['sideLeds'])


def generate():
    keys, templates, models = parse(DATA)
    side_leds = side_led_counts()
    listed = device_list()
    files = {}
    for model in models:
        if not re.match(r'^[A-Za-z0-9]+$', model.name):
            raise DataError('a model name is letters and digits: %r' % model.name)
        name = 'KeyInfo_%s.config' % model.name
        if name in files:
            raise DataError('%s listed twice' % model.name)
        files[name] = layout_text(model, templates[model.template], keys, side_leds(model.name), listed)
    missing = sorted(set(listed) - {m.name for m in models})
    if missing:
        raise DataError('no layout for the listed keyboards %s' % ', '.join(missing))
    return files


# ---- On-board editing data ----------------------------------------------
# The on-board view draws each keyboard at a fixed size; its layout file is
# the model's key arrangement scaled to that size, with the same rows.
ONBOARD_DIR = 'onboardDeviceConfig'
ONBOARD_SIZES = {'BalmunRGB': (571, 210), 'BormetRGB': (700, 210)}
# Usage codes swapped by the Mac preset (Alt and GUI keys, left and right).
MAC_SWAP = {226: 227, 227: 226, 230: 231, 231: 230}
# The Dvorak preset: the QWERTY key (its code) sends the Dvorak letter.
DVORAK = dict(zip('qwertyuiopasdfghjkl;zxcvbnm,./-=[]\'', "',.pyfgcrl" + 'aoeuidhtns' + ';qjkxbmwvz' + '[]/=-'))
LETTER_CODES = dict([(chr(ord('a') + i), 4 + i) for i in range(26)] + [
    (';', 51), (',', 54), ('.', 55), ('/', 56), ('-', 45), ('=', 46), ('[', 47), (']', 48), ("'", 52)])
# The FN preset of F1 to F12: (operateType, Value) media keys, then two light keys.
FN_PRESET = [(3, 8), (3, 1), (3, 0), (3, 2), (3, 6), (3, 5), (3, 3), (3, 4), (3, 12), (3, 10), (20, 0), (21, 0)]
FN_ITEM = ('-10', 'Fn', '0', '1', '1', '-10')


def onboard_layout_text(model, template, keys):
    """The on-board layout: the template's keys scaled to the fixed size.
    The backslash key's caption is written as an escaped quote and a bar:
    the view prints each caption as JSON text and drops the quotes."""
    width, height = ONBOARD_SIZES[model.name]
    tw, th = template.size
    rows = key_rows(template, keys)
    doc = entry([('Keyboard', entry([
        ('specialEnterKey', 1 if model.specialenter else 0),
        ('specialEnterKeyShape', model.header.get('specialEnterKeyShape', 0)),
        ('flag', 'true')]))])
    for number, row in enumerate(rows, 1):
        out = []
        for key in row:
            if key['Dec'] == 0:
                out.append(entry(PLACEHOLDER.items()))
                continue
            x, y = key['PosX'] * width // tw, key['PosY'] * height // th
            w = max(1, (key['PosX'] + key['Width']) * width // tw - x)
            h = max(1, (key['PosY'] + key['Height']) * height // th - y)
            caption = '"|' if key['Dec'] == 49 else key['Character']
            out.append(entry([('PosX', x), ('PosY', y), ('Width', w), ('Height', h),
                              ('Dec', key['Dec']), ('qtDec', key['qtDec']), ('Character', caption)]))
        doc['EveryKeyInfo_Row%02d' % number] = out
    return json.dumps(doc, indent='\t', ensure_ascii=False) + '\n'


def preset_text(model_keys, layout):
    """A one-configuration profile file: the layer's preset key table."""
    from xml.sax.saxutils import quoteattr
    items = []
    by_code = {k.dec: k for k in model_keys}
    if layout == 100:
        for n, (kind, value) in enumerate(FN_PRESET):
            code = 58 + n
            if code in by_code:
                items.append((str(code), by_code[code].caption, str(kind), '1', '1', str(value)))
    else:
        for key in model_keys:
            if key.dec <= 0:
                continue
            target = key.dec
            if layout == 2:
                target = MAC_SWAP.get(key.dec, key.dec)
            elif layout == 3:
                letter = next((c for c, code in LETTER_CODES.items() if code == key.dec), None)
                if letter in DVORAK:
                    target = LETTER_CODES[DVORAK[letter]]
            items.append((str(key.dec), key.caption, '0', '1', '1', str(target)))
    items.append(FN_ITEM)
    names = ('keyCode', 'keyChar', 'operateType', 'repeatNum', 'mode', 'Value')
    lines = ['<?xml version="1.0" encoding="UTF-8" ?>', '<Parameters profileIndex="1">',
             '    <config index="1" name="Profile1" proFileAppName="" proFileAppIco="">', '        <macro>']
    for item in items:
        lines.append('            <item %s />' % ' '.join('%s=%s' % (n, quoteattr(v)) for n, v in zip(names, item)))
    lines += ['        </macro>', '        <bindMacro />', '    </config>', '</Parameters>', '']
    return '\n'.join(lines)


PRESET_SUFFIXES = {1: '_DefQWERTY.xml', 2: '_DefMac.xml', 3: '_DefDvorak.xml', 100: '_DefFN_Windows.xml'}


def generate_onboard():
    """File name under onboardDeviceConfig -> text, for the on-board models."""
    keys, templates, models = parse(DATA)
    files = {}
    for model in models:
        if model.name not in ONBOARD_SIZES:
            continue
        template = templates[model.template]
        files['KeyInfo_%s.config' % model.name] = onboard_layout_text(model, template, keys)
        model_keys = []
        seen = set()
        for number in sorted(template.rows):
            for name, _, _, _ in template.rows[number]:
                if keys[name].dec not in seen:
                    seen.add(keys[name].dec)
                    model_keys.append(keys[name])
        layouts = [1, 2, 3] + ([100] if model.header.get('hidDeviceType', 1) == 3 else [])
        for layout in layouts:
            files[model.name + PRESET_SUFFIXES[layout]] = preset_text(model_keys, layout)
    return files


def write_or_check(files, output, check):
    """Writes each named text into the output folder, or with check only
    compares; returns the paths whose file differs from its text."""
    stale = []
    for name, text in sorted(files.items()):
        path = os.path.join(output, name)
        if check:
            try:
                current = open(path, encoding='utf-8', newline='').read()
            except OSError:
                current = None
            if current != text:
                stale.append(path)
        else:
            os.makedirs(output, exist_ok=True)
            with open(path, 'w', encoding='utf-8', newline='\n') as f:
                f.write(text)
    return stale


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('-o', '--output', default=OUTPUT)
    ap.add_argument('--check', action='store_true')
    args = ap.parse_args()
    try:
        files = generate()
    except (DataError, gen_model_traits.DataError, ValueError) as e:
        sys.exit('gen_key_layouts: %s' % e)
    stale = write_or_check(files, args.output, args.check)
    stale += write_or_check(generate_onboard(), os.path.join(args.output, ONBOARD_DIR), args.check)
    if stale:
        sys.exit('gen_key_layouts: out of date: %s' % ', '.join(stale))


if __name__ == '__main__':
    main()
