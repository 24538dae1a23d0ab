#include "xmlinterface.h"

#include "storelog.h"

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
#include <type_traits>
#include <unordered_map>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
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
        qCWarning(lcStore).noquote() << QStringLiteral("XML store: %1 of %2 bytes does not fit its %3-byte field; not taken")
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

// ---- Record fields --------------------------------------------------------------

// One attribute of a record R: its name in the file and how its text moves
// into and out of the record's member. Integers are read with readInt and
// written in decimal; texts are cut to their field by setFixedText; paths are
// taken whole or not at all (setFixedPath).
template<class R>
struct Field
{
    const char *name;
    void (*read)(R &record, const char *value);
    void (*write)(TiXmlElement *e, const char *name, const R &record);
};

template<class M>
struct MemberOf;
template<class R, class T>
struct MemberOf<T R::*>
{
    using Record = R;
    using Type = T;
};
template<auto Member>
using RecordOf = typename MemberOf<decltype(Member)>::Record;
template<auto Member>
constexpr bool isNumberMember = std::is_same_v<typename MemberOf<decltype(Member)>::Type, int32_t>;

template<auto Member>
void readMember(RecordOf<Member> &record, const char *value)
{
    if constexpr (isNumberMember<Member>)
        record.*Member = readInt(value);
    else
        setFixedText(record.*Member, value);
}

template<auto Member, const char *What>
void readPathMember(RecordOf<Member> &record, const char *value)
{
    setFixedPath(record.*Member, value, What);
}

template<auto Member>
void writeMember(TiXmlElement *e, const char *name, const RecordOf<Member> &record)
{
    if constexpr (isNumberMember<Member>)
        e->SetAttribute(name, record.*Member);
    else
        e->SetAttribute(name, fieldText(record.*Member).c_str());
}

// An int32_t or fixed-text member kept in the attribute `name`.
template<auto Member>
constexpr Field<RecordOf<Member>> field(const char *name)
{
    return {name, &readMember<Member>, &writeMember<Member>};
}

// A fixed-text member holding a path; What names it in the warning.
template<auto Member, const char *What>
constexpr Field<RecordOf<Member>> pathField(const char *name)
{
    return {name, &readPathMember<Member, What>, &writeMember<Member>};
}

// Sets each field of the record whose attribute the element has, in the
// element's attribute order; fields without an attribute stay as they are.
template<class R, size_t N>
void readFields(const TiXmlElement *e, R &record, const Field<R> (&table)[N])
{
    for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
        for (const Field<R> &f : table) {
            if (!strcmp(a->Name(), f.name)) {
                f.read(record, a->Value());
                break;
            }
        }
    }
}

// Sets the attributes of the table from the record, in the table's order
// (which is the attribute order of a new element).
template<class R, size_t N>
void writeFields(TiXmlElement *e, const R &record, const Field<R> (&table)[N])
{
    for (const Field<R> &f : table)
        f.write(e, f.name, record);
}

// A new `item` element with the attributes of the table from the record.
template<class R, size_t N>
TiXmlElement *newItem(const R &record, const Field<R> (&table)[N])
{
    auto *item = new TiXmlElement("item");
    writeFields(item, record, table);
    return item;
}

// Appends one record per child element of parent (only those named
// childName, or of any name when null), each read with readFields.
template<class R, size_t N>
void readList(const TiXmlElement *parent, const char *childName, const Field<R> (&table)[N],
              QList<R> &list)
{
    const TiXmlElement *e = childName ? parent->FirstChildElement(childName) : parent->FirstChildElement();
    for (; e; e = childName ? e->NextSiblingElement(childName) : e->NextSiblingElement()) {
        R record;
        readFields(e, record, table);
        list.append(record);
    }
}

// The attributes of each record, in the order a new element gets them.

constexpr Field<MacroStepInfo> kStepFields[] = {
    field<&MacroStepInfo::mark>("mark"),
    field<&MacroStepInfo::delay>("delay"),
    field<&MacroStepInfo::type>("type"),
    field<&MacroStepInfo::keyCode>("keyCode"),
    field<&MacroStepInfo::codeName>("codeName"),
    field<&MacroStepInfo::operateExplain>("operateExplain"),
};

// What editing a step rewrites: its mark and explanation stay.
constexpr Field<MacroStepInfo> kStepEditFields[] = {
    field<&MacroStepInfo::delay>("delay"),
    field<&MacroStepInfo::type>("type"),
    field<&MacroStepInfo::keyCode>("keyCode"),
    field<&MacroStepInfo::codeName>("codeName"),
};

constexpr Field<CustomKeyInfo> kKeyFields[] = {
    field<&CustomKeyInfo::keyCode>("keyCode"),
    field<&CustomKeyInfo::keyChar>("keyChar"),
    field<&CustomKeyInfo::operateType>("operateType"),
    field<&CustomKeyInfo::repeatNum>("repeatNum"),
    field<&CustomKeyInfo::mode>("mode"),
    field<&CustomKeyInfo::Value>("Value"),
};

constexpr char kProgramPath[] = "the program path of a profile";
constexpr char kIconPath[] = "the program icon path of a profile";
constexpr Field<ProfileInfo> kProfileFields[] = {
    field<&ProfileInfo::index>("index"),
    field<&ProfileInfo::name>("name"),
    pathField<&ProfileInfo::proFileAppName, kProgramPath>("proFileAppName"),
    pathField<&ProfileInfo::proFileAppIco, kIconPath>("proFileAppIco"),
};

constexpr Field<colorInfoData> kLightFields[] = {
    field<&colorInfoData::ledKeyboardOrSide>("ledKeyboardOrSide"),
    field<&colorInfoData::ledType>("ledType"),
    field<&colorInfoData::ledBrightness>("ledBrightness"),
    field<&colorInfoData::ledSpeed>("ledSpeed"),
    field<&colorInfoData::ledModeR>("ledModeR"),
    field<&colorInfoData::ledModeG>("ledModeG"),
    field<&colorInfoData::ledModeB>("ledModeB"),
    field<&colorInfoData::ledBgR>("ledBgR"),
    field<&colorInfoData::ledBgG>("ledBgG"),
    field<&colorInfoData::ledBgB>("ledBgB"),
    field<&colorInfoData::ledDirection>("ledDirection"),
    field<&colorInfoData::ledModeType>("ledModeType"),
    field<&colorInfoData::ledOpenOrClose>("ledOpenOrClose"),
    field<&colorInfoData::ledUpdate>("ledUpdate"),
};

constexpr Field<CustomColorInfo> kColorFields[] = {
    field<&CustomColorInfo::index>("index"),
    field<&CustomColorInfo::actionStatus>("actionStatus"),
    field<&CustomColorInfo::colorR>("colorR"),
    field<&CustomColorInfo::colorG>("colorG"),
    field<&CustomColorInfo::colorB>("colorB"),
    field<&CustomColorInfo::transparentNum>("transparentNum"),
};

constexpr Field<CustomLightInfo> kLightSetFields[] = {
    field<&CustomLightInfo::index>("index"),
    field<&CustomLightInfo::name>("name"),
    field<&CustomLightInfo::isUsing>("isUsing"),
    field<&CustomLightInfo::usingFlagIndex>("usingFlagIndex"),
};

constexpr Field<CustomLightKeyInfo> kLightKeyFields[] = {
    field<&CustomLightKeyInfo::keyCode>("keyCode"),
    field<&CustomLightKeyInfo::codeName>("codeName"),
    field<&CustomLightKeyInfo::indexX>("indexX"),
    field<&CustomLightKeyInfo::indexY>("indexY"),
    field<&CustomLightKeyInfo::colorR>("colorR"),
    field<&CustomLightKeyInfo::colorG>("colorG"),
    field<&CustomLightKeyInfo::colorB>("colorB"),
    field<&CustomLightKeyInfo::transparentNum>("transparentNum"),
};

// The file puts `index` first; the record holds `selectStatus` first.
constexpr Field<DpiConfigInfo> kDpiFields[] = {
    field<&DpiConfigInfo::index>("index"),
    field<&DpiConfigInfo::selectStatus>("selectStatus"),
    field<&DpiConfigInfo::isXY>("isXY"),
    field<&DpiConfigInfo::dpiX>("dpiX"),
    field<&DpiConfigInfo::dpiY>("dpiY"),
    field<&DpiConfigInfo::dpiColorR>("dpiColorR"),
    field<&DpiConfigInfo::dpiColorG>("dpiColorG"),
    field<&DpiConfigInfo::dpiColorB>("dpiColorB"),
};

constexpr Field<SupportedHidInfo> kSupportedHidFields[] = {
    field<&SupportedHidInfo::hidType>("hidType"),
    field<&SupportedHidInfo::addTime>("addTime"),
    field<&SupportedHidInfo::Vid>("Vid"),
    field<&SupportedHidInfo::Pid>("Pid"),
    field<&SupportedHidInfo::type>("type"),
    field<&SupportedHidInfo::nucName>("nucName"),
};

constexpr Field<HidListItem> kHidListFields[] = {
    field<&HidListItem::hidType>("hidType"),
    field<&HidListItem::addTime>("addTime"),
    field<&HidListItem::transparentImg>("transparentImg"),
    field<&HidListItem::SizeWidth>("SizeWidth"),
    field<&HidListItem::SizeHeight>("SizeHeight"),
    field<&HidListItem::LanguageNum>("LanguageNum"),
    field<&HidListItem::hidName>("hidName"),
    field<&HidListItem::keyNum>("keyNum"),
    field<&HidListItem::productName>("productName"),
    field<&HidListItem::likeName>("likeName"),
};

// ---- Element content ----------------------------------------------------------

// A `macro` element with its `index` and `name` and no steps yet.
TiXmlElement *newMacroElement(const char *index, const char *name)
{
    auto *macro = new TiXmlElement("macro");
    macro->SetAttribute("index", index);
    macro->SetAttribute("name", name);
    return macro;
}

void appendSteps(TiXmlElement *macro, const QList<MacroStepInfo> &steps)
{
    for (const MacroStepInfo &s : steps)
        macro->LinkEndChild(newItem(s, kStepFields));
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
    // The folder is not synced: the rename reaches the disk with the file
    // system's next commit, and a power cut before that leaves the previous
    // file, whole (the new content was synced before the rename). Syncing
    // the folder too would double the cost of every save on a busy disk.
    *stamp = FileStamp::of(st);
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

// True when the text ends inside a UTF-8 sequence: its last lead byte
// announces more bytes than follow. TinyXML steps over a whole sequence at
// its lead byte, so it would read past the end of its buffer there.
bool endsInsideUtf8Sequence(const char *begin, const char *end)
{
    for (int back = 1; back <= 3 && end - back >= begin; ++back) {
        const unsigned char c = static_cast<unsigned char>(end[-back]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: look further back
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back;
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
            qCWarning(lcStore).noquote() << QStringLiteral("XML store: saving %1 failed, the file is unchanged: %2")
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

// The store's lock, as the first base of LockedFrame.
class StoreLock
{
protected:
    explicit StoreLock(xmlInterface::Private *d) : lock(&d->mutex) {}

private:
    QMutexLocker lock;
};

// The frame of an operation on one file that holds the store's lock for
// itself: the lock is taken before the document and given up after it.
class LockedFrame : private StoreLock, public Frame
{
public:
    LockedFrame(xmlInterface::Private *d, const QString &path) : StoreLock(d), Frame(d, path) {}
};

// The writing operations follow one of two saving rules.

// A change to a document (the macro library, the list of profiles): made and
// saved whenever the root was read, even when the element the change looks
// for is missing.
template<class Change>
void changeDocument(xmlInterface::Private *d, const QString &path, Change change)
{
    LockedFrame f(d, path);
    if (TiXmlElement *root = f.root()) {
        change(root);
        f.save();
    }
}

// A change inside the profile that matches key by any attribute: made and
// saved only when the profile was found.
template<class Change>
void changeProfile(xmlInterface::Private *d, const QString &path, const char *key, Change change)
{
    LockedFrame f(d, path);
    if (TiXmlElement *config = f.top(key)) {
        change(config);
        f.save();
    }
}

// As changeProfile, with the profile found by its `index` only.
template<class Change>
void changeProfileByIndex(xmlInterface::Private *d, const QString &path, const char *key, Change change)
{
    LockedFrame f(d, path);
    if (TiXmlElement *config = f.topByIndex(key)) {
        change(config);
        f.save();
    }
}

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
            qCWarning(lcStore).noquote() << QStringLiteral("XML store: cannot open %1: %2").arg(path, probe.errorString());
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
        qCWarning(lcStore).noquote() << QStringLiteral("XML store: cannot set the damaged file %1 aside: %2")
                                            .arg(path, errnoText(errno));
        return QString();
    }
    qCWarning(lcStore).noquote() << QStringLiteral("XML store: the damaged file %1 was set aside as %2")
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
    LockedFrame f(d.get(), path);
    const char *v = f.root() ? f.root()->Attribute("profileIndex") : nullptr;
    return v ? readInt(v) : 1;
}

void xmlInterface::setProfileIndex(const QString &path, int value)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) { root->SetAttribute("profileIndex", value); });
}

XmlElementCopy xmlInterface::findElementByIndex(const QString &path, const XmlText &key)
{
    LockedFrame f(d.get(), path);
    TiXmlElement *e = f.top(key.c_str());
    return XmlElementCopy(e ? static_cast<TiXmlElement *>(e->Clone()) : nullptr);
}

void xmlInterface::removeElementByIndex(const QString &path, const XmlText &key)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        if (TiXmlElement *e = findByAnyAttribute(root, key.c_str()))
            root->RemoveChild(e);
    });
}

void xmlInterface::setElementName(const QString &path, const XmlText &key, const XmlText &name)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        if (TiXmlElement *e = findByAnyAttribute(root, key.c_str()))
            e->SetAttribute("name", name.c_str());
    });
}

void xmlInterface::getMacroList(const QString &path, QList<IndexNamePair> &list)
{
    LockedFrame f(d.get(), path);
    if (f.root())
        readIndexNameList(f.root(), list);
}

void xmlInterface::addMacro(const QString &path, const XmlText &index, const XmlText &name)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        root->LinkEndChild(newMacroElement(index.c_str(), name.c_str()));
    });
}

void xmlInterface::addMacroItems(const QString &path, const QList<MacroStepInfo> &steps,
                                 const XmlText &macroKey)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        if (TiXmlElement *macro = findByAnyAttribute(root, macroKey.c_str()))
            appendSteps(macro, steps);
    });
}

void xmlInterface::getMacroItems(const QString &path, const XmlText &macroKey,
                                 QList<MacroStepInfo> &list)
{
    LockedFrame f(d.get(), path);
    if (const TiXmlElement *macro = f.top(macroKey.c_str()))
        readList(macro, nullptr, kStepFields, list);
}

void xmlInterface::getMacroInfo(const QString &path, const XmlText &key, MacroIndexName &info)
{
    LockedFrame f(d.get(), path);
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
    if (!*text.c_str()) {
        qCWarning(lcStore).noquote() << QStringLiteral("XML store: removing macro steps by an empty text is refused (%1)")
                                            .arg(path);
        return;
    }
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        TiXmlElement *macro = findByAnyAttribute(root, macroKey.c_str());
        TiXmlElement *e = macro ? macro->FirstChildElement() : nullptr;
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
    });
}

void xmlInterface::modifyMacroItem(const QString &path, const XmlText &macroKey,
                                   const XmlText &mark, int secondOfPair, const MacroStepInfo &step)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        TiXmlElement *macro = findByAnyAttribute(root, macroKey.c_str());
        if (TiXmlElement *e = findStep(macro, mark.c_str(), secondOfPair))
            writeFields(e, step, kStepEditFields);
    });
}

void xmlInterface::moveMacroItem(const QString &path, const XmlText &macroKey,
                                 const XmlText &mark, int direction, int secondOfPair)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        TiXmlElement *macro = findByAnyAttribute(root, macroKey.c_str());
        TiXmlElement *e = findStep(macro, mark.c_str(), secondOfPair);
        if (!e)
            return;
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
    });
}

void xmlInterface::insertMacroItem(const QString &path, const XmlText &macroKey,
                                   const XmlText &mark, const MacroStepInfo &step, int after)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        TiXmlElement *macro = findByAnyAttribute(root, macroKey.c_str());
        if (TiXmlElement *e = findStep(macro, mark.c_str(), 0)) {
            std::unique_ptr<TiXmlElement> item(newItem(step, kStepFields));
            if (after)
                macro->InsertAfterChild(e, *item);
            else
                macro->InsertBeforeChild(e, *item);
        }
    });
}

// ---- Profiles --------------------------------------------------------------------

void xmlInterface::addConfig(const QString &path, const XmlText &index, const XmlText &name,
                             const XmlText &program, const XmlText &icon, int linkStatus)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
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
        for (const char *child : {"customColor", "customLight", "ribbon", "onboardBinding", "macro", "dpi"})
            config->LinkEndChild(new TiXmlElement(child));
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
    getMacroList(path, list);
}

void xmlInterface::getConfigInfo(const QString &path, const XmlText &key, ProfileInfo &info)
{
    LockedFrame f(d.get(), path);
    if (const TiXmlElement *config = f.top(key.c_str()))
        readFields(config, info, kProfileFields);
}

void xmlInterface::setConfigInfo(const QString &path, const XmlText &key, const XmlText &name,
                                 const XmlText &program, const XmlText &icon)
{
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
        qCWarning(lcStore).noquote() << QStringLiteral("XML store: %1 has no free profile number after %2; import refused")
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
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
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
    });
}

void xmlInterface::removeCustomKeyInfo(const QString &path, const XmlText &key, const XmlText &keyCode)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        TiXmlElement *macro = config->FirstChildElement("macro");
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
    if (item)
        readFields(item, info, kKeyFields);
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
    for (const TiXmlElement *e = macro->FirstChildElement("item"); e; e = e->NextSiblingElement("item")) {
        if (const char *code = e->Attribute("keyCode"))
            list.append(QString::fromUtf8(code));
    }
}

int xmlInterface::getMacroBindingCount(const QString &path, const XmlText &key,
                                       const XmlText &macroIndex)
{
    LockedFrame f(d.get(), path);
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
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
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
        if (TiXmlElement *macro = findByAnyAttribute(bind, macroKey.c_str()))
            bind->RemoveChild(macro);
    });
}

void xmlInterface::getBindMacroItems(const QString &path, const XmlText &key, const XmlText &macroKey,
                                     QList<MacroStepInfo> &list)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *macro =
        findByAnyAttribute(firstChild(f.top(key.c_str()), "bindMacro"), macroKey.c_str());
    if (macro)
        readList(macro, nullptr, kStepFields, list);
}

// ---- Function settings and sleep times ----------------------------------------------

void xmlInterface::setFunctionSetting(const QString &path, const XmlText &key,
                                      const XmlText &feature1, const XmlText &feature2,
                                      const XmlText &feature3, const XmlText &feature4)
{
    const XmlText *const features[] = {&feature1, &feature2, &feature3, &feature4};
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        TiXmlElement *function = config->FirstChildElement("function");
        if (TiXmlElement *old = firstChild(function, "Setting")) {
            auto *setting = new TiXmlElement("Setting");
            for (int n = 0; n < 4; ++n)
                setting->SetAttribute(featureName(n), features[n]->c_str());
            function->LinkEndChild(setting);
            function->RemoveChild(old);
        }
    });
}

void xmlInterface::getFunctionSetting(const QString &path, const XmlText &key, char (&feature1)[8],
                                      char (&feature2)[8], char (&feature3)[8], char (&feature4)[8])
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *setting = firstChild(firstChild(f.top(key.c_str()), "function"), "Setting");
    if (!setting)
        return;
    char(*const features[])[8] = {&feature1, &feature2, &feature3, &feature4};
    for (const TiXmlAttribute *a = setting->FirstAttribute(); a; a = a->Next()) {
        for (int n = 0; n < 4; ++n) {
            if (!strcmp(a->Name(), featureName(n))) {
                setFixedText(*features[n], a->Value());
                break;
            }
        }
    }
}

int xmlInterface::getFunctionFeature(const QString &path, const XmlText &key, int n)
{
    const char *name = featureName(n);
    if (!name)
        return 0;
    LockedFrame f(d.get(), path);
    const TiXmlElement *e = childWithAttribute(firstChild(f.top(key.c_str()), "function"), name);
    return e ? readInt(e->Attribute(name)) : 0;
}

void xmlInterface::setFunctionFeature(const QString &path, const XmlText &key, int n, int value)
{
    // A found profile is saved even when n names no feature.
    const char *name = featureName(n);
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (!name)
            return;
        if (TiXmlElement *e = childWithAttribute(config->FirstChildElement("function"), name))
            e->SetAttribute(name, value);
    });
}

void xmlInterface::setSleepTime(const QString &path, const XmlText &key, int lightSleepTime,
                                int keyboardSleepTime)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        TiXmlElement *function = config->FirstChildElement("function");
        if (TiXmlElement *old = firstChild(function, "SleepTime")) {
            auto *sleep = new TiXmlElement("SleepTime");
            sleep->SetAttribute("lightSleepTime", lightSleepTime);
            sleep->SetAttribute("keyboardSleepTime", keyboardSleepTime);
            function->LinkEndChild(sleep);
            function->RemoveChild(old);
        }
    });
}

void xmlInterface::getSleepTime(const QString &path, const XmlText &key, int &lightSleepTime,
                                int &keyboardSleepTime)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *sleep = firstChild(firstChild(f.top(key.c_str()), "function"), "SleepTime");
    if (!sleep)
        return;
    if (const char *v = sleep->Attribute("lightSleepTime"))
        lightSleepTime = readInt(v);
    if (const char *v = sleep->Attribute("keyboardSleepTime"))
        keyboardSleepTime = readInt(v);
}

// ---- Light zones ------------------------------------------------------------------------

namespace {

// The item of the effect effectId in a zone of the profile.
TiXmlElement *lightItem(TiXmlElement *config, int zone, int effectId)
{
    return findItemByNumber(zoneElement(config, zone), "ledType", effectId);
}

} // namespace

void xmlInterface::addLightItem(const QString &path, const XmlText &key, const colorInfoData &data)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *zone = zoneElement(config, data.ledKeyboardOrSide))
            zone->LinkEndChild(newItem(data, kLightFields));
    });
}

bool xmlInterface::getLightItem(const QString &path, const XmlText &key, int zone, int effectId,
                                colorInfoData &data)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *item = lightItem(f.top(key.c_str()), zone, effectId);
    if (!item)
        return false;
    readFields(item, data, kLightFields);
    return true;
}

void xmlInterface::updateLightItem(const QString &path, const XmlText &key, int zone, int effectId,
                                   const colorInfoData &data)
{
    // Sets the attributes in place: the item keeps its other attributes and
    // the place of each one it has.
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *item = lightItem(config, zone, effectId))
            writeFields(item, data, kLightFields);
    });
}

bool xmlInterface::hasLightItem(const QString &path, const XmlText &key, int zone, int effectId)
{
    LockedFrame f(d.get(), path);
    return lightItem(f.top(key.c_str()), zone, effectId);
}

void xmlInterface::setLightItemOpenOrClose(const QString &path, const XmlText &key, int zone,
                                           int effectId, int value)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *item = lightItem(config, zone, effectId))
            item->SetAttribute("ledOpenOrClose", value);
    });
}

int xmlInterface::getLightItemOpenOrClose(const QString &path, const XmlText &key, int zone,
                                          int effectId)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *item = lightItem(f.top(key.c_str()), zone, effectId);
    return item ? readInt(item->Attribute("ledOpenOrClose")) : 0;
}

namespace {

// Reads an integer attribute of a zone element, def when anything is missing.
int zoneAttribute(xmlInterface::Private *d, const QString &path, const char *key, int zone,
                  const char *name, int def)
{
    LockedFrame f(d, path);
    const TiXmlElement *z = zoneElement(f.top(key), zone);
    const char *v = z ? z->Attribute(name) : nullptr;
    return v ? readInt(v) : def;
}

// Sets an integer attribute of a zone element (added after the others when
// new); saves when the profile was found.
void setZoneAttribute(xmlInterface::Private *d, const QString &path, const char *key, int zone,
                      const char *name, int value)
{
    changeProfile(d, path, key, [&](TiXmlElement *config) {
        if (TiXmlElement *z = zoneElement(config, zone))
            z->SetAttribute(name, value);
    });
}

} // namespace

int xmlInterface::getLightUsingIndex(const QString &path, const XmlText &key, int zone)
{
    return zoneAttribute(d.get(), path, key.c_str(), zone, "usingIndex", 1);
}

void xmlInterface::setLightUsingIndex(const QString &path, const XmlText &key, int zone, int value)
{
    setZoneAttribute(d.get(), path, key.c_str(), zone, "usingIndex", value);
}

int xmlInterface::getLightOpenOrClose(const QString &path, const XmlText &key)
{
    return zoneAttribute(d.get(), path, key.c_str(), 0, "ledOpenOrClose", 0);
}

void xmlInterface::setLightOpenOrClose(const QString &path, const XmlText &key, int value)
{
    setZoneAttribute(d.get(), path, key.c_str(), 0, "ledOpenOrClose", value);
}

int xmlInterface::getSynchronizeStatus(const QString &path, const XmlText &key)
{
    return zoneAttribute(d.get(), path, key.c_str(), 0, "SynchronizeStatus", 0);
}

void xmlInterface::setSynchronizeStatus(const QString &path, const XmlText &key, int value)
{
    setZoneAttribute(d.get(), path, key.c_str(), 0, "SynchronizeStatus", value);
}

int xmlInterface::getLightLinkStatus(const QString &path, const XmlText &key, int zone)
{
    return zoneAttribute(d.get(), path, key.c_str(), zone, "linkStatus", 0);
}

void xmlInterface::setLightLinkStatus(const QString &path, const XmlText &key, int zone, int value)
{
    setZoneAttribute(d.get(), path, key.c_str(), zone, "linkStatus", value);
}

// ---- Colour swatches ----------------------------------------------------------------------

void xmlInterface::addCustomColor(const QString &path, const XmlText &key, int index,
                                  int actionStatus, int colorR, int colorG, int colorB,
                                  int transparentNum)
{
    const CustomColorInfo color{index, actionStatus, colorR, colorG, colorB, transparentNum};
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *colors = config->FirstChildElement("customColor"))
            colors->LinkEndChild(newItem(color, kColorFields));
    });
}

void xmlInterface::getCustomColorList(const QString &path, const XmlText &key,
                                      QList<CustomColorInfo> &list)
{
    LockedFrame f(d.get(), path);
    if (const TiXmlElement *colors = firstChild(f.top(key.c_str()), "customColor"))
        readList(colors, "item", kColorFields, list);
}

void xmlInterface::removeCustomColor(const QString &path, const XmlText &key, const XmlText &index)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        TiXmlElement *colors = config->FirstChildElement("customColor");
        if (TiXmlElement *item = findByAttribute(colors, "item", "index", index.c_str()))
            colors->RemoveChild(item);
    });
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
    changeProfileByIndex(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *light = config->FirstChildElement("customLight")) {
            auto *set = new TiXmlElement("customLed");
            set->SetAttribute("index", index.c_str());
            set->SetAttribute("name", name.c_str());
            set->SetAttribute("isUsing", isUsing.c_str());
            set->SetAttribute("usingFlagIndex", usingFlagIndex);
            light->LinkEndChild(set);
        }
    });
}

void xmlInterface::addCustomLedItem(const QString &path, const XmlText &key, const XmlText &set,
                                    const CustomLightKeyInfo &info)
{
    changeProfileByIndex(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *s = customLedSet(config, set.c_str()))
            s->LinkEndChild(newItem(info, kLightKeyFields));
    });
}

void xmlInterface::getCustomLedList(const QString &path, const XmlText &key,
                                    QList<CustomLightInfo> &list)
{
    LockedFrame f(d.get(), path);
    if (const TiXmlElement *light = firstChild(f.topByIndex(key.c_str()), "customLight"))
        readList(light, "customLed", kLightSetFields, list);
}

void xmlInterface::getCustomLedItems(const QString &path, const XmlText &key, const XmlText &set,
                                     QList<CustomLightKeyInfo> &list)
{
    LockedFrame f(d.get(), path);
    if (const TiXmlElement *s = customLedSet(f.topByIndex(key.c_str()), set.c_str()))
        readList(s, nullptr, kLightKeyFields, list);
}

void xmlInterface::getCustomLedItemsByUsingFlag(const QString &path, const XmlText &key,
                                                const XmlText &usingFlag,
                                                QList<CustomLightKeyInfo> &list)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *s = findByAttribute(firstChild(f.topByIndex(key.c_str()), "customLight"),
                                            "customLed", "usingFlagIndex", usingFlag.c_str());
    if (s)
        readList(s, nullptr, kLightKeyFields, list);
}

void xmlInterface::setCustomLedName(const QString &path, const XmlText &key, const XmlText &set,
                                    const XmlText &name)
{
    changeProfileByIndex(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *s = customLedSet(config, set.c_str()))
            s->SetAttribute("name", name.c_str());
    });
}

void xmlInterface::setCustomLedUsing(const QString &path, const XmlText &key, const XmlText &set,
                                     const XmlText &isUsing, int usingFlagIndex)
{
    changeProfileByIndex(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *s = customLedSet(config, set.c_str())) {
            s->SetAttribute("isUsing", isUsing.c_str());
            s->SetAttribute("usingFlagIndex", usingFlagIndex);
        }
    });
}

int xmlInterface::getUsingCustomLedIndex(const QString &path, const XmlText &key)
{
    LockedFrame f(d.get(), path);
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
    changeProfileByIndex(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *s = customLedSet(config, set.c_str()))
            s->Clear();
    });
}

void xmlInterface::getDefaultCustomLedItems(const QString &path, const XmlText &set,
                                            QList<CustomLightKeyInfo> &list)
{
    LockedFrame f(d.get(), path);
    if (const TiXmlElement *s = findByAttribute(f.root(), "customLed", "index", set.c_str()))
        readList(s, nullptr, kLightKeyFields, list);
}

// ---- DPI stages ---------------------------------------------------------------------------------

void xmlInterface::setDpiUsingIndex(const QString &path, const XmlText &key, int value)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *dpi = config->FirstChildElement("dpi"))
            dpi->SetAttribute("usingIndex", value);
    });
}

void xmlInterface::saveDpiUsingIndex(const QString &path, const XmlText &key, int value)
{
    setDpiUsingIndex(path, key, value);
}

int xmlInterface::getDpiUsingIndex(const QString &path, const XmlText &key)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *dpi = firstChild(f.top(key.c_str()), "dpi");
    const char *v = dpi ? dpi->Attribute("usingIndex") : nullptr;
    return v ? readInt(v) : 1;
}

void xmlInterface::addDpiItem(const QString &path, const XmlText &key, int selectStatus, int index,
                              int isXY, int dpiX, int dpiY, int dpiColorR, int dpiColorG,
                              int dpiColorB)
{
    const DpiConfigInfo info{selectStatus, index, isXY, dpiX, dpiY, dpiColorR, dpiColorG, dpiColorB};
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *dpi = config->FirstChildElement("dpi"))
            dpi->LinkEndChild(newItem(info, kDpiFields));
    });
}

void xmlInterface::getDpiItemList(const QString &path, const XmlText &key, QList<DpiConfigInfo> &list)
{
    LockedFrame f(d.get(), path);
    if (const TiXmlElement *dpi = firstChild(f.top(key.c_str()), "dpi"))
        readList(dpi, "item", kDpiFields, list);
}

void xmlInterface::updateDpiItem(const QString &path, const XmlText &key, int stage,
                                 const DpiConfigInfo &info)
{
    // Sets the attributes in place, as updateLightItem does.
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *item = findItemByNumber(config->FirstChildElement("dpi"), "index", stage))
            writeFields(item, info, kDpiFields);
    });
}

// ---- Device lists ---------------------------------------------------------------------------------

void xmlInterface::readHidList(const QString &path, QList<HidListItem> &list)
{
    LockedFrame f(d.get(), path);
    if (f.root())
        readList(f.root(), nullptr, kHidListFields, list);
}

void xmlInterface::readHidListSupport(const QString &path, QList<SupportedHidInfo> &list)
{
    LockedFrame f(d.get(), path);
    if (f.root())
        readList(f.root(), nullptr, kSupportedHidFields, list);
}
