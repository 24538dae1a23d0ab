// The device page over generated sequences of events on virtual devices (two
// receivers, a USB keyboard and a mouse): receivers' keyboards going and
// coming back, unplugs and plugs (some of slow devices), the user's row
// clicks, mode switches and light-sync clicks, and questions (the profile
// reset answered No, the save-light question answered Save or Discard) with
// events inside them. After every event, once the page has followed it, the
// page keeps its rules: mode, views, transport and rows in step with the
// devices, no file changed but by the user's save, nothing held.

#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "devicepagerig.h"
#include "devicescan.h"
#include "hidtestsupport.h"
#include "keyboardpage.h"
#include "lightedit.h"
#include "mainhidinterface.h"
#include "ui_ddevicepage.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <random>

using namespace hidtest;

namespace {

// How long a slow device takes to answer each report.
constexpr int kSlowAnswerMs = 120;

// What happens to a device: a receiver's keyboard goes or comes back, the
// USB keyboard or the mouse is unplugged or plugged in.
enum class Event { ReceiverGone, ReceiverBack, Unplug, Plug };

// One step of a sequence: a device event, a slow device plugged in with
// device events while the page waits for it, the user's row click, mode
// switch or light-sync click, or a question with device events inside it.
enum class Step { DeviceEvent, SlowPlug, RowClick, ModeSwitch, SyncClick, ResetQuestion, SaveLightQuestion };

QByteArray digestOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

} // namespace

class TestDevicePageSequence : public QObject
{
    Q_OBJECT

    // The devices, the page and the run's record of what happened.
    struct Run
    {
        DevicePageRig rig;
        DDevicePage &page = rig.page;
        Ui::DDevicePage *ui = rig.page.ui;
        // R1, R2, K, M in the order the scanner lists them.
        QList<VirtualHidDevice *> devices;
        QStringList labels{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("K"), QStringLiteral("M")};
        // The model the scanner holds for each path, as the main window
        // keeps it from the page's receiver reports.
        QMap<QString, QString> scannedNames;
        std::mt19937 random;
        QStringList done;
        // The files the program keeps, as they were before the event.
        QMap<QString, QByteArray> files;
        // Files the event may change (the user saved into them).
        QStringList mayChange;
        // The receiver whose keyboard came back last in the event (-1:
        // none, or it went again), and the device the event must leave on
        // show (empty: any).
        int lastReturn = -1;
        QString expectedShown;
        // Devices unplugged during the event.
        QList<int> unpluggedInside;

        explicit Run(unsigned seed) : random(seed)
        {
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
        bool isReceiver(int i) const { return i < 2; }
        VirtualHidDevice *device(int i) const { return devices.at(i); }
        QString pathOf(int i) const { return devices.at(i)->vendorPath(); }
        bool keyboardPresent(int i) const { return devices.at(i)->scenario().is24GValid == 0; }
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
            for (int i = 0; i < devices.size(); ++i)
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
            if (present)
                lastReturn = i;
            else if (lastReturn == i)
                lastReturn = -1;
            device(i)->setReceiverKeyboardPresent(present);
            return testsupport::waitUntil([&] { return rowShown(pathOf(i)) == present; });
        }
        // The device's transport has noticed the unplug, as it does at once
        // on a real bus, before the main window's scan comes.
        bool unplug(int i)
        {
            unpluggedInside << i;
            rig.bus().unplug(device(i));
            const DDeviceKeyboardLink *link = page.m_linkMap.value(pathOf(i));
            const QPointer<MainHidInterFace> hid = link ? link->getHidInterface() : nullptr;
            const bool noticed =
                testsupport::waitUntil([&] { return !hid || hid->isDeviceLost() || !hid->isLoopRunning(); });
            rescan();
            return noticed;
        }
        void plug(int i)
        {
            rig.bus().plug(device(i));
            rescan();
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
            }
            return false;
        }
        // One to three device events inside a question or a wait; what
        // they were is added to the description.
        bool deviceEventsInside(QString *description)
        {
            const int count = 1 + pick(3);
            QStringList inside;
            bool followed = true;
            for (int n = 0; n < count && followed; ++n) {
                const QList<QPair<Event, int>> events = deviceEvents();
                const QPair<Event, int> e = events.at(pick(events.size()));
                inside << describe(e.first, e.second);
                followed = deviceEvent(e.first, e.second);
            }
            *description += QStringLiteral(" { ") + inside.join(QStringLiteral("; ")) + QStringLiteral(" }");
            return followed;
        }

        // ---- The rules ---------------------------------------------------------

        QString brokenRule()
        {
            if (!idle())
                return QStringLiteral("something is still held");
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
                const DDeviceKeyboardLink *link = page.m_linkMap.value(pathOf(i));
                if (!link || !link->getHidInterface() || !link->getHidInterface()->isLoopRunning())
                    return labels.at(i) + QStringLiteral(" has no running link");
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
            if (page.getLightConfigChanged())
                return QStringLiteral("an unsaved light edit outlived its question");
            if (!expectedShown.isEmpty() && shown != expectedShown)
                return labelsOf({expectedShown}) + QStringLiteral(" is not the device shown");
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

        // The files the program keeps (profiles, on-board layers and lists).
        QMap<QString, QByteArray> keptFiles() const
        {
            QMap<QString, QByteArray> out;
            QDirIterator it(DDataManager::getInstance()->getUserConfigDir(), {QStringLiteral("*.xml")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                out.insert(file, digestOf(file));
            }
            return out;
        }
        QString changedFile() const
        {
            const QMap<QString, QByteArray> now = keptFiles();
            for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
                if (mayChange.contains(it.key()))
                    continue;
                if (now.value(it.key()) != it.value())
                    return it.key();
            }
            return QString();
        }

        // ---- One event -----------------------------------------------------------

        // Picks an event the user or the devices can cause now, carries it
        // out, and waits until the page has followed it; false when it does
        // not (the description says what was done). Notes which device the
        // event must leave on show.
        bool step(QString *description)
        {
            files = keptFiles();
            mayChange.clear();
            lastReturn = -1;
            unpluggedInside.clear();
            QString clicked;
            const bool followed = carryOut(description, &clicked);
            // The user's own choice of a device stands: a row clicked that
            // could still be opened after its question. Else the receiver
            // whose keyboard came back last is opened (its returns decided
            // after a question or wait in the order they came).
            const int target = indexOfPath(clicked);
            if (target >= 0 && !unpluggedInside.contains(target) && rowShown(clicked))
                expectedShown = clicked;
            else if (target >= 0 && unpluggedInside.contains(target))
                expectedShown.clear();
            else if (lastReturn >= 0 && keyboardPresent(lastReturn))
                expectedShown = pathOf(lastReturn);
            else
                expectedShown.clear();
            return followed;
        }

        // clicked: the row the user clicked, if any.
        bool carryOut(QString *description, QString *clicked)
        {
            const QString shown = shownPath();
            const int shownIndex = indexOfPath(shown);
            const bool keyboardShown = shownIndex >= 0 && shownIndex != 3;
            const bool modeButtons =
                keyboardShown && !ui->frame_HidDeviceTypeChang->isHidden() && !ui->pushButton_OnboardMode->isHidden();
            QStringList others = shownRows();
            others.removeAll(shown);

            QList<Step> possible{Step::DeviceEvent};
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

            switch (possible.at(pick(possible.size()))) {
            case Step::DeviceEvent: {
                const QList<QPair<Event, int>> events = deviceEvents();
                const QPair<Event, int> e = events.at(pick(events.size()));
                *description = describe(e.first, e.second);
                return deviceEvent(e.first, e.second) && settled()
                       && page.m_deviceItemMap.contains(pathOf(e.second)) == device(e.second)->isPlugged();
            }
            case Step::SlowPlug: {
                const int i = unplugged.at(pick(unplugged.size()));
                *description = labels.at(i) + QStringLiteral(" plugged, slow");
                // Device events come while the page waits for its answers.
                bool inside = false;
                bool insideFollowed = true;
                QTimer watch;
                watch.setInterval(2);
                QObject::connect(&watch, &QTimer::timeout, &page, [&] {
                    if (inside || !page.m_isWaitingForDevice)
                        return;
                    inside = true;
                    watch.stop();
                    insideFollowed = deviceEventsInside(description);
                });
                device(i)->setAnswerDelay(-1, kSlowAnswerMs);
                watch.start();
                plug(i);
                device(i)->setAnswerDelay(-1, 0);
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
                (toOnboard ? ui->pushButton_OnboardMode : ui->pushButton_AppMode)->click();
                return settled() && page.m_onboardMode == (toOnboard ? 1 : 0);
            }
            case Step::SyncClick: {
                *description = QStringLiteral("light sync clicked");
                mayChange << page.m_profileXmlPath;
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
                const bool save = pick(2) == 0;
                page.onCurIndexChangedMainPage(1);
                ColorWheelTool *panel = page.m_colorWheelTool;
                lightedit::moveBrightness(panel, lightedit::editedBrightness(panel->getColorInfoData()));
                if (!page.getLightConfigChanged()) {
                    *description = QStringLiteral("light edit that changed nothing");
                    return false;
                }
                mayChange << page.m_profileXmlPath;
                const QString target = others.isEmpty() ? QString() : others.at(pick(others.size()));
                *clicked = target;
                const QString way =
                    target.isEmpty() ? QStringLiteral("the key tab") : QStringLiteral("click ") + labelsOf({target});
                *description = QStringLiteral("save-light question on ") + way
                               + (save ? QStringLiteral(", Save") : QStringLiteral(", Discard"));
                bool followed = false;
                lightedit::SaveLightAnswer answering(
                    save ? QStringLiteral("pushButton_SaveChanged") : QStringLiteral("pushButton_Discard"),
                    [&] { followed = deviceEventsInside(description); });
                if (target.isEmpty())
                    ui->pushButton_Custom->click();
                else
                    emit page.m_deviceItemMap.value(target)->sigDeviceItemPressed();
                return testsupport::waitUntil([&] { return answering.asked > 0; }) && followed && settled();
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
    // (each one, put back, fails at least one of them).
    void theRulesHoldAfterEveryEvent_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {4u, 14u, 19u, 20u, 39u, 50u, 56u, 59u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void theRulesHoldAfterEveryEvent()
    {
        QFETCH(unsigned, seed);
        constexpr int kEvents = 30;
        Run run(seed);
        run.rescan();
        QVERIFY(run.settled());
        QString broken = run.brokenRule();
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("at the start: ") + broken));
        for (int n = 0; n < kEvents; ++n) {
            QString description;
            const bool followed = run.step(&description);
            run.done << description;
            const QString events =
                QStringLiteral("seed %1, events:\n  ").arg(seed) + run.done.join(QStringLiteral("\n  "));
            QVERIFY2(followed, qPrintable(events + QStringLiteral("\nthe page did not follow the last event")));
            broken = run.brokenRule();
            if (broken.isEmpty()) {
                const QString changed = run.changedFile();
                if (!changed.isEmpty())
                    broken = QStringLiteral("a file changed: ") + changed;
            }
            QVERIFY2(broken.isEmpty(), qPrintable(events + QStringLiteral("\nbroken: ") + broken
                                                  + QStringLiteral("\n") + run.pageState()));
        }
    }
};

QTEST_MAIN(TestDevicePageSequence)
#include "tst_devicepagesequence.moc"
