#pragma once

// The key-layout file of a keyboard model ("KeyInfo_<model>.config"): where
// each key and side-light segment sits, its key code and caption, and the
// model header. Reading and interpreting the file is kept apart from the
// widgets that the keyboard view builds from it.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QVector>

// The "Keyboard" header object. The five flags are 1 only when the file
// gives exactly 1, else 0; hidDeviceType is taken as it stands (1 when the
// header or the member is absent).
struct KeyboardLayoutInfo
{
    bool present = false;
    int sideLightHave = 0;
    int supportOnboard = 0;
    int specialEnterKey = 0;
    int showOnboardSelect = 0;
    int specialEnterKeyShape = 0;
    int hidDeviceType = 1;
};

// One entry of row 00: a side-light segment.
struct SideLedLayoutInfo
{
    int posX = -1;
    int posY = -1;
    int width = 0;
    int height = 0;
    int index = 0;
    int validStatus = 0;
    int isDrawRounded = 0;
};

// One entry of rows 01 to 08: a key. caption is the base caption (the
// Character value printed as JSON text, with every double quote removed,
// read as UTF-8); KeyLayout::keyCaption applies the per-key rules. A member
// the entry lacks keeps the value below; one of another type reads 0.
struct KeyLayoutInfo
{
    int posX = -1;
    int posY = -1;
    int width = 0;
    int height = 0;
    int dec = 0;
    int qtDec = 0;
    QString caption;
};

struct KeyLayoutFile
{
    static constexpr int kKeyRows = 6;
    static constexpr int kColumns = 22;
    // The light engine keeps this many side LEDs; row 00 is cut there.
    static constexpr int kMaxSideEntries = 60;

    // False when the text is not JSON: nothing is to be built.
    bool parsed = false;
    KeyboardLayoutInfo header;
    // Row 00, only when the header's sideLightHave is 1.
    QVector<SideLedLayoutInfo> sideEntries;
    // keyRows[r] is file row r + 1 (grid row r), in file order, always
    // exactly 22 entries: a short or missing row is padded with placeholders
    // (PosX -1, PosY -1, Width 0, Height 0, Dec 0, caption "-"), a longer
    // one is cut.
    QVector<KeyLayoutInfo> keyRows[kKeyRows];
    // Row 07, read only for the 8-row family; at most 22 entries, not padded.
    QVector<KeyLayoutInfo> extraKeys;
};

namespace KeyLayout {

// "KeyInfo_" + the path-safe model name + ".config"; empty for an empty model.
QString fileName(const QString &model);

// The file's bytes: from appDir + "/configDir/" while the user-configuration
// switch is on (the built-in file is then never used), else from the
// built-in resources (":/images/configDir/"). Empty, with *error set and a
// warning logged, for an empty model or when there is no such file or it
// cannot be read.
QByteArray readFile(const QString &model, bool userConfig, const QString &appDir, QString *error = nullptr);

// Interprets the text for the model (which rows are read and how). Text that
// is not a JSON object gives parsed false; bytes after the top-level object
// are ignored. Row 00 is read only when the header's sideLightHave is 1.
KeyLayoutFile parse(const QByteArray &text, const QString &model);

// The caption a key of rows 01 to 06 shows, from its base caption, its key
// code and the model's layout number (keys of row 07 keep the base caption).
QString keyCaption(const KeyLayoutInfo &key, int layoutNumber);

// Per-model rules, from the model traits.
bool isEightRowModel(const QString &model);
bool hasRoundedSideSegments(const QString &model);
// Whether a side segment is drawn with rounded ends: the model is of the
// rounded group and the entry is valid with isDrawRounded set.
bool isRoundedSegment(const SideLedLayoutInfo &led, const QString &model);
// Notch of the L-shaped Enter key: x of the lower part's left edge and y of
// the upper part's lower edge, from the key's top-left corner.
QPoint enterNotch(const QString &model);

} // namespace KeyLayout
