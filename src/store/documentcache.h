#pragma once

// The store's parsed documents, one per path, with the file I/O under them.
//
// A document is kept and reused while its file's inode, size and modification
// time (nanoseconds) are unchanged, so a change made by anyone else is seen at
// the next acquire. Files are read only after two checks TinyXML itself does
// not survive (elements nested deeper than 256 levels, a text ending inside a
// UTF-8 sequence); such files count as unreadable. Saves go through a
// temporary file in the same folder that is synced and renamed over the old
// file, so a failed save keeps the old file whole.
//
// Not thread-safe: the caller holds the store's lock around every call.

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <unordered_map>

#include <sys/types.h>

class TiXmlDocument;

namespace xmlstore {

// What identifies one state of a file: a write by anyone else changes the
// inode (atomic replacement) or the size or the modification time.
struct FileStamp
{
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    qint64 mtimeNs = 0;

    bool operator==(const FileStamp &o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size && mtimeNs == o.mtimeNs;
    }
};

class DocumentCache
{
public:
    DocumentCache();
    ~DocumentCache();
    DocumentCache(const DocumentCache &) = delete;
    DocumentCache &operator=(const DocumentCache &) = delete;

    // On (the default): documents stay after release. Off: release drops
    // them, and turning it off drops all kept documents now.
    void setKeep(bool on);
    bool keep() const { return keepDocs; }

    // The document of path with its root, parsed anew only when the file
    // changed; null when the file is missing or unreadable or has no root.
    TiXmlDocument *acquire(const QString &path);
    // Puts a new, empty document in place of path's kept one.
    TiXmlDocument *fresh(const QString &path);
    // Saves path's kept document atomically. A failed save leaves the old
    // file whole and drops the changed document, so the next acquire reads
    // the file as it is.
    bool save(const QString &path);
    // Ends an operation on path: drops its document unless documents are kept.
    void release(const QString &path);

    // Renames a file that exists but cannot be read as a document with a
    // root aside (see xmlInterface::setAsideCorruptFile); returns the new
    // path, or an empty text when nothing was renamed.
    QString setAsideCorrupt(const QString &path);

private:
    struct Kept
    {
        std::unique_ptr<TiXmlDocument> doc; // null: the file could not be read
        FileStamp stamp;
        quint64 lastUse = 0;
    };
    struct PathHash
    {
        size_t operator()(const QString &path) const { return qHash(path); }
    };

    void evict();

    bool keepDocs = true;
    std::unordered_map<QString, Kept, PathHash> docs;
    quint64 clock = 0;
};

} // namespace xmlstore
