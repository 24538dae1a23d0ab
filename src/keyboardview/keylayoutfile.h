#pragma once

// The key-layout file of a keyboard model ("KeyInfo_<model>.config"): where
// each key and side-light segment sits, its key code and caption, and the
// model header. Reading and interpreting the file is kept apart from the
// widgets that the keyboard view builds from it.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QVector>

// The "Keyboard" header object.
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
// Character value as the file gives it, printed as JSON text without its
// double quotes); KeyLayout::keyCaption applies the per-key rules.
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

    // False when the text is not JSON: nothing is to be built.
    bool parsed = false;
    KeyboardLayoutInfo header;
    // Row 00, only when the header's sideLightHave is 1.
    QVector<SideLedLayoutInfo> sideEntries;
    // keyRows[r] is file row r + 1 (grid row r), in file order, at most 22
    // entries; a row the file lacks is empty.
    QVector<KeyLayoutInfo> keyRows[kKeyRows];
    // Row 07, read only for the 8-row family.
    QVector<KeyLayoutInfo> extraKeys;
};

namespace KeyLayout {

// "KeyInfo_" + the path-safe model name + ".config"; empty for an empty model.
QString fileName(const QString &model);

// The file's bytes: from appDir + "/configDir/" while the user-configuration
// switch is on, else from the built-in resources. Empty with *error set when
// there is no such file or it cannot be read.
QByteArray readFile(const QString &model, bool userConfig, const QString &appDir, QString *error = nullptr);

// Interprets the text for the model (which rows are read and how).
KeyLayoutFile parse(const QByteArray &text, const QString &model);

// The caption a key of rows 01 to 06 shows, from its base caption, its key
// code and the model's layout number.
QString keyCaption(const KeyLayoutInfo &key, int layoutNumber);

// Per-model rules, from the model traits.
bool isEightRowModel(const QString &model);
bool hasRoundedSideSegments(const QString &model);
// Notch of the L-shaped Enter key: x of the lower part's left edge and y of
// the upper part's lower edge, from the key's top-left corner.
QPoint enterNotch(const QString &model);

} // namespace KeyLayout
