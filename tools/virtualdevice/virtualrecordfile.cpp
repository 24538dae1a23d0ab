/*
 * Walks the devices of a bus and condenses their state into JSON, which is then written to disk in
 * one step. virtualDeviceSummary() builds one object per device from its getters, onboardSummary()
 * adds the download part for devices that aren't mice, and appendColors() spells out the last
 * light frame. Pictures and firmware appear as size and SHA-1 instead of content. Some entries
 * exist only when there is something to tell, so a reader of the JSON must allow for missing keys.
 */
#include "virtualrecordfile.h"

#include "virtualhidbus.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// "#rrggbb" per LED of red, green, blue bytes.
void appendColors(QJsonArray &out, const QByteArray &rgb)
{
    // An incomplete LED at the end is skipped: 7 bytes give two colours.
    for (int i = 0; i + 2 < rgb.size(); i += 3) {
        // The uchar cast keeps bytes from 0x80 up from turning negative where char is signed.
        // Width 2 with zero fill keeps the places fixed: 255, 10, 0 becomes "#ff0a00".
        out.append(QStringLiteral("#%1%2%3")
                       .arg(uchar(rgb[i]), 2, 16, QLatin1Char('0'))
                       .arg(uchar(rgb[i + 1]), 2, 16, QLatin1Char('0'))
                       .arg(uchar(rgb[i + 2]), 2, 16, QLatin1Char('0')));
    }
}

} // namespace

// What the on-board downloads left in the keyboard: the entries that are
// not 0 as (layer, key position, entry), the macro slots in use with their
// steps (code, flags, delay of the next step), and the counts.
static QJsonObject onboardSummary(const VirtualHidDevice *d)
{
    QJsonArray entries;
    for (int layer = 0; layer < 3; ++layer) {
        const QByteArray table = d->onboardKeyTable(layer);
        // key is a byte offset here, not a key number: offset 12 is position 3, hence the key / 4
        // in the output. A tail shorter than 4 bytes is ignored.
        for (int key = 0; key + 4 <= table.size(); key += 4) {
            const QByteArray entry = table.mid(key, 4);
            if (entry != QByteArray(4, '\0'))
                entries.append(QJsonArray{layer, key / 4, QString::fromLatin1(entry.toHex(' '))});
        }
    }
    QJsonArray slotList;
    const QMap<int, protocol::OnboardMacroSlot> slotMap = d->onboardMacroSlots();
    for (const protocol::OnboardMacroSlot &slot : slotMap) {
        if (slot.steps == 0)
            continue;
        QJsonArray steps;
        // Both limits are needed, as steps is a count kept apart from the data. With 5 steps but
        // only 12 bytes, the loop stops after 3.
        for (int i = 0; i < slot.steps && 4 * i + 4 <= slot.data.size(); ++i)
            steps.append(QString::fromLatin1(slot.data.mid(4 * i, 4).toHex(' ')));
        slotList.append(QJsonObject{{QStringLiteral("slot"), slot.slot},
                                    {QStringLiteral("playMode"), slot.playMode},
                                    {QStringLiteral("repeat"), slot.repeat},
                                    {QStringLiteral("steps"), steps}});
    }
    // slotsReceived includes the slots without steps that the loop skipped, so it can be larger
    // than the macroSlots list.
    return QJsonObject{{QStringLiteral("keys"), entries},
                       {QStringLiteral("macroSlots"), slotList},
                       {QStringLiteral("slotsReceived"), slotMap.size()},
                       {QStringLiteral("verdicts"), d->onboardDownloadVerdicts()},
                       {QStringLiteral("factoryResets"), d->factoryResetCount()}};
}

QJsonArray virtualDeviceSummary(const VirtualHidBus &bus)
{
    QJsonArray out;
    for (VirtualHidDevice *d : bus.devices()) {
        const VirtualDeviceScenario s = d->scenario();
        const bool mouse = s.kind == VirtualDeviceScenario::Mouse;
        QJsonObject o;
        o.insert(QStringLiteral("model"), s.model);
        o.insert(QStringLiteral("serial"), d->serial());
        o.insert(QStringLiteral("path"), d->vendorPath());

        QJsonObject reports;
        // The zero fill gives keys such as "0x0f"; as QJsonObject sorts by key, it also keeps
        // two-digit commands in numeric order.
        for (const auto &count : d->commandCounts())
            reports.insert(QStringLiteral("0x%1").arg(count.first, 2, 16, QLatin1Char('0')), double(count.second));
        o.insert(QStringLiteral("reports"), reports);
        if (!mouse) {
            const VirtualHidDevice::SleepTimes sleep = d->sleepTimes();
            o.insert(QStringLiteral("sleepTimes"), QJsonObject{{QStringLiteral("light"), sleep.lightSeconds},
                                                               {QStringLiteral("keyboard"), sleep.keyboardSeconds},
                                                               {QStringLiteral("prohibit"), sleep.prohibitSleep}});
            o.insert(QStringLiteral("profileResets"), d->profileResetCount());
            o.insert(QStringLiteral("onboardMode"), d->onboardMode());
            o.insert(QStringLiteral("onboard"), onboardSummary(d));
        }

        const VirtualLightFrames f = d->lightFrames();
        QJsonObject frames{{QStringLiteral("whole"), f.whole},
                           {QStringLiteral("partial"), f.partial},
                           {QStringLiteral("dropped"), f.dropped}};
        // Stays empty until a whole frame has arrived, but is written either way. For a keyboard
        // the 132 key colours come first, so side LEDs start at entry 132.
        QJsonArray last;
        if (mouse) {
            frames.insert(QStringLiteral("mouseWhole"), f.mouseWhole);
            frames.insert(QStringLiteral("mousePartial"), f.mousePartial);
            frames.insert(QStringLiteral("mouseDropped"), f.mouseDropped);
            if (f.mouseWhole > 0)
                appendColors(last, f.mouseColors);
        } else if (f.whole > 0) {
            appendColors(last, f.keyColors);
            appendColors(last, f.sideColors);
        }
        if (d->upgradeChunks() > 0) {
            o.insert(QStringLiteral("firmwareVersion"), s.firmwareVersion);
            o.insert(QStringLiteral("firmwareUpgrade"),
                     QJsonObject{{QStringLiteral("chunks"), d->upgradeChunks()},
                                 {QStringLiteral("checksum"), double(d->upgradeChecksum())}});
        }
        const VirtualLcdReceiver lcd = d->lcdReceived();
        // A fault alone is enough for the entry, so a transfer that failed before a picture or
        // block was complete still shows up.
        if (!lcd.images.isEmpty() || lcd.firmwareBlocks[0] > 0 || !lcd.faults.isEmpty()) {
            auto sum = [](const QByteArray &bytes) {
                return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
            };
            QJsonArray images;
            // QMap iterates in key order, so pictures come out by target and then index, whatever
            // order they arrived in.
            for (auto it = lcd.images.cbegin(); it != lcd.images.cend(); ++it)
                images.append(QJsonObject{{QStringLiteral("target"), it.key().first},
                                          {QStringLiteral("index"), it.key().second},
                                          {QStringLiteral("bytes"), it.value().size()},
                                          {QStringLiteral("sha1"), sum(it.value())}});
            QJsonArray firmware;
            // Both phases are listed even if one received nothing, so the position in the array is
            // the phase number.
            for (int phase = 0; phase < 2; ++phase)
                firmware.append(QJsonObject{{QStringLiteral("blocks"), lcd.firmwareBlocks[phase]},
                                            {QStringLiteral("bytes"), lcd.firmware[phase].size()},
                                            {QStringLiteral("sha1"), sum(lcd.firmware[phase])}});
            o.insert(QStringLiteral("lcd"), QJsonObject{{QStringLiteral("images"), images},
                                                        {QStringLiteral("firmware"), firmware},
                                                        {QStringLiteral("faults"), QJsonArray::fromStringList(lcd.faults)}});
        }
        o.insert(QStringLiteral("lightFrames"), frames);
        o.insert(QStringLiteral("lastFrame"), last);
        out.append(o);
    }
    return out;
}

bool writeVirtualRecord(const VirtualHidBus &bus, const QString &file, QString *error)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(); leaving the function
    // without a commit discards it and keeps the old file.
    QSaveFile f(file);
    if (f.open(QIODevice::WriteOnly)) {
        // The result of write() needs no check: QSaveFile remembers a write error and lets
        // commit() fail.
        f.write(QJsonDocument(virtualDeviceSummary(bus)).toJson(QJsonDocument::Indented));
        if (f.commit())
            return true;
    }
    // Reached when either open() or commit() failed; errorString() gives the reason in both cases.
    // Callers that don't want it pass null.
    if (error)
        *error = f.errorString();
    return false;
}
