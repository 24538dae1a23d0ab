// Which colour table a layout or model uses, and the starting colours that the
// full-colour effect inits read from them. The tables themselves are in the
// generated lighteffecttables.cpp; what a model chooses is in its traits.

#include "lighteffecttables.h"

#include "modeltraits.h"

#include <QString>

namespace {

// Guards the lookups below: they index the tables directly, so row and column must be checked
// before any table is touched.
bool onGrid(int row, int column)
{
    return row >= 0 && row < LightRows && column >= 0 && column < LightColumns;
}

} // namespace

// Folds layout numbers into groups that share a key map, so 87 and 91 both give L83. A number not
// listed here gets the Default group, which has a map of its own.
LightLayoutGroup lightLayoutGroup(int layoutId)
{
    switch (layoutId) {
    case 21:
        return LightLayoutGroup::L21;
    case 34:
        return LightLayoutGroup::L34;
    case 61: case 62:
        return LightLayoutGroup::L61;
    case 63: case 65:
        return LightLayoutGroup::L63;
    case 68: case 69:
        return LightLayoutGroup::L68;
    case 81: case 82: case 84:
        return LightLayoutGroup::L81;
    case 83: case 87: case 88: case 91:
        return LightLayoutGroup::L83;
    case 97: case 98: case 99:
        return LightLayoutGroup::L97;
    case 108:
        return LightLayoutGroup::L108;
    default:
        return LightLayoutGroup::Default;
    }
}

// Gives the index into the per-slot tables. A result of -1 means there is no table and must be
// tested before indexing; it can come only from the L21 group, where the model's traits choose the
// slot.
int lightKeyMapSlot(int layoutId, const ModelTraits &model)
{
    switch (lightLayoutGroup(layoutId)) {
    case LightLayoutGroup::Default: return KeyMapDefault;
    case LightLayoutGroup::L108: return KeyMapL108;
    case LightLayoutGroup::L34: return KeyMapL34;
    case LightLayoutGroup::L61: return KeyMapL61;
    case LightLayoutGroup::L63: return KeyMapL63;
    case LightLayoutGroup::L68: return KeyMapL68;
    case LightLayoutGroup::L81: return KeyMapL81;
    case LightLayoutGroup::L83: return KeyMapL83;
    case LightLayoutGroup::L97: return KeyMapL97;
    case LightLayoutGroup::L21: {
        const int slot = model.layout21KeyMap;
        // Valid slots run from 0 to KeyMapSlotCount - 1; a trait outside that range becomes -1
        // instead of reading past the tables.
        return slot >= 0 && slot < KeyMapSlotCount ? slot : -1;
    }
    }
    // Each group that lightLayoutGroup returns has a case above, so this return only closes the
    // function.
    return KeyMapDefault;
}

int lightKeyMapSlot(int layoutId, const QString &model)
{
    return lightKeyMapSlot(layoutId, modelTraits(model));
}

// Layouts 61 to 91 that are listed in the groups count as narrow. Layouts 21, 34, 97 to 99 and
// 108, and unlisted numbers, count as wide.
bool isNarrowLayoutGroup(int layoutId)
{
    switch (lightLayoutGroup(layoutId)) {
    case LightLayoutGroup::L61:
    case LightLayoutGroup::L63:
    case LightLayoutGroup::L68:
    case LightLayoutGroup::L81:
    case LightLayoutGroup::L83:
        return true;
    default:
        return false;
    }
}

const LightKeyMap &waveMapForLayout(int layoutId)
{
    return isNarrowLayoutGroup(layoutId) ? waveMapNarrow : waveMapWide;
}

// Directions work in pairs that share a table: 0 and 1 read the key's own cell, 2 and 3 one colour
// per row, 4 and 5 the slot's diagonal map. The model matters only for the last pair. Black stands
// for an unknown direction, a missing slot or a key off the grid.
LightColor waveStartColor(int layoutId, const ModelTraits &model, int direction, int row, int column)
{
    if (!onGrid(row, column))
        return LightBlack;
    switch (direction) {
    case 0:
    case 1:
        return waveMapForLayout(layoutId)[row][column];
    // Row 0 reads column 15, row 3 column 6 and row 5 column 0. The key's own column plays no
    // part, and the index stays non-negative only up to row 5.
    case 2:
    case 3:
        // Each row takes one colour from row 1, 3 columns apart per row.
        return waveMapForLayout(layoutId)[1][3 * (5 - row)];
    case 4:
    case 5: {
        const int slot = lightKeyMapSlot(layoutId, model);
        return slot < 0 ? LightBlack : waveDiagonalMaps[slot][row][column];
    }
    default:
        return LightBlack;
    }
}

// Resolves the traits on every call; a loop over many keys can fetch them once and use the other
// overload.
LightColor waveStartColor(int layoutId, const QString &model, int direction, int row, int column)
{
    return waveStartColor(layoutId, modelTraits(model), direction, row, column);
}

LightColor radarStartColor(int layoutId, const ModelTraits &model, int row, int column)
{
    if (!onGrid(row, column))
        return LightBlack;
    const int slot = lightKeyMapSlot(layoutId, model);
    return slot < 0 ? LightBlack : radarMaps[slot][row][column];
}

LightColor radarStartColor(int layoutId, const QString &model, int row, int column)
{
    return radarStartColor(layoutId, modelTraits(model), row, column);
}

namespace {

// Off the grid and without a slot the answer is 0, which a caller cannot tell from a 0 stored in
// the map.
int levelAt(const LightSlotTable<LightLevelMap> &maps, int layoutId, const ModelTraits &model, int row, int column)
{
    if (!onGrid(row, column))
        return 0;
    const int slot = lightKeyMapSlot(layoutId, model);
    return slot < 0 ? 0 : maps[slot][row][column];
}

bool maskBitAt(const LightSlotTable<LightColumnMask> &masks, int layoutId, const ModelTraits &model, int row, int column)
{
    if (!onGrid(row, column))
        return false;
    const int slot = lightKeyMapSlot(layoutId, model);
    // Each column has one mask whose bit number is the row. With a mask of 5, rows 0 and 2 are
    // set: 5 >> 2 is 1, while 5 >> 1 is 2, whose lowest bit is clear.
    return slot >= 0 && (masks[slot][column] >> row & 1) != 0;
}

} // namespace

int waveCornerLevel(int layoutId, const ModelTraits &model, int row, int column)
{
    return levelAt(waveCornerLevelMaps, layoutId, model, row, column);
}

bool waveCornerMaskBit(int layoutId, const ModelTraits &model, int row, int column)
{
    return maskBitAt(waveCornerMasks, layoutId, model, row, column);
}

int radarLevel(int layoutId, const ModelTraits &model, int row, int column)
{
    return levelAt(radarLevelMaps, layoutId, model, row, column);
}

bool radarMaskBit(int layoutId, const ModelTraits &model, int row, int column)
{
    return maskBitAt(radarMasks, layoutId, model, row, column);
}

// A model whose strip index is out of range gets an empty list, which sideWaveStartColors turns
// into black throughout.
LightColorList sideWaveMapForModel(const ModelTraits &model)
{
    const int strip = model.sideWaveStrip;
    return strip >= 0 && strip < SideWaveMapCount ? sideLightRainbowMaps[strip] : LightColorList{};
}

LightColorList sideWaveMapForModel(const QString &model)
{
    return sideWaveMapForModel(modelTraits(model));
}

// Deals the strip's colours out to the valid LEDs in order, without leaving gaps for invalid ones.
// With valid, invalid, valid the result is colour 0, black, colour 1. Both arrays must hold count
// entries.
void sideWaveStartColors(const ModelTraits &model, const bool *valid, int count, LightColor *out)
{
    const LightColorList strip = sideWaveMapForModel(model);
    int next = 0;
    for (int i = 0; i < count; ++i) {
        if (valid[i] && next < strip.count)
            out[i] = strip.colors[next];
        else
            out[i] = LightBlack;
        // Advances even when the strip has run out, so the remaining valid LEDs stay black rather
        // than starting over.
        if (valid[i])
            ++next;
    }
}

void sideWaveStartColors(const QString &model, const bool *valid, int count, LightColor *out)
{
    sideWaveStartColors(modelTraits(model), valid, count, out);
}

// The counts come from the arrays themselves, so a palette can change length without an edit here.
LightColorList rhythmPaletteForLayout(int layoutId)
{
    if (layoutId == 34)
        return {rhythmPalette34, int(sizeof rhythmPalette34 / sizeof rhythmPalette34[0])};
    if (layoutId == 21)
        return {rhythmPalette21, int(sizeof rhythmPalette21 / sizeof rhythmPalette21[0])};
    return {rhythmPalette, int(sizeof rhythmPalette / sizeof rhythmPalette[0])};
}

LightColor rhythmStartColor(int layoutId, int bar)
{
    const LightColorList palette = rhythmPaletteForLayout(layoutId);
    return bar >= 0 && bar < palette.count ? palette.colors[bar] : LightBlack;
}
