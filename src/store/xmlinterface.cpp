// The store object, its kept documents, and the operations on a whole
// document: creating it, its profile index and its top elements.

#include "xmlinterface_p.h"

using namespace xmlstore;

void XmlElementDeleter::operator()(TiXmlElement *element) const
{
    // The header only forward-declares TiXmlElement; deleting it needs the full type, so that its
    // destructor runs.
    delete element;
}

// ---- Object and kept documents ------------------------------------------------

xmlInterface::xmlInterface(QObject *parent) : QObject(parent), d(std::make_unique<Private>()) {}

// Defaulted here rather than in the header because unique_ptr can destroy Private only where that
// type is complete.
xmlInterface::~xmlInterface() = default;

void xmlInterface::setKeepDocuments(bool on)
{
    // Turning keeping off drops documents, so the lock must keep out a thread still reading one.
    std::lock_guard<std::mutex> lock(d->mutex);
    d->cache.setKeep(on);
}

bool xmlInterface::keepDocuments() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->cache.keep();
}

QString xmlInterface::setAsideCorruptFile(const QString &path)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->cache.setAsideCorrupt(path);
}

// ---- Documents, profile index and top elements ---------------------------------

void xmlInterface::createXmlFile(const QString &path)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    TiXmlDocument *doc = d->cache.fresh(path);
    // LinkEndChild hands the node to the document, which deletes it; the declaration goes in first
    // because XML requires it ahead of the root.
    doc->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", "1");
    doc->LinkEndChild(root);
    d->cache.save(path);
    d->cache.release(path);
}

bool xmlInterface::copyDocument(const QString &sourcePath, const QString &targetPath)
{
    // Held for both paths until the return. A std::mutex cannot be locked twice by one thread, so
    // nothing called below may take it again.
    std::lock_guard<std::mutex> lock(d->mutex);
    TiXmlDocument copy;
    {
        xmlstore::Frame source(d.get(), sourcePath);
        if (!source.root())
            return false;
        // A deep copy, finished before fresh() replaces the target's document, so the source is
        // still intact when both paths are the same.
        copy = *source.root()->GetDocument();
    }
    *d->cache.fresh(targetPath) = copy;
    // The result is kept because release must still run after a failed save.
    const bool saved = d->cache.save(targetPath);
    d->cache.release(targetPath);
    return saved;
}

int xmlInterface::getProfileIndex(const QString &path)
{
    LockedFrame f(d.get(), path);
    const char *v = f.root() ? f.root()->Attribute("profileIndex") : nullptr;
    // Only a missing attribute gives 1; one that is present but has no digits, such as "abc",
    // reads as 0.
    return v ? textToInt(v) : 1;
}

void xmlInterface::setProfileIndex(const QString &path, int value)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) { root->SetAttribute("profileIndex", value); });
}

XmlElementCopy xmlInterface::findElementByIndex(const QString &path, const XmlText &key)
{
    LockedFrame f(d.get(), path);
    TiXmlElement *e = f.top(key.c_str());
    // Cloned under the lock because the original belongs to the kept document, which a later call
    // may change or drop; the caller owns the clone.
    return XmlElementCopy(e ? static_cast<TiXmlElement *>(e->Clone()) : nullptr);
}

void xmlInterface::removeElementByIndex(const QString &path, const XmlText &key)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        // With duplicate indexes only the first element goes. RemoveChild also deletes it, so e
        // must not be used afterwards.
        if (TiXmlElement *e = findByAttribute(root, nullptr, "index", key.c_str()))
            root->RemoveChild(e);
    });
}

void xmlInterface::setElementName(const QString &path, const XmlText &key, const XmlText &name)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        if (TiXmlElement *e = findByAttribute(root, nullptr, "index", key.c_str()))
            e->SetAttribute("name", name.c_str());
    });
}
