/*
 * Keeps a list of serial numbers, oldest first, and mirrors it to an INI file when a file name was
 * given. Entries read at construction and entries added by owe() take the same path: isValid()
 * vets them, then keep() replaces a duplicate and trims the model's surplus. numberFor() only
 * looks an entry up; settle() is what removes it once paid. Changes made by owe() and settle() are
 * saved at once. Nothing here locks, so the calls have to come from one thread.
 */
#include "owedserials.h"

#include "hidlog.h"
#include "protocol/identity.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {

const char kOwedGroup[] = "owed";

// The record fields the texts end up in hold this many bytes with their NUL.
constexpr int kNameBytes = 64;
constexpr int kPathBytes = 256;

OwedSerials *g_installedOwed = nullptr;

OwedSerials &memoryOwed()
{
    // Built on the first call with an empty file name, so it neither reads nor writes the disk.
    static OwedSerials owed;
    return owed;
}

bool isPrintable(const QString &text)
{
    // An empty text passes, so a caller that needs one present has to test for that itself.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

} // namespace

bool OwedSerial::isValid() const
{
    // An empty path or version is accepted, an empty model is not. Path and version are measured
    // in characters, which equals bytes because isPrintable() admits ASCII alone. A model of 63
    // characters fits with its NUL; one of 64 is refused.
    return !model.isEmpty() && model.toUtf8().size() < kNameBytes && isPrintable(model)
           && OwedSerials::isWholeNumber(serial) && path.size() < kPathBytes && isPrintable(path)
           && version.size() < kNameBytes && isPrintable(version);
}

OwedSerials::OwedSerials(const QString &file) : m_file(file)
{
    if (!m_file.isEmpty())
        read();
}

bool OwedSerials::isWholeNumber(const QString &serial)
{
    return serial.size() == protocol::SerialNumber::Length && isPrintable(serial);
}

bool OwedSerials::isSameVersion(const QString &version, const QString &entryVersion)
{
    // An unknown version on either side matches, so " v1.02" equals "V1.02" and an empty text
    // equals both. The comparison is textual: "1.2" and "1.02" differ.
    return version.isEmpty() || entryVersion.isEmpty()
           || version.trimmed().compare(entryVersion.trimmed(), Qt::CaseInsensitive) == 0;
}

void OwedSerials::read()
{
    const QFileInfo info(m_file);
    if (!info.exists())
        return;
    // Tested before QSettings opens the file, so an oversized one is not parsed. Exactly 65536
    // bytes is still read.
    if (info.size() > kMaxFileBytes) {
        qCWarning(lcHid) << "the file of serial numbers owed is" << info.size() << "bytes, more than it ever holds;"
                         << "not read:" << m_file;
        return;
    }
    QSettings ini(m_file, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kOwedGroup));
    // The entries the file holds, in the order written (oldest first),
    // whatever count it claims.
    QList<int> indexes;
    for (const QString &group : ini.childGroups()) {
        bool ok = false;
        const int index = group.toInt(&ok);
        if (ok)
            indexes.append(index);
    }
    // Sorted as numbers because as text "10" would come before "2", and keep() takes the order of
    // arrival as age.
    std::sort(indexes.begin(), indexes.end());
    for (int index : qAsConst(indexes)) {
        const QString at = QString::number(index) + QLatin1Char('/');
        OwedSerial entry;
        entry.model = ini.value(at + QStringLiteral("model")).toString();
        entry.serial = ini.value(at + QStringLiteral("serial")).toString();
        entry.path = ini.value(at + QStringLiteral("path")).toString();
        entry.viaReceiver = ini.value(at + QStringLiteral("viaReceiver")).toBool();
        entry.version = ini.value(at + QStringLiteral("version")).toString();
        if (!entry.isValid()) {
            qCWarning(lcHid) << "serial number owed dropped: not a whole entry" << index << "of" << m_file;
            continue;
        }
        // Going through keep() applies the duplicate and per-model limits to the file's entries
        // too. What is dropped here stays in the file until the next save().
        keep(entry);
    }
    ini.endGroup();
}

void OwedSerials::keep(const OwedSerial &entry)
{
    // Removing the old entry and appending the new one, rather than overwriting in place, makes a
    // number owed again the newest of its model.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&entry](const OwedSerial &e) {
                                       return e.model == entry.model && e.serial == entry.serial;
                                   }),
                    m_entries.end());
    m_entries.append(entry);
    // The newest few of the model stay.
    const QString model = entry.model;
    int kept = 0;
    // Walks from newest to oldest, so with five entries of a model the first four met stay and the
    // fifth, the oldest, goes. Going downwards also means removeAt() does not shift the indexes
    // still to be visited.
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).model != model)
            continue;
        if (++kept > kPerModel) {
            qCWarning(lcHid) << "serial number owed to an older upgrade of" << model << "dropped: more than"
                             << kPerModel << "kept";
            m_entries.removeAt(i);
        }
    }
}

bool OwedSerials::owe(const OwedSerial &entry)
{
    if (!entry.isValid())
        return false;
    // The whole list is copied because keep() may also drop other entries; restoring it after a
    // failed save undoes both changes.
    const QList<OwedSerial> before = m_entries;
    keep(entry);
    if (save())
        return true;
    m_entries = before;
    return false;
}

QString OwedSerials::numberFor(const QString &model, const QString &path, const QString &version,
                               const QStringList &held) const
{
    auto fits = [&](const OwedSerial &e) {
        return e.model == model && !held.contains(e.serial) && isSameVersion(version, e.version);
    };
    // The awaited number must still be in the list: after settle() or trimming has removed it, it
    // is not given out again. An empty m_awaited fails isValid() and is skipped.
    if (m_awaited.isValid() && fits(m_awaited)
        && std::any_of(m_entries.cbegin(), m_entries.cend(), [this](const OwedSerial &e) {
               return e.model == m_awaited.model && e.serial == m_awaited.serial;
           }))
        return m_awaited.serial;
    // Reverse iteration meets the newest entry first. The path has to match exactly here; the loop
    // below drops that condition for a device that came back at another path.
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        if (fits(*it) && it->path == path)
            return it->serial;
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        if (fits(*it))
            return it->serial;
    return QString();
}

bool OwedSerials::isOwedTo(const QString &model) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [&model](const OwedSerial &e) { return e.model == model; });
}

bool OwedSerials::settle(const QString &model, const QString &serial)
{
    const int before = m_entries.size();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const OwedSerial &e) { return e.model == model && e.serial == serial; }),
                    m_entries.end());
    // With no matching entry the file is left untouched.
    if (m_entries.size() == before)
        return false;
    save();
    return true;
}

bool OwedSerials::save() const
{
    // Without a file there is nothing to write, which counts as success so that owe() keeps the
    // entry in memory.
    if (m_file.isEmpty())
        return true;
    QSettings ini(m_file, QSettings::IniFormat);
    // The old group is cleared first, since going from three entries to two would otherwise leave
    // the third behind, and read() goes by the groups it finds, not by the stored count.
    ini.remove(QLatin1String(kOwedGroup));
    ini.beginWriteArray(QLatin1String(kOwedGroup), m_entries.size());
    for (int i = 0; i < m_entries.size(); ++i) {
        ini.setArrayIndex(i);
        const OwedSerial &e = m_entries.at(i);
        ini.setValue(QStringLiteral("model"), e.model);
        ini.setValue(QStringLiteral("serial"), e.serial);
        ini.setValue(QStringLiteral("path"), e.path);
        ini.setValue(QStringLiteral("viaReceiver"), e.viaReceiver);
        ini.setValue(QStringLiteral("version"), e.version);
    }
    ini.endArray();
    // Forces the write now, so that status() reports its outcome and owe() can roll back.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        qCWarning(lcHid) << "the serial numbers owed could not be written to" << m_file;
        return false;
    }
    return true;
}

OwedSerials *OwedSerials::instance()
{
    return g_installedOwed ? g_installedOwed : &memoryOwed();
}

void OwedSerials::install(OwedSerials *owed)
{
    // Only the pointer is stored; ownership stays with the caller.
    g_installedOwed = owed;
}
