#pragma once

// The serial numbers owed to upgraded devices. A firmware upgrade may wipe a
// device's serial number, and the user's profiles are kept under it. From
// the Upgrade click the number is kept here with the device's identity (its
// model, the number, the path it had, whether a 2.4 GHz receiver carried it
// and the firmware version it is being upgraded to), in a file of the
// program's own data folder, written at once; it is paid when a device of
// its model answers that number whole, and only then (or when the upgrade
// failed with the device still holding it). A device that comes back
// without a whole number is given a number owed to its model: never one a
// device listed now holds or is being written; the awaited upgrade's first,
// then the newest owed at its path, then the newest owed to its model; and
// only one kept for the firmware version the device now runs. So it is
// given back after its restart, a second drop, a renumbered node or another
// device's upgrade, and at any later start of the program.
//
// The file is checked as it is read: only whole numbers, a bounded count per
// model (the newest kept) and a bounded size; what fails is dropped with a
// log line.
//
// The program installs one read from its data folder at start-up
// (AppServices); until then, and in tests and tools that install none, one
// that keeps its entries in memory only serves. GUI thread only.

#include <QList>
#include <QString>
#include <QStringList>

struct OwedSerial
{
    QString model; // the device's model name
    QString serial; // the number to give back
    QString path; // the HID path the device had at the upgrade
    bool viaReceiver = false; // upgraded through its 2.4 GHz receiver
    // The firmware version the device is being upgraded to; empty when not
    // known (entries kept by earlier versions of the program).
    QString version;

    bool isValid() const;
};

class OwedSerials
{
public:
    // Numbers kept per model at most: the newest ones stay.
    static constexpr int kPerModel = 4;
    // A file larger than this is not the program's own: it is not read.
    static constexpr qint64 kMaxFileBytes = 64 * 1024;

    // Entries read from file (an INI file); none kept on disk when empty.
    explicit OwedSerials(const QString &file = QString());

    QString file() const { return m_file; }
    QList<OwedSerial> entries() const { return m_entries; }

    // A number as a device answers it whole: 32 printable characters.
    static bool isWholeNumber(const QString &serial);
    // Whether a device running version may be the one upgraded to
    // entryVersion: the same text (letter case aside), or either unknown.
    static bool isSameVersion(const QString &version, const QString &entryVersion);

    // Keeps what an upgraded device is owed and writes it to the file: one
    // entry per model and number, the newest replacing the old. False, and
    // nothing kept, when the entry is not valid or cannot be written.
    bool owe(const OwedSerial &entry);
    // The number a device of model running version, come back at path
    // without a whole number, is given; never one of held (the numbers the
    // devices listed now hold or are being written). Of the numbers kept
    // for that version: the awaited upgrade's, else the newest owed at
    // path, else the newest owed to the model; empty when none.
    QString numberFor(const QString &model, const QString &path, const QString &version = QString(),
                      const QStringList &held = QStringList()) const;
    // Whether any number is owed to a device of model.
    bool isOwedTo(const QString &model) const;
    // A device of model holds this whole number: its entry is paid. True
    // when an entry went.
    bool settle(const QString &model, const QString &serial);

    // The upgrade whose device is awaited back now (none: an empty entry):
    // its number goes first to a device of its model and version that
    // comes back without one. Kept in memory only.
    void setAwaited(const OwedSerial &entry) { m_awaited = entry; }
    const OwedSerial &awaited() const { return m_awaited; }

    // The installed entries, or the ones kept in memory; never null.
    static OwedSerials *instance();
    // Installs (null: back to the ones kept in memory); they must outlive
    // every device link.
    static void install(OwedSerials *owed);

private:
    void read();
    // Keeps the entry as the newest, in place of one of its model and
    // number; drops the oldest entries of its model beyond kPerModel.
    void keep(const OwedSerial &entry);
    bool save() const;

    QString m_file;
    QList<OwedSerial> m_entries; // oldest first
    OwedSerial m_awaited;
};
