#include "owedserials.h"

#include "hidlog.h"

#include <QSettings>

#include <algorithm>

namespace {

const char kOwedGroup[] = "owed";

OwedSerials *g_installedOwed = nullptr;

OwedSerials &memoryOwed()
{
    static OwedSerials owed;
    return owed;
}

} // namespace

OwedSerials::OwedSerials(const QString &file) : m_file(file)
{
    if (m_file.isEmpty())
        return;
    QSettings ini(m_file, QSettings::IniFormat);
    const int n = ini.beginReadArray(QLatin1String(kOwedGroup));
    for (int i = 0; i < n; ++i) {
        ini.setArrayIndex(i);
        OwedSerial entry;
        entry.model = ini.value(QStringLiteral("model")).toString();
        entry.serial = ini.value(QStringLiteral("serial")).toString();
        entry.path = ini.value(QStringLiteral("path")).toString();
        entry.viaReceiver = ini.value(QStringLiteral("viaReceiver")).toBool();
        if (entry.isValid())
            m_entries.append(entry);
    }
    ini.endArray();
}

void OwedSerials::owe(const OwedSerial &entry)
{
    if (!entry.isValid())
        return;
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&entry](const OwedSerial &e) {
                                       return e.model == entry.model && e.serial == entry.serial;
                                   }),
                    m_entries.end());
    m_entries.append(entry);
    save();
}

QString OwedSerials::numberFor(const QString &model, const QString &path) const
{
    for (const OwedSerial &e : m_entries)
        if (e.model == model && e.path == path)
            return e.serial;
    for (const OwedSerial &e : m_entries)
        if (e.model == model)
            return e.serial;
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
    if (m_entries.size() == before)
        return false;
    save();
    return true;
}

void OwedSerials::save() const
{
    if (m_file.isEmpty())
        return;
    QSettings ini(m_file, QSettings::IniFormat);
    ini.remove(QLatin1String(kOwedGroup));
    ini.beginWriteArray(QLatin1String(kOwedGroup), m_entries.size());
    for (int i = 0; i < m_entries.size(); ++i) {
        ini.setArrayIndex(i);
        const OwedSerial &e = m_entries.at(i);
        ini.setValue(QStringLiteral("model"), e.model);
        ini.setValue(QStringLiteral("serial"), e.serial);
        ini.setValue(QStringLiteral("path"), e.path);
        ini.setValue(QStringLiteral("viaReceiver"), e.viaReceiver);
    }
    ini.endArray();
    ini.sync();
    if (ini.status() != QSettings::NoError)
        qCWarning(lcHid) << "the serial numbers owed could not be written to" << m_file;
}

OwedSerials *OwedSerials::instance()
{
    return g_installedOwed ? g_installedOwed : &memoryOwed();
}

void OwedSerials::install(OwedSerials *owed)
{
    g_installedOwed = owed;
}
