#include "xmlinterface.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <tinyxml.h>

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void XmlElementDeleter::operator()(TiXmlElement *element) const
{
    delete element;
}

namespace {

// ---- Values -----------------------------------------------------------------

// atoi's reading (blanks, sign, digits up to the first other character; no
// digit gives 0), without its overflow: the result is clamped to 32 bits.
int readInt(const char *text)
{
    if (!text)
        return 0;
    errno = 0;
    const long long v = strtoll(text, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

bool sameText(const char *a, const char *b)
{
    return a && b && strcmp(a, b) == 0;
}

// The text of a record's field, which may fill the field without a NUL.
template<size_t N>
std::string fieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// Copies a path into a fixed field. A path that does not fit is refused: the
// field is left empty, since a cut path would name another file.
template<size_t N>
void setFixedPath(char (&dst)[N], const char *src, const char *what)
{
    if (strlen(src) >= N) {
        qWarning().noquote() << QStringLiteral("XML store: %1 of %2 bytes does not fit its %3-byte field; not taken")
                                    .arg(QLatin1String(what)).arg(strlen(src)).arg(N);
        dst[0] = 0;
        return;
    }
    setFixedText(dst, src);
}

// ---- Elements -----------------------------------------------------------------

bool hasAttributeValue(const TiXmlElement *e, const char *value)
{
    for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
        if (sameText(a->Value(), value))
            return true;
    }
    return false;
}

// The first child element, of any name, with an attribute of any name whose
// value equals key.
TiXmlElement *findByAnyAttribute(TiXmlElement *parent, const char *key)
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
TiXmlElement *findByAttribute(TiXmlElement *parent, const char *childName, const char *name,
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
TiXmlElement *findItemByNumber(TiXmlElement *parent, const char *name, int number)
{
    if (!parent)
        return nullptr;
    for (TiXmlElement *e = parent->FirstChildElement("item"); e; e = e->NextSiblingElement("item")) {
        const char *v = e->Attribute(name);
        if (v && readInt(v) == number)
            return e;
    }
    return nullptr;
}

TiXmlElement *firstChild(TiXmlElement *parent, const char *name)
{
    return parent ? parent->FirstChildElement(name) : nullptr;
}

TiXmlElement *zoneElement(TiXmlElement *profile, int zone)
{
    static const char *const names[] = {"light0", "light1", "light2"};
    if (!profile || zone < 0 || zone > 2)
        return nullptr;
    return profile->FirstChildElement(names[zone]);
}

// The first or (secondOfPair == 1) second child element that has an
// attribute equal to mark.
TiXmlElement *findStep(TiXmlElement *macro, const char *mark, int secondOfPair)
{
    if (!macro)
        return nullptr;
    int skip = secondOfPair == 1 ? 1 : 0;
    for (TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (hasAttributeValue(e, mark)) {
            if (skip == 0)
                return e;
            --skip;
        }
    }
    return nullptr;
}

TiXmlElement *previousElement(TiXmlElement *e)
{
    for (TiXmlNode *n = e->PreviousSibling(); n; n = n->PreviousSibling()) {
        if (TiXmlElement *p = n->ToElement())
            return p;
    }
    return nullptr;
}

TiXmlElement *newStepElement(const MacroStepInfo &s)
{
    auto *item = new TiXmlElement("item");
    item->SetAttribute("mark", fieldText(s.mark).c_str());
    item->SetAttribute("delay", fieldText(s.delay).c_str());
    item->SetAttribute("type", fieldText(s.type).c_str());
    item->SetAttribute("keyCode", fieldText(s.keyCode).c_str());
    item->SetAttribute("codeName", fieldText(s.codeName).c_str());
    item->SetAttribute("operateExplain", fieldText(s.operateExplain).c_str());
    return item;
}

void appendSteps(TiXmlElement *macro, const QList<MacroStepInfo> &steps)
{
    for (const MacroStepInfo &s : steps)
        macro->LinkEndChild(newStepElement(s));
}

// One step per child element of macro, each field from the attribute of the
// same name; a missing attribute leaves its field empty.
void readSteps(const TiXmlElement *macro, QList<MacroStepInfo> &list)
{
    for (const TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
        MacroStepInfo s;
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            const char *n = a->Name();
            const char *v = a->Value();
            if (!strcmp(n, "mark"))
                setFixedText(s.mark, v);
            else if (!strcmp(n, "delay"))
                setFixedText(s.delay, v);
            else if (!strcmp(n, "type"))
                setFixedText(s.type, v);
            else if (!strcmp(n, "keyCode"))
                setFixedText(s.keyCode, v);
            else if (!strcmp(n, "codeName"))
                setFixedText(s.codeName, v);
            else if (!strcmp(n, "operateExplain"))
                setFixedText(s.operateExplain, v);
        }
        list.append(s);
    }
}

void readIndexNameList(const TiXmlElement *root, QList<IndexNamePair> &list)
{
    list.clear();
    for (const TiXmlElement *e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        IndexNamePair p;
        setFixedText(p.index, e->Attribute("index"));
        setFixedText(p.name, e->Attribute("name"));
        list.append(p);
    }
    std::stable_sort(list.begin(), list.end(), [](const IndexNamePair &a, const IndexNamePair &b) {
        return readInt(a.index) < readInt(b.index);
    });
}

// Sets each listed integer attribute of a light item from the record, in the
// record's order (which is the file order of a new item).
void setLightAttributes(TiXmlElement *item, const colorInfoData &d)
{
    item->SetAttribute("ledKeyboardOrSide", d.ledKeyboardOrSide);
    item->SetAttribute("ledType", d.ledType);
    item->SetAttribute("ledBrightness", d.ledBrightness);
    item->SetAttribute("ledSpeed", d.ledSpeed);
    item->SetAttribute("ledModeR", d.ledModeR);
    item->SetAttribute("ledModeG", d.ledModeG);
    item->SetAttribute("ledModeB", d.ledModeB);
    item->SetAttribute("ledBgR", d.ledBgR);
    item->SetAttribute("ledBgG", d.ledBgG);
    item->SetAttribute("ledBgB", d.ledBgB);
    item->SetAttribute("ledDirection", d.ledDirection);
    item->SetAttribute("ledModeType", d.ledModeType);
    item->SetAttribute("ledOpenOrClose", d.ledOpenOrClose);
    item->SetAttribute("ledUpdate", d.ledUpdate);
}

void readLightAttributes(const TiXmlElement *item, colorInfoData &d)
{
    struct Field { const char *name; int32_t colorInfoData::*member; };
    static const Field fields[] = {
        {"ledKeyboardOrSide", &colorInfoData::ledKeyboardOrSide},
        {"ledType", &colorInfoData::ledType},
        {"ledBrightness", &colorInfoData::ledBrightness},
        {"ledSpeed", &colorInfoData::ledSpeed},
        {"ledModeR", &colorInfoData::ledModeR},
        {"ledModeG", &colorInfoData::ledModeG},
        {"ledModeB", &colorInfoData::ledModeB},
        {"ledBgR", &colorInfoData::ledBgR},
        {"ledBgG", &colorInfoData::ledBgG},
        {"ledBgB", &colorInfoData::ledBgB},
        {"ledDirection", &colorInfoData::ledDirection},
        {"ledModeType", &colorInfoData::ledModeType},
        {"ledOpenOrClose", &colorInfoData::ledOpenOrClose},
        {"ledUpdate", &colorInfoData::ledUpdate},
    };
    for (const TiXmlAttribute *a = item->FirstAttribute(); a; a = a->Next()) {
        for (const Field &f : fields) {
            if (!strcmp(a->Name(), f.name)) {
                d.*(f.member) = readInt(a->Value());
                break;
            }
        }
    }
}

void readCustomLedItems(const TiXmlElement *set, QList<CustomLightKeyInfo> &list)
{
    for (const TiXmlElement *e = set->FirstChildElement(); e; e = e->NextSiblingElement()) {
        CustomLightKeyInfo k;
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            const char *n = a->Name();
            const char *v = a->Value();
            if (!strcmp(n, "keyCode"))
                setFixedText(k.keyCode, v);
            else if (!strcmp(n, "codeName"))
                setFixedText(k.codeName, v);
            else if (!strcmp(n, "indexX"))
                k.indexX = readInt(v);
            else if (!strcmp(n, "indexY"))
                k.indexY = readInt(v);
            else if (!strcmp(n, "colorR"))
                k.colorR = readInt(v);
            else if (!strcmp(n, "colorG"))
                k.colorG = readInt(v);
            else if (!strcmp(n, "colorB"))
                k.colorB = readInt(v);
            else if (!strcmp(n, "transparentNum"))
                k.transparentNum = readInt(v);
        }
        list.append(k);
    }
}

const char *featureName(int n)
{
    static const char *const names[] = {"feature1", "feature2", "feature3", "feature4"};
    return (n >= 0 && n <= 3) ? names[n] : nullptr;
}

// The first child of function that carries the attribute name.
TiXmlElement *childWithAttribute(TiXmlElement *function, const char *name)
{
    if (!function)
        return nullptr;
    for (TiXmlElement *e = function->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (e->Attribute(name))
            return e;
    }
    return nullptr;
}

// ---- Files --------------------------------------------------------------------

// What identifies one state of a file: a write by anyone else changes the
// inode (atomic replacement) or the size or the modification time.
struct FileStamp
{
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    qint64 mtimeNs = 0;

    static FileStamp of(const struct stat &st)
    {
        FileStamp s;
        s.dev = st.st_dev;
        s.ino = st.st_ino;
        s.size = st.st_size;
        s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
        return s;
    }
    bool operator==(const FileStamp &o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size && mtimeNs == o.mtimeNs;
    }
};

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
    // Make the rename itself durable; not every file system can sync a folder.
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        ::close(dfd);
    }
    *stamp = FileStamp::of(st);
    return true;
}

constexpr int kMaxKeptDocuments = 16;

} // namespace

// ---- Kept documents -----------------------------------------------------------

class xmlInterface::Private
{
public:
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

    QMutex mutex;
    bool keep = true;
    std::unordered_map<QString, Kept, PathHash> docs;
    quint64 clock = 0;

    // The document of path with its root, parsed anew only when the file
    // changed; null when the file is missing or unreadable or has no root.
    TiXmlDocument *acquire(const QString &path)
    {
        const QByteArray native = QFile::encodeName(path);
        struct stat st;
        if (native.isEmpty() || stat(native.constData(), &st) != 0) {
            docs.erase(path);
            return nullptr;
        }
        auto it = docs.find(path);
        if (it != docs.end() && it->second.stamp == FileStamp::of(st)) {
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
            kept.stamp = FileStamp::of(st);
        auto doc = std::make_unique<TiXmlDocument>();
        const bool loaded = doc->LoadFile(fp);
        fclose(fp);
        if (loaded && doc->RootElement()) {
            kept.doc = std::move(doc);
        } else {
            const QString why = loaded ? QStringLiteral("no root element")
                                       : QStringLiteral("%1 (row %2, column %3)")
                                             .arg(QString::fromUtf8(doc->ErrorDesc()))
                                             .arg(doc->ErrorRow())
                                             .arg(doc->ErrorCol());
            qWarning().noquote() << QStringLiteral("XML store: %1 is not a readable document: %2").arg(path, why);
        }
        TiXmlDocument *result = kept.doc.get();
        docs[path] = std::move(kept);
        evict();
        return result;
    }

    // Puts a new, empty document in place of path's kept one.
    TiXmlDocument *fresh(const QString &path)
    {
        Kept kept;
        kept.doc = std::make_unique<TiXmlDocument>();
        kept.lastUse = ++clock;
        TiXmlDocument *result = kept.doc.get();
        docs[path] = std::move(kept);
        evict();
        return result;
    }

    // Saves path's kept document atomically. A failed save leaves the old
    // file whole and drops the changed document, so the next operation reads
    // the file as it is.
    bool save(const QString &path)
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
            qWarning().noquote() << QStringLiteral("XML store: saving %1 failed, the file is unchanged: %2")
                                        .arg(path, error);
            docs.erase(it);
            return false;
        }
        it->second.stamp = stamp;
        return true;
    }

    void release(const QString &path)
    {
        if (!keep)
            docs.erase(path);
    }

    void evict()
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
};

namespace {

// The frame of one operation on one file: the document while the operation
// runs, released afterwards (dropped when documents are not kept).
class Frame
{
public:
    Frame(xmlInterface::Private *d, const QString &path) : d(d), path(path)
    {
        doc = d->acquire(path);
    }
    ~Frame() { d->release(path); }
    Frame(const Frame &) = delete;
    Frame &operator=(const Frame &) = delete;

    TiXmlElement *root() const { return doc ? doc->RootElement() : nullptr; }
    // The first top element that has an attribute equal to key.
    TiXmlElement *top(const char *key) const { return findByAnyAttribute(root(), key); }
    // The first top element whose `index` equals key.
    TiXmlElement *topByIndex(const char *key) const
    {
        return findByAttribute(root(), nullptr, "index", key);
    }
    bool save()
    {
        doc = nullptr; // a failed save drops the document
        return d->save(path);
    }

private:
    xmlInterface::Private *d;
    QString path;
    TiXmlDocument *doc = nullptr;
};

} // namespace

// ---- Object and kept documents ------------------------------------------------

xmlInterface::xmlInterface(QObject *parent) : QObject(parent), d(std::make_unique<Private>()) {}

xmlInterface::~xmlInterface() = default;

void xmlInterface::setKeepDocuments(bool on)
{
    QMutexLocker lock(&d->mutex);
    d->keep = on;
    if (!on)
        d->docs.clear();
}

bool xmlInterface::keepDocuments() const
{
    QMutexLocker lock(&d->mutex);
    return d->keep;
}

QString xmlInterface::setAsideCorruptFile(const QString &path)
{
    QMutexLocker lock(&d->mutex);
    if (!QFile::exists(path))
        return QString();
    {
        // A file that cannot be opened (a folder, no permission) is not damaged.
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << QStringLiteral("XML store: cannot open %1: %2").arg(path, probe.errorString());
            return QString();
        }
    }
    {
        Frame f(d.get(), path);
        if (f.root())
            return QString();
    }
    d->docs.erase(path);
    const QString base = path + QStringLiteral(".corrupt-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = base;
    for (int n = 1; QFile::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) {
        qWarning().noquote() << QStringLiteral("XML store: cannot set the damaged file %1 aside: %2")
                                    .arg(path, errnoText(errno));
        return QString();
    }
    qWarning().noquote() << QStringLiteral("XML store: the damaged file %1 was set aside as %2")
                                .arg(path, aside);
    return aside;
}

// ---- Documents, profile index and macro library --------------------------------

void xmlInterface::createXmlFile(const QString &path)
{
    QMutexLocker lock(&d->mutex);
    TiXmlDocument *doc = d->fresh(path);
    doc->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto *root = new TiXmlElement("Parameters");
    root->SetAttribute("profileIndex", "1");
    doc->LinkEndChild(root);
    d->save(path);
    d->release(path);
}

int xmlInterface::getProfileIndex(const QString &path)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const char *v = f.root() ? f.root()->Attribute("profileIndex") : nullptr;
    return v ? readInt(v) : 1;
}

void xmlInterface::setProfileIndex(const QString &path, int value)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (!f.root())
        return;
    f.root()->SetAttribute("profileIndex", value);
    f.save();
}

XmlElementCopy xmlInterface::findElementByIndex(const QString &path, const XmlText &key)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *e = f.top(key.c_str());
    return XmlElementCopy(e ? static_cast<TiXmlElement *>(e->Clone()) : nullptr);
}

void xmlInterface::removeElementByIndex(const QString &path, const XmlText &key)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (!f.root())
        return;
    if (TiXmlElement *e = f.top(key.c_str()))
        f.root()->RemoveChild(e);
    f.save();
}

void xmlInterface::setElementName(const QString &path, const XmlText &key, const XmlText &name)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (!f.root())
        return;
    if (TiXmlElement *e = f.top(key.c_str()))
        e->SetAttribute("name", name.c_str());
    f.save();
}

void xmlInterface::getMacroList(const QString &path, QList<IndexNamePair> &list)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (f.root())
        readIndexNameList(f.root(), list);
}

void xmlInterface::addMacro(const QString &path, const XmlText &index, const XmlText &name)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (!f.root())
        return;
    auto *macro = new TiXmlElement("macro");
    macro->SetAttribute("index", index.c_str());
    macro->SetAttribute("name", name.c_str());
    f.root()->LinkEndChild(macro);
    f.save();
}

void xmlInterface::addMacroItems(const QString &path, const QList<MacroStepInfo> &steps,
                                 const XmlText &macroKey)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (!f.root())
        return;
    if (TiXmlElement *macro = f.top(macroKey.c_str()))
        appendSteps(macro, steps);
    f.save();
}

void xmlInterface::getMacroItems(const QString &path, const XmlText &macroKey,
                                 QList<MacroStepInfo> &list)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (TiXmlElement *macro = f.top(macroKey.c_str()))
        readSteps(macro, list);
}

void xmlInterface::getMacroInfo(const QString &path, const XmlText &key, MacroIndexName &info)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (!f.root())
        return;
    for (const TiXmlElement *e = f.root()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            if (sameText(a->Value(), key.c_str())) {
                info.index = readInt(a->Value());
                setFixedText(info.name, a->Next() ? a->Next()->Value() : "");
                return;
            }
        }
    }
}

void xmlInterface::removeMacroItems(const QString &path, const XmlText &macroKey,
                                    const XmlText &text)
{
    QMutexLocker lock(&d->mutex);
    if (!*text.c_str()) {
        qWarning().noquote() << QStringLiteral("XML store: removing macro steps by an empty text is refused (%1)")
                                    .arg(path);
        return;
    }
    Frame f(d.get(), path);
    if (!f.root())
        return;
    if (TiXmlElement *macro = f.top(macroKey.c_str())) {
        TiXmlElement *e = macro->FirstChildElement();
        while (e) {
            TiXmlElement *next = e->NextSiblingElement();
            for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
                if (strstr(a->Value(), text.c_str())) {
                    macro->RemoveChild(e);
                    break;
                }
            }
            e = next;
        }
    }
    f.save();
}

void xmlInterface::modifyMacroItem(const QString &path, const XmlText &macroKey,
                                   const XmlText &mark, int secondOfPair, const MacroStepInfo &step)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (!f.root())
        return;
    if (TiXmlElement *e = findStep(f.top(macroKey.c_str()), mark.c_str(), secondOfPair)) {
        e->SetAttribute("delay", fieldText(step.delay).c_str());
        e->SetAttribute("type", fieldText(step.type).c_str());
        e->SetAttribute("keyCode", fieldText(step.keyCode).c_str());
        e->SetAttribute("codeName", fieldText(step.codeName).c_str());
    }
    f.save();
}

void xmlInterface::moveMacroItem(const QString &path, const XmlText &macroKey,
                                 const XmlText &mark, int direction, int secondOfPair)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (!f.root())
        return;
    TiXmlElement *macro = f.top(macroKey.c_str());
    if (TiXmlElement *e = findStep(macro, mark.c_str(), secondOfPair)) {
        if (direction == 1) {
            if (TiXmlElement *prev = previousElement(e)) {
                macro->InsertBeforeChild(prev, *e);
                macro->RemoveChild(e);
            }
        } else if (direction == 0) {
            if (TiXmlElement *next = e->NextSiblingElement()) {
                macro->InsertAfterChild(next, *e);
                macro->RemoveChild(e);
            }
        }
    }
    f.save();
}

void xmlInterface::insertMacroItem(const QString &path, const XmlText &macroKey,
                                   const XmlText &mark, const MacroStepInfo &step, int after)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (!f.root())
        return;
    TiXmlElement *macro = f.top(macroKey.c_str());
    if (TiXmlElement *e = findStep(macro, mark.c_str(), 0)) {
        std::unique_ptr<TiXmlElement> item(newStepElement(step));
        if (after)
            macro->InsertAfterChild(e, *item);
        else
            macro->InsertBeforeChild(e, *item);
    }
    f.save();
}

// ---- Profiles --------------------------------------------------------------------

void xmlInterface::addConfig(const QString &path, const XmlText &index, const XmlText &name,
                             const XmlText &program, const XmlText &icon, int linkStatus)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (!f.root())
        return;
    auto *config = new TiXmlElement("config");
    config->SetAttribute("index", index.c_str());
    config->SetAttribute("name", name.c_str());
    config->SetAttribute("proFileAppName", program.c_str());
    config->SetAttribute("proFileAppIco", icon.c_str());

    auto *light0 = new TiXmlElement("light0");
    light0->SetAttribute("usingIndex", "2");
    light0->SetAttribute("ledOpenOrClose", "0");
    light0->SetAttribute("SynchronizeStatus", "0");
    config->LinkEndChild(light0);
    for (const char *zone : {"light1", "light2"}) {
        auto *light = new TiXmlElement(zone);
        light->SetAttribute("usingIndex", "2");
        if (linkStatus == 1)
            light->SetAttribute("linkStatus", "0");
        config->LinkEndChild(light);
    }
    for (const char *name : {"customColor", "customLight", "ribbon", "onboardBinding", "macro", "dpi"})
        config->LinkEndChild(new TiXmlElement(name));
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

    f.root()->LinkEndChild(config);
    f.save();
}

void xmlInterface::getConfigList(const QString &path, QList<IndexNamePair> &list)
{
    getMacroList(path, list);
}

void xmlInterface::getConfigInfo(const QString &path, const XmlText &key, ProfileInfo &info)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    for (const TiXmlAttribute *a = config->FirstAttribute(); a; a = a->Next()) {
        const char *n = a->Name();
        if (!strcmp(n, "index"))
            setFixedText(info.index, a->Value());
        else if (!strcmp(n, "name"))
            setFixedText(info.name, a->Value());
        else if (!strcmp(n, "proFileAppName"))
            setFixedPath(info.proFileAppName, a->Value(), "the program path of a profile");
        else if (!strcmp(n, "proFileAppIco"))
            setFixedPath(info.proFileAppIco, a->Value(), "the program icon path of a profile");
    }
}

void xmlInterface::setConfigInfo(const QString &path, const XmlText &key, const XmlText &name,
                                 const XmlText &program, const XmlText &icon)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    config->SetAttribute("name", name.c_str());
    config->SetAttribute("proFileAppName", program.c_str());
    config->SetAttribute("proFileAppIco", icon.c_str());
    f.save();
}

namespace {

// A copy of the first top element of path that matches key; null when the
// file, its root or the element is missing.
std::unique_ptr<TiXmlElement> copyTop(xmlInterface::Private *d, const QString &path, const char *key)
{
    Frame f(d, path);
    TiXmlElement *e = f.top(key);
    return std::unique_ptr<TiXmlElement>(e ? static_cast<TiXmlElement *>(e->Clone()) : nullptr);
}

// Appends element as the last top element of the target and saves it; false
// when the target has no root or the save failed.
bool appendTop(xmlInterface::Private *d, const QString &targetPath, std::unique_ptr<TiXmlElement> element)
{
    Frame f(d, targetPath);
    if (!f.root())
        return false;
    f.root()->LinkEndChild(element.release());
    return f.save();
}

} // namespace

bool xmlInterface::exportConfig(const QString &sourcePath, const QString &targetPath,
                                const XmlText &key, bool renumber, int newIndex)
{
    QMutexLocker lock(&d->mutex);
    std::unique_ptr<TiXmlElement> config = copyTop(d.get(), sourcePath, key.c_str());
    if (!config)
        return false;
    if (renumber)
        config->SetAttribute("index", newIndex);
    return appendTop(d.get(), targetPath, std::move(config));
}

bool xmlInterface::importConfig(const QString &targetPath, const QString &sourcePath,
                                const XmlText &key)
{
    QMutexLocker lock(&d->mutex);
    std::unique_ptr<TiXmlElement> config = copyTop(d.get(), sourcePath, key.c_str());
    if (!config)
        return false;
    Frame f(d.get(), targetPath);
    if (!f.root())
        return false;
    // One more than the largest index (read as the profile list reads it);
    // an empty list or a largest index below -1 counts as -1.
    qint64 largest = -1;
    for (const TiXmlElement *e = f.root()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        IndexNamePair p;
        setFixedText(p.index, e->Attribute("index"));
        largest = std::max<qint64>(largest, readInt(p.index));
    }
    if (largest >= INT_MAX) {
        qWarning().noquote() << QStringLiteral("XML store: %1 has no free profile number after %2; import refused")
                                    .arg(targetPath).arg(largest);
        return false;
    }
    config->SetAttribute("index", int(largest + 1));
    f.root()->LinkEndChild(config.release());
    return f.save();
}

void xmlInterface::copyConfigWithIndex(const QString &targetPath, int newIndex,
                                       const QString &sourcePath, const XmlText &key)
{
    QMutexLocker lock(&d->mutex);
    std::unique_ptr<TiXmlElement> config = copyTop(d.get(), sourcePath, key.c_str());
    if (!config)
        return;
    config->SetAttribute("index", newIndex);
    appendTop(d.get(), targetPath, std::move(config));
}

void xmlInterface::appendElementFromFile(const QString &targetPath, const QString &sourcePath,
                                         const XmlText &key)
{
    QMutexLocker lock(&d->mutex);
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
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *macro = config->FirstChildElement("macro")) {
        auto *item = new TiXmlElement("item");
        item->SetAttribute("keyCode", keyCode.c_str());
        item->SetAttribute("keyChar", keyChar.c_str());
        item->SetAttribute("operateType", operateType.c_str());
        item->SetAttribute("repeatNum", repeatNum.c_str());
        item->SetAttribute("mode", mode.c_str());
        item->SetAttribute("Value", value.c_str());
        macro->LinkEndChild(item);
    }
    f.save();
}

void xmlInterface::removeCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    TiXmlElement *macro = config->FirstChildElement("macro");
    if (TiXmlElement *item = findByAttribute(macro, "item", "keyCode", keyCode.c_str()))
        macro->RemoveChild(item);
    f.save();
}

void xmlInterface::getCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode,
                                    CustomKeyInfo &info)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *item =
        findByAttribute(firstChild(f.top(key.c_str()), "macro"), "item", "keyCode", keyCode.c_str());
    if (!item)
        return;
    for (const TiXmlAttribute *a = item->FirstAttribute(); a; a = a->Next()) {
        const char *n = a->Name();
        const char *v = a->Value();
        if (!strcmp(n, "keyCode"))
            setFixedText(info.keyCode, v);
        else if (!strcmp(n, "keyChar"))
            setFixedText(info.keyChar, v);
        else if (!strcmp(n, "operateType"))
            setFixedText(info.operateType, v);
        else if (!strcmp(n, "repeatNum"))
            setFixedText(info.repeatNum, v);
        else if (!strcmp(n, "mode"))
            setFixedText(info.mode, v);
        else if (!strcmp(n, "Value"))
            setFixedText(info.Value, v);
    }
}

bool xmlInterface::hasCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    return findByAttribute(firstChild(f.top(key.c_str()), "macro"), "item", "keyCode", keyCode.c_str());
}

void xmlInterface::getCustomKeyCodeList(const QString &path, const XmlText &key, QStringList &list)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *macro = firstChild(f.top(key.c_str()), "macro");
    if (!macro)
        return;
    for (const TiXmlElement *e = macro->FirstChildElement("item"); e; e = e->NextSiblingElement("item")) {
        if (const char *code = e->Attribute("keyCode"))
            list.append(QString::fromUtf8(code));
    }
}

int xmlInterface::getMacroBindingCount(const QString &path, const XmlText &key,
                                       const XmlText &macroIndex)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return -1;
    const TiXmlElement *macro = config->FirstChildElement("macro");
    if (!macro)
        return 0;
    int count = 0;
    for (const TiXmlElement *e = macro->FirstChildElement("item"); e; e = e->NextSiblingElement("item")) {
        // `operateType` "1" arms the item; a matching `Value` after it counts.
        bool armed = false;
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            if (!strcmp(a->Name(), "operateType") && !strcmp(a->Value(), "1")) {
                armed = true;
            } else if (armed && !strcmp(a->Name(), "Value") && sameText(a->Value(), macroIndex.c_str())) {
                ++count;
                armed = false;
            }
        }
    }
    return count;
}

void xmlInterface::addBindMacro(const QString &path, const XmlText &key,
                                const QList<MacroStepInfo> &steps, const XmlText &macroIndex,
                                const XmlText &macroName)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *bind = config->FirstChildElement("bindMacro")) {
        auto *macro = new TiXmlElement("macro");
        macro->SetAttribute("index", macroIndex.c_str());
        macro->SetAttribute("name", macroName.c_str());
        appendSteps(macro, steps);
        bind->LinkEndChild(macro);
    }
    f.save();
}

void xmlInterface::removeBindMacro(const QString &path, const XmlText &key, const XmlText &macroKey)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    TiXmlElement *bind = config->FirstChildElement("bindMacro");
    if (TiXmlElement *macro = findByAnyAttribute(bind, macroKey.c_str()))
        bind->RemoveChild(macro);
    f.save();
}

void xmlInterface::getBindMacroItems(const QString &path, const XmlText &key, const XmlText &macroKey,
                                     QList<MacroStepInfo> &list)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *macro =
        findByAnyAttribute(firstChild(f.top(key.c_str()), "bindMacro"), macroKey.c_str());
    if (macro)
        readSteps(macro, list);
}

// ---- Function settings and sleep times ----------------------------------------------

void xmlInterface::setFunctionSetting(const QString &path, const XmlText &key,
                                      const XmlText &feature1, const XmlText &feature2,
                                      const XmlText &feature3, const XmlText &feature4)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    TiXmlElement *function = config->FirstChildElement("function");
    if (TiXmlElement *old = firstChild(function, "Setting")) {
        auto *setting = new TiXmlElement("Setting");
        setting->SetAttribute("feature1", feature1.c_str());
        setting->SetAttribute("feature2", feature2.c_str());
        setting->SetAttribute("feature3", feature3.c_str());
        setting->SetAttribute("feature4", feature4.c_str());
        function->LinkEndChild(setting);
        function->RemoveChild(old);
    }
    f.save();
}

void xmlInterface::getFunctionSetting(const QString &path, const XmlText &key, char (&feature1)[8],
                                      char (&feature2)[8], char (&feature3)[8], char (&feature4)[8])
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *setting = firstChild(firstChild(f.top(key.c_str()), "function"), "Setting");
    if (!setting)
        return;
    for (const TiXmlAttribute *a = setting->FirstAttribute(); a; a = a->Next()) {
        const char *n = a->Name();
        if (!strcmp(n, "feature1"))
            setFixedText(feature1, a->Value());
        else if (!strcmp(n, "feature2"))
            setFixedText(feature2, a->Value());
        else if (!strcmp(n, "feature3"))
            setFixedText(feature3, a->Value());
        else if (!strcmp(n, "feature4"))
            setFixedText(feature4, a->Value());
    }
}

int xmlInterface::getFunctionFeature(const QString &path, const XmlText &key, int n)
{
    QMutexLocker lock(&d->mutex);
    const char *name = featureName(n);
    if (!name)
        return 0;
    Frame f(d.get(), path);
    const TiXmlElement *e = childWithAttribute(firstChild(f.top(key.c_str()), "function"), name);
    return e ? readInt(e->Attribute(name)) : 0;
}

void xmlInterface::setFunctionFeature(const QString &path, const XmlText &key, int n, int value)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    const char *name = featureName(n);
    if (name) {
        if (TiXmlElement *e = childWithAttribute(config->FirstChildElement("function"), name))
            e->SetAttribute(name, value);
    }
    f.save();
}

void xmlInterface::setSleepTime(const QString &path, const XmlText &key, int lightSleepTime,
                                int keyboardSleepTime)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    TiXmlElement *function = config->FirstChildElement("function");
    if (TiXmlElement *old = firstChild(function, "SleepTime")) {
        auto *sleep = new TiXmlElement("SleepTime");
        sleep->SetAttribute("lightSleepTime", lightSleepTime);
        sleep->SetAttribute("keyboardSleepTime", keyboardSleepTime);
        function->LinkEndChild(sleep);
        function->RemoveChild(old);
    }
    f.save();
}

void xmlInterface::getSleepTime(const QString &path, const XmlText &key, int &lightSleepTime,
                                int &keyboardSleepTime)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *sleep = firstChild(firstChild(f.top(key.c_str()), "function"), "SleepTime");
    if (!sleep)
        return;
    if (const char *v = sleep->Attribute("lightSleepTime"))
        lightSleepTime = readInt(v);
    if (const char *v = sleep->Attribute("keyboardSleepTime"))
        keyboardSleepTime = readInt(v);
}

// ---- Light zones ------------------------------------------------------------------------

void xmlInterface::addLightItem(const QString &path, const XmlText &key, const colorInfoData &data)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *zone = zoneElement(config, data.ledKeyboardOrSide)) {
        auto *item = new TiXmlElement("item");
        setLightAttributes(item, data);
        zone->LinkEndChild(item);
    }
    f.save();
}

bool xmlInterface::getLightItem(const QString &path, const XmlText &key, int zone, int effectId,
                                colorInfoData &data)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *item = findItemByNumber(zoneElement(f.top(key.c_str()), zone), "ledType", effectId);
    if (!item)
        return false;
    readLightAttributes(item, data);
    return true;
}

void xmlInterface::updateLightItem(const QString &path, const XmlText &key, int zone, int effectId,
                                   const colorInfoData &data)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *item = findItemByNumber(zoneElement(config, zone), "ledType", effectId))
        setLightAttributes(item, data);
    f.save();
}

bool xmlInterface::hasLightItem(const QString &path, const XmlText &key, int zone, int effectId)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    return findItemByNumber(zoneElement(f.top(key.c_str()), zone), "ledType", effectId);
}

void xmlInterface::setLightItemOpenOrClose(const QString &path, const XmlText &key, int zone,
                                           int effectId, int value)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *item = findItemByNumber(zoneElement(config, zone), "ledType", effectId))
        item->SetAttribute("ledOpenOrClose", value);
    f.save();
}

int xmlInterface::getLightItemOpenOrClose(const QString &path, const XmlText &key, int zone,
                                          int effectId)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *item = findItemByNumber(zoneElement(f.top(key.c_str()), zone), "ledType", effectId);
    return item ? readInt(item->Attribute("ledOpenOrClose")) : 0;
}

namespace {

// Reads an integer attribute of a zone element, def when anything is missing.
int zoneAttribute(xmlInterface::Private *d, const QString &path, const char *key, int zone,
                  const char *name, int def)
{
    Frame f(d, path);
    const TiXmlElement *z = zoneElement(f.top(key), zone);
    const char *v = z ? z->Attribute(name) : nullptr;
    return v ? readInt(v) : def;
}

// Sets an integer attribute of a zone element (added after the others when
// new); saves when the profile was found.
void setZoneAttribute(xmlInterface::Private *d, const QString &path, const char *key, int zone,
                      const char *name, int value)
{
    Frame f(d, path);
    TiXmlElement *config = f.top(key);
    if (!config)
        return;
    if (TiXmlElement *z = zoneElement(config, zone))
        z->SetAttribute(name, value);
    f.save();
}

} // namespace

int xmlInterface::getLightUsingIndex(const QString &path, const XmlText &key, int zone)
{
    QMutexLocker lock(&d->mutex);
    return zoneAttribute(d.get(), path, key.c_str(), zone, "usingIndex", 1);
}

void xmlInterface::setLightUsingIndex(const QString &path, const XmlText &key, int zone, int value)
{
    QMutexLocker lock(&d->mutex);
    setZoneAttribute(d.get(), path, key.c_str(), zone, "usingIndex", value);
}

int xmlInterface::getLightOpenOrClose(const QString &path, const XmlText &key)
{
    QMutexLocker lock(&d->mutex);
    return zoneAttribute(d.get(), path, key.c_str(), 0, "ledOpenOrClose", 0);
}

void xmlInterface::setLightOpenOrClose(const QString &path, const XmlText &key, int value)
{
    QMutexLocker lock(&d->mutex);
    setZoneAttribute(d.get(), path, key.c_str(), 0, "ledOpenOrClose", value);
}

int xmlInterface::getSynchronizeStatus(const QString &path, const XmlText &key)
{
    QMutexLocker lock(&d->mutex);
    return zoneAttribute(d.get(), path, key.c_str(), 0, "SynchronizeStatus", 0);
}

void xmlInterface::setSynchronizeStatus(const QString &path, const XmlText &key, int value)
{
    QMutexLocker lock(&d->mutex);
    setZoneAttribute(d.get(), path, key.c_str(), 0, "SynchronizeStatus", value);
}

int xmlInterface::getLightLinkStatus(const QString &path, const XmlText &key, int zone)
{
    QMutexLocker lock(&d->mutex);
    return zoneAttribute(d.get(), path, key.c_str(), zone, "linkStatus", 0);
}

void xmlInterface::setLightLinkStatus(const QString &path, const XmlText &key, int zone, int value)
{
    QMutexLocker lock(&d->mutex);
    setZoneAttribute(d.get(), path, key.c_str(), zone, "linkStatus", value);
}

// ---- Colour swatches ----------------------------------------------------------------------

void xmlInterface::addCustomColor(const QString &path, const XmlText &key, int index,
                                  int actionStatus, int colorR, int colorG, int colorB,
                                  int transparentNum)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *colors = config->FirstChildElement("customColor")) {
        auto *item = new TiXmlElement("item");
        item->SetAttribute("index", index);
        item->SetAttribute("actionStatus", actionStatus);
        item->SetAttribute("colorR", colorR);
        item->SetAttribute("colorG", colorG);
        item->SetAttribute("colorB", colorB);
        item->SetAttribute("transparentNum", transparentNum);
        colors->LinkEndChild(item);
    }
    f.save();
}

void xmlInterface::getCustomColorList(const QString &path, const XmlText &key,
                                      QList<CustomColorInfo> &list)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *colors = firstChild(f.top(key.c_str()), "customColor");
    if (!colors)
        return;
    for (const TiXmlElement *e = colors->FirstChildElement("item"); e; e = e->NextSiblingElement("item")) {
        CustomColorInfo c;
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            const char *n = a->Name();
            const int v = readInt(a->Value());
            if (!strcmp(n, "index"))
                c.index = v;
            else if (!strcmp(n, "actionStatus"))
                c.actionStatus = v;
            else if (!strcmp(n, "colorR"))
                c.colorR = v;
            else if (!strcmp(n, "colorG"))
                c.colorG = v;
            else if (!strcmp(n, "colorB"))
                c.colorB = v;
            else if (!strcmp(n, "transparentNum"))
                c.transparentNum = v;
        }
        list.append(c);
    }
}

void xmlInterface::removeCustomColor(const QString &path, const XmlText &key, const XmlText &index)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    TiXmlElement *colors = config->FirstChildElement("customColor");
    if (TiXmlElement *item = findByAttribute(colors, "item", "index", index.c_str()))
        colors->RemoveChild(item);
    f.save();
}

// ---- Custom light sets ------------------------------------------------------------------------

namespace {

TiXmlElement *customLedSet(TiXmlElement *config, const char *set)
{
    return findByAttribute(firstChild(config, "customLight"), "customLed", "index", set);
}

} // namespace

void xmlInterface::addCustomLed(const QString &path, const XmlText &key, const XmlText &index,
                                const XmlText &name, const XmlText &isUsing, int usingFlagIndex)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.topByIndex(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *light = config->FirstChildElement("customLight")) {
        auto *set = new TiXmlElement("customLed");
        set->SetAttribute("index", index.c_str());
        set->SetAttribute("name", name.c_str());
        set->SetAttribute("isUsing", isUsing.c_str());
        set->SetAttribute("usingFlagIndex", usingFlagIndex);
        light->LinkEndChild(set);
    }
    f.save();
}

void xmlInterface::addCustomLedItem(const QString &path, const XmlText &key, const XmlText &set,
                                    const CustomLightKeyInfo &info)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.topByIndex(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *s = customLedSet(config, set.c_str())) {
        auto *item = new TiXmlElement("item");
        item->SetAttribute("keyCode", fieldText(info.keyCode).c_str());
        item->SetAttribute("codeName", fieldText(info.codeName).c_str());
        item->SetAttribute("indexX", info.indexX);
        item->SetAttribute("indexY", info.indexY);
        item->SetAttribute("colorR", info.colorR);
        item->SetAttribute("colorG", info.colorG);
        item->SetAttribute("colorB", info.colorB);
        item->SetAttribute("transparentNum", info.transparentNum);
        s->LinkEndChild(item);
    }
    f.save();
}

void xmlInterface::getCustomLedList(const QString &path, const XmlText &key,
                                    QList<CustomLightInfo> &list)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *light = firstChild(f.topByIndex(key.c_str()), "customLight");
    if (!light)
        return;
    for (const TiXmlElement *e = light->FirstChildElement("customLed"); e;
         e = e->NextSiblingElement("customLed")) {
        CustomLightInfo info;
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            const char *n = a->Name();
            if (!strcmp(n, "index"))
                setFixedText(info.index, a->Value());
            else if (!strcmp(n, "name"))
                setFixedText(info.name, a->Value());
            else if (!strcmp(n, "isUsing"))
                setFixedText(info.isUsing, a->Value());
            else if (!strcmp(n, "usingFlagIndex"))
                info.usingFlagIndex = readInt(a->Value());
        }
        list.append(info);
    }
}

void xmlInterface::getCustomLedItems(const QString &path, const XmlText &key, const XmlText &set,
                                     QList<CustomLightKeyInfo> &list)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (const TiXmlElement *s = customLedSet(f.topByIndex(key.c_str()), set.c_str()))
        readCustomLedItems(s, list);
}

void xmlInterface::getCustomLedItemsByUsingFlag(const QString &path, const XmlText &key,
                                                const XmlText &usingFlag,
                                                QList<CustomLightKeyInfo> &list)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *s = findByAttribute(firstChild(f.topByIndex(key.c_str()), "customLight"),
                                            "customLed", "usingFlagIndex", usingFlag.c_str());
    if (s)
        readCustomLedItems(s, list);
}

void xmlInterface::setCustomLedName(const QString &path, const XmlText &key, const XmlText &set,
                                    const XmlText &name)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.topByIndex(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *s = customLedSet(config, set.c_str()))
        s->SetAttribute("name", name.c_str());
    f.save();
}

void xmlInterface::setCustomLedUsing(const QString &path, const XmlText &key, const XmlText &set,
                                     const XmlText &isUsing, int usingFlagIndex)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.topByIndex(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *s = customLedSet(config, set.c_str())) {
        s->SetAttribute("isUsing", isUsing.c_str());
        s->SetAttribute("usingFlagIndex", usingFlagIndex);
    }
    f.save();
}

int xmlInterface::getUsingCustomLedIndex(const QString &path, const XmlText &key)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *light = firstChild(f.topByIndex(key.c_str()), "customLight");
    if (!light)
        return -1;
    for (const TiXmlElement *e = light->FirstChildElement("customLed"); e;
         e = e->NextSiblingElement("customLed")) {
        const char *flag = e->Attribute("usingFlagIndex");
        if (!flag)
            continue;
        const int slot = readInt(flag);
        if (slot == 0 || slot == 1)
            return readInt(e->Attribute("index"));
    }
    return -1;
}

void xmlInterface::clearCustomLedItems(const QString &path, const XmlText &key, const XmlText &set)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.topByIndex(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *s = customLedSet(config, set.c_str()))
        s->Clear();
    f.save();
}

void xmlInterface::getDefaultCustomLedItems(const QString &path, const XmlText &set,
                                            QList<CustomLightKeyInfo> &list)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (const TiXmlElement *s = findByAttribute(f.root(), "customLed", "index", set.c_str()))
        readCustomLedItems(s, list);
}

// ---- DPI stages ---------------------------------------------------------------------------------

void xmlInterface::setDpiUsingIndex(const QString &path, const XmlText &key, int value)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *dpi = config->FirstChildElement("dpi"))
        dpi->SetAttribute("usingIndex", value);
    f.save();
}

void xmlInterface::saveDpiUsingIndex(const QString &path, const XmlText &key, int value)
{
    setDpiUsingIndex(path, key, value);
}

int xmlInterface::getDpiUsingIndex(const QString &path, const XmlText &key)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *dpi = firstChild(f.top(key.c_str()), "dpi");
    const char *v = dpi ? dpi->Attribute("usingIndex") : nullptr;
    return v ? readInt(v) : 1;
}

void xmlInterface::addDpiItem(const QString &path, const XmlText &key, int selectStatus, int index,
                              int isXY, int dpiX, int dpiY, int dpiColorR, int dpiColorG,
                              int dpiColorB)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *dpi = config->FirstChildElement("dpi")) {
        auto *item = new TiXmlElement("item");
        item->SetAttribute("index", index);
        item->SetAttribute("selectStatus", selectStatus);
        item->SetAttribute("isXY", isXY);
        item->SetAttribute("dpiX", dpiX);
        item->SetAttribute("dpiY", dpiY);
        item->SetAttribute("dpiColorR", dpiColorR);
        item->SetAttribute("dpiColorG", dpiColorG);
        item->SetAttribute("dpiColorB", dpiColorB);
        dpi->LinkEndChild(item);
    }
    f.save();
}

void xmlInterface::getDpiItemList(const QString &path, const XmlText &key, QList<DpiConfigInfo> &list)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    const TiXmlElement *dpi = firstChild(f.top(key.c_str()), "dpi");
    if (!dpi)
        return;
    for (const TiXmlElement *e = dpi->FirstChildElement("item"); e; e = e->NextSiblingElement("item")) {
        DpiConfigInfo info;
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            const char *n = a->Name();
            const int v = readInt(a->Value());
            if (!strcmp(n, "selectStatus"))
                info.selectStatus = v;
            else if (!strcmp(n, "index"))
                info.index = v;
            else if (!strcmp(n, "isXY"))
                info.isXY = v;
            else if (!strcmp(n, "dpiX"))
                info.dpiX = v;
            else if (!strcmp(n, "dpiY"))
                info.dpiY = v;
            else if (!strcmp(n, "dpiColorR"))
                info.dpiColorR = v;
            else if (!strcmp(n, "dpiColorG"))
                info.dpiColorG = v;
            else if (!strcmp(n, "dpiColorB"))
                info.dpiColorB = v;
        }
        list.append(info);
    }
}

void xmlInterface::updateDpiItem(const QString &path, const XmlText &key, int stage,
                                 const DpiConfigInfo &info)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    TiXmlElement *config = f.top(key.c_str());
    if (!config)
        return;
    if (TiXmlElement *item = findItemByNumber(config->FirstChildElement("dpi"), "index", stage)) {
        item->SetAttribute("index", info.index);
        item->SetAttribute("selectStatus", info.selectStatus);
        item->SetAttribute("isXY", info.isXY);
        item->SetAttribute("dpiX", info.dpiX);
        item->SetAttribute("dpiY", info.dpiY);
        item->SetAttribute("dpiColorR", info.dpiColorR);
        item->SetAttribute("dpiColorG", info.dpiColorG);
        item->SetAttribute("dpiColorB", info.dpiColorB);
    }
    f.save();
}

// ---- Device lists ---------------------------------------------------------------------------------

void xmlInterface::readHidList(const QString &path, QList<HidListItem> &list)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (!f.root())
        return;
    for (const TiXmlElement *e = f.root()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        HidListItem h;
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            const char *n = a->Name();
            const char *v = a->Value();
            if (!strcmp(n, "hidType"))
                setFixedText(h.hidType, v);
            else if (!strcmp(n, "addTime"))
                setFixedText(h.addTime, v);
            else if (!strcmp(n, "transparentImg"))
                h.transparentImg = readInt(v);
            else if (!strcmp(n, "SizeWidth"))
                h.SizeWidth = readInt(v);
            else if (!strcmp(n, "SizeHeight"))
                h.SizeHeight = readInt(v);
            else if (!strcmp(n, "LanguageNum"))
                h.LanguageNum = readInt(v);
            else if (!strcmp(n, "hidName"))
                setFixedText(h.hidName, v);
            else if (!strcmp(n, "keyNum"))
                h.keyNum = readInt(v);
            else if (!strcmp(n, "productName"))
                setFixedText(h.productName, v);
            else if (!strcmp(n, "likeName"))
                setFixedText(h.likeName, v);
        }
        list.append(h);
    }
}

void xmlInterface::readHidListSupport(const QString &path, QList<SupportedHidInfo> &list)
{
    QMutexLocker lock(&d->mutex);
    Frame f(d.get(), path);
    if (!f.root())
        return;
    for (const TiXmlElement *e = f.root()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        SupportedHidInfo s;
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            const char *n = a->Name();
            const char *v = a->Value();
            if (!strcmp(n, "hidType"))
                setFixedText(s.hidType, v);
            else if (!strcmp(n, "addTime"))
                setFixedText(s.addTime, v);
            else if (!strcmp(n, "Vid"))
                setFixedText(s.Vid, v);
            else if (!strcmp(n, "Pid"))
                setFixedText(s.Pid, v);
            else if (!strcmp(n, "type"))
                s.type = readInt(v);
            else if (!strcmp(n, "nucName"))
                setFixedText(s.nucName, v);
        }
        list.append(s);
    }
}
