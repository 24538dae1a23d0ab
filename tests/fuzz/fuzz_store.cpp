// The XML store's readers fed arbitrary files: the profile file, the macro
// library, the device lists and the custom-light defaults. Keys are taken
// from the file itself as well as fixed ones, so the lookups reach the
// elements the fuzzer builds; a few writing operations run on the same file,
// since a writer reads the file first.

#include "fuzztargets.h"

#include "xmlinterface.h"

#include <QFile>
#include <QList>
#include <QStringList>

namespace {

// Each target uses a fixed file name, so an input overwrites the one before it, and truncation
// keeps the tail of a longer earlier input from staying behind.
QString writeInput(const char *name, const uint8_t *data, size_t size)
{
    // The first call of scratchDir() also sets up the environment and the QCoreApplication, so
    // each target calls this before it makes its store.
    const QString path = fuzz::scratchDir() + QLatin1Char('/') + QLatin1String(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

// "0", "1", "2" and the index and name of the first top elements.
QList<QByteArray> keysOf(xmlInterface &xml, const QString &path)
{
    // The fixed keys must stay in front: the writing steps take position 3 as the first key that
    // comes from the file.
    QList<QByteArray> keys{"0", "1", "2"};
    QList<IndexNamePair> list;
    xml.getMacroList(path, list);
    // Three elements give at most 3 + 2 * 3 = 9 keys, which bounds the rounds per input however
    // many elements the file has; one element gives 5. Duplicates are kept.
    for (int i = 0; i < list.size() && i < 3; ++i) {
        keys.append(QByteArray(list[i].index));
        keys.append(QByteArray(list[i].name));
    }
    return keys;
}

} // namespace

namespace fuzz {

// The named readers go through all keys before the writers run, so the lookups are made on the
// file as the fuzzer built it.
int profileFile(const uint8_t *data, size_t size)
{
    const QString path = writeInput("profile.xml", data, size);
    xmlInterface xml;
    xml.getProfileIndex(path);
    QList<IndexNamePair> configs;
    xml.getConfigList(path, configs);
    const QList<QByteArray> keys = keysOf(xml, path);
    for (const QByteArray &k : keys) {
        const XmlText key(k);
        ProfileInfo info;
        xml.getConfigInfo(path, key, info);
        XmlElementCopy copy = xml.findElementByIndex(path, key);
        QStringList codes;
        xml.getCustomKeyCodeList(path, key, codes);
        // At most four codes per key, so nine keys cost no more than 36 rounds.
        for (const QString &code : codes.mid(0, 4)) {
            // Made anew for each code, so no value is carried over from the code before. The macro
            // count below takes its value from here and has to follow the read.
            CustomKeyInfo ck;
            xml.getCustomKeyInfo(path, key, XmlText(code), ck);
            xml.hasCustomKeyInfo(path, key, XmlText(code));
            xml.getMacroBindingCount(path, key, XmlText(ck.Value));
        }
        QList<MacroStepInfo> steps;
        xml.getBindMacroItems(path, key, "1", steps);
        // Eight bytes hold seven characters and a terminator, while the file may carry longer
        // text.
        char f1[8], f2[8], f3[8], f4[8];
        xml.getFunctionSetting(path, key, f1, f2, f3, f4);
        for (int n = 0; n < 5; ++n)
            xml.getFunctionFeature(path, key, n);
        int a = 0, b = 0;
        xml.getSleepTime(path, key, a, b);
        for (int zone = 0; zone < 3; ++zone) {
            colorInfoData light;
            xml.getLightItem(path, key, zone, 1, light);
            // Asks with 3 where the calls around it pass 1, so the answer need not match the item
            // just read.
            xml.hasLightItem(path, key, zone, 3);
            xml.getLightItemOpenOrClose(path, key, zone, 1);
            xml.getLightUsingIndex(path, key, zone);
            xml.getLightLinkStatus(path, key, zone);
        }
        xml.getLightOpenOrClose(path, key);
        xml.getSynchronizeStatus(path, key);
        QList<CustomColorInfo> colours;
        xml.getCustomColorList(path, key, colours);
        QList<CustomLightInfo> sets;
        xml.getCustomLedList(path, key, sets);
        // The set index comes from the file, so the item lookup follows the file's own reference;
        // three sets per key limit the work.
        for (const CustomLightInfo &s : sets.mid(0, 3)) {
            QList<CustomLightKeyInfo> items;
            xml.getCustomLedItems(path, key, XmlText(s.index), items);
        }
        QList<CustomLightKeyInfo> using1;
        xml.getCustomLedItemsByUsingFlag(path, key, "1", using1);
        xml.getUsingCustomLedIndex(path, key);
        xml.getDpiUsingIndex(path, key);
        QList<DpiConfigInfo> dpi;
        xml.getDpiItemList(path, key, dpi);
    }
    // Writers read first; run a few on the first key found in the file.
    const XmlText key(keys.value(3, "1"));
    xml.setFunctionFeature(path, key, 1, 7);
    xml.setSleepTime(path, key, 5, 10);
    DpiConfigInfo stage;
    stage.index = 2;
    xml.updateDpiItem(path, key, 1, stage);
    colorInfoData light;
    light.ledKeyboardOrSide = 1;
    xml.updateLightItem(path, key, 1, 1, light);
    xml.setCustomLedUsing(path, key, "1", "1", 0);
    xml.removeCustomKeyInfo(path, key, "4");
    QList<IndexNamePair> after;
    // Reads the list once more so that what the writers left behind is parsed too.
    xml.getConfigList(path, after);
    return 0;
}

// Unlike the profile target, this one edits steps inside the key loop, so a later key may meet a
// file already changed under an earlier one.
int macroLibrary(const uint8_t *data, size_t size)
{
    const QString path = writeInput("macro.xml", data, size);
    xmlInterface xml;
    const QList<QByteArray> keys = keysOf(xml, path);
    for (const QByteArray &k : keys) {
        const XmlText key(k);
        QList<MacroStepInfo> steps;
        xml.getMacroItems(path, key, steps);
        MacroIndexName info;
        xml.getMacroInfo(path, key, info);
        XmlElementCopy copy = xml.findElementByIndex(path, key);
        // first() and last() need a non-empty list, and a key without steps has no mark to edit
        // by.
        if (!steps.isEmpty()) {
            const QByteArray mark(steps.first().mark);
            xml.modifyMacroItem(path, key, XmlText(mark), 1, steps.first());
            // The two moves swap their last two arguments, so both orders are run on the same
            // mark.
            xml.moveMacroItem(path, key, XmlText(mark), 1, 0);
            xml.moveMacroItem(path, key, XmlText(mark), 0, 1);
            xml.insertMacroItem(path, key, XmlText(mark), steps.last(), 1);
        }
    }
    // A file with no listed element leaves only positions 0 to 2, and value() then falls back to
    // "1" instead of reading past the end.
    const XmlText key(keys.value(3, "1"));
    xml.setElementName(path, key, "renamed");
    QList<MacroStepInfo> one{MacroStepInfo()};
    xml.addMacroItems(path, one, key);
    xml.removeMacroItems(path, key, "a");
    // Comes after the rename and the step edits, which might otherwise find no element to work on.
    xml.removeElementByIndex(path, key);
    xml.setProfileIndex(path, 3);
    return 0;
}

// Both readers get the same file, so an input shaped for one is also a malformed case for the
// other.
int deviceLists(const uint8_t *data, size_t size)
{
    const QString path = writeInput("hidList.xml", data, size);
    xmlInterface xml;
    QList<HidListItem> models;
    xml.readHidList(path, models);
    QList<SupportedHidInfo> supported;
    xml.readHidListSupport(path, supported);
    return 0;
}

int customLightDefaults(const uint8_t *data, size_t size)
{
    const QString path = writeInput("customLight.xml", data, size);
    xmlInterface xml;
    // The set numbers the file names itself, as the store lists top elements.
    const QList<QByteArray> sets = keysOf(xml, path);
    // The keys include element names as well as numbers, so the set lookup also meets text that is
    // no number.
    for (const QByteArray &s : sets) {
        QList<CustomLightKeyInfo> items;
        xml.getDefaultCustomLedItems(path, XmlText(s), items);
    }
    return 0;
}

} // namespace fuzz
