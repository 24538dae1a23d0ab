#pragma once

// The XML store: every profile, key assignment, macro, light setting, custom
// colour, custom light, DPI stage and device list of the program is read and
// written through the one xmlInterface object.
//
// Files. Each file is a TinyXML document: a declaration (version "1.0",
// encoding "UTF-8") and one root element whose children are the file's "top
// elements" (macros, profiles, device-list entries). All data lives in
// attributes, as text. Integers are written in decimal and read like atoi
// (leading blanks, a sign, digits up to the first other character; no digit
// gives 0), clamped to the 32-bit range.
//
// Lookup by index. A key names a profile, an on-board configuration or a
// top element found by findElementByIndex, removeElementByIndex and
// setElementName by its `index` attribute: the first top element in
// document order whose `index` equals the key byte for byte. A profile named
// "2" never stands in for profile 2. The macro operations still match a
// macro by ANY of its attributes, as do bound macro copies inside a
// profile's `bindMacro` and macro steps chosen by their mark among their
// siblings.
//
// Reads and writes. A reading operation returns its default and leaves its
// outputs as they were when the file is missing, empty, not well-formed or has
// no root; files nested deeper than 256 elements or ending inside a UTF-8
// sequence count as not well-formed (TinyXML would run out of stack or read
// past its buffer on them). A writing operation changes nothing in that
// case. Otherwise it saves the whole file atomically (temporary file in the
// same folder, synced, then renamed over the old one), so a crash or a full
// disk never leaves a half-written file: a failed save keeps the old file
// whole.
//
// Kept documents. The parsed document of each path is kept in memory and
// reused while the file's inode, size and modification time (nanoseconds) are
// unchanged, so a change made by anyone else is seen at the next operation.
// setKeepDocuments(false) parses the file at every operation instead.
//
// Threads. One lock guards every operation: the macro player reads bound
// macros on its own thread while the GUI thread rewrites the same file.
//
// Texts. Text arguments (XmlText) are stored byte for byte; a QString is
// stored as UTF-8. Text read into a record's fixed field is cut at the field's
// end (never inside a UTF-8 sequence) and always NUL-terminated, except the
// program and icon paths of ProfileInfo: a path too long for its field is
// refused (the field is left empty and a warning is logged), because a cut
// path names another file.

#include "xmlrecords.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class TiXmlElement;

// A text argument of the store, taken byte for byte: a NUL-terminated C text
// (null reads as empty), a QByteArray, a std::string, or a QString (as UTF-8).
class XmlText
{
public:
    XmlText(const char *text) : ptr(text ? text : "") {}
    XmlText(const QByteArray &text) : ptr(text.constData()) {}
    XmlText(const std::string &text) : ptr(text.c_str()) {}
    XmlText(const QString &text) : held(text.toUtf8()), ptr(held.constData()) {}
    XmlText(const XmlText &) = delete;
    XmlText &operator=(const XmlText &) = delete;

    const char *c_str() const { return ptr; }

private:
    QByteArray held;
    const char *ptr;
};

// Deletes an element handed out by xmlInterface::findElementByIndex; callers
// need <tinyxml.h> only to look inside the element.
struct XmlElementDeleter
{
    void operator()(TiXmlElement *element) const;
};
using XmlElementCopy = std::unique_ptr<TiXmlElement, XmlElementDeleter>;

class xmlInterface : public QObject
{
    Q_OBJECT
public:
    explicit xmlInterface(QObject *parent = nullptr);
    ~xmlInterface() override;

    // ---- Kept documents and damaged files --------------------------------

    // On (the default): reuse parsed documents while their files are
    // unchanged. Off: parse the file at every operation (and drop all kept
    // documents now).
    void setKeepDocuments(bool on);
    bool keepDocuments() const;

    // When the file at path exists but cannot be read as a document with a
    // root, renames it to path + ".corrupt-" + the local time
    // ("yyyyMMdd-hhmmss", with "-N" added when that name is taken), logs it
    // and returns the new path; the caller then starts a fresh file (for
    // example with createXmlFile). Returns an empty text when the file is
    // missing, readable or cannot be opened at all (a folder, no permission),
    // or when the rename fails (logged; the file stays).
    QString setAsideCorruptFile(const QString &path);

    // ---- Documents, profile index and macro library ----------------------

    // Writes a new document: the declaration and an empty `Parameters` root
    // with `profileIndex` "1". Replaces any file at the path.
    void createXmlFile(const QString &path);
    // Writes the document of sourcePath to targetPath in one save,
    // replacing any file there. False when the source has no document or the
    // save fails (then the target file stays as it was).
    bool copyDocument(const QString &sourcePath, const QString &targetPath);
    // The root's `profileIndex`; 1 when the file, the root or the attribute
    // is missing.
    int getProfileIndex(const QString &path);
    void setProfileIndex(const QString &path, int value);

    // A copy of the first top element whose `index` is key, with all its
    // content, or null.
    XmlElementCopy findElementByIndex(const QString &path, const XmlText &key);
    // Removes the first top element whose `index` is key; saves whenever
    // the root was read.
    void removeElementByIndex(const QString &path, const XmlText &key);
    // Sets `name` of the first top element whose `index` is key; saves
    // whenever the root was read.
    void setElementName(const QString &path, const XmlText &key, const XmlText &name);

    // Replaces list with the (index, name) of every top element, sorted by
    // the numeric index ("x" < "9" < "10"). list is untouched when the file
    // or its root is missing.
    void getMacroList(const QString &path, QList<IndexNamePair> &list);
    // Appends a `macro` with `index` and `name`; the index is not checked.
    void addMacro(const QString &path, const XmlText &index, const XmlText &name);
    // The same with its steps, in one save.
    void addMacro(const QString &path, const XmlText &index, const XmlText &name,
                  const QList<MacroStepInfo> &steps);
    // Removes the first matching top element (when there is one) and appends
    // a `macro` with `index`, `name` and the steps, in one save: the macro
    // then stands last in the file.
    void replaceMacro(const QString &path, const XmlText &key, const XmlText &index,
                      const XmlText &name, const QList<MacroStepInfo> &steps);
    // Whether the file reads as a document with a root.
    bool hasDocument(const QString &path);
    // Appends one `item` per step to the matching macro; saves whenever the
    // root was read.
    void addMacroItems(const QString &path, const QList<MacroStepInfo> &steps,
                       const XmlText &macroKey);
    // Appends the matching macro's steps, in file order, to list.
    void getMacroItems(const QString &path, const XmlText &macroKey,
                       QList<MacroStepInfo> &list);
    // In the first top element with an attribute equal to key: index = that
    // attribute's number, name = the value of the attribute after it (empty
    // when none follows). info is untouched when nothing matches.
    void getMacroInfo(const QString &path, const XmlText &key, MacroIndexName &info);
    // Removes from the matching macro every step that has an attribute whose
    // value contains text (with a mark: both steps of a stroke). An empty
    // text is refused, since it would match every step.
    void removeMacroItems(const QString &path, const XmlText &macroKey, const XmlText &text);
    // Removes from the matching macro the steps whose `mark` equals mark
    // byte for byte (an empty mark removes nothing).
    void removeMacroItemsByMark(const QString &path, const XmlText &macroKey, const XmlText &mark);
    // Sets `delay`, `type`, `keyCode` and `codeName` of the step chosen by its
    // mark: the first step with an attribute equal to mark, or the second
    // when secondOfPair is 1.
    void modifyMacroItem(const QString &path, const XmlText &macroKey, const XmlText &mark,
                         int secondOfPair, const MacroStepInfo &step);
    // Moves the chosen step one place: direction 1 up, 0 down. A step with
    // no neighbour on that side stays.
    void moveMacroItem(const QString &path, const XmlText &macroKey, const XmlText &mark,
                       int direction, int secondOfPair);
    // Inserts a new step after (after != 0) or before the first step
    // matching mark.
    void insertMacroItem(const QString &path, const XmlText &macroKey, const XmlText &mark,
                         const MacroStepInfo &step, int after);

    // ---- Profiles and key assignments -------------------------------------
    // Writing operations save only when the profile was found.

    // Appends a `config` with the default content of a new profile; with
    // linkStatus 1, `light1` and `light2` also carry `linkStatus` "0".
    void addConfig(const QString &path, const XmlText &index, const XmlText &name,
                   const XmlText &program, const XmlText &icon, int linkStatus);
    void getConfigList(const QString &path, QList<IndexNamePair> &list);
    void getConfigInfo(const QString &path, const XmlText &key, ProfileInfo &info);
    void setConfigInfo(const QString &path, const XmlText &key, const XmlText &name,
                       const XmlText &program, const XmlText &icon);
    // Appends a copy of the source's profile to the target's root (with
    // `index` = newIndex when renumber is set). False, with nothing written,
    // when the profile or the target's root is missing or the save failed.
    bool exportConfig(const QString &sourcePath, const QString &targetPath,
                      const XmlText &key, bool renumber, int newIndex);
    // As exportConfig with `index` = one more than the target's largest
    // numeric index (0 for a target without profiles).
    bool importConfig(const QString &targetPath, const QString &sourcePath, const XmlText &key);
    // Puts a copy of the source's profile in the place of the target's
    // profile with the same index, in one save. False, with nothing written,
    // when either profile is missing or the save failed.
    bool replaceConfig(const QString &sourcePath, const QString &targetPath, const XmlText &key);
    void copyConfigWithIndex(const QString &targetPath, int newIndex,
                             const QString &sourcePath, const XmlText &key);
    void appendElementFromFile(const QString &targetPath, const QString &sourcePath,
                               const XmlText &key);

    // The key's item is the first `item` of the profile's `macro` whose
    // `keyCode` equals the key code text.
    void addCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode,
                          const XmlText &keyChar, const XmlText &operateType,
                          const XmlText &repeatNum, const XmlText &mode, const XmlText &value);
    void removeCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode);
    void getCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode,
                          CustomKeyInfo &info);
    bool hasCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode);
    // The whole `Value` of the key's item, however long (the record's Value
    // field holds only its first 5119 bytes); empty when the key has none.
    QByteArray getCustomKeyValue(const QString &path, const XmlText &key, const XmlText &keyCode);
    void getCustomKeyCodeList(const QString &path, const XmlText &key, QStringList &list);
    // Items with `operateType` "1" followed by `Value` == macroIndex; 0 when
    // the profile has no `macro`; -1 when the file, root or profile is missing.
    int getMacroBindingCount(const QString &path, const XmlText &key, const XmlText &macroIndex);

    void addBindMacro(const QString &path, const XmlText &key, const QList<MacroStepInfo> &steps,
                      const XmlText &macroIndex, const XmlText &macroName);
    void removeBindMacro(const QString &path, const XmlText &key, const XmlText &macroKey);
    void getBindMacroItems(const QString &path, const XmlText &key, const XmlText &macroKey,
                           QList<MacroStepInfo> &list);
    // In every profile of the file with a key bound to the macro, replaces
    // the bound copy (`bindMacro`) with the steps; one save, none when no
    // profile binds it.
    void rebindMacro(const QString &path, const XmlText &macroIndex, const XmlText &macroName,
                     const QList<MacroStepInfo> &steps);

    // ---- Function settings and sleep times --------------------------------

    void setFunctionSetting(const QString &path, const XmlText &key, const XmlText &feature1,
                            const XmlText &feature2, const XmlText &feature3,
                            const XmlText &feature4);
    void getFunctionSetting(const QString &path, const XmlText &key, char (&feature1)[8],
                            char (&feature2)[8], char (&feature3)[8], char (&feature4)[8]);
    int getFunctionFeature(const QString &path, const XmlText &key, int n);
    void setFunctionFeature(const QString &path, const XmlText &key, int n, int value);
    void setSleepTime(const QString &path, const XmlText &key, int lightSleepTime,
                      int keyboardSleepTime);
    void getSleepTime(const QString &path, const XmlText &key, int &lightSleepTime,
                      int &keyboardSleepTime);

    // ---- Light zones (zone 0, 1, 2 = light0, light1, light2) -------------
    // An effect's item is the first `item` of the zone whose `ledType` reads
    // as the effect id.

    void addLightItem(const QString &path, const XmlText &key, const colorInfoData &data);
    bool getLightItem(const QString &path, const XmlText &key, int zone, int effectId,
                      colorInfoData &data);
    void updateLightItem(const QString &path, const XmlText &key, int zone, int effectId,
                         const colorInfoData &data);
    bool hasLightItem(const QString &path, const XmlText &key, int zone, int effectId);
    void setLightItemOpenOrClose(const QString &path, const XmlText &key, int zone,
                                 int effectId, int value);
    int getLightItemOpenOrClose(const QString &path, const XmlText &key, int zone, int effectId);
    int getLightUsingIndex(const QString &path, const XmlText &key, int zone);
    void setLightUsingIndex(const QString &path, const XmlText &key, int zone, int value);
    int getLightOpenOrClose(const QString &path, const XmlText &key);
    void setLightOpenOrClose(const QString &path, const XmlText &key, int value);
    int getSynchronizeStatus(const QString &path, const XmlText &key);
    void setSynchronizeStatus(const QString &path, const XmlText &key, int value);
    int getLightLinkStatus(const QString &path, const XmlText &key, int zone);
    void setLightLinkStatus(const QString &path, const XmlText &key, int zone, int value);

    // ---- Colour swatches ---------------------------------------------------

    void addCustomColor(const QString &path, const XmlText &key, int index, int actionStatus,
                        int colorR, int colorG, int colorB, int transparentNum);
    void getCustomColorList(const QString &path, const XmlText &key,
                            QList<CustomColorInfo> &list);
    void removeCustomColor(const QString &path, const XmlText &key, const XmlText &index);

    // ---- Custom light sets (profile found by its `index` only) -----------

    void addCustomLed(const QString &path, const XmlText &key, const XmlText &index,
                      const XmlText &name, const XmlText &isUsing, int usingFlagIndex);
    void addCustomLedItem(const QString &path, const XmlText &key, const XmlText &set,
                          const CustomLightKeyInfo &info);
    void getCustomLedList(const QString &path, const XmlText &key, QList<CustomLightInfo> &list);
    void getCustomLedItems(const QString &path, const XmlText &key, const XmlText &set,
                           QList<CustomLightKeyInfo> &list);
    void getCustomLedItemsByUsingFlag(const QString &path, const XmlText &key,
                                      const XmlText &usingFlag, QList<CustomLightKeyInfo> &list);
    void setCustomLedName(const QString &path, const XmlText &key, const XmlText &set,
                          const XmlText &name);
    void setCustomLedUsing(const QString &path, const XmlText &key, const XmlText &set,
                           const XmlText &isUsing, int usingFlagIndex);
    // The `index` of the first set whose `usingFlagIndex` is 0 or 1; -1 when
    // there is none or the file, root or profile is missing.
    int getUsingCustomLedIndex(const QString &path, const XmlText &key);
    void clearCustomLedItems(const QString &path, const XmlText &key, const XmlText &set);
    // Reads a custom-light defaults file (root `customLight`).
    void getDefaultCustomLedItems(const QString &path, const XmlText &set,
                                  QList<CustomLightKeyInfo> &list);

    // ---- DPI stages ----------------------------------------------------------

    void setDpiUsingIndex(const QString &path, const XmlText &key, int value);
    void saveDpiUsingIndex(const QString &path, const XmlText &key, int value);
    int getDpiUsingIndex(const QString &path, const XmlText &key);
    void addDpiItem(const QString &path, const XmlText &key, int selectStatus, int index,
                    int isXY, int dpiX, int dpiY, int dpiColorR, int dpiColorG, int dpiColorB);
    void getDpiItemList(const QString &path, const XmlText &key, QList<DpiConfigInfo> &list);
    // Rewrites the stage whose `index` reads as stage from the record (the
    // record's index may renumber it).
    void updateDpiItem(const QString &path, const XmlText &key, int stage,
                       const DpiConfigInfo &info);

    // ---- Device lists ----------------------------------------------------------

    void readHidList(const QString &path, QList<HidListItem> &list);
    void readHidListSupport(const QString &path, QList<SupportedHidInfo> &list);

    // ---- Forms the pages call with an extra text the store does not read ----

    XmlElementCopy findElementByIndex(const QString &path, const XmlText &key, const XmlText &)
    {
        return findElementByIndex(path, key);
    }
    void removeElementByIndex(const QString &path, const XmlText &key, const XmlText &)
    {
        removeElementByIndex(path, key);
    }
    void setElementName(const QString &path, const XmlText &key, const XmlText &,
                        const XmlText &name)
    {
        setElementName(path, key, name);
    }
    void addMacroItems(const QString &path, const QList<MacroStepInfo> &steps,
                       const XmlText &macroKey, const XmlText &)
    {
        addMacroItems(path, steps, macroKey);
    }
    void getMacroItems(const QString &path, const XmlText &macroKey, const XmlText &,
                       QList<MacroStepInfo> &list)
    {
        getMacroItems(path, macroKey, list);
    }
    void removeMacroItems(const QString &path, const XmlText &macroKey, const XmlText &,
                          const XmlText &text)
    {
        removeMacroItems(path, macroKey, text);
    }
    void modifyMacroItem(const QString &path, const XmlText &macroKey, const XmlText &,
                         const XmlText &mark, int secondOfPair, const MacroStepInfo &step)
    {
        modifyMacroItem(path, macroKey, mark, secondOfPair, step);
    }
    void setConfigInfo(const QString &path, const XmlText &key, const XmlText &,
                       const XmlText &name, const XmlText &program, const XmlText &icon)
    {
        setConfigInfo(path, key, name, program, icon);
    }
    bool exportConfig(const QString &sourcePath, const QString &targetPath, const XmlText &key,
                      const XmlText &, bool renumber, int newIndex)
    {
        return exportConfig(sourcePath, targetPath, key, renumber, newIndex);
    }
    bool importConfig(const QString &targetPath, const QString &sourcePath, const XmlText &key,
                      const XmlText &)
    {
        return importConfig(targetPath, sourcePath, key);
    }
    void copyConfigWithIndex(const QString &targetPath, int newIndex, const QString &sourcePath,
                             const XmlText &key, const XmlText &)
    {
        copyConfigWithIndex(targetPath, newIndex, sourcePath, key);
    }
    void removeCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode,
                             const XmlText &)
    {
        removeCustomKeyInfo(path, key, keyCode);
    }
    // The operate type is always "1" (macro); the third text is not read.
    int getMacroBindingCount(const QString &path, const XmlText &key, const XmlText &,
                             const XmlText &macroIndex)
    {
        return getMacroBindingCount(path, key, macroIndex);
    }
    void removeBindMacro(const QString &path, const XmlText &key, const XmlText &macroKey,
                         const XmlText &)
    {
        removeBindMacro(path, key, macroKey);
    }
    void getBindMacroItems(const QString &path, const XmlText &key, const XmlText &macroKey,
                           const XmlText &, QList<MacroStepInfo> &list)
    {
        getBindMacroItems(path, key, macroKey, list);
    }
    // Record forms of addCustomColor and addDpiItem.
    void addCustomColor(const QString &path, const XmlText &key, const CustomColorInfo &c)
    {
        addCustomColor(path, key, c.index, c.actionStatus, c.colorR, c.colorG, c.colorB,
                       c.transparentNum);
    }
    void addDpiItem(const QString &path, const XmlText &key, const DpiConfigInfo &d)
    {
        addDpiItem(path, key, d.selectStatus, d.index, d.isXY, d.dpiX, d.dpiY, d.dpiColorR,
                   d.dpiColorG, d.dpiColorB);
    }

    class Private;

private:
    std::unique_ptr<Private> d;
};
