#pragma once

// The serial numbers owed to upgraded devices. A firmware upgrade may wipe a
// device's serial number, and the user's profiles are kept under it. From
// the Upgrade click the number is kept here with the device's identity (its
// model, the number, the path it had and whether a 2.4 GHz receiver carried
// it), in a file of the program's own data folder, written at once; it is
// paid when the device answers its own whole number again, and only then.
// A device that comes back without a whole number is given the number owed
// at its path, or else the first one owed to its model: after its
// restart, a second drop, a renumbered node or another device's upgrade,
// and at any later start of the program.
//
// The program installs one read from its data folder at start-up
// (AppServices); until then, and in tests and tools that install none, one
// that keeps its entries in memory only serves. GUI thread only.

#include <QList>
#include <QString>

struct OwedSerial
{
    QString model; // the device's model name
    QString serial; // the number to give back
    QString path; // the HID path the device had at the upgrade
    bool viaReceiver = false; // upgraded through its 2.4 GHz receiver

    bool isValid() const { return !model.isEmpty() && !serial.isEmpty(); }
};

class OwedSerials
{
public:
    // Entries read from file (an INI file); none kept on disk when empty.
    explicit OwedSerials(const QString &file = QString());

    QString file() const { return m_file; }
    QList<OwedSerial> entries() const { return m_entries; }

    // Keeps what an upgraded device is owed: one entry per model and
    // number, the newest path and carrier replacing the old.
    void owe(const OwedSerial &entry);
    // The number a device of model that came back at path without a whole
    // number is given: the one owed at that path, else the first one owed
    // to the model; empty when none is owed.
    QString numberFor(const QString &model, const QString &path) const;
    // Whether any number is owed to a device of model.
    bool isOwedTo(const QString &model) const;
    // A device of model answered this whole number: what it was owed is
    // paid. True when an entry went.
    bool settle(const QString &model, const QString &serial);

    // The installed entries, or the ones kept in memory; never null.
    static OwedSerials *instance();
    // Installs (null: back to the ones kept in memory); they must outlive
    // every device link.
    static void install(OwedSerials *owed);

private:
    void save() const;

    QString m_file;
    QList<OwedSerial> m_entries;
};
