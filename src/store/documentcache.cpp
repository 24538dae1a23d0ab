#include "documentcache.h"
#include "storelog.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <tinyxml.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xmlstore {

namespace {

FileStamp stampOf(const struct stat &st)
{
    FileStamp s;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return s;
}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(strerror(err));
}

// Replaces the file at path with what print writes: a new file in the same
// folder is written, synced and renamed over the old one, so the old file
// stays whole until the new one is complete. A symbolic link is followed to
// its target. On success stamp describes the new file.
bool replaceFile(const QByteArray &path, const std::function<bool(FILE *)> &print, FileStamp *stamp,
                 QString *error)
{
    QByteArray target = path;
    struct stat lst;
    if (lstat(path.constData(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (char *real = realpath(path.constData(), nullptr)) {
            target = real;
            free(real);
        }
    }
    struct stat old;
    const bool hadFile = stat(target.constData(), &old) == 0;

    const int slash = target.lastIndexOf('/');
    const QByteArray dir = slash < 0 ? QByteArray(".") : (slash == 0 ? QByteArray("/") : target.left(slash));

    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = target + ".tmp-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        *error = QStringLiteral("cannot create a file in %1: %2")
                     .arg(QFile::decodeName(dir), errnoText(errno));
        return false;
    }
    if (hadFile) {
        // Keeping the old permissions is best effort; the data matters more.
        (void)fchmod(fd, old.st_mode & 07777);
    }
    FILE *fp = fdopen(fd, "w");
    if (!fp) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.constData());
        *error = QStringLiteral("cannot write: %1").arg(errnoText(err));
        return false;
    }
    setvbuf(fp, nullptr, _IOFBF, 1 << 16);

    const char *step = nullptr;
    int err = 0;
    struct stat st;
    errno = 0;
    if (!print(fp) || fflush(fp) != 0)
        step = "write";
    else if (fsync(fileno(fp)) != 0)
        step = "sync";
    else if (fstat(fileno(fp), &st) != 0)
        step = "stat";
    if (step)
        err = errno;
    if (fclose(fp) != 0 && !step) {
        step = "close";
        err = errno;
    }
    if (!step && ::rename(temp.constData(), target.constData()) != 0) {
        step = "rename";
        err = errno;
    }
    if (step) {
        ::unlink(temp.constData());
        *error = QStringLiteral("%1 failed: %2").arg(QLatin1String(step), errnoText(err));
        return false;
    }
    // The folder is not synced: the rename reaches the disk with the file
    // system's next commit, and a power cut before that leaves the previous
    // file, whole (the new content was synced before the rename). Syncing
    // the folder too would double the cost of every save on a busy disk.
    *stamp = stampOf(st);
    return true;
}

constexpr int kMaxKeptDocuments = 16;

// The deepest element nesting the store reads. Its own files are at most six
// levels deep; TinyXML's parser, copy and destructor recurse once per level,
// so a crafted or damaged file of a million open elements would otherwise
// run the reading thread out of stack.
constexpr int kMaxDepth = 256;

// The element nesting of an XML text, counted as TinyXML will see it:
// comments, CDATA sections, processing instructions and declarations are
// skipped, quoted attribute values may hold '>' and "/>" closes an element
// at once. Stops counting once past limit.
int nestingDepth(const char *p, const char *end, int limit)
{
    auto skipPast = [&end](const char *from, const char *token) {
        const char *hit = static_cast<const char *>(memmem(from, size_t(end - from), token, strlen(token)));
        return hit ? hit + strlen(token) : end;
    };
    int depth = 0;
    int deepest = 0;
    while (p < end) {
        p = static_cast<const char *>(memchr(p, '<', size_t(end - p)));
        if (!p)
            break;
        const size_t left = size_t(end - p);
        if (left >= 4 && !memcmp(p, "<!--", 4)) {
            p = skipPast(p + 4, "-->");
        } else if (left >= 9 && !memcmp(p, "<![CDATA[", 9)) {
            p = skipPast(p + 9, "]]>");
        } else if (left >= 2 && (p[1] == '?' || p[1] == '!')) {
            p = skipPast(p + 2, ">");
        } else if (left >= 2 && p[1] == '/') {
            depth = depth > 0 ? depth - 1 : 0;
            p = skipPast(p + 2, ">");
        } else {
            const char *q = p + 1;
            char quote = 0;
            for (; q < end; ++q) {
                if (quote) {
                    if (*q == quote)
                        quote = 0;
                } else if (*q == '"' || *q == '\'') {
                    quote = *q;
                } else if (*q == '>') {
                    break;
                }
            }
            if (q >= end || q[-1] != '/') {
                deepest = std::max(deepest, ++depth);
                if (deepest > limit)
                    return deepest;
            }
            p = q < end ? q + 1 : end;
        }
    }
    return deepest;
}

// True when the text ends inside a UTF-8 sequence: a lead byte among its
// last three announces more bytes than follow it. TinyXML steps over a whole
// sequence at its lead byte, whatever the bytes after it are, so it would
// read past the end of its buffer there.
bool endsInsideUtf8Sequence(const char *begin, const char *end)
{
    for (int back = 1; back <= 3 && end - back >= begin; ++back) {
        const unsigned char c = static_cast<unsigned char>(end[-back]);
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (length > back)
            return true;
    }
    return false;
}

// Reads and parses a document with TinyXML's LoadFile, after two checks of
// the file's bytes that TinyXML itself does not survive: elements nested
// deeper than kMaxDepth, and a text that ends inside a UTF-8 sequence. Both
// files are refused like any unreadable one. The bytes are checked on a copy
// read through the same open file, then LoadFile reads them again.
bool loadDocument(TiXmlDocument &doc, FILE *fp, QString *why)
{
    struct stat st;
    if (fstat(fileno(fp), &st) != 0 || !S_ISREG(st.st_mode)) {
        *why = QStringLiteral("not a regular file");
        return false;
    }
    if (st.st_size <= 0) {
        *why = QStringLiteral("the file is empty");
        return false;
    }
    {
        // The copy lives in pages of its own, not in the heap: a heap block
        // of the file's size freed just before LoadFile allocates its own
        // changes the allocator's thresholds and makes the parse after it
        // twice as slow.
        const size_t size = size_t(st.st_size);
        void *pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) {
            *why = QStringLiteral("cannot read the file: %1").arg(errnoText(errno));
            return false;
        }
        std::unique_ptr<void, std::function<void(void *)>> unmap(pages, [size](void *p) { munmap(p, size); });
        const size_t got = fread(pages, 1, size, fp);
        if (ferror(fp)) {
            *why = QStringLiteral("cannot read the file: %1").arg(errnoText(errno));
            return false;
        }
        // TinyXML reads the text up to its first NUL.
        const char *begin = static_cast<const char *>(pages);
        const char *end = begin + got;
        if (const void *nul = memchr(begin, 0, got))
            end = static_cast<const char *>(nul);
        if (nestingDepth(begin, end, kMaxDepth) > kMaxDepth) {
            *why = QStringLiteral("elements nested deeper than %1 levels").arg(kMaxDepth);
            return false;
        }
        if (endsInsideUtf8Sequence(begin, end)) {
            *why = QStringLiteral("the text ends inside a UTF-8 sequence");
            return false;
        }
    }
    rewind(fp);
    if (!doc.LoadFile(fp)) {
        *why = QStringLiteral("%1 (row %2, column %3)")
                   .arg(QString::fromUtf8(doc.ErrorDesc()))
                   .arg(doc.ErrorRow())
                   .arg(doc.ErrorCol());
        return false;
    }
    if (!doc.RootElement()) {
        *why = QStringLiteral("no root element");
        return false;
    }
    return true;
}

} // namespace

DocumentCache::DocumentCache() = default;

DocumentCache::~DocumentCache() = default;

void DocumentCache::setKeep(bool on)
{
    keepDocs = on;
    if (!on)
        docs.clear();
}

TiXmlDocument *DocumentCache::acquire(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (native.isEmpty() || stat(native.constData(), &st) != 0) {
        docs.erase(path);
        return nullptr;
    }
    auto it = docs.find(path);
    if (it != docs.end() && it->second.stamp == stampOf(st)) {
        it->second.lastUse = ++clock;
        return it->second.doc.get();
    }
    Kept kept;
    kept.lastUse = ++clock;
    FILE *fp = fopen(native.constData(), "rb");
    if (!fp) {
        docs.erase(path);
        return nullptr;
    }
    if (fstat(fileno(fp), &st) == 0)
        kept.stamp = stampOf(st);
    auto doc = std::make_unique<TiXmlDocument>();
    QString why;
    const bool loaded = loadDocument(*doc, fp, &why);
    fclose(fp);
    if (loaded)
        kept.doc = std::move(doc);
    else
        qCWarning(lcStore).noquote() << QStringLiteral("XML store: %1 is not a readable document: %2").arg(path, why);
    TiXmlDocument *result = kept.doc.get();
    docs[path] = std::move(kept);
    evict();
    return result;
}

TiXmlDocument *DocumentCache::fresh(const QString &path)
{
    Kept kept;
    kept.doc = std::make_unique<TiXmlDocument>();
    kept.lastUse = ++clock;
    TiXmlDocument *result = kept.doc.get();
    docs[path] = std::move(kept);
    evict();
    return result;
}

bool DocumentCache::save(const QString &path)
{
    auto it = docs.find(path);
    if (it == docs.end() || !it->second.doc)
        return false;
    const TiXmlDocument &doc = *it->second.doc;
    QString error;
    FileStamp stamp;
    // TinyXML's own file output, written straight into the new file.
    const bool ok = replaceFile(QFile::encodeName(path), [&doc](FILE *fp) { return doc.SaveFile(fp); },
                                &stamp, &error);
    if (!ok) {
        qCWarning(lcStore).noquote() << QStringLiteral("XML store: saving %1 failed, the file is unchanged: %2")
                                    .arg(path, error);
        docs.erase(it);
        return false;
    }
    it->second.stamp = stamp;
    return true;
}

void DocumentCache::release(const QString &path)
{
    if (!keepDocs)
        docs.erase(path);
}

void DocumentCache::evict()
{
    while (docs.size() > kMaxKeptDocuments) {
        auto oldest = docs.begin();
        for (auto it = docs.begin(); it != docs.end(); ++it) {
            if (it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        }
        docs.erase(oldest);
    }
}

QString DocumentCache::setAsideCorrupt(const QString &path)
{
    if (!QFile::exists(path))
        return QString();
    {
        // A file that cannot be opened (a folder, no permission) is not damaged.
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            qCWarning(lcStore).noquote() << QStringLiteral("XML store: cannot open %1: %2").arg(path, probe.errorString());
            return QString();
        }
    }
    const TiXmlDocument *doc = acquire(path);
    const bool readable = doc && doc->RootElement();
    release(path);
    if (readable)
        return QString();
    docs.erase(path);
    const QString base = path + QStringLiteral(".corrupt-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = base;
    for (int n = 1; QFile::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) {
        qCWarning(lcStore).noquote() << QStringLiteral("XML store: cannot set the damaged file %1 aside: %2")
                                    .arg(path, errnoText(errno));
        return QString();
    }
    qCWarning(lcStore).noquote() << QStringLiteral("XML store: the damaged file %1 was set aside as %2")
                                .arg(path, aside);
    return aside;
}

} // namespace xmlstore
