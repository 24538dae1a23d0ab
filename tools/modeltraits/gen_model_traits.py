#!/usr/bin/env python3
"""Generates src/store/modeltraitsdata.cpp from model_traits.txt.

Usage:
    gen_model_traits.py            write the .cpp beside the sources
    gen_model_traits.py --check    exit 1 when the checked-in .cpp is stale
    gen_model_traits.py -o FILE    write to FILE instead

The format of the data file is described at its top. Side strips and key
maps are named as in tools/lighttables/light_tables.txt and become their
positions in the generated light tables.
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, 'model_traits.txt')
OUTPUT = os.path.normpath(os.path.join(HERE, '..', '..', 'src', 'store', 'modeltraitsdata.cpp'))

# The light tables' parser, without leaving bytecode in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, '..', 'lighttables'))
import gen_light_tables  # noqa: E402

NAME = re.compile(r'^[A-Za-z0-9_]+$')


class DataError(Exception):
    pass


class LightNames:
    """Side strips and layout-21 key maps of the light tables, by name."""

    def __init__(self):
        maps, lists, order, arrays = gen_light_tables.parse(gen_light_tables.DATA)
        self.strips = gen_light_tables.side_strips(order)
        members = dict(arrays)
        self.diagonal = members['waveDiagonalMaps']
        self.radar = members['radarMaps']

    def strip(self, value, where):
        if value not in self.strips:
            raise DataError('%s: no side strip %s in the light tables' % (where, value))
        return str(self.strips.index(value))

    def keymap(self, value, where):
        diagonal = 'waveDiagonal' + value
        if diagonal not in self.diagonal:
            raise DataError('%s: no key map %s in waveDiagonalMaps' % (where, diagonal))
        slot = self.diagonal.index(diagonal)
        if self.radar[slot] != 'radarMap' + value:
            raise DataError('%s: radarMaps has no radarMap%s at slot %d' % (where, value, slot))
        return str(slot)


def number(value, where):
    if not re.match(r'^\d+$', value or ''):
        raise DataError('%s: not a number: %r' % (where, value))
    return value


def notch(value, where):
    m = re.match(r'^(\d+),(\d+)$', value or '')
    if not m:
        raise DataError('%s: not a notch X,Y: %r' % (where, value))
    return '{%s, %s}' % (m.group(1), m.group(2))


def view_size(value, where):
    m = re.match(r'^(\d+)x(\d+)$', value or '')
    if not m:
        raise DataError('%s: not a size WxH: %r' % (where, value))
    return '{%s, %s}' % (m.group(1), m.group(2))


def key_list(value, where):
    keys = (value or '').split(',')
    if not 1 <= len(keys) <= 4 or not all(re.match(r'^[1-9]\d*$', k) for k in keys):
        raise DataError('%s: not a list of one to four key codes: %r' % (where, value))
    return '{{%s}}' % ', '.join(keys)


def light_file(value, where):
    m = re.match(r'^([A-Za-z0-9_]+):([A-Za-z0-9_]+)$', value or '')
    if not m:
        raise DataError('%s: not a file pair REPLACED:OWN: %r' % (where, value))
    return '{"%s", "%s"}' % (m.group(1), m.group(2))


def side_group(value, where):
    m = re.match(r'^S(\d+)$', value or '')
    if not m or int(m.group(1)) < 1:
        raise DataError('%s: not a side group S1, S2, ...: %r' % (where, value))
    return m.group(1)


# The fields of ModelTraits after the name, in their order there:
# (field, data-file name, how a value is read, value when not given; None:
# the defaults line must give it).
TRAITS = [
    ('kind', 'kind', 'kind', 'ModelKind::Unknown'),
    ('keyCount', 'keys', number, None),
    ('layoutId', 'layout', number, None),
    ('sideGroup', 'sidegroup', side_group, '0'),
    ('sideLeds', 'sideleds', number, None),
    ('sideWaveStrip', 'sidewave', 'strip', '-1'),
    ('collisionSpan', 'collisionspan', number, None),
    ('layout21KeyMap', 'keymap21', 'keymap', '-1'),
    ('musicBars', 'musicbars', number, None),
    ('lightGate', 'lightgate', number, None),
    ('lcdClock', 'lcdclock', 'flag', 'false'),
    ('eightRowLayout', 'eightrow', 'flag', 'false'),
    ('roundedSideSegments', 'roundedsides', 'flag', 'false'),
    ('enterNotch', 'enternotch', notch, None),
    ('sleepTimeCheck', 'sleepcheck', 'flag', 'false'),
    ('lcdScreenTab', 'lcdtab', 'flag', 'false'),
    ('noLightTab', 'nolighttab', 'flag', 'false'),
    ('sideDefaultEffect', 'sidedefault', number, '-1'),
    ('factoryResetButton', 'factoryreset', 'flag', 'false'),
    ('twinKeys', 'twinkeys', 'flag', 'false'),
    ('logoLightFunction', 'logolight', 'flag', 'false'),
    ('shutdownFunction', 'shutdownkey', 'flag', 'false'),
    ('homePictureWidth', 'cardwidth', number, None),
    ('homeMousePictureWidth', 'mousecardwidth', number, None),
    ('addedProfileSideBreath', 'addedsidebreath', 'flag', 'false'),
    ('onboardViewSize', 'onboardsize', view_size, None),
    ('onboardFn1Key', 'onboardfn1', 'flag', 'false'),
    ('shortLayoutMenu', 'shortlayoutmenu', 'flag', 'false'),
    ('onboardKeyConfig', 'onboardkeyconfig', 'flag', 'false'),
    ('fixedEscapeKey', 'fixedesc', 'flag', 'false'),
    ('unpickableKeys', 'nopickkeys', key_list, '{{}}'),
    ('extraKeyFace', 'extrakeyface', 'flag', 'false'),
    ('customLightFile', 'customlight', light_file, '{nullptr, nullptr}'),
    ('rawFirmwareImage', 'rawfirmware', 'flag', 'false'),
]
KINDS = {'keyboard': 'ModelKind::Keyboard', 'mouse': 'ModelKind::Mouse'}


def read_traits(words, names, where):
    """The traits of one model line: field -> C value."""
    values = {}

    def put(field, value):
        if field in values:
            raise DataError('%s: %s given twice' % (where, field))
        values[field] = value

    for word in words:
        key, _, value = word.partition('=')
        if word in KINDS:
            put('kind', KINDS[word])
            continue
        trait = next((t for t in TRAITS if t[1] == key), None)
        if trait is None or trait[2] == 'kind':
            raise DataError('%s: unknown trait %r' % (where, word))
        field, _, read, _ = trait
        if read == 'flag':
            if value:
                raise DataError('%s: %s takes no value' % (where, key))
            put(field, 'true')
        elif read == 'strip':
            put(field, names.strip(value, where))
        elif read == 'keymap':
            put(field, names.keymap(value, where))
        else:
            put(field, read(value, where))
    return values


def parse(path, names):
    """The defaults and the models, each as (name, {field: C value})."""
    entries = []  # [name, words, where]
    for i, raw in enumerate(open(path, encoding='utf-8').read().split('\n')):
        where = '%s:%d' % (os.path.basename(path), i + 1)
        line = raw.split('#', 1)[0].rstrip()
        if not line.strip():
            continue
        if line[0] in ' \t':
            if not entries:
                raise DataError('%s: continuation without a model' % where)
            entries[-1][1].extend(line.split())
            continue
        words = line.split()
        entries.append([words[0], words[1:], where])

    if not entries or entries[0][0] != 'defaults':
        raise DataError('the defaults line must come first')
    defaults = read_traits(entries[0][1], names, entries[0][2])
    for field, key, _, implicit in TRAITS:
        if field not in defaults:
            if implicit is None:
                raise DataError('the defaults line lacks %s' % key)
            defaults[field] = implicit

    models = {}
    for name, words, where in entries[1:]:
        if not NAME.match(name):
            raise DataError('%s: a model name is letters and digits: %r' % (where, name))
        if name in models or name == 'defaults':
            raise DataError('%s: %s listed twice' % (where, name))
        values = dict(defaults)
        values.update(read_traits(words, names, where))
        if 'kind' not in values or values['kind'] == 'ModelKind::Unknown':
            raise DataError('%s: %s needs its kind, keyboard or mouse' % (where, name))
        models[name] = values
    return defaults, models


def row(name, values):
    fields = ['"%s"' % name] + [values[t[0]] for t in TRAITS]
    return '{%s}' % ', '.join(fields)


def generate(defaults, models):
    out = []
    w = out.append
    w('// Generated by tools/modeltraits/gen_model_traits.py from')
    w('// tools/modeltraits/model_traits.txt. Do not edit: change the data file')
    w('// and run the script again.')
    w('')
    w('#include "modeltraits.h"')
    w('')
    w('// Fields: model, %s.' % ', '.join(t[0] for t in TRAITS))
    w('const ModelTraits defaultModelTraits = %s;' % row('', defaults))
    w('')
    w('// Sorted by name (byte order) for the binary search of modelTraits().')
    w('const ModelTraits modelTraitsTable[] = {')
    # Names are ASCII, so Python's order is the byte order of QString::compare.
    w(',\n'.join('    ' + row(name, models[name]) for name in sorted(models)))
    w('};')
    w('const int modelTraitsCount = %d;' % len(models))
    return '\n'.join(out) + '\n'


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('-o', '--output', default=OUTPUT)
    ap.add_argument('--check', action='store_true')
    args = ap.parse_args()
    try:
        text = generate(*parse(DATA, LightNames()))
    except (DataError, gen_light_tables.DataError) as e:
        sys.exit('gen_model_traits: %s' % e)
    gen_light_tables.write_or_check(args.output, text, args.check, 'gen_model_traits')


if __name__ == '__main__':
    main()
