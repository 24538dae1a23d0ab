/*
 * Turns a model name into the paths of its layout resource and its picture, loads the resource as
 * raw text and parses that text into plain structs. readText() finds its file through filePath(),
 * while parse() needs only the bytes, so the two steps can be used apart. Failure travels as empty
 * values: an empty path, an empty byte array, or a result whose valid flag is still false.
 */
#include "mouselayoutfile.h"

#include "ddatamanager.h"
#include "jsonmember.h"
#include "mouselog.h"
#include "pathsafetext.h"

#include <QFile>

#include <cjson/cJSON.h>

#include <memory>

namespace {

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

MouseKeyLayoutInfo keyOf(const cJSON *entry)
{
    MouseKeyLayoutInfo key;
    key.PosX01 = jsonInt(entry, "PosX01", 0);
    key.PosY01 = jsonInt(entry, "PosY01", 0);
    key.PosX02 = jsonInt(entry, "PosX02", 0);
    key.PosY02 = jsonInt(entry, "PosY02", 0);
    key.PosX03 = jsonInt(entry, "PosX03", 0);
    key.PosY03 = jsonInt(entry, "PosY03", 0);
    key.Index = jsonInt(entry, "Index", 0);
    key.Dec = jsonInt(entry, "Dec", 0);
    key.qtDec = jsonInt(entry, "qtDec", 0);
    // Anything but a string leaves the zeroed buffer as it is, an empty text; a longer string is
    // cut to fit and still terminated.
    const cJSON *character = jsonMember(entry, "Character");
    if (cJSON_IsString(character))
        qstrncpy(key.Character, character->valuestring, sizeof key.Character);
    return key;
}

MouseLedLayoutInfo ledOf(const cJSON *entry)
{
    MouseLedLayoutInfo led;
    led.PosX = jsonInt(entry, "PosX", 0);
    led.PosY = jsonInt(entry, "PosY", 0);
    led.Width = jsonInt(entry, "Width", 0);
    led.Height = jsonInt(entry, "Height", 0);
    led.Index = jsonInt(entry, "Index", 0);
    led.validStatus = jsonInt(entry, "validStatus", 0);
    led.SidePosition = jsonInt(entry, "SidePosition", 0);
    return led;
}

// The array member, or null when it is missing or no array.
const cJSON *arrayOf(const cJSON *root, const char *name)
{
    // cJSON_IsArray() accepts null, so a missing member and one of another type end the same way.
    const cJSON *item = jsonMember(root, name);
    return cJSON_IsArray(item) ? item : nullptr;
}

} // namespace

namespace mouselayout {

QString filePath(const QString &model)
{
    // The test has to come before the prefix is added; afterwards the path would never be empty
    // and callers could not tell that there is no file.
    const QString safe = pathSafeText(model);
    if (safe.isEmpty())
        return QString();
    return QStringLiteral(":/images/configDir/mouseInfo_") + safe + QStringLiteral(".config");
}

QString picturePath(const QString &model)
{
    const QString safe = pathSafeText(model);
    if (safe.isEmpty())
        return QString();
    return DDataManager::getAppDirPath() + QStringLiteral("/images/hidImages/Keyboard_") + safe
           + QStringLiteral(".png");
}

QByteArray readText(const QString &model)
{
    const QString path = filePath(model);
    if (path.isEmpty()) {
        qCWarning(lcMouse) << "mouse layout: no file name for the model" << model;
        return QByteArray();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcMouse) << "mouse layout: cannot read" << path;
        return QByteArray();
    }
    return file.readAll();
}

MouseLayoutFile parse(const QByteArray &text)
{
    // The tree is freed on return, so whatever the result keeps is copied out of it, texts
    // included.
    MouseLayoutFile layout;
    // Text after the top-level object is ignored.
    JsonPtr root(cJSON_ParseWithLength(text.constData(), size_t(text.size())), cJSON_Delete);
    // Malformed or empty text gives a null root; a top-level array or number is refused as well.
    if (!root || !cJSON_IsObject(root.get()))
        return layout;
    // Set before the members are looked at: an object without "Mouse" or the arrays is still
    // valid, with default caption sizes and empty lists.
    layout.valid = true;

    const cJSON *mouse = jsonMember(root.get(), "Mouse");
    if (cJSON_IsObject(mouse)) {
        layout.mouse.showInfoTextWidth = jsonInt(mouse, "showInfoTextWidth", layout.mouse.showInfoTextWidth);
        layout.mouse.showInfoTextHeight = jsonInt(mouse, "showInfoTextHeight", layout.mouse.showInfoTextHeight);
        layout.mouse.supportEnableXY = jsonInt(mouse, "supportEnableXY", layout.mouse.supportEnableXY);
    }

    const cJSON *entry = nullptr;
    // The loop macro runs zero times on a null array, so a missing list needs no test of its own.
    cJSON_ArrayForEach(entry, arrayOf(root.get(), "EveryKeyInfo_Row00"))
    {
        if (cJSON_IsObject(entry))
            layout.keys.append(keyOf(entry));
    }
    int skipped = 0;
    cJSON_ArrayForEach(entry, arrayOf(root.get(), "EveryKeyInfo_MouseLight0"))
    {
        if (!cJSON_IsObject(entry))
            continue;
        // The limit counts entries kept, not array positions. With 20 objects and one string in
        // the array, the first 18 objects are kept, the string is passed over and skipped ends at
        // 2.
        if (layout.leds.size() < kMaxLeds)
            layout.leds.append(ledOf(entry));
        else
            ++skipped;
    }
    if (skipped > 0)
        qCWarning(lcMouse) << "mouse layout:" << skipped << "LED entries beyond" << kMaxLeds << "ignored";
    return layout;
}

} // namespace mouselayout
