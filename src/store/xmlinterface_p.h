#pragma once

// What the xmlInterface operations share: the store's state, the frame of one
// operation on one file, the saving rules of the writing operations and the
// element lookups. Private to the store library.
//
// The store's parts: documentcache.* reads, keeps and saves the files;
// recordfields.h maps each record to its element's attributes; the
// xmlinterface*.cpp files hold the operations, one file per area (the object
// and whole documents, macros, profiles and key items, lighting, settings
// and DPI, device lists).

#include "documentcache.h"
#include "recordfields.h"
#include "xmlinterface.h"


#include <tinyxml.h>

#include <cstring>
#include <mutex>

class xmlInterface::Private
{
public:
    // Guards every operation. A standard mutex, so that ThreadSanitizer
    // sees the macro player's reads on its own thread ordered with the
    // GUI thread's writes.
    std::mutex mutex;
    xmlstore::DocumentCache cache;
};

namespace xmlstore {

// ---- Element lookups --------------------------------------------------------

inline bool sameText(const char *a, const char *b)
{
    return a && b && strcmp(a, b) == 0;
}

inline bool hasAttributeValue(const TiXmlElement *e, const char *value)
{
    for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
        if (sameText(a->Value(), value))
            return true;
    }
    return false;
}

// The first child element, of any name, with an attribute of any name whose
// value equals key.
inline TiXmlElement *findByAnyAttribute(TiXmlElement *parent, const char *key)
{
    if (!parent)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (hasAttributeValue(e, key))
            return e;
    }
    return nullptr;
}

// The first child element (named childName, or of any name when null) whose
// attribute `name` equals value.
inline TiXmlElement *findByAttribute(TiXmlElement *parent, const char *childName, const char *name,
                                     const char *value)
{
    if (!parent)
        return nullptr;
    TiXmlElement *e = childName ? parent->FirstChildElement(childName) : parent->FirstChildElement();
    for (; e; e = childName ? e->NextSiblingElement(childName) : e->NextSiblingElement()) {
        if (sameText(e->Attribute(name), value))
            return e;
    }
    return nullptr;
}

// The first `item` whose attribute `name` reads as number. An item without
// the attribute does not match.
inline TiXmlElement *findItemByNumber(TiXmlElement *parent, const char *name, int number)
{
    if (!parent)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement("item"); e; e = e->NextSiblingElement("item")) {
        const char *v = e->Attribute(name);
        if (v && textToInt(v) == number)
            return e;
    }
    return nullptr;
}

inline TiXmlElement *firstChild(TiXmlElement *parent, const char *name)
{
    return parent ? parent->FirstChildElement(name) : nullptr;
}

// ---- Macro elements (the macro library and a profile's bound copies) -------

// A `macro` element with its `index` and `name` and no steps yet.
inline TiXmlElement *newMacroElement(const char *index, const char *name)
{
    auto *macro = new TiXmlElement("macro");
    macro->SetAttribute("index", index);
    macro->SetAttribute("name", name);
    return macro;
}

inline void appendSteps(TiXmlElement *macro, const QList<MacroStepInfo> &steps)
{
    for (const MacroStepInfo &s : steps)
        macro->LinkEndChild(newItem(s, kStepFields));
}

// ---- Frames -------------------------------------------------------------------

// The frame of one operation on one file: the document while the operation
// runs, released afterwards (dropped when documents are not kept). The
// caller holds the store's lock.
class Frame
{
public:
    Frame(xmlInterface::Private *d, const QString &path) : d(d), path(path)
    {
        doc = d->cache.acquire(path);
    }
    ~Frame() { d->cache.release(path); }
    Frame(const Frame &) = delete;
    Frame &operator=(const Frame &) = delete;

    TiXmlElement *root() const { return doc ? doc->RootElement() : nullptr; }
    // The first top element whose `index` equals key (a profile, an
    // on-board configuration or a macro); a name that reads like an index
    // never stands in for it.
    TiXmlElement *top(const char *key) const { return findByAttribute(root(), nullptr, "index", key); }
    bool save()
    {
        doc = nullptr; // a failed save drops the document
        return d->cache.save(path);
    }

private:
    xmlInterface::Private *d;
    QString path;
    TiXmlDocument *doc = nullptr;
};

// The store's lock, as the first base of LockedFrame.
class StoreLock
{
protected:
    explicit StoreLock(xmlInterface::Private *d) : lock(d->mutex) {}

private:
    std::lock_guard<std::mutex> lock;
};

// The frame of an operation on one file that holds the store's lock for
// itself: the lock is taken before the document and given up after it.
class LockedFrame : private StoreLock, public Frame
{
public:
    LockedFrame(xmlInterface::Private *d, const QString &path) : StoreLock(d), Frame(d, path) {}
};

// ---- Saving rules of the writing operations -------------------------------

// A change to the element find picks in the file: made and saved only when
// find gives one.
template<class Find, class Change>
void changeFound(xmlInterface::Private *d, const QString &path, Find find, Change change)
{
    LockedFrame f(d, path);
    if (TiXmlElement *e = find(f)) {
        change(e);
        f.save();
    }
}

// A change to a document (the macro library, the list of profiles): made and
// saved whenever the root was read, even when the element the change looks
// for is missing.
template<class Change>
void changeDocument(xmlInterface::Private *d, const QString &path, Change change)
{
    changeFound(d, path, [](const Frame &f) { return f.root(); }, change);
}

// A change inside the profile whose `index` is key: made and saved only
// when the profile was found.
template<class Change>
void changeProfile(xmlInterface::Private *d, const QString &path, const char *key, Change change)
{
    changeFound(d, path, [key](const Frame &f) { return f.top(key); }, change);
}

} // namespace xmlstore
