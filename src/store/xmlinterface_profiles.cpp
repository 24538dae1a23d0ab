// Profiles (their list, header, export and import), the key assignments
// inside a profile and its bound macro copies.

#include "xmlinterface_p.h"
#include "storelog.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <memory>

using namespace xmlstore;

// ---- Profiles --------------------------------------------------------------------

void xmlInterface::addConfig(const QString &path, const XmlText &index, const XmlText &name,
                             const XmlText &program, const XmlText &icon, int linkStatus)
{
    // The tree is built from the inside out and hangs under root only at the end. LinkEndChild
    // takes ownership of each element made with new, so nothing is deleted by hand.
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        auto *config = new TiXmlElement("config");
        // The four texts are matched to kProfileFields by position, so a change in that order has
        // to be made here too.
        writeTexts(config, kProfileFields, {index.c_str(), name.c_str(), program.c_str(), icon.c_str()});

        auto *light0 = new TiXmlElement("light0");
        light0->SetAttribute("usingIndex", "2");
        light0->SetAttribute("ledOpenOrClose", "0");
        light0->SetAttribute("SynchronizeStatus", "0");
        config->LinkEndChild(light0);
        for (const char *zone : {"light1", "light2"}) {
            auto *light = new TiXmlElement(zone);
            light->SetAttribute("usingIndex", "2");
            // The argument decides whether the attribute exists, not its value: with linkStatus 1
            // both zones get linkStatus "0", with any other number they get none.
            if (linkStatus == 1)
                light->SetAttribute("linkStatus", "0");
            config->LinkEndChild(light);
        }
        // These containers have to exist from the start, even empty: addCustomKeyInfo and
        // addDpiItem look up `macro` and `dpi` and add nothing when they are missing. The same
        // goes for `bindMacro` below and addBindMacro.
        for (const char *child : {"customColor", "customLight", "ribbon", "onboardBinding", "macro", "dpi"})
            config->LinkEndChild(new TiXmlElement(child));
        // Setting and SleepTime are seeded with defaults because setFunctionSetting and
        // setSleepTime replace an existing element and never create a first one.
        auto *function = new TiXmlElement("function");
        auto *setting = new TiXmlElement("Setting");
        setting->SetAttribute("feature1", "0");
        setting->SetAttribute("feature2", "0");
        setting->SetAttribute("feature3", "0");
        setting->SetAttribute("feature4", "1");
        function->LinkEndChild(setting);
        auto *sleep = new TiXmlElement("SleepTime");
        sleep->SetAttribute("lightSleepTime", "120");
        sleep->SetAttribute("keyboardSleepTime", "10");
        function->LinkEndChild(sleep);
        config->LinkEndChild(function);
        config->LinkEndChild(new TiXmlElement("bindMacro"));

        root->LinkEndChild(config);
    });
}

void xmlInterface::getConfigList(const QString &path, QList<IndexNamePair> &list)
{
    // Profiles and macros are both listed as (index, name) pairs, so the macro reader serves for
    // both.
    getMacroList(path, list);
}

void xmlInterface::getConfigInfo(const QString &path, const XmlText &key, ProfileInfo &info)
{
    LockedFrame f(d.get(), path);
    // Without a matching profile info keeps whatever the caller put into it.
    if (const TiXmlElement *config = f.top(key.c_str()))
        readFields(config, info, kProfileFields);
}

void xmlInterface::setConfigInfo(const QString &path, const XmlText &key, const XmlText &name,
                                 const XmlText &program, const XmlText &icon)
{
    // Only the three header attributes are overwritten; the index and the child elements, such as
    // key assignments and DPI stages, stay as they are.
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        config->SetAttribute("name", name.c_str());
        config->SetAttribute("proFileAppName", program.c_str());
        config->SetAttribute("proFileAppIco", icon.c_str());
    });
}

namespace {

// A copy of the first top element of path that matches key; null when the
// file, its root or the element is missing.
std::unique_ptr<TiXmlElement> copyTop(xmlInterface::Private *d, const QString &path, const char *key)
{
    // A plain Frame, because the callers already hold d->mutex; a std::mutex must not be locked
    // twice by the same thread.
    Frame f(d, path);
    TiXmlElement *e = f.top(key);
    // Clone copies the element with its whole subtree, so the result belongs to the caller,
    // outlives the frame and can be renumbered without touching the source document.
    return std::unique_ptr<TiXmlElement>(e ? static_cast<TiXmlElement *>(e->Clone()) : nullptr);
}

// Appends element as the last top element of the target and saves it; false
// when the target has no root or the save failed.
bool appendTop(xmlInterface::Private *d, const QString &targetPath, std::unique_ptr<TiXmlElement> element)
{
    Frame f(d, targetPath);
    if (!f.root())
        return false;
    // release() passes ownership to the tree. Keeping it in the unique_ptr as well would delete
    // the element twice; on the early return above, the unique_ptr still frees it.
    f.root()->LinkEndChild(element.release());
    return f.save();
}

} // namespace

bool xmlInterface::exportConfig(const QString &sourcePath, const QString &targetPath,
                                const XmlText &key, bool renumber, int newIndex)
{
    // One lock spans both the read of the source and the save of the target, so no other holder of
    // this mutex can change either file in between.
    std::lock_guard<std::mutex> lock(d->mutex);
    std::unique_ptr<TiXmlElement> config = copyTop(d.get(), sourcePath, key.c_str());
    if (!config)
        return false;
    // Without renumber the copy keeps its source index. The number is not compared with those in
    // the target, so the caller has to pick one that is free there.
    if (renumber)
        config->SetAttribute("index", newIndex);
    return appendTop(d.get(), targetPath, std::move(config));
}

bool xmlInterface::replaceConfig(const QString &sourcePath, const QString &targetPath,
                                 const XmlText &key)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    std::unique_ptr<TiXmlElement> config = copyTop(d.get(), sourcePath, key.c_str());
    if (!config)
        return false;
    Frame f(d.get(), targetPath);
    if (!f.root())
        return false;
    // The target must already hold an element whose index equals key. Otherwise the call returns
    // false before anything is changed or saved.
    TiXmlElement *old = findByAttribute(f.root(), nullptr, "index", key.c_str());
    if (!old)
        return false;
    // ReplaceChild inserts its own clone of *config, so the unique_ptr keeps and frees the copy,
    // unlike in appendTop. The new element takes the old one's place in the order, and old is
    // deleted.
    f.root()->ReplaceChild(old, *config);
    return f.save();
}

bool xmlInterface::importConfig(const QString &targetPath, const QString &sourcePath,
                                const XmlText &key)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    std::unique_ptr<TiXmlElement> config = copyTop(d.get(), sourcePath, key.c_str());
    if (!config)
        return false;
    Frame f(d.get(), targetPath);
    if (!f.root())
        return false;
    // One more than the largest index (read as the profile list reads it);
    // an empty list or a largest index below -1 counts as -1.
    qint64 largest = -1;
    // Every top element is scanned, as the list need not be sorted. Indexes 0, 4 and 1 give 4, so
    // the import becomes 5; the gap at 2 and 3 is not filled. An empty list gives 0.
    for (const TiXmlElement *e = f.root()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        IndexNamePair p;
        setFixedText(p.index, e->Attribute("index"));
        largest = std::max<qint64>(largest, textToInt(p.index));
    }
    // INT_MAX has no successor that fits an int. The test comes before the target tree is touched,
    // so a refused import leaves it unchanged.
    if (largest >= INT_MAX) {
        qCWarning(lcStore).noquote() << QStringLiteral("XML store: %1 has no free profile number after %2; import refused")
                                    .arg(targetPath).arg(largest);
        return false;
    }
    // The cast cannot overflow: largest lies between -1 and INT_MAX - 1 here, so the new index
    // lies between 0 and INT_MAX.
    config->SetAttribute("index", int(largest + 1));
    f.root()->LinkEndChild(config.release());
    return f.save();
}

void xmlInterface::copyConfigWithIndex(const QString &targetPath, int newIndex,
                                       const QString &sourcePath, const XmlText &key)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    std::unique_ptr<TiXmlElement> config = copyTop(d.get(), sourcePath, key.c_str());
    if (!config)
        return;
    // The same steps as exportConfig with renumber set, but the result of appendTop is dropped, so
    // the caller does not learn of a missing source or a failed save.
    config->SetAttribute("index", newIndex);
    appendTop(d.get(), targetPath, std::move(config));
}

void xmlInterface::appendElementFromFile(const QString &targetPath, const QString &sourcePath,
                                         const XmlText &key)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    // The element goes over unchanged, index included; a missing source element leaves the target
    // unopened.
    std::unique_ptr<TiXmlElement> element = copyTop(d.get(), sourcePath, key.c_str());
    if (element)
        appendTop(d.get(), targetPath, std::move(element));
}

// ---- Key assignments --------------------------------------------------------------

void xmlInterface::addCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode,
                                    const XmlText &keyChar, const XmlText &operateType,
                                    const XmlText &repeatNum, const XmlText &mode,
                                    const XmlText &value)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        // No item with the same keyCode is looked for, so changing an assignment means calling
        // removeCustomKeyInfo first. A profile without `macro` gets no item.
        if (TiXmlElement *macro = config->FirstChildElement("macro")) {
            // The texts go in whole, in the order of the key item's fields.
            auto *item = new TiXmlElement("item");
            writeTexts(item, kKeyFields, {keyCode.c_str(), keyChar.c_str(), operateType.c_str(),
                                          repeatNum.c_str(), mode.c_str(), value.c_str()});
            macro->LinkEndChild(item);
        }
    });
}

void xmlInterface::removeCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        TiXmlElement *macro = config->FirstChildElement("macro");
        // RemoveChild also deletes the item, so the pointer must not be used after it.
        if (TiXmlElement *item = findByAttribute(macro, "item", "keyCode", keyCode.c_str()))
            macro->RemoveChild(item);
    });
}

void xmlInterface::getCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode,
                                    CustomKeyInfo &info)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *item =
        findByAttribute(firstChild(f.top(key.c_str()), "macro"), "item", "keyCode", keyCode.c_str());
    // info is filled only for a found item; an unassigned key leaves the caller's values in place.
    if (item)
        readFields(item, info, kKeyFields);
}

QByteArray xmlInterface::getCustomKeyValue(const QString &path, const XmlText &key, const XmlText &keyCode)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *item =
        findByAttribute(firstChild(f.top(key.c_str()), "macro"), "item", "keyCode", keyCode.c_str());
    const char *value = item ? item->Attribute("Value") : nullptr;
    // The bytes are copied while the frame still holds the document. The text comes back whole,
    // whereas CustomKeyInfo::Value has room for 5119 bytes and the NUL. A missing item and a
    // missing attribute both give an empty array.
    return value ? QByteArray(value) : QByteArray();
}

bool xmlInterface::hasCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode)
{
    LockedFrame f(d.get(), path);
    return findByAttribute(firstChild(f.top(key.c_str()), "macro"), "item", "keyCode", keyCode.c_str());
}

void xmlInterface::getCustomKeyCodeList(const QString &path, const XmlText &key, QStringList &list)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *macro = firstChild(f.top(key.c_str()), "macro");
    if (!macro)
        return;
    // Codes are appended in file order to what list already holds. Items without a keyCode are
    // skipped and duplicates are kept.
    for (const TiXmlElement *e = macro->FirstChildElement("item"); e; e = e->NextSiblingElement("item")) {
        if (const char *code = e->Attribute("keyCode"))
            list.append(QString::fromUtf8(code));
    }
}

namespace {

// Items of the profile's `macro` with `operateType` "1" followed by `Value`
// == macroIndex.
int macroBindings(const TiXmlElement *config, const char *macroIndex)
{
    const TiXmlElement *macro = config->FirstChildElement("macro");
    if (!macro)
        return 0;
    int count = 0;
    for (const TiXmlElement *e = macro->FirstChildElement("item"); e; e = e->NextSiblingElement("item")) {
        // `operateType` "1" arms the item; a matching `Value` after it counts.
        bool armed = false;
        // Attributes are walked in file order, and that order matters. For macroIndex "3",
        // operateType="1" followed by Value="3" counts, but Value="3" placed before operateType
        // does not. addCustomKeyInfo passes operateType ahead of Value.
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            if (!strcmp(a->Name(), "operateType") && !strcmp(a->Value(), "1")) {
                armed = true;
            } else if (armed && !strcmp(a->Name(), "Value") && sameText(a->Value(), macroIndex)) {
                ++count;
                armed = false;
            }
        }
    }
    return count;
}

} // namespace

int xmlInterface::getMacroBindingCount(const QString &path, const XmlText &key,
                                       const XmlText &macroIndex)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *config = f.top(key.c_str());
    // -1 means that the profile was not found; 0 means that it exists but has no key bound to this
    // macro.
    return config ? macroBindings(config, macroIndex.c_str()) : -1;
}

void xmlInterface::rebindMacro(const QString &path, const XmlText &macroIndex, const XmlText &macroName,
                               const QList<MacroStepInfo> &steps)
{
    LockedFrame f(d.get(), path);
    TiXmlElement *root = f.root();
    bool changed = false;
    // All profiles are visited, since the same macro may be bound in several of them, each with
    // its own copy of the steps.
    for (TiXmlElement *config = root ? root->FirstChildElement() : nullptr; config;
         config = config->NextSiblingElement()) {
        TiXmlElement *bind = config->FirstChildElement("bindMacro");
        // A profile needs both a `bindMacro` element and at least one key bound to the macro;
        // otherwise any copy it holds stays as it is.
        if (!bind || macroBindings(config, macroIndex.c_str()) <= 0)
            continue;
        // The lookup has to run before the new copy is linked, or it could match that one. A
        // profile that has a binding but no copy yet simply gains one.
        if (TiXmlElement *old = findByAnyAttribute(bind, macroIndex.c_str()))
            bind->RemoveChild(old);
        // The element is built afresh in each round because a node can have only one parent, which
        // owns it.
        TiXmlElement *macro = newMacroElement(macroIndex.c_str(), macroName.c_str());
        appendSteps(macro, steps);
        bind->LinkEndChild(macro);
        changed = true;
    }
    // One save covers all changed profiles, and the file is not written when none was changed.
    if (changed)
        f.save();
}

void xmlInterface::addBindMacro(const QString &path, const XmlText &key,
                                const QList<MacroStepInfo> &steps, const XmlText &macroIndex,
                                const XmlText &macroName)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        // The copy is appended without a search for an earlier one of the same macro; rebindMacro
        // is the method that swaps an old copy for a new one.
        if (TiXmlElement *bind = config->FirstChildElement("bindMacro")) {
            TiXmlElement *macro = newMacroElement(macroIndex.c_str(), macroName.c_str());
            appendSteps(macro, steps);
            bind->LinkEndChild(macro);
        }
    });
}

void xmlInterface::removeBindMacro(const QString &path, const XmlText &key, const XmlText &macroKey)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        TiXmlElement *bind = config->FirstChildElement("bindMacro");
        // As in removeCustomKeyInfo, a match is deleted along with its child elements.
        if (TiXmlElement *macro = findByAnyAttribute(bind, macroKey.c_str()))
            bind->RemoveChild(macro);
    });
}

void xmlInterface::getBindMacroItems(const QString &path, const XmlText &key, const XmlText &macroKey,
                                     QList<MacroStepInfo> &list)
{
    LockedFrame f(d.get(), path);
    // The steps come from the profile's own copy, so they show the macro as addBindMacro or
    // rebindMacro last stored it. Without a copy, list is left alone.
    const TiXmlElement *macro =
        findByAnyAttribute(firstChild(f.top(key.c_str()), "bindMacro"), macroKey.c_str());
    if (macro)
        readList(macro, nullptr, kStepFields, list);
}
