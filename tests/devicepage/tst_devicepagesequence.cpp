// The device page over generated sequences of events on virtual devices (two
// receivers, a USB keyboard and a mouse): receivers' keyboards going and
// coming back (some with device events before the keyboard's information
// answer), unplugs and plugs (some of slow devices, whose first reads may
// fail, with device events during their wait), the keyboard or the mouse
// pulled out and put back between two scans, alone or both at once (a hub),
// the user's row clicks, mode switches and light-sync clicks, and questions
// (the profile reset answered No, the save-light question answered Save,
// Discard or closed) with events inside them. After every event, once the
// page has followed it, the page keeps its rules: mode, views, transport and
// rows in step with the devices (a device put back on a new link), no device
// opened twice (by the views built and by the reports an opening sends; once
// per plugging for a device plugged in again) and a return followed opened
// once, every wait for a device in the event ended as it should, the device
// chosen after a loss the one the rules name, no file under the test's
// folders changed or made but by the user's save or a device's first
// opening, nothing held.

#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "devicepagerig.h"
#include "devicescan.h"
#include "hidreport.h"
#include "hidtestsupport.h"
#include "keyboardpage.h"
#include "lightedit.h"
#include "mainhidinterface.h"
#include "protocol/lighting.h"
#include "ui_ddevicepage.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QChildEvent>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <random>

using namespace hidtest;

namespace {

// How long a slow device takes to answer each report.
constexpr int kSlowAnswerMs = 120;

// What happens to a device: a receiver's keyboard goes or comes back, the
// USB keyboard or the mouse is unplugged or plugged in, or pulled out and
// put back between two scans, alone (Replug) or with the other on a hub
// that went and came back (Hub: both the USB keyboard and the mouse).
enum class Event { ReceiverGone, ReceiverBack, Unplug, Plug, Replug, Hub };

// About one chance in this many that a pull-out and put-back comes before a
// step, and before each device event inside a question or wait.
constexpr unsigned kReplugOdds = 8;

// One step of a sequence: a device event, a receiver's keyboard back with
// device events before its information answer, a slow device plugged in
// with device events while the page waits for it, the user's row click,
// mode switch or light-sync click, or a question with device events inside
// it.
enum class Step {
    DeviceEvent,
    LateInformation,
    SlowPlug,
    RowClick,
    ModeSwitch,
    SyncClick,
    ResetQuestion,
    SaveLightQuestion
};

QByteArray digestOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

// The seeds to run, each with or without pull-outs: the chosen ones, or
// every seed of the range QARVIX_SEQUENCE_SEEDS names ("1-200"), with them.
QList<QPair<unsigned, bool>> seedsToRun()
{
    QList<QPair<unsigned, bool>> seeds{{2u, false},  {7u, false},   {19u, false}, {41u, false}, {55u, false},
                                       {95u, false}, {115u, false}, {82u, true},  {88u, true}};
    const QStringList range = qEnvironmentVariable("QARVIX_SEQUENCE_SEEDS").split(QLatin1Char('-'));
    if (range.size() == 2) {
        seeds.clear();
        for (unsigned seed = range.at(0).toUInt(); seed <= range.at(1).toUInt(); ++seed)
            seeds.append({seed, true});
    }
    return seeds;
}

// Events per seed: QARVIX_SEQUENCE_EVENTS, else 30.
int eventsPerSeed()
{
    const int events = qEnvironmentVariableIntValue("QARVIX_SEQUENCE_EVENTS");
    return events > 0 ? events : 30;
}

} // namespace

class TestDevicePageSequence : public QObject
{
    Q_OBJECT

    static QString waitEndName(DDevicePage::LinkWaitEnd end)
    {
        switch (end) {
        case DDevicePage::LinkWaitEnd::Answered:
            return QStringLiteral("answered");
        case DDevicePage::LinkWaitEnd::Unplugged:
            return QStringLiteral("unplugged");
        case DDevicePage::LinkWaitEnd::OutOfTime:
            return QStringLiteral("out of time");
        }
        return QString();
    }

    // The devices, the page and the run's record of what happened.
    struct Run
    {
        DevicePageRig rig;
        DDevicePage &page = rig.page;
        Ui::DDevicePage *ui = rig.page.ui;
        // R1, R2, K, M; the scanner lists them R1, M, R2, K (a mouse
        // between keyboards: the page's choice of a device of the kind
        // that went is not the first listed one).
        QList<VirtualHidDevice *> devices;
        const QList<int> scanOrder{0, 3, 1, 2};
        QStringList labels{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("K"), QStringLiteral("M")};
        // The model the scanner holds for each path, as the main window
        // keeps it from the page's receiver reports.
        QMap<QString, QString> scannedNames;
        std::mt19937 random;
        // The pull-outs and put-backs are drawn from a stream of their own:
        // the other events are drawn as they were without them (a sequence
        // runs as it did until its first one).
        std::mt19937 replugRandom;
        const bool pullOuts;
        QStringList done;
        // The files the program keeps, as they were before the event.
        QMap<QString, QByteArray> files;
        // Files the event may change (the user saved into them).
        QStringList mayChange;
        // The receiver whose keyboard came back last in the event (-1:
        // none, or it went again), and the device the event must leave on
        // show (empty: any).
        int lastReturn = -1;
        // The receivers whose keyboards came back while the event's reports
        // were held together, in the order they came.
        QList<int> returnsHeld;
        QString expectedShown;
        // Devices unplugged during the event (also those put back since).
        QList<int> unpluggedInside;
        // How often each device was plugged in during the event (a device
        // put back may be opened once each time).
        QMap<int, int> pluggings;
        // The links of devices at the moment they were pulled out: their
        // handles are dead, and a device plugged in must not keep one.
        QList<QPointer<DDeviceKeyboardLink>> deadLinks;
        // The device views the page built in the event, by the device whose
        // row was selected as they were built (each opening builds one).
        QMap<QString, int> openings;
        // The device whose unsaved light edit the user kept by closing the
        // question in the step (empty: none); it stays shown while it can
        // be, and is brought back in place rather than opened. The edit is
        // still there until the user discards it.
        QString keptEditOn;
        bool editKept = false;
        // The receiver whose return's queries are held back (-1: none).
        int heldInformation = -1;
        // A step's own finding (a question asked twice, a wait that ended
        // as it should not, say).
        QString stepFault;

        // Counts the views built in the device frame, by the row selected.
        struct OpeningCounter : QObject
        {
            Run *run;
            explicit OpeningCounter(Run *r) : run(r) { r->ui->hidDeviceShowFrame->installEventFilter(this); }
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child()->isWidgetType())
                    ++run->openings[run->selectedRowPath()];
                return false;
            }
        };
        OpeningCounter counter{this};

        // Every wait for a device's first answers that ended in the event,
        // in the order they ended. The page keeps only the last end per
        // link, and a link can be waited for more than once in an event (its
        // link opened, then the device loaded): each end is taken from the
        // page's record, which is emptied, as soon as anything is delivered
        // after it.
        struct WaitEnded
        {
            QString path;
            DDevicePage::LinkWaitEnd end;
        };
        QList<WaitEnded> waitsEnded;
        struct WaitWatcher : QObject
        {
            Run *run;
            explicit WaitWatcher(Run *r) : run(r) { QCoreApplication::instance()->installEventFilter(this); }
            bool eventFilter(QObject *, QEvent *) override
            {
                run->takeWaitEnds();
                return false;
            }
        };
        WaitWatcher waitWatcher{this};
        void takeWaitEnds()
        {
            QHash<const DDeviceKeyboardLink *, DDevicePage::LinkWaitEnd> &ends = page.m_linkWaitEnds;
            if (ends.isEmpty())
                return;
            for (auto it = ends.cbegin(); it != ends.cend(); ++it)
                waitsEnded.append({QString::fromLatin1(it.key()->hidInfo().hidPath), it.value()});
            ends.clear();
        }

        Run(unsigned seed, bool withPullOuts) : random(seed), pullOuts(withPullOuts)
        {
            std::seed_seq replugSeed{seed, 1u};
            replugRandom.seed(replugSeed);
            page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
            QObject::connect(&page, &DDevicePage::sig24GDongleIsInvalid, &page,
                             [this](const QString &path, const QString &name) { scannedNames[path] = name; });
            for (int i = 0; i < 2; ++i) {
                VirtualDeviceScenario r = VirtualDeviceScenario::dongle();
                r.serial = QStringLiteral("%1").arg(71 + i, 32, 10, QLatin1Char('0'));
                r.connectionMode = 1;
                r.is24GValid = pick(2) == 0 ? 1 : 0;
                devices.append(rig.bus().addDevice(r));
            }
            devices.append(rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 73)));
            VirtualDeviceScenario m = VirtualDeviceScenario::mouse();
            m.serial = QStringLiteral("%1").arg(74, 32, 10, QLatin1Char('0'));
            devices.append(rig.bus().addDevice(m));
            for (VirtualHidDevice *d : devices) {
                const bool receiver = d->scenario().connectionMode == 1;
                scannedNames[d->vendorPath()] = receiver && d->scenario().is24GValid == 1
                                                    ? QStringLiteral("Dongle")
                                                    : d->scenario().model;
            }
        }

        int pick(int n) { return int(random() % unsigned(n)); }
        QString selectedRowPath() const
        {
            for (const DDeviceListItem *row : page.m_deviceItemList) {
                const QFrame *marker = row->findChild<QFrame *>(QStringLiteral("frame"));
                if (marker && !marker->isHidden())
                    return row->getHidPath();
            }
            return QString();
        }
        bool isReceiver(int i) const { return i < 2; }
        VirtualHidDevice *device(int i) const { return devices.at(i); }
        QString pathOf(int i) const { return devices.at(i)->vendorPath(); }
        bool keyboardPresent(int i) const { return devices.at(i)->scenario().is24GValid == 0; }
        // The device can be shown: plugged in, and a receiver with its
        // keyboard.
        bool usable(int i) const { return device(i)->isPlugged() && (!isReceiver(i) || keyboardPresent(i)); }
        // The device the page must open when it chooses one: the first
        // listed that can be shown, of the kind asked for when there is one
        // (R1, R2 and K are keyboards, M the mouse).
        QString choice(int preferredKind, int skipped = -1) const
        {
            QString first;
            for (int i : scanOrder) {
                if (i == skipped || !usable(i))
                    continue;
                if (preferredKind < 0 || (i == 3 ? 1 : 0) == preferredKind)
                    return pathOf(i);
                if (first.isEmpty())
                    first = pathOf(i);
            }
            return first;
        }
        int indexOfPath(const QString &path) const
        {
            for (int i = 0; i < devices.size(); ++i)
                if (pathOf(i) == path)
                    return i;
            return -1;
        }

        // The scan the main window hands the page, and the arrivals and
        // removals it tells after it.
        void rescan()
        {
            QList<hidStructInfo> list;
            for (int i : scanOrder)
                if (device(i)->isPlugged())
                    list.append(testsupport::scannedRecordOf(device(i), scannedNames.value(pathOf(i))));
            testsupport::handScanToPage(page, list);
        }

        QString labelsOf(const QStringList &paths) const
        {
            QStringList out;
            for (const QString &path : paths)
                out << (indexOfPath(path) >= 0 ? labels.at(indexOfPath(path)) : QStringLiteral("?"));
            return out.join(QLatin1Char(','));
        }
        bool rowShown(const QString &path) const
        {
            const DDeviceListItem *row = page.m_deviceItemMap.value(path);
            return row && !row->isHidden();
        }
        bool idle() const
        {
            return !page.m_isWaitingForDevice && page.m_deviceOperationDepth == 0 && !page.hasHeldChanges()
                   && !page.m_isReplayingListChanges;
        }
        bool waitingForInformation() const
        {
            for (const hidStructInfo &info : page.m_hidInfoMap)
                if (qstrcmp(info.hidName, "DongleWait") == 0)
                    return true;
            return false;
        }
        // Idle, and every receiver whose keyboard came back has its answer.
        bool settled()
        {
            if (!testsupport::waitUntil([&] { return idle() && !waitingForInformation(); }))
                return false;
            QCoreApplication::processEvents();
            return idle();
        }
        QString shownPath() const
        {
            if (ui->stackedWidget_KeyboardArea->currentWidget() != ui->page_KeyboardShow || !page.m_oldDeviceItem)
                return QString();
            return page.m_oldDeviceItem->getHidPath();
        }
        QStringList shownRows() const
        {
            QStringList paths;
            for (int i = 0; i < devices.size(); ++i)
                if (rowShown(pathOf(i)))
                    paths.append(pathOf(i));
            return paths;
        }

        // ---- Events that happen to devices ----------------------------------

        // Inside a question or wait only the report itself is waited for:
        // the row hidden, or shown again once the keyboard answered.
        bool receiverChange(int i, bool present)
        {
            // A receiver whose information was held back answers when its
            // keyboard comes back again.
            if (present && heldInformation == i) {
                device(i)->holdWrites(false);
                heldInformation = -1;
            }
            if (present) {
                lastReturn = i;
                returnsHeld << i;
            } else if (lastReturn == i) {
                lastReturn = -1;
            }
            device(i)->setReceiverKeyboardPresent(present);
            return testsupport::waitUntil([&] { return rowShown(pathOf(i)) == present; });
        }
        // The devices are pulled out, and their transports notice it, as
        // they do at once on a real bus, before the main window's scan comes.
        bool pullOut(const QList<int> &which)
        {
            QList<QPointer<MainHidInterFace>> hids;
            for (int i : which) {
                unpluggedInside << i;
                rig.bus().unplug(device(i));
                DDeviceKeyboardLink *link = page.m_linkMap.value(pathOf(i));
                if (link)
                    deadLinks << link;
                hids << (link ? link->getHidInterface() : nullptr);
            }
            return testsupport::waitUntil([&] {
                return std::all_of(hids.cbegin(), hids.cend(), [](const QPointer<MainHidInterFace> &hid) {
                    return !hid || hid->isDeviceGone() || !hid->isLoopRunning();
                });
            });
        }
        bool unplug(int i)
        {
            const bool noticed = pullOut({i});
            rescan();
            return noticed;
        }
        void plug(int i)
        {
            ++pluggings[i];
            rig.bus().plug(device(i));
            rescan();
        }
        // Pulled out and put back between two scans: the one scan after it
        // lists the devices under the paths they had, and only their old
        // links' dead handles tell that they went.
        bool replug(const QList<int> &which)
        {
            const bool noticed = pullOut(which);
            for (int i : which) {
                ++pluggings[i];
                rig.bus().plug(device(i));
            }
            rescan();
            return noticed;
        }

        // The receiver's keyboard comes back, and the queries of its return
        // (its information among them) reach it only once the device events
        // of the step are over (lateEvents): its information answer comes
        // after them.
        bool returnWithLateInformation(int i, QString *description)
        {
            heldInformation = i;
            device(i)->holdWrites(true);
            device(i)->setReceiverKeyboardPresent(true);
            bool followed = testsupport::waitUntil(
                [&] { return qstrcmp(page.m_hidInfoMap.value(pathOf(i)).hidName, "DongleWait") == 0; });
            followed = followed && deviceEventsInside(description, true);
            beginCount();
            returnsHeld.clear();
            // The events were followed one by one, as they came: the return
            // is opened last when its information comes after them (not
            // when it came back again among them and answered then).
            const bool stillHeld = heldInformation == i;
            device(i)->holdWrites(false);
            heldInformation = -1;
            lastReturn = stillHeld && keyboardPresent(i) ? i : -1;
            return followed;
        }

        // The events that can happen to the devices now.
        QList<QPair<Event, int>> deviceEvents() const
        {
            QList<QPair<Event, int>> events;
            for (int i = 0; i < devices.size(); ++i) {
                if (isReceiver(i))
                    events.append({keyboardPresent(i) ? Event::ReceiverGone : Event::ReceiverBack, i});
                else
                    events.append({device(i)->isPlugged() ? Event::Unplug : Event::Plug, i});
            }
            return events;
        }
        // A pull-out and put-back now (the USB keyboard, the mouse, or both
        // on the hub, of those plugged in), at about one chance in
        // kReplugOdds; none otherwise, nor in a run without them.
        std::optional<QPair<Event, int>> drawReplug()
        {
            if (!pullOuts)
                return std::nullopt;
            QList<QPair<Event, int>> events;
            for (int i = 2; i < 4; ++i)
                if (device(i)->isPlugged())
                    events.append({Event::Replug, i});
            if (events.size() == 2)
                events.append({Event::Hub, 2});
            if (replugRandom() % kReplugOdds != 0 || events.isEmpty())
                return std::nullopt;
            return events.at(int(replugRandom() % unsigned(events.size())));
        }
        QString describe(Event event, int i) const
        {
            const QString &who = labels.at(i);
            switch (event) {
            case Event::ReceiverGone:
                return who + QStringLiteral(" keyboard gone");
            case Event::ReceiverBack:
                return who + QStringLiteral(" keyboard back");
            case Event::Unplug:
                return who + QStringLiteral(" unplugged");
            case Event::Plug:
                return who + QStringLiteral(" plugged");
            case Event::Replug:
                return who + QStringLiteral(" pulled out and put back");
            case Event::Hub:
                return QStringLiteral("hub: K and M pulled out and put back");
            }
            return QString();
        }
        // One event of a device, its own report waited for.
        bool deviceEvent(Event event, int i)
        {
            switch (event) {
            case Event::ReceiverGone:
                return receiverChange(i, false);
            case Event::ReceiverBack:
                return receiverChange(i, true);
            case Event::Unplug:
                return unplug(i);
            case Event::Plug:
                plug(i);
                return true;
            case Event::Replug:
                return replug({i});
            case Event::Hub:
                return replug({2, 3});
            }
            return false;
        }
        // One to three device events inside a question or a wait (held
        // together), or one after another (followed each on its own: the
        // openings are counted for each), each of them at times after a
        // pull-out and put-back; what they were is added to the description.
        bool deviceEventsInside(QString *description, bool oneByOne = false)
        {
            const int count = 1 + pick(3);
            QStringList inside;
            bool followed = true;
            for (int n = 0; n < count && followed; ++n) {
                QList<QPair<Event, int>> now;
                if (const auto replugEvent = drawReplug())
                    now << *replugEvent;
                const QList<QPair<Event, int>> events = deviceEvents();
                now << events.at(pick(events.size()));
                for (const QPair<Event, int> &e : qAsConst(now)) {
                    if (!followed)
                        break;
                    inside << describe(e.first, e.second);
                    if (oneByOne) {
                        beginCount();
                        returnsHeld.clear();
                    }
                    followed = deviceEvent(e.first, e.second)
                               && (!oneByOne || testsupport::waitUntil([&] { return idle(); }));
                    if (oneByOne && stepFault.isEmpty())
                        stepFault = openedTwice();
                }
            }
            *description += QStringLiteral(" { ") + inside.join(QStringLiteral("; ")) + QStringLiteral(" }");
            return followed;
        }

        // ---- The rules ---------------------------------------------------------

        // Waits until the transports have written what the page queued for
        // them (a receiver whose writes are held back aside), so that an
        // event's reports are counted in it.
        void writesDone() const
        {
            for (auto it = page.m_linkMap.cbegin(); it != page.m_linkMap.cend(); ++it) {
                MainHidInterFace *hid = it.value() ? it.value()->getHidInterface() : nullptr;
                if (hid && (heldInformation < 0 || it.key() != pathOf(heldInformation)))
                    hid->waitForCommandsWritten(testsupport::kDefaultWaitMs);
            }
        }
        // Counting an event's openings starts: the views built, the opening
        // reports the devices receive, and the pluggings.
        void beginCount()
        {
            writesDone();
            for (VirtualHidDevice *d : qAsConst(devices))
                d->clearRecords();
            openings.clear();
            pluggings.clear();
        }
        // The report that opening a device sends it once, and nothing else
        // in these sequences does: a keyboard's side-light setting (its
        // profile's light loaded; the link only asks for it), a mouse's DPI
        // stages (its report rate goes twice in the page's first opening of
        // a mouse).
        int openingReports(int i) const
        {
            const QList<VirtualRecord> records = device(i)->records();
            return int(std::count_if(records.cbegin(), records.cend(), [i](const VirtualRecord &r) {
                if (i == 3)
                    return r.cmd() == HidReport::CmdDpiStages;
                return r.cmd() == HidReport::CmdSideLightConfig
                       && r.byte(HidReport::SubByte) == protocol::LightConfig::SubWrite;
            }));
        }
        // A device opened more than once in the event (once for each time it
        // was plugged in), by the views built or by its opening reports.
        QString openedTwice()
        {
            writesDone();
            for (auto it = openings.constBegin(); it != openings.constEnd(); ++it) {
                const int i = indexOfPath(it.key());
                if (it.value() > std::max(1, pluggings.value(i)))
                    return labelsOf({it.key()}) + QStringLiteral(" opened %1 times").arg(it.value());
            }
            for (int i = 0; i < devices.size(); ++i) {
                const int reports = openingReports(i);
                if (reports > std::max(1, pluggings.value(i)))
                    return labels.at(i) + QStringLiteral(" opened %1 times (its opening reports)").arg(reports);
            }
            return QString();
        }
        // A wait that ended in the event as it should not: each ends as
        // answered, or, for a device unplugged in the event, as unplugged.
        QString waitEndedWrong()
        {
            takeWaitEnds();
            for (const WaitEnded &wait : qAsConst(waitsEnded)) {
                const bool unplugged = wait.end == DDevicePage::LinkWaitEnd::Unplugged;
                if (wait.end == DDevicePage::LinkWaitEnd::Answered
                    || (unplugged && unpluggedInside.contains(indexOfPath(wait.path))))
                    continue;
                return labelsOf({wait.path}) + QStringLiteral("'s wait ended as ") + waitEndName(wait.end)
                       + (unplugged ? QStringLiteral(", though it was not unplugged") : QString());
            }
            return QString();
        }

        QString brokenRule()
        {
            if (!stepFault.isEmpty())
                return stepFault;
            if (!idle())
                return QStringLiteral("something is still held");
            if (const QString twice = openedTwice(); !twice.isEmpty())
                return twice;
            if (const QString wait = waitEndedWrong(); !wait.isEmpty())
                return wait;
            // Rows in step with the devices: one per plugged device, shown
            // exactly when the device can be opened.
            QStringList plugged;
            for (int i = 0; i < devices.size(); ++i)
                if (device(i)->isPlugged())
                    plugged.append(pathOf(i));
            QStringList rows = page.m_deviceItemMap.keys();
            QStringList known = page.m_knownHidPaths;
            std::sort(plugged.begin(), plugged.end());
            std::sort(rows.begin(), rows.end());
            std::sort(known.begin(), known.end());
            if (rows != plugged || known != plugged || page.m_deviceItemList.size() != plugged.size())
                return QStringLiteral("rows of %1, known paths of %2, not of the plugged %3")
                    .arg(labelsOf(rows), labelsOf(known), labelsOf(plugged));
            for (int i = 0; i < devices.size(); ++i) {
                if (!device(i)->isPlugged())
                    continue;
                const hidStructInfo record = page.m_hidInfoMap.value(pathOf(i));
                const bool usable = !isReceiver(i) || keyboardPresent(i);
                const QString name = QString::fromUtf8(record.hidName);
                if (name != (usable ? device(i)->scenario().model : QStringLiteral("Dongle")))
                    return labels.at(i) + QStringLiteral("'s record is named ") + name;
                if (rowShown(pathOf(i)) != usable)
                    return labels.at(i) + QStringLiteral("'s row is ") + (usable ? "hidden" : "shown");
                DDeviceKeyboardLink *link = page.m_linkMap.value(pathOf(i));
                if (!link || !link->getHidInterface() || !link->getHidInterface()->isLoopRunning())
                    return labels.at(i) + QStringLiteral(" has no running link");
                if (deadLinks.contains(link))
                    return labels.at(i) + QStringLiteral(" keeps the link it had before it was pulled out");
            }

            const QString shown = shownPath();
            if (shown.isEmpty()) {
                if (ui->stackedWidget_KeyboardArea->currentWidget() != ui->page_TipShow)
                    return QStringLiteral("the key area shows a device without a current row");
                if (page.m_currentHid)
                    return QStringLiteral("the tip page keeps a transport");
                if (!shownRows().isEmpty())
                    return QStringLiteral("the tip page while a device can be shown");
                return QString();
            }
            const int i = indexOfPath(shown);
            if (!rowShown(shown))
                return QStringLiteral("the current row is hidden");
            if (page.currentHidPath() != shown)
                return QStringLiteral("the current record is not the current row's");
            const DDeviceKeyboardLink *link = page.m_linkMap.value(shown);
            if (page.m_currentLink != link || !link || page.m_currentHid != link->getHidInterface())
                return QStringLiteral("the transport is not the current device's");
            const bool mouse = i == 3;
            if (mouse != !page.m_keyboardPage || mouse != bool(page.m_mousePage))
                return QStringLiteral("the views are not the current device's");
            if (mouse != (page.m_currentHidInfo.type == 1))
                return QStringLiteral("the current record's kind is not the device's");

            const bool onboardShown = ui->stackedWidget_DeviceChang->currentWidget() == ui->page_Onboard;
            if (onboardShown != (page.m_onboardMode == 1))
                return QStringLiteral("the on-board page is %1 in mode %2")
                    .arg(onboardShown ? QStringLiteral("shown") : QStringLiteral("not shown"))
                    .arg(page.m_onboardMode);
            if (page.m_onboardMode == 1) {
                if (link->getOnboardMode() != 1 || page.m_currentHid->getDriverMode())
                    return QStringLiteral("on-board mode on a link or transport in software mode");
                if (!ui->pushButton_OnboardMode->isChecked())
                    return QStringLiteral("on-board mode with its button not checked");
            } else {
                if (link->getOnboardMode() != 0 || !page.m_currentHid->getDriverMode())
                    return QStringLiteral("software mode on a link or transport in on-board mode");
                if (!ui->pushButton_AppMode->isChecked())
                    return QStringLiteral("software mode with its button not checked");
                const QByteArray idx = QByteArray::number(page.m_currentProfileIndex);
                const bool synchronized = rig.store.getSynchronizeStatus(page.m_profileXmlPath, idx) == 1;
                if (ui->checkBox_LightSynchronize->isChecked() != synchronized)
                    return QStringLiteral("the light-sync box is not what the profile says");
            }
            if (page.getLightConfigChanged() != (editKept && shown == keptEditOn))
                return page.getLightConfigChanged() ? QStringLiteral("an unsaved light edit outlived its question")
                                                    : QStringLiteral("the light edit the user kept is gone");
            if (!expectedShown.isEmpty() && shown != expectedShown)
                return labelsOf({expectedShown}) + QStringLiteral(" is not the device shown");
            // A return followed opens its receiver once (a receiver shown
            // under a kept edit is brought back in place instead). Returns
            // held together: a receiver that came back before the one
            // followed gives way to it, and is not opened only to be left.
            if (lastReturn >= 0 && shown == pathOf(lastReturn) && keptEditOn != shown) {
                if (openings.value(shown) != 1)
                    return labels.at(lastReturn)
                           + QStringLiteral(" followed, opened %1 times").arg(openings.value(shown));
                for (int j : returnsHeld)
                    if (j != lastReturn && openings.value(pathOf(j)) > 0)
                        return labels.at(j) + QStringLiteral(" opened, though ") + labels.at(lastReturn)
                               + QStringLiteral(" came back after it");
            }
            return QString();
        }

        // What the page holds, for a failure's message.
        QString pageState() const
        {
            QString transport = QStringLiteral("none");
            for (int i = 0; i < devices.size(); ++i) {
                const DDeviceKeyboardLink *link = page.m_linkMap.value(pathOf(i));
                if (page.m_currentHid && link && link->getHidInterface() == page.m_currentHid)
                    transport = labels.at(i);
            }
            const QString row =
                page.m_oldDeviceItem ? labelsOf({page.m_oldDeviceItem->getHidPath()}) : QStringLiteral("none");
            const bool tip = ui->stackedWidget_KeyboardArea->currentWidget() == ui->page_TipShow;
            return QStringLiteral("key area %1, current row %2, current record %3, transport %4, mode %5, rows shown %6")
                .arg(tip ? QStringLiteral("tip") : QStringLiteral("device"), row, labelsOf({page.currentHidPath()}),
                     transport, QString::number(page.m_onboardMode), labelsOf(shownRows()));
        }

        // Every file under the folders the program writes in: under CTest
        // the test's own HOME and XDG folders, which all lie in
        // QARVIX_TEST_TMP, walked whole; run by hand, only the user
        // configuration folder (the home then is the user's own). The daily
        // log folder (beside the user configuration folder) is left out: the
        // program writes its log there as it runs.
        QMap<QString, QByteArray> keptFiles() const
        {
            QString root = qEnvironmentVariable("QARVIX_TEST_TMP");
            if (root.isEmpty())
                root = DDataManager::getInstance()->getUserConfigDir();
            const QString logFolder =
                QDir::cleanPath(QFileInfo(DDataManager::getInstance()->getUserConfigDir()).path() + QStringLiteral("/LogCollect"))
                + QLatin1Char('/');
            QMap<QString, QByteArray> out;
            QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = QDir::cleanPath(it.next());
                if (!file.startsWith(logFolder))
                    out.insert(file, digestOf(file));
            }
            return out;
        }
        // A file the event may make: a device's profile file (its first
        // opening), and the on-board files beside it in a mode switch.
        bool mayMake(const QString &file, bool onboardFiles) const
        {
            const QString dir = DDataManager::getInstance()->getUserConfigDir() + QLatin1Char('/');
            for (const VirtualHidDevice *d : devices) {
                const QString folder = dir + d->scenario().model + QLatin1Char('/') + d->scenario().serial;
                if (file == QDir::cleanPath(folder + QStringLiteral("/qarvixProFile.xml")))
                    return true;
                if (onboardFiles && QFileInfo(file).absolutePath() == QDir::cleanPath(folder))
                    return true;
            }
            return false;
        }
        QString changedFile(bool onboardFiles) const
        {
            const QMap<QString, QByteArray> now = keptFiles();
            for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
                if (mayChange.contains(it.key()))
                    continue;
                const auto before = files.constFind(it.key());
                if (before == files.constEnd() ? !mayMake(it.key(), onboardFiles) : before.value() != it.value())
                    return it.key();
            }
            for (auto it = files.constBegin(); it != files.constEnd(); ++it)
                if (!now.contains(it.key()))
                    return it.key() + QStringLiteral(" (removed)");
            return QString();
        }

        // ---- One event -----------------------------------------------------------

        // The device the event must leave on show (empty: any). A light
        // edit the user kept holds its device, while it is there and was
        // not taken away meanwhile. Else the user's own choice of a device
        // stands: a row clicked that could still be opened after its
        // question. Else the receiver whose keyboard came back last is
        // opened (its returns decided after a question or wait in the order
        // they came). Else the device the page had to choose (chosen).
        QString expectedAfter(const QString &clicked, const QString &chosen) const
        {
            const int kept = indexOfPath(keptEditOn);
            if (kept >= 0 && usable(kept) && !unpluggedInside.contains(kept))
                return keptEditOn;
            const int target = indexOfPath(clicked);
            if (target >= 0 && !unpluggedInside.contains(target) && rowShown(clicked))
                return clicked;
            if ((target >= 0 && unpluggedInside.contains(target)) || (kept >= 0 && unpluggedInside.contains(kept)))
                return QString();
            if (lastReturn >= 0 && keyboardPresent(lastReturn))
                return pathOf(lastReturn);
            return chosen;
        }

        // Picks an event the user or the devices can cause now, carries it
        // out, and waits until the page has followed it; false when it does
        // not (the description says what was done). Notes which device the
        // event must leave on show.
        bool step(QString *description, bool *onboardFiles)
        {
            files = keptFiles();
            mayChange.clear();
            lastReturn = -1;
            returnsHeld.clear();
            unpluggedInside.clear();
            beginCount();
            takeWaitEnds();
            waitsEnded.clear();
            keptEditOn.clear();
            editKept = false;
            stepFault.clear();
            QString clicked;
            QString chosen;
            const bool followed = carryOut(description, &clicked, &chosen, onboardFiles);
            expectedShown = expectedAfter(clicked, chosen);
            return followed;
        }

        // The user discards the light edit kept on the device shown, at the
        // key tab's question.
        bool discardKeptEdit()
        {
            if (!page.getLightConfigChanged())
                return true;
            lightedit::SaveLightAnswer discarding(QStringLiteral("pushButton_Discard"));
            ui->pushButton_Custom->click();
            return testsupport::waitUntil([&] { return discarding.asked == 1; }) && settled()
                   && !page.getLightConfigChanged();
        }

        // clicked: the row the user clicked, if the click was to go ahead;
        // chosen: the device the page must choose after the event.
        bool carryOut(QString *description, QString *clicked, QString *chosen, bool *onboardFiles)
        {
            *onboardFiles = false;
            const QString shown = shownPath();
            const int shownIndex = indexOfPath(shown);
            const bool keyboardShown = shownIndex >= 0 && shownIndex != 3;
            const bool modeButtons =
                keyboardShown && !ui->frame_HidDeviceTypeChang->isHidden() && !ui->pushButton_OnboardMode->isHidden();
            QStringList others = shownRows();
            others.removeAll(shown);

            QList<Step> possible{Step::DeviceEvent};
            QList<int> alone;
            for (int i = 0; i < 2; ++i)
                if (!keyboardPresent(i))
                    alone << i;
            if (!alone.isEmpty())
                possible << Step::LateInformation;
            if (!others.isEmpty())
                possible << Step::RowClick;
            if (modeButtons)
                possible << Step::ModeSwitch;
            if (!shown.isEmpty() && page.m_onboardMode == 0)
                possible << Step::SyncClick << Step::ResetQuestion;
            if (keyboardShown && page.m_onboardMode == 0)
                possible << Step::SaveLightQuestion;
            QList<int> unplugged;
            for (int i = 2; i < 4; ++i)
                if (!device(i)->isPlugged())
                    unplugged << i;
            if (!unplugged.isEmpty())
                possible << Step::SlowPlug;

            if (const auto replugEvent = drawReplug()) {
                const int i = replugEvent->second;
                *description = describe(replugEvent->first, i);
                // One device: as its removal, then its arrival. The removal
                // of the device shown opens one of its kind that can be
                // shown, else the first that can be; the arrival opens it
                // when nothing is shown or its kind is not the shown one's.
                // Both on the hub: which of them the page ends on follows
                // the order it takes them in (any).
                if (replugEvent->first == Event::Replug) {
                    const QString left = shownIndex == i ? choice(i == 3 ? 1 : 0, i) : shown;
                    const int leftIndex = indexOfPath(left);
                    *chosen = leftIndex < 0 || (leftIndex == 3) != (i == 3) ? pathOf(i) : left;
                }
                return deviceEvent(replugEvent->first, i) && settled();
            }
            switch (possible.at(pick(possible.size()))) {
            case Step::DeviceEvent: {
                const QList<QPair<Event, int>> events = deviceEvents();
                const QPair<Event, int> e = events.at(pick(events.size()));
                *description = describe(e.first, e.second);
                // The loss of the device shown: the removal opens one of its
                // kind that can be shown, else the first that can be; a
                // receiver's loss the first that can be shown.
                if (pathOf(e.second) == shown && e.first == Event::Unplug)
                    *chosen = choice(e.second == 3 ? 1 : 0, e.second);
                else if (pathOf(e.second) == shown && e.first == Event::ReceiverGone)
                    *chosen = choice(-1, e.second);
                // A device plugged in is shown when nothing is, or when its
                // kind is not the shown device's.
                else if (e.first == Event::Plug && (shownIndex < 0 || (shownIndex == 3) != (e.second == 3)))
                    *chosen = pathOf(e.second);
                else
                    *chosen = shown;
                return deviceEvent(e.first, e.second) && settled()
                       && page.m_deviceItemMap.contains(pathOf(e.second)) == device(e.second)->isPlugged();
            }
            case Step::LateInformation: {
                const int i = alone.at(pick(alone.size()));
                *description = labels.at(i) + QStringLiteral(" keyboard back, information late");
                return returnWithLateInformation(i, description) && settled();
            }
            case Step::SlowPlug: {
                const int i = unplugged.at(pick(unplugged.size()));
                const int variant = pick(3);
                *description = labels.at(i) + QStringLiteral(" plugged, slow")
                               + (variant == 1   ? QStringLiteral(", its first reads failing")
                                  : variant == 2 ? QStringLiteral(", unplugged in its wait")
                                                 : QString());
                // Device events come while the page waits for its answers.
                bool insideFollowed = true;
                testsupport::RunOnceWhen inTheWait([this] { return page.m_isWaitingForDevice; }, [&] {
                    if (variant == 2) {
                        *description += QStringLiteral(" { ") + describe(Event::Unplug, i) + QStringLiteral(" }");
                        insideFollowed = unplug(i);
                    }
                    insideFollowed = insideFollowed && deviceEventsInside(description);
                });
                if (variant == 1)
                    device(i)->failReads(2);
                device(i)->setAnswerDelay(-1, kSlowAnswerMs);
                plug(i);
                device(i)->setAnswerDelay(-1, 0);
                device(i)->failReads(0);
                // The wait says why it ended: a device unplugged in it (put
                // back or not) did not answer, any other did, failed reads or
                // not. Its first wait in the event is the one for it plugged
                // in (a device put back is waited for again, on a new link).
                const auto expected = unpluggedInside.contains(i) ? DDevicePage::LinkWaitEnd::Unplugged
                                                                  : DDevicePage::LinkWaitEnd::Answered;
                takeWaitEnds();
                const auto first = std::find_if(waitsEnded.cbegin(), waitsEnded.cend(),
                                                [&](const WaitEnded &wait) { return wait.path == pathOf(i); });
                const auto end = first != waitsEnded.cend() ? first->end : DDevicePage::LinkWaitEnd::OutOfTime;
                if (!inTheWait.ran)
                    stepFault = QStringLiteral("no wait for the device plugged in");
                else if (end != expected)
                    stepFault = labels.at(i) + QStringLiteral("'s wait ended as %1, not as %2")
                                                   .arg(waitEndName(end), waitEndName(expected));
                return insideFollowed && settled();
            }
            case Step::RowClick: {
                const QString path = others.at(pick(others.size()));
                *clicked = path;
                *description = QStringLiteral("click ") + labels.at(indexOfPath(path));
                emit page.m_deviceItemMap.value(path)->sigDeviceItemPressed();
                return settled() && shownPath() == path;
            }
            case Step::ModeSwitch: {
                const bool toOnboard = page.m_onboardMode == 0;
                *description = toOnboard ? QStringLiteral("on-board mode") : QStringLiteral("software mode");
                *onboardFiles = toOnboard;
                (toOnboard ? ui->pushButton_OnboardMode : ui->pushButton_AppMode)->click();
                return settled() && page.m_onboardMode == (toOnboard ? 1 : 0);
            }
            case Step::SyncClick: {
                *description = QStringLiteral("light sync clicked");
                mayChange << QDir::cleanPath(page.m_profileXmlPath);
                ui->checkBox_LightSynchronize->click();
                return settled();
            }
            case Step::ResetQuestion: {
                *description = QStringLiteral("reset question, No");
                bool followed = false;
                page.setQuestionAsker([&](QWidget *, const QString &, const QString &) {
                    followed = deviceEventsInside(description);
                    return false;
                });
                page.onResetoreCurrentProfile();
                return followed && settled();
            }
            case Step::SaveLightQuestion: {
                static const QStringList buttons{QStringLiteral("pushButton_SaveChanged"),
                                                 QStringLiteral("pushButton_Discard"),
                                                 QStringLiteral("pushButton_Close")};
                static const QStringList answers{QStringLiteral(", Save"), QStringLiteral(", Discard"),
                                                 QStringLiteral(", closed")};
                const int answer = pick(3);
                page.onCurIndexChangedMainPage(1);
                ColorWheelTool *panel = page.m_colorWheelTool;
                lightedit::moveBrightness(panel, lightedit::editedBrightness(panel->getColorInfoData()));
                if (!page.getLightConfigChanged()) {
                    *description = QStringLiteral("light edit that changed nothing");
                    return false;
                }
                if (answer == 0)
                    mayChange << QDir::cleanPath(page.m_profileXmlPath);
                const QString target = others.isEmpty() ? QString() : others.at(pick(others.size()));
                const QString way =
                    target.isEmpty() ? QStringLiteral("the key tab") : QStringLiteral("click ") + labelsOf({target});
                *description = QStringLiteral("save-light question on ") + way + answers.at(answer);
                bool followed = false;
                lightedit::SaveLightAnswer answering(buttons.at(answer),
                                                     [&] { followed = deviceEventsInside(description); });
                if (target.isEmpty())
                    ui->pushButton_Custom->click();
                else
                    emit page.m_deviceItemMap.value(target)->sigDeviceItemPressed();
                if (!testsupport::waitUntil([&] { return answering.asked > 0; }) || !followed || !settled())
                    return false;
                if (answer != 2) {
                    *clicked = target;
                    return true;
                }
                // Closed: the user keeps the edit and its device; nothing
                // asks again. The rules hold with the edit kept, then the
                // user discards it.
                keptEditOn = shown;
                editKept = usable(shownIndex) && !unpluggedInside.contains(shownIndex);
                expectedShown = expectedAfter(QString(), QString());
                QCoreApplication::processEvents();
                if (answering.asked != 1)
                    stepFault = QStringLiteral("the save-light question was asked %1 times").arg(answering.asked);
                else if (const QString broken = brokenRule(); !broken.isEmpty())
                    stepFault = QStringLiteral("with the edit kept: ") + broken;
                answering.poll.stop();
                editKept = false;
                return discardKeptEdit();
            }
            }
            return false;
        }
    };

private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadThemeColors(0);
        setSupportedList();
    }

    void init() { QVERIFY(DevicePageRig::freshUserConfigDir()); }

    // Each seed is a few dozen events; a failing seed prints them. Between
    // them these seeds meet every fault the page had in these sequences
    // (each one, put back, fails at least one of them). The seeds chosen
    // before the pull-outs run without them, as they were chosen (a pull-out
    // changes all that follows it); 82 and 88 meet a wait for a device put
    // back in it and a device chosen on a dead handle after a hub.
    // QARVIX_SEQUENCE_SEEDS ("1-200", say, with pull-outs) and
    // QARVIX_SEQUENCE_EVENTS try other seeds and longer sequences. Such a run
    // takes long: run the test program itself, as ctest stops it after the
    // test's TIMEOUT, and see main below for QtTest's own limit.
    void theRulesHoldAfterEveryEvent_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<bool>("pullOuts");
        const QList<QPair<unsigned, bool>> seeds = seedsToRun();
        for (const QPair<unsigned, bool> &seed : seeds)
            QTest::newRow(qPrintable(QStringLiteral("seed %1%2")
                                         .arg(seed.first)
                                         .arg(seed.second ? QString() : QStringLiteral(", without pull-outs"))))
                << seed.first << seed.second;
    }
    void theRulesHoldAfterEveryEvent()
    {
        QFETCH(unsigned, seed);
        QFETCH(bool, pullOuts);
        const int kEvents = eventsPerSeed();
        Run run(seed, pullOuts);
        run.rescan();
        QVERIFY(run.settled());
        QString broken = run.brokenRule();
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("at the start: ") + broken));
        for (int n = 0; n < kEvents; ++n) {
            QString description;
            bool onboardFiles = false;
            const bool followed = run.step(&description, &onboardFiles);
            run.done << description;
            // QtTest cuts long messages: the last events, newest last.
            const QString events = QStringLiteral("seed %1, events%2:\n  ")
                                       .arg(seed)
                                       .arg(run.done.size() > 12 ? QStringLiteral(" (the last 12)") : QString())
                                   + run.done.mid(run.done.size() - 12).join(QStringLiteral("\n  "));
            QVERIFY2(followed, qPrintable(QStringLiteral("the page did not follow the last event; ") + events));
            broken = run.brokenRule();
            if (broken.isEmpty()) {
                const QString changed = run.changedFile(onboardFiles);
                if (!changed.isEmpty())
                    broken = QStringLiteral("a file changed: ") + changed;
            }
            QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("broken: ") + broken + QStringLiteral("\n")
                                                  + run.pageState() + QStringLiteral("\n") + events));
        }
    }
};

// QtTest's watchdog ends the program ("Test function timed out") once a test
// function has run longer than QTEST_FUNCTION_TIMEOUT milliseconds (5 minutes
// when unset or not a positive number); QTest::qExec reads the variable once.
// It starts its clock again at a data row only if its thread saw the row
// before end first. Rows follow each other at once, so it can miss that for
// many rows on end, and one limit then spans them all: a long run of seeds can
// be cut though no seed took long, and one long seed is cut anyway. A run that
// QARVIX_SEQUENCE_SEEDS or QARVIX_SEQUENCE_EVENTS lengthens therefore gets 5
// minutes for each seed, and as much again for each further 30 events a seed
// plays, unless QTEST_FUNCTION_TIMEOUT is set; a hang still ends. The rest is
// QTEST_MAIN.
int main(int argc, char *argv[])
{
    if ((qEnvironmentVariableIsSet("QARVIX_SEQUENCE_SEEDS") || qEnvironmentVariableIsSet("QARVIX_SEQUENCE_EVENTS"))
        && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 perSeedMs = qint64(5 * 60 * 1000) * ((eventsPerSeed() + 29) / 30);
        const qint64 limitMs = std::min<qint64>(perSeedMs * seedsToRun().size(), std::numeric_limits<int>::max());
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limitMs));
    }
    QTEST_MAIN_IMPL(TestDevicePageSequence)
}
#include "tst_devicepagesequence.moc"
