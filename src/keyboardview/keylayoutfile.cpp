/*
 * Turns a model name into a key-layout description. readFile builds the file name, picks the disk
 * or resource copy and returns its bytes; parse turns those bytes into a KeyLayoutFile without
 * touching the disk. Missing rows and columns are filled with placeholders, so a parsed layout has
 * a full key grid. The remaining functions answer questions about a model or pick a key's caption,
 * and keep no state between calls.
 */
#include "keylayoutfile.h"

#include "keyboardviewlog.h"
#include "modeltraits.h"
#include "pathsafetext.h"

#include <QCoreApplication>
#include <QFile>

#include "jsonkeylabel.h"
#include "jsonmember.h"

#include <cjson/cJSON.h>

#include <memory>

namespace {

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// A header flag is set only by the value 1.
int flagOf(const cJSON *header, const char *name)
{
    return jsonInt(header, name, 0) == 1 ? 1 : 0;
}

KeyLayoutInfo keyOf(const cJSON *entry)
{
    // Each read passes the field's current value as its fallback, so the defaults live in
    // KeyLayoutInfo, not here.
    KeyLayoutInfo key;
    key.posX = jsonInt(entry, "PosX", key.posX);
    key.posY = jsonInt(entry, "PosY", key.posY);
    key.width = jsonInt(entry, "Width", key.width);
    key.height = jsonInt(entry, "Height", key.height);
    key.dec = jsonInt(entry, "Dec", key.dec);
    key.qtDec = jsonInt(entry, "qtDec", key.qtDec);
    key.caption = jsonKeyLabel(jsonMember(entry, "Character"));
    return key;
}

SideLedLayoutInfo sideLedOf(const cJSON *entry)
{
    SideLedLayoutInfo led;
    led.posX = jsonInt(entry, "PosX", led.posX);
    led.posY = jsonInt(entry, "PosY", led.posY);
    led.width = jsonInt(entry, "Width", led.width);
    led.height = jsonInt(entry, "Height", led.height);
    led.index = jsonInt(entry, "Index", led.index);
    led.validStatus = jsonInt(entry, "validStatus", led.validStatus);
    led.isDrawRounded = jsonInt(entry, "isDrawRounded", led.isDrawRounded);
    return led;
}

// The array "EveryKeyInfo_Row0<n>"; a missing member or one that is not an
// array counts as an absent row.
const cJSON *rowArray(const cJSON *root, int row)
{
    // Row 0 holds the side-light entries, the rows from 1 the key grid, and row 7 the extra keys
    // of eight-row models.
    const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(row);
    const cJSON *item = jsonMember(root, name.constData());
    // cJSON_ArrayForEach accepts null, so callers loop over an absent row without a check and get
    // no entries.
    return cJSON_IsArray(item) ? item : nullptr;
}

// Keys of a row in file order, at most KeyLayoutFile::kColumns.
QVector<KeyLayoutInfo> keysOf(const cJSON *array)
{
    QVector<KeyLayoutInfo> keys;
    const cJSON *entry = nullptr;
    cJSON_ArrayForEach(entry, array)
    {
        // Entries past the last column are dropped, which keeps a row within the grid's width.
        if (keys.size() == KeyLayoutFile::kColumns)
            break;
        keys.append(keyOf(entry));
    }
    return keys;
}

// An empty grid cell.
KeyLayoutInfo placeholderKey()
{
    KeyLayoutInfo key;
    key.caption = QStringLiteral("-");
    return key;
}

} // namespace

namespace KeyLayout {

QString fileName(const QString &model)
{
    // The empty name is what readFile reports as a failure.
    if (model.isEmpty())
        return QString();
    return QStringLiteral("KeyInfo_") + pathSafeText(model) + QStringLiteral(".config");
}

QByteArray readFile(const QString &model, bool userConfig, const QString &appDir, QString *error)
{
    auto fail = [&](const QString &why) {
        qCWarning(lcKeyboardView).noquote() << "key layout:" << why;
        if (error)
            *error = why;
        return QByteArray();
    };
    // Cleared first, so a message left from an earlier call can't be taken for this one's. An
    // empty file also returns no bytes, and only the error text tells it from a failed read.
    if (error)
        error->clear();
    const QString name = fileName(model);
    if (name.isEmpty())
        return fail(QStringLiteral("no model, no layout file"));

    const QString path = userConfig ? appDir + QStringLiteral("/configDir/") + name
                                    : QStringLiteral(":/images/configDir/") + name;
    QFile file(path);
    if (!file.exists())
        return fail(QStringLiteral("no layout file %1").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

KeyLayoutFile parse(const QByteArray &text, const QString &model)
{
    KeyLayoutFile layout;
    // The length bound keeps the parser inside the bytes; whatever follows
    // the top-level value (a NUL, a stray brace) is ignored.
    JsonPtr root(cJSON_ParseWithLength(text.constData(), size_t(text.size())), cJSON_Delete);
    // Empty or malformed text ends here with parsed still false and the rows not padded, so check
    // parsed before indexing keyRows.
    if (!root || !cJSON_IsObject(root.get()))
        return layout;
    layout.parsed = true;

    const cJSON *header = jsonMember(root.get(), "Keyboard");
    if (cJSON_IsObject(header)) {
        KeyboardLayoutInfo &h = layout.header;
        h.present = true;
        h.sideLightHave = flagOf(header, "sideLightHave");
        h.supportOnboard = flagOf(header, "supportOnboard");
        h.specialEnterKey = flagOf(header, "specialEnterKey");
        h.showOnboardSelect = flagOf(header, "showOnboardSelect");
        h.specialEnterKeyShape = flagOf(header, "specialEnterKeyShape");
        h.hidDeviceType = jsonInt(header, "hidDeviceType", h.hidDeviceType);
    }

    // Row 0 counts only when the header sets sideLightHave to 1; without it the side entries stay
    // empty even if the file lists some.
    if (layout.header.sideLightHave == 1) {
        const cJSON *entry = nullptr;
        cJSON_ArrayForEach(entry, rowArray(root.get(), 0))
        {
            if (layout.sideEntries.size() == KeyLayoutFile::kMaxSideEntries)
                break;
            layout.sideEntries.append(sideLedOf(entry));
        }
    }

    for (int r = 0; r < KeyLayoutFile::kKeyRows; ++r) {
        QVector<KeyLayoutInfo> &keys = layout.keyRows[r];
        keys = keysOf(rowArray(root.get(), r + 1));
        // Pads at the end, so file keys keep their columns: a row with 3 keys fills columns 0 to 2
        // and placeholders take the rest.
        while (keys.size() < KeyLayoutFile::kColumns)
            keys.append(placeholderKey());
    }

    // Unlike the grid rows, the extra keys are not padded and may be empty.
    if (isEightRowModel(model))
        layout.extraKeys = keysOf(rowArray(root.get(), 7));
    return layout;
}

QString keyCaption(const KeyLayoutInfo &key, int layoutNumber)
{
    // Checked before the common table because code 52 is in both: layout 91 gives "~^", any other
    // layout the quote pair. Codes not listed here go on to the common table.
    if (layoutNumber == 91) {
        switch (key.dec) {
        case 47:
            return QString::fromUtf8("\xC2\xB4 `");
        case 51:
            return QString::fromUtf8("\xC3\x87");
        case 52:
            return QStringLiteral("~^");
        default:
            break;
        }
    }
    switch (key.dec) {
    case 52:
    case 504:
        return QStringLiteral("' \"");
    case 144:
    case 145:
        return QStringLiteral("??");
    case 135:
        return QStringLiteral("\\-");
    case 136:
        return QString::fromUtf8("\xE3\x82\xAB\xE3\x82\xBF\xE3\x82\xAB\xE3\x83\x8A/"
                                 "\xE3\x81\xB2\xE3\x82\x89\xE3\x81\x8B\xE3\x81\xAA");
    case 137:
        return QString::fromUtf8("\xEF\xBF\xA5|-");
    case 138:
        return QString::fromUtf8("\xE5\xA4\x89\xE6\x8F\x9B ");
    case 139:
        return QString::fromUtf8("\xE7\x84\xA1\xE5\xA4\x89\xE6\x8F\x9B");
    default:
        // Codes without an override keep the caption from the file.
        return key.caption;
    }
}

bool isEightRowModel(const QString &model)
{
    return modelTraits(model).eightRowLayout;
}

bool hasRoundedSideSegments(const QString &model)
{
    return modelTraits(model).roundedSideSegments;
}

bool isRoundedSegment(const SideLedLayoutInfo &led, const QString &model)
{
    // Any nonzero entry value counts here, so 2 passes, while a header flag of 2 reads as 0.
    return hasRoundedSideSegments(model) && led.validStatus != 0 && led.isDrawRounded != 0;
}

QPoint enterNotch(const QString &model)
{
    const ModelEnterNotch &notch = modelTraits(model).enterNotch;
    return QPoint(notch.x, notch.y);
}

} // namespace KeyLayout
