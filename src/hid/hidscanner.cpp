// The scanner share of MainHidInterFace: enumeration, the information query
// and the lists of found devices.

#include "mainhidinterface.h"

#include "hidbackend.h"
#include "hidhost.h"
#include "hidlog.h"
#include "hidreport.h"
#include "protocol/identity.h"
#include "xmlrecords.h"

#include <QDebug>

#include <chrono>
#include <cstring>

namespace {

const char kDefaultName[] = "Keyboard Name";
const char kOpenError[] = "Open error";
const char kUnnamed[] = "Hid Name";
constexpr int kOpenAttempts = 4;
// The build-date report may follow the information report a little later
// when the answer came early in the wait.
constexpr int kDateMinWaitMs = 50;

using Clock = std::chrono::steady_clock;

// Gives -1 for text that is not a hex number, so a bad list entry matches no device; "1A2B" gives
// 6699.
int hexValue(const char *text)
{
    bool ok = false;
    const int v = QByteArray(text).trimmed().toInt(&ok, 16);
    return ok ? v : -1;
}

// The path rule of the vendor interface: exact, case-sensitive.
bool isVendorInterface(const QString &path)
{
    const QByteArray p = path.toLatin1();
    return p.contains("mi_02") || p.contains("col06");
}

// Clamped at 0 once the deadline has passed. Fractions are cut off, so 0.9 ms left already counts
// as none.
int msLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

} // namespace

void MainHidInterFace::setHidNameList(const QStringList &names)
{
    std::lock_guard<std::mutex> g(m_scanLock);
    m_hidNameList = names;
}

// The scan works on m_foundMap and copies it to m_foundList at its end, so a call during a scan
// does not see half-queried entries.
QList<hidStructInfo> MainHidInterFace::getHidStructInfoList() const
{
    std::lock_guard<std::mutex> g(m_scanLock);
    return m_foundList;
}

QList<HidDeviceInfo> MainHidInterFace::getDeviceInfoList() const
{
    std::lock_guard<std::mutex> g(m_scanLock);
    return m_infoList;
}

QMap<QString, QString> MainHidInterFace::getDeviceInfoMap() const
{
    std::lock_guard<std::mutex> g(m_scanLock);
    return m_deviceVersionMap;
}

// Collects the supported vendor interfaces, queries the new ones, drops those that are gone and
// publishes the lists. m_scanLock is held only in short blocks and not across a device query,
// which can wait long and takes the same non-recursive mutex itself.
void MainHidInterFace::getHidList(int mode)
{
    m_scanning = true;
    if (mode == ScanFull) {
        std::lock_guard<std::mutex> g(m_scanLock);
        // Emptying the maps makes every device be queried afresh; m_prevPaths may stay, since a
        // full scan does not compare with it.
        m_foundMap.clear();
        m_versionMap.clear();
        m_infoMap.clear();
    }
    QStringList previous;
    {
        std::lock_guard<std::mutex> g(m_scanLock);
        previous = m_prevPaths;
    }

    const QList<HidDeviceEntry> entries = m_backend->enumerate(0, 0);
    const QList<SupportedHidInfo> supported = HidHost::instance()->supportedDevices();
    QStringList paths;
    QStringList fresh; // paths to query
    for (const HidDeviceEntry &e : entries) {
        if (!isVendorInterface(e.path) || paths.contains(e.path))
            continue;
        const SupportedHidInfo *match = nullptr;
        for (const SupportedHidInfo &s : supported) {
            if (hexValue(s.Vid) == e.vendorId && hexValue(s.Pid) == e.productId) {
                match = &s;
                break;
            }
        }
        if (!match)
            continue;
        qCDebug(lcHid) << "-------------------------- ************** vidNum:" << e.vendorId
                       << " pidNum : " << e.productId << "  nucName:" << match->nucName;
        paths.append(e.path);
        // A hot-plug scan keeps the records of a path it already knows and does not query that
        // device again.
        if (mode != ScanFull && previous.contains(e.path))
            continue;
        fresh.append(e.path);
        hidStructInfo info;
        info.vid = e.vendorId;
        info.pid = e.productId;
        setFixedText(info.hidPath, e.path.toLatin1().constData());
        setFixedText(info.manufacturer, e.manufacturer.toLatin1().constData());
        setFixedText(info.product, e.product.toLatin1().constData());
        static_assert(sizeof kUnnamed <= sizeof info.hidName, "name fits");
        memcpy(info.hidName, kUnnamed, sizeof kUnnamed);
        info.type = match->type;
        // The entry goes in under its placeholder name before the query, because the query loop
        // below only fills entries it finds.
        std::lock_guard<std::mutex> g(m_scanLock);
        m_foundMap.insert(e.path, info);
    }

    // Every new path is asked who it is; one that does not answer with a
    // known model is dropped, and asked again by the next scan.
    for (const QString &path : fresh) {
        {
            std::lock_guard<std::mutex> g(m_scanLock);
            // Each query gets its own number, which later prefixes the version key. The block ends
            // before the query so that the lock is free again.
            ++m_queryCounter;
        }
        const QString name = getHidDeviceInfo(path);
        std::lock_guard<std::mutex> g(m_scanLock);
        // The placeholder texts for a failed open or query are filtered here too, as long as the
        // name list does not hold them. The path is looked up again because the lock was free
        // during the query.
        if (m_hidNameList.contains(name) && m_foundMap.contains(path)) {
            hidStructInfo &info = m_foundMap[path];
            setFixedText(info.hidName, name.toLatin1().constData());
            const QString identity =
                identityOfKey(QString::fromLatin1(m_versionMap.value(path).key));
            setFixedText(info.identity, identity.toLatin1().constData());
            setFixedText(info.firmwareVersion, m_infoMap.value(path).firmwareVersion);
        } else {
            m_foundMap.remove(path);
            // Leaving paths also keeps it out of m_prevPaths, which is what makes the next
            // hot-plug scan treat it as new.
            paths.removeAll(path);
        }
    }

    // Every path that is gone leaves the records.
    if (mode != ScanFull) {
        for (const QString &path : previous) {
            if (!paths.contains(path))
                removePath(path);
        }
    }

    {
        std::lock_guard<std::mutex> g(m_scanLock);
        m_prevPaths = paths;
    }
    // The lists must be rebuilt before the signal, so that its receivers read this scan's result.
    rebuildLists();

    qCDebug(lcHid).noquote() << "\n\n---------------------------------------------------- ***** [ "
                                "Main_thread Get hid list over ] ****** "
                                "---------------------------------------------------- hid Num:"
                             << paths.size() << "\n\n";
    emit sigGetHidListSuccessful();
    m_scanning = false;
}

// Clears the three maps keyed by path; the published lists follow only with rebuildLists.
void MainHidInterFace::removePath(const QString &path)
{
    std::lock_guard<std::mutex> g(m_scanLock);
    m_foundMap.remove(path);
    m_versionMap.remove(path);
    m_infoMap.remove(path);
}

void MainHidInterFace::rebuildLists()
{
    std::lock_guard<std::mutex> g(m_scanLock);
    m_foundList = m_foundMap.values();
    m_deviceVersionMap.clear();
    // Keyed by the version key, not the path. The query number in that key keeps two devices of
    // the same model apart.
    for (const VersionEntry &v : qAsConst(m_versionMap))
        m_deviceVersionMap.insert(QString::fromLatin1(v.key), QString::fromLatin1(v.value));
    m_infoList = m_infoMap.values();
}

// Takes what lies between the first dash and the first comma: "3-ABCD,M1" gives "ABCD". Without a
// dash it starts at the beginning, without a comma it runs to the end.
QString MainHidInterFace::identityOfKey(const QString &key)
{
    const int dash = key.indexOf(QLatin1Char('-'));
    const int start = dash < 0 ? 0 : dash + 1;
    const int comma = key.indexOf(QLatin1Char(','));
    if (comma < 0)
        return key.mid(start);
    return key.mid(start, comma - start);
}

// Reads until a 0x0D report arrives or waitMs pass; other reports on the
// handle (a key press, a status report) are passed over.
bool MainHidInterFace::readAnswer(HidHandle *handle, unsigned char *buf, int waitMs)
{
    // One deadline covers all rounds, so a stream of other reports cannot stretch the wait. buf
    // must hold 64 bytes and is cleared each round, so a short report leaves no old bytes behind
    // it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        memset(buf, 0, HidReport::Size);
        const int n = m_backend->readTimeout(handle, buf, HidReport::Size, msLeft(deadline));
        if (n > 0 && buf[HidReport::CmdByte] == HidReport::CmdDeviceInfo)
            return true;
        if (n < 0 || msLeft(deadline) == 0)
            return false;
    }
}

// Opens the interface, asks for its information text and returns the model name cut from it, or a
// placeholder text when the open or the query fails. On the way it stores the information record
// and, if the date report arrives, the version entry. Every path after a successful open must
// close the handle.
QString MainHidInterFace::getHidDeviceInfo(const QString &path)
{
    QString name = QLatin1String(kDefaultName);
    const QByteArray latin = path.toLatin1();
    HidHandle *handle = nullptr;
    for (int i = 0; i < kOpenAttempts && !handle; ++i)
        handle = m_backend->openPath(latin.constData());
    if (!handle) {
        qCDebug(lcHid) << "\nUnable to open Hid\n";
        HidHost::instance()->deviceOpenFailed(path, m_backend->error(nullptr));
        return QLatin1String(kOpenError);
    }

    m_backend->setNonBlocking(handle, 1);
    unsigned char buf[HidReport::Size];
    QString numbered;
    QString text;
    bool answered = false;
    Clock::time_point deadline;
    for (int attempt = 0; attempt < kInfoTries; ++attempt) {
        HidReport inquiry;
        protocol::encodeInquiry(inquiry.data(), HidReport::CmdDeviceInfo);
        // Set after encoding, so that a col06 interface gets id 6 whatever id the encoder wrote.
        inquiry[HidReport::IdByte] = HidReport::reportIdFor(path);
        m_backend->write(handle, inquiry.data(), HidReport::Size);
        deadline = Clock::now() + std::chrono::milliseconds(kInfoWaitMs);
        // Silence ends the query at once; the remaining tries serve only answers that contain a
        // colon.
        if (!readAnswer(handle, buf, kInfoWaitMs))
            break;
        text = QString::fromLatin1(protocol::DeviceInfoText::decode(buf).text);
        int counter;
        {
            std::lock_guard<std::mutex> g(m_scanLock);
            counter = m_queryCounter;
        }
        numbered = QStringLiteral("%1-%2").arg(counter).arg(text);
        if (!numbered.contains(QLatin1Char(':'))) {
            answered = true;
            break;
        }
        HidHost::instance()->deviceInfoRetry();
        // Take this answer's date report off the handle before asking again.
        readAnswer(handle, buf, qMax(msLeft(deadline), kDateMinWaitMs));
    }
    if (!answered) {
        m_backend->close(handle);
        return name;
    }

    // The name lies between the last two commas: "3-A,B,C,D,M1,1.02" gives "M1". With a single
    // comma it is all that precedes it, query number included. The leading number and dash keep
    // last above 0, so last - 1 is a valid start.
    const int last = numbered.lastIndexOf(QLatin1Char(','));
    if (last < 0) {
        name = numbered;
    } else {
        const int before = numbered.lastIndexOf(QLatin1Char(','), last - 1);
        name = before < 0 ? numbered.left(last) : numbered.mid(before + 1, last - before - 1);
    }
    storeDeviceInfo(path, text);

    // At least 50 ms are granted: 10 ms left become 50, while 70 stay 70. Without a date report
    // the name and information record still stand, but no version entry is made.
    if (readAnswer(handle, buf, qMax(msLeft(deadline), kDateMinWaitMs)))
        storeVersionEntry(path, numbered, name, protocol::DeviceInfoText::decode(buf).text);

    m_backend->close(handle);
    return name;
}

void MainHidInterFace::storeDeviceInfo(const QString &path, const QString &text)
{
    using Text = protocol::DeviceInfoText;
    // Works on the text without the query number, which would otherwise end up in the first
    // section.
    const Text t{text.toLatin1()};
    HidDeviceInfo info;
    setFixedText(info.chipFamily, t.section(Text::ChipFamily).constData());
    setFixedText(info.identity1, t.section(Text::Identity1).constData());
    setFixedText(info.identity2, t.section(Text::Identity2).constData());
    setFixedText(info.identity3, t.section(Text::Identity3).constData());
    setFixedText(info.model, t.section(Text::Model).constData());
    setFixedText(info.firmwareVersion, t.section(Text::FirmwareVersion).constData());
    setFixedText(info.hidPath, path.toLatin1().constData());
    std::lock_guard<std::mutex> g(m_scanLock);
    m_infoMap.insert(path, info);
}

void MainHidInterFace::storeVersionEntry(const QString &path, const QString &numbered,
                                         const QString &name, const QByteArray &dateText)
{
    const protocol::BuildDate date = protocol::BuildDate::parse(QString::fromLatin1(dateText));
    const int last = numbered.lastIndexOf(QLatin1Char(','));
    const int before = last < 0 ? -1 : numbered.lastIndexOf(QLatin1Char(','), last - 1);
    // For "3-A,B,C,D,M1,1.02" the prefix is "3-A,B,C,D", and without its commas the key becomes
    // "3-ABCD,M1"; the value is "1.02---" and the date. Removing the commas matters because
    // identityOfKey stops at the first one.
    QString prefix = before >= 0 ? numbered.left(before) : (last >= 0 ? numbered.left(last) : numbered);
    prefix.remove(QLatin1Char(','));
    const QString key = prefix + QLatin1Char(',') + name;
    const QString value =
        (last < 0 ? QString() : numbered.mid(last + 1)) + QStringLiteral("---") + date.toString();
    qCDebug(lcHid).noquote() << "------------------------------- Key:" << key << "  Value:" << value;

    VersionEntry entry;
    setFixedText(entry.key, key.toLatin1().constData());
    setFixedText(entry.value, value.toLatin1().constData());
    std::lock_guard<std::mutex> g(m_scanLock);
    m_versionMap.insert(path, entry);
}

// Renames a device that is already recorded; a path missing from a map is skipped there. The two
// locks are taken one after the other, not nested, so no lock order arises between them here.
void MainHidInterFace::updateInvalid24G_Hid(const QString &path, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    {
        std::lock_guard<std::mutex> g(m_scanLock);
        auto found = m_foundMap.find(path);
        if (found != m_foundMap.end())
            setFixedText(found->hidName, utf8.constData());
        auto info = m_infoMap.find(path);
        if (info != m_infoMap.end())
            setFixedText(info->model, utf8.constData());
        m_infoList = m_infoMap.values();
    }
    {
        std::lock_guard<std::mutex> g(m_textLock);
        setHidNameLocked(name);
    }
    qCDebug(lcHid) << "---------- *** [updateInvalid24G_Hid] *** ---------- m_threadIndex:"
                   << m_threadIndex << "  m_strHidName:" << name;
}
