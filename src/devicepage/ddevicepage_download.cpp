// The on-board download: every key of the on-board view, layer by layer,
// into the keyboard's own table (0x18), the macros of macro keys into its
// macro slots (0x19, stop and wait), the keyboard's verdict; the device
// acknowledgements it waits on; the factory reset.

#include "ddevicepage.h"
#include "ddevicepage_operation.h"
#include "ui_ddevicepage.h"

#include "cbnotice.h"
#include "ddevicekeyboardlink.h"
#include "devicepagelog.h"
#include "devicewritescope.h"
#include "dkeypage.h"
#include "donboardkeypage.h"
#include "donboardpage.h"
#include "dkeycombinationpage.h"
#include "eventwait.h"
#include "mainhidinterface.h"
#include "modeltraits.h"
#include "protocol/onboard.h"
#include "protocol/systemsettings.h"
#include "softkeyboardbutcustom.h"
#include "xmlinterface.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMovie>
#include <QPointer>
#include <QTimer>

#include <cstring>

namespace {

// One wait for the answer to a macro report. With kMacroSendTries at 4, a report that is never
// answered goes out at about 0, 100, 200 and 300 ms and is given up at about 400 ms.
constexpr int kMacroAckWaitMs = 100;
// A report without an acknowledgement is sent this many times in all.
constexpr int kMacroSendTries = 4;
// Upper limit for the wait at the end of an attempt. A verdict that came earlier, while reports
// were still being sent, ends that wait at once.
constexpr int kVerdictWaitMs = 3000;
constexpr int kPauseBeforeEmptySlotsMs = 400;
// The verdict starts each attempt at -1, meaning none yet. A value other than this one counts as a
// failed download.
constexpr int kVerdictSuccessful = 1;
constexpr int kMacroOperateType = 1;

// The type is stored as text, so it is compared as text after trimming: "1 " is a macro key, "01"
// is not.
bool isMacroKey(const CustomKeyInfo &info)
{
    return QByteArray(info.operateType).trimmed() == QByteArray::number(kMacroOperateType);
}

} // namespace

// ---- Device acknowledgements ------------------------------------------------------

void DDevicePage::onRuningOnboard0x19Cmd()
{
    qCDebug(lcDevicePage) << "-------------------------- *** Onboard Download [Write 0x19 Recv] *** "
                             "--------------------------"
                          << m_onboardPacketCounter;
    // Only raises a flag, which the condition in waitOnboardMacroAck sees while it runs the event
    // loop. The flag does not say which report was answered, so no more than one macro report may
    // be outstanding at a time.
    m_isOnboard0x19Acked = true;
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    m_isOnboard0x18Acked = true;
}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNun)
{
    qCDebug(lcDevicePage) << "-------------------------- *** Onboard Download Status *** "
                             "-------------------------- [ 1 Successful / 2 Failed ] statusNun:"
                          << statusNun;
    // Kept until the next attempt resets it to -1, so a verdict that arrives before the final wait
    // is not lost.
    m_onboardDownloadStatus = statusNun;
}

// ---- The download -----------------------------------------------------------------

bool DDevicePage::isOnboardDownloadDeviceGone() const
{
    return !m_currentHid || m_currentHid != m_onboardDownloadHid;
}

// Each locking call needs its unlocking call. Unlocking enables all these widgets outright and
// does not bring back a state they had before.
void DDevicePage::setOnboardDownloadLocked(bool locked)
{
    // The waits run the event loop: nothing may switch the device, the mode,
    // the layer or the configuration, nor edit keys, meanwhile.
    for (QWidget *widget : {static_cast<QWidget *>(ui->frame_DeviceList), static_cast<QWidget *>(ui->frame_ModeSelect),
                            static_cast<QWidget *>(ui->frame_OnboardProfile),
                            static_cast<QWidget *>(ui->stackedWidget_Onboard), static_cast<QWidget *>(ui->frame_Custom),
                            static_cast<QWidget *>(ui->toolButton_OnboardDownload),
                            static_cast<QWidget *>(ui->toolButton_RestoreFactorySettings)})
        widget->setEnabled(!locked);
    // The view may have been deleted during the waits (onInitLoadHid does so for a keyboard), so
    // the pointer is tested on the unlocking call too.
    if (m_onboardPage)
        m_onboardPage->setEnabled(!locked);
}

// Builds one flat list, layer after layer, with the keys of a layer in the order of keyCodes. With
// 80 keys and two layers it has 160 entries, and entry 85 is the sixth key of layer 1 (85 / 80 =
// 1, 85 % 80 = 5). All profile reading happens here, before the first report, so the check, the
// first attempt and the retry work on the same data.
QList<DDevicePage::OnboardDownloadKey> DDevicePage::collectOnboardDownloadKeys(const QList<int> &keyCodes,
                                                                               int *keysPerLayer)
{
    QList<OnboardDownloadKey> keys;
    *keysPerLayer = keyCodes.size();
    const QByteArray idx = QByteArray::number(m_onboardConfigIndex);
    // Device type 3 has a third layer in its table. m_onboardXmlPath holds one file path for each
    // layer number.
    const int layers = m_hidDeviceType == 3 ? 3 : 2;
    for (int layer = 0; layer < layers; ++layer) {
        const QString &path = m_onboardXmlPath[layer];
        for (int code : keyCodes) {
            OnboardDownloadKey key;
            key.layer = layer;
            key.keyCode = code;
            // Preset for a key that is not looked up, such as code 0: "-1" is not the macro type,
            // so such a key asks for no macro slot.
            qstrncpy(key.info.operateType, "-1", sizeof key.info.operateType);
            // Code 0 is not looked up but is still appended. The position in the list decides
            // where an entry lands in the reports, so leaving one out would shift the keys behind
            // it.
            if (code != 0 && m_xml) {
                m_xml->getCustomKeyInfo(path, idx, QByteArray::number(code), key.info);
                // For a macro key, Value tells which macro is bound. Its steps are fetched from
                // the same layer file.
                if (isMacroKey(key.info))
                    m_xml->getBindMacroItems(path, idx, QByteArray(key.info.Value), key.steps);
            }
            keys.append(key);
        }
    }
    return keys;
}

// Returns the first reason against the download, or an empty string when there is none. It runs
// before anything is sent, so a refused download leaves the keyboard's table and macro slots as
// they were. Trouble with a single key is reported ahead of a shortage of slots.
QString DDevicePage::onboardDownloadRefusal(const QList<OnboardDownloadKey> &keys) const
{
    // QT_TR_NOOP only marks the texts for translation. The array is set up once, so the
    // translation is done by tr() at the time of the message. The order must match the layer
    // numbers 0, 1 and 2.
    static const char *const layerNames[3] = {QT_TR_NOOP("Default layer"), QT_TR_NOOP("FN1 layer"),
                                                QT_TR_NOOP("FN layer")};
    const int slotCount = m_hidDeviceType == 3 ? protocol::OnboardMacroData::SlotsWithVerdict
                                           : protocol::OnboardMacroData::Slots;
    int macroKeys = 0;
    for (const OnboardDownloadKey &key : keys) {
        // A placeholder in the layout carries no assignment that could be refused. It still gets
        // its entry in the table.
        if (key.keyCode == 0)
            continue;
        QString reason = protocol::onboardEntryRefusal(key.info);
        if (reason.isEmpty() && isMacroKey(key.info)) {
            // Counts macro keys, not different macros: one macro bound to two keys, or to a key on
            // two layers, needs two slots, because downloadBoundMacro takes a new slot for each
            // key.
            ++macroKeys;
            // The bytes made here are thrown away, as only the reason matters. sendOnboardMacro
            // makes them again when the macro is sent.
            QByteArray data;
            reason = protocol::onboardMacroBytes(key.steps, &data);
        }
        if (!reason.isEmpty()) {
            // A key code without a name in the map is shown by the character stored in its profile
            // record.
            const QString name = m_keyNameMap.value(key.keyCode, QString::fromUtf8(key.info.keyChar));
            //: %1 key name, %2 layer, %3 what the key holds, e.g. "a macro of 300 steps, over 256"
            return tr("Download refused: key %1 (%2) holds %3").arg(name, tr(layerNames[key.layer]), reason);
        }
    }
    // As many macro keys as slots is still accepted: slots count from 0, so the last key then gets
    // slotCount - 1.
    if (macroKeys > slotCount)
        return tr("Download refused: %1 macro keys, the keyboard has %2 macro slots").arg(macroKeys).arg(slotCount);
    return QString();
}

// Each way to fail clears m_isOnboardDownloadRunning before returning false, so callers may ignore
// the result and look at that flag instead. The report is taken by value because writeCmdData
// wants a pointer to writable bytes, and the copy kept for resending must stay untouched.
bool DDevicePage::writeOnboardReport(QByteArray report)
{
    // Comes before m_currentHid is used, which may be null or belong to another device after a
    // wait. Nothing may be written to a device the download was not started for.
    if (isOnboardDownloadDeviceGone()) {
        m_isOnboardDownloadRunning = false;
        return false;
    }
    if (m_currentHid->writeCmdData(reinterpret_cast<unsigned char *>(report.data()), report.size()) >= 0)
        return true;
    // The command byte only chooses the text of the warning. Key and macro reports fail in the
    // same way.
    if (uchar(report.at(HidReport::CmdByte)) == protocol::OnboardKeyData::Command)
        qCWarning(lcDevicePage) << "USB serial port [Write keyboard Onboard-data] Failed ...";
    else
        qCWarning(lcDevicePage) << "USB serial port [Write keyboard Macro-data list Failed ...";
    // A refused write loses the report: the attempt cannot succeed.
    m_isOnboardDownloadRunning = false;
    ui->label_LogMsg->setText(tr("Onboard Download [Failed]"));
    return false;
}

// Sends one block of table entries. Unlike macro reports, these go out without a wait for an
// answer and without a repeat.
void DDevicePage::sendOnboardKeyPacket(int layer, int packetNumber, const QByteArray &bytes)
{
    // The key loop of the attempt does not stop on a failure. It runs to its end, and this test
    // keeps the rest from being sent.
    if (!m_isOnboardDownloadRunning)
        return;
    QByteArray report(HidReport::Size, '\0');
    protocol::OnboardKeyData{layer, packetNumber, bytes}.encode(reinterpret_cast<unsigned char *>(report.data()));
    writeOnboardReport(report);
}

// Waits for the answer to the last macro report and repeats that report when none comes. It
// returns either with the report acknowledged or with m_isOnboardDownloadRunning false, so the
// caller has to test that flag before it goes on.
void DDevicePage::waitOnboardMacroAck()
{
    int tries = 0;
    while (m_isOnboardDownloadRunning) {
        // Ends early on an answer, on an attempt that was stopped, or on a lost device. The wait
        // does not tell which, so the tests below sort it out.
        processEventsUntil(m_onboardDownloadTimer, kMacroAckWaitMs, QEventLoop::AllEvents, [this] {
            return m_isOnboard0x19Acked || !m_isOnboardDownloadRunning || isOnboardDownloadDeviceGone();
        });
        // Tested ahead of the acknowledgement: a device that answered and then went away still
        // ends the attempt.
        if (isOnboardDownloadDeviceGone())
            m_isOnboardDownloadRunning = false;
        if (m_isOnboard0x19Acked || !m_isOnboardDownloadRunning)
            break;
        // Misses 1, 2 and 3 each lead to a repeat and the fourth gives up. With the first sending
        // that makes four in all.
        if (++tries >= kMacroSendTries) {
            qCWarning(lcDevicePage) << "-------------------------- *** Onboard Download [Failed] *** "
                                       "--------------------------";
            ui->label_LogMsg->setText(tr("Onboard Download [Failed]"));
            m_isOnboardDownloadRunning = false;
            break;
        }
        qCDebug(lcDevicePage) << "-------------------------- *** Onboard Download [Retry] *** "
                                 "-------------------------- PkgNum:"
                              << uchar(m_onboardReport.at(protocol::OnboardMacroData::SlotByte))
                              << "  index:" << uchar(m_onboardReport.at(protocol::OnboardMacroData::PartByte));
        // Sends the same bytes again. The acknowledgement flag is still false, so the loop waits
        // anew, and if the write fails the running flag drops and the loop ends.
        writeOnboardReport(m_onboardReport);
    }
}

// The wait comes first and concerns the report before this one. Reports thus go out one by one,
// but the last of a series stays unconfirmed until someone calls waitOnboardMacroAck again, as the
// attempt does at its end.
void DDevicePage::sendOnboardMacroPacket(const QByteArray &report)
{
    waitOnboardMacroAck();
    if (!m_isOnboardDownloadRunning)
        return;
    // Kept for waitOnboardMacroAck, which repeats whatever is stored here.
    m_onboardReport = report;
    // Cleared before the write, not after it, so that a quick answer cannot be wiped out.
    m_isOnboard0x19Acked = false;
    ++m_onboardPacketCounter;
    qCDebug(lcDevicePage) << "-------------------------- *** Onboard Download [Write 0x19 Send data] *** "
                             "--------------------------"
                          << m_onboardPacketCounter;
    writeOnboardReport(report);
}

void DDevicePage::sendOnboardMacro(const OnboardDownloadKey &key, int slot)
{
    QByteArray data;
    // Refused macros never get here: the download checks them first.
    protocol::onboardMacroBytes(key.steps, &data);
    // Mode and repeat count are stored as text. Empty text or text that is not a number gives 0.
    const int mode = QByteArray(key.info.mode).trimmed().toInt();
    const int repeat = QByteArray(key.info.repeatNum).trimmed().toInt();
    const QList<QByteArray> reports =
        protocol::OnboardMacroData::reports(slot, mode, repeat, key.steps.size(), data);
    for (const QByteArray &report : reports)
        sendOnboardMacroPacket(report);
}

// Takes the next free slot, sends the macro into it and returns its number for the key's table
// entry. The step starts at -1, so the first macro key gets slot 0 and the second slot 1. After
// the key loop it holds the last slot used, from which the attempt works out the empty ones.
int DDevicePage::downloadBoundMacro(const OnboardDownloadKey &key)
{
    const int slot = ++m_onboardDownloadStep;
    sendOnboardMacro(key, slot);
    return slot;
}

// Makes one complete pass: macros as their keys come up, the table reports between them, a pause,
// the unused slots, the last acknowledgement and, for device type 3, the verdict. All state is
// reset first, so a second call repeats the whole download. keysPerLayer must be above 0, because
// it is used as a divisor.
bool DDevicePage::runOnboardDownloadAttempt(const QList<OnboardDownloadKey> &keys, int keysPerLayer)
{
    m_onboardPacketCounter = -1;
    ui->label_LogMsg->setText(tr("Write Start"));
    m_onboardDownloadStep = -1;
    // Nothing is outstanding yet. Starting with false would make the first macro report wait for
    // an answer that cannot come and repeat the blank m_onboardReport.
    m_isOnboard0x19Acked = true;
    m_isOnboardDownloadRunning = !isOnboardDownloadDeviceGone();
    // Forgets the verdict of an earlier attempt, which would otherwise end the wait for the new
    // one at once.
    m_onboardDownloadStatus = -1;
    m_onboardReport = QByteArray(HidReport::Size, '\0');

    const int perReport = protocol::OnboardKeyData::KeysPerReport;
    QByteArray entries;
    int packet = 0;
    for (int i = 0; i < keys.size(); ++i) {
        const OnboardDownloadKey &key = keys.at(i);
        // Position in the layer, counted from 1. With 80 keys a layer, i = 79 gives 80 and i = 80
        // gives 1 again, the start of the next layer.
        const int inLayer = i % keysPerLayer + 1;
        if (inLayer == 1)
            packet = 0;
        // A key without a macro passes 0 as well, which is also the number of the first macro
        // slot. The slot therefore means something only together with the key's type.
        int slot = 0;
        if (key.keyCode != 0 && isMacroKey(key.info))
            slot = downloadBoundMacro(key);
        const protocol::OnboardEntry entry = protocol::onboardKeyEntry(key.keyCode, key.info, slot);
        entries.append(reinterpret_cast<const char *>(entry.data()), int(entry.size()));
        // Sends a full block, and at the end of a layer also a partly filled one, so a report
        // never mixes two layers. If a report held 3 keys and a layer had 8, reports would leave
        // after keys 3, 6 and 8 as packets 0, 1 and 2.
        if (inLayer % perReport == 0 || inLayer == keysPerLayer) {
            sendOnboardKeyPacket(key.layer, packet++, entries);
            entries.clear();
        }
    }
    qCDebug(lcDevicePage) << "-------------------- ****** Download Over [ Default & FN1 & FN ] ****** "
                             "--------------------\n";
    // The keyboard stores the tables before it takes the empty slots.
    processEventsUntil(m_onboardDownloadTimer, kPauseBeforeEmptySlotsMs, QEventLoop::ExcludeUserInputEvents,
                       [this] { return isOnboardDownloadDeviceGone(); });

    // Has to be the same choice as in onboardDownloadRefusal, which has made sure that the macro
    // keys fit into this number.
    const int slotCount = m_hidDeviceType == 3 ? protocol::OnboardMacroData::SlotsWithVerdict
                                           : protocol::OnboardMacroData::Slots;
    // Starts behind the last slot used. Three macro keys leave the step at 2, so emptying begins
    // at slot 3; without macro keys it is -1 and all slots are emptied. If the macros fill the
    // slots, the loop does not run.
    for (int slot = m_onboardDownloadStep + 1; slot < slotCount && m_isOnboardDownloadRunning; ++slot) {
        for (const QByteArray &report : protocol::OnboardMacroData::emptyReports(slot))
            sendOnboardMacroPacket(report);
    }
    // The last report is confirmed too: its answer must not arrive late and
    // pass for the answer to a report of the next download.
    waitOnboardMacroAck();
    qCDebug(lcDevicePage) << "-------------------------- *** End Onboard Download *** --------------------------";

    // Other device types are not asked for a verdict: for them an attempt still running at this
    // point is a success. A failed attempt skips the verdict too.
    if (m_hidDeviceType != 3 || !m_isOnboardDownloadRunning)
        return m_isOnboardDownloadRunning;
    processEventsUntil(m_onboardDownloadTimer, kVerdictWaitMs, QEventLoop::AllEvents, [this] {
        return m_onboardDownloadStatus != -1 || isOnboardDownloadDeviceGone();
    });
    if (isOnboardDownloadDeviceGone())
        m_isOnboardDownloadRunning = false;
    // A missing verdict leaves -1, which fails here just as a reported failure does.
    return m_isOnboardDownloadRunning && m_onboardDownloadStatus == kVerdictSuccessful;
}

void DDevicePage::on_toolButton_OnboardDownload_clicked()
{
    if (refuseUnloadedDevice())
        return;
    // The waits of a download run the event loop, so this slot could be entered again while one is
    // under way. The flag stops a second start.
    if (m_isOnboardDownloading || !m_onboardPage || !m_xml)
        return;
    // The key codes are taken now: the view may go while the waits run.
    QList<int> keyCodes;
    for (SoftKeyboardButCustom *button : m_onboardPage->getKeyButtonList())
        keyCodes.append(button->getKeyDec());
    int keysPerLayer = 0;
    const QList<OnboardDownloadKey> keys = collectOnboardDownloadKeys(keyCodes, &keysPerLayer);
    const QString refusal = onboardDownloadRefusal(keys);
    if (!refusal.isEmpty()) {
        showProfileNotice(refusal);
        return;
    }
    bool success = false;
    {
        // Its waits let the user in: no window may open a loop of its own
        // over them meanwhile.
        const DeviceWriteScope writing;
        m_isOnboardDownloading = true;
        // Must be set before the attempt, since isOnboardDownloadDeviceGone compares against it
        // and would otherwise report the device as gone at once.
        m_onboardDownloadHid = m_currentHid;
        setOnboardDownloadLocked(true);
        qCDebug(lcDevicePage)
            << "-------------------------- *** Start Onboard Download *** --------------------------";
        m_loadingMovie->start();
        ui->label_Loading->show();
        ui->label_LogMsg->show();
        // A view without keys counts as a failure. Running the attempt with 0 keys a layer would
        // divide by zero.
        success = keysPerLayer > 0 ? runOnboardDownloadAttempt(keys, keysPerLayer) : false;
        // A keyboard that tells its verdict gets one more try.
        if (!success && keysPerLayer > 0 && m_hidDeviceType == 3 && !isOnboardDownloadDeviceGone()) {
            qCDebug(lcDevicePage) << "-------------------------- *** Onboard Download [Try again] *** "
                                     "--------------------------";
            // Starts over with the same collected keys: the macros and tables are all sent again,
            // not just the part that failed.
            success = runOnboardDownloadAttempt(keys, keysPerLayer);
        }
        ui->label_Loading->hide();
        m_loadingMovie->stop();
        m_isOnboardDownloading = false;
        m_onboardDownloadHid = nullptr;
        setOnboardDownloadLocked(false);
    }
    // Called after the block above, when the write scope has ended, the download flag is down and
    // the widgets are enabled again.
    heldOperationEnded();
    if (success) {
        showProfileNotice(tr("Download config successful"));
        ui->label_LogMsg->setText(tr("Write Over"));
    } else {
        // The last attempt may have ended on "Write Start" (a verdict of
        // failure, or none): the line tells the outcome, as the toast does.
        showProfileNotice(tr("Download config failed, Please try again"));
        ui->label_LogMsg->setText(tr("Onboard Download [Failed]"));
    }
}

// ---- Factory reset ---------------------------------------------------------------

void DDevicePage::on_toolButton_RestoreFactorySettings_clicked()
{
    if (refuseUnloadedDevice())
        return;
    if (m_isOnboardDownloading || !m_xml)
        return;
    // The answer is about the keyboard shown when it was asked, and acts
    // only while its link and transport are still the current ones with the
    // keyboard there (isStillShown).
    const QPointer<DDeviceKeyboardLink> link(m_currentLink);
    const QPointer<MainHidInterFace> hid(m_currentHid);
    if (!askQuestion(tr("Whether to restore the factory settings?")))
        return;
    if (!isStillShown(link, hid)) {
        qCWarning(lcDevicePage) << "factory settings not restored: the keyboard asked about is no longer shown";
        showProfileNotice(tr("Device not connected"));
        return;
    }
    // The rebuild asks nothing and shows no toast of its own.
    const bool interactive = m_onboardInteractive;
    // Must be put back on each way out below, the failing one included.
    m_onboardInteractive = false;
    const int layer = m_onboardLayer;
    m_onboardLayer = 0;
    // Without the model's QWERTY preset the Default layer cannot be
    // restored: nothing is changed and the keyboard is not told.
    if (!applyFastConfig(1)) {
        // Layer and interactive flag go back to what they were, so a failed reset leaves the page
        // as the user had it.
        m_onboardLayer = layer;
        m_onboardInteractive = interactive;
        showProfileNotice(tr("Restore the factory settings failed"));
        return;
    }
    // onConfigCleanLayer takes no layer, so the member is set before each call. Layer 0 needs no
    // cleaning here, as the preset has just been applied to it.
    m_onboardLayer = 1;
    onConfigCleanLayer();
    m_onboardLayer = 2;
    onConfigCleanLayer();
    m_onboardInteractive = interactive;
    // Comes after both layers are cleaned, so that the records it writes are not cleaned away
    // again.
    if (modelTraits(onboardModel()).onboardFn1Key)
        restoreOnboardFn1Keys();
    // The member, the view and the layer button are all brought to the Default layer, so that the
    // next edit goes to the layer shown.
    m_onboardLayer = 0;
    onCurIndexChangedOn_board(0);
    ui->pushButton_Default->setChecked(true);
    for (int id : kKeyPageFunctionIds)
        keyPageOfFunction(id)->setProfileIndex(m_onboardConfigIndex);
    // Uses the transport remembered from before the question. The QPointer is null if that object
    // was deleted in the meantime, and no report is sent then.
    if (hid) {
        unsigned char report[HidReport::Size];
        protocol::FactoryReset::encode(report);
        if (hid->writeCmdData(report, HidReport::Size) < 0)
            qCWarning(lcDevicePage) << "---------- *** [Reset] Failed *** ----------";
        else
            qCDebug(lcDevicePage) << "---------- *** [Reset] Successful *** ---------- ";
    }
    showProfileNotice(tr("Restore the factory settings successful"));
}

// ---- Keys picked on the on-board view --------------------------------------------

void DDevicePage::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    if (refuseUnloadedDevice())
        return;
    if (m_isOnboardDownloading)
        return;
    qCDebug(lcDevicePage) << "------------------------------------------------------Mouse button press (Left) keyDec:"
                          << keyDec << " keyCharacter:" << keyCharacter;
    const QString caption = keyNameOnLayout(keyDec, keyCharacter);
    // The picked key is remembered whatever page is open. The FN1 button and the Empty menu act on
    // it later.
    m_onboardSelectKeyDec = keyDec;
    m_onboardSelectKeyChar = caption;
    const QString layerPath = keyPageTargetPath();
    // The open page (as m_selectPage records it) gets the key; any other
    // page only has it remembered.
    int id = -1;
    switch (m_selectPage) {
    case 0: id = 1; break;   // macro
    case 1: id = 2; break;   // remap
    case 2: id = 7; break;   // combination
    case 3: id = 6; break;   // multimedia
    case 4: id = 3; break;   // mouse
    case 10: id = 0; break;  // default
    case 19: id = 19; break; // device function
    default:
        // Several page numbers share one key page: 23 gives id 20 and 31 gives id 30. A number
        // that matches nothing leaves id at -1, and no page is fed.
        if (m_selectPage >= 20 && m_selectPage <= 27)
            id = 20;
        else if (m_selectPage >= 30 && m_selectPage <= 33)
            id = 30;
        break;
    }
    // The cast below is unchecked, so an id may be added here only if its page really is a
    // DOnboardKeyPage.
    if (id == 19 || id == 20 || id == 30) {
        auto *page = static_cast<DOnboardKeyPage *>(keyPageOfFunction(id));
        page->setHidAndXml(m_currentHid, m_xml);
        page->setKeyInfo(keyDec, caption);
        page->setConfigPaths(m_macroXmlPath.toLocal8Bit().constData(), layerPath.toLocal8Bit().constData());
    } else if (id >= 0) {
        feedKeyPage(id, keyDec, id == 0 ? tr("Empty") : caption, layerPath, 1);
        // Drops the combination text left over from the key picked before.
        if (id == 7)
            m_keyCombinationPage->clearKeyText();
    }
}

void DDevicePage::onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    if (refuseUnloadedDevice())
        return;
    if (m_isOnboardDownloading || !m_onboardPage)
        return;
    m_onboardSelectKeyDec = keyDec;
    m_onboardSelectKeyChar = keyCharacter;
    // The right press that asks for the menu is still being delivered to the
    // key's button: the menu opens once that is done, and it holds no event
    // loop of its own. It is a child of the view, so a view that goes away
    // meanwhile (hot-plug, APP mode) takes its menu with it.
    const QPointer<DOnboardPage> view = m_onboardPage;
    const QPoint pos = QCursor::pos();
    QTimer::singleShot(0, this, [this, view, pos] {
        // By the time the timer fires the view may have been deleted or replaced, or a download
        // may have begun.
        if (!view || view != m_onboardPage || m_isOnboardDownloading)
            return;
        if (m_onboardMenu)
            m_onboardMenu->close();
        auto *menu = new QMenu(view);
        auto *action = new QAction(tr("Empty"), menu);
        connect(action, &QAction::triggered, this, &DDevicePage::onEmptyForKey);
        menu->addAction(action);
        // A menu hides before its chosen action is triggered. Deleting it later, through the event
        // loop, keeps the action alive until onEmptyForKey has been called.
        connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        m_onboardMenu = menu;
        m_onboardMenuAction = action;
        if (m_menuRunner)
            m_menuRunner(menu, pos);
        else
            menu->popup(pos);
    });
}

void DDevicePage::onEmptyForKey()
{
    if (refuseUnloadedDevice())
        return;
    qCDebug(lcDevicePage) << "--------------------------- Menu [Empty key operate] ---------------------------";
    if (m_isOnboardDownloading || !m_xml || m_onboardLayer < 0 || m_onboardLayer > 2)
        return;
    const QByteArray idx = QByteArray::number(m_onboardConfigIndex);
    const QByteArray code = QByteArray::number(m_onboardSelectKeyDec);
    CustomKeyInfo info;
    // A marker to recognise a key without a record: if it is still "-1" after the lookup, there is
    // nothing to empty and no notice is shown.
    qstrncpy(info.keyCode, "-1", sizeof info.keyCode);
    m_xml->getCustomKeyInfo(m_onboardXmlPath[m_onboardLayer], idx, code, info);
    if (QByteArray(info.keyCode) == "-1")
        return;
    // The pair "0" and "-20" is what setOnboardFn1Key writes. That key is written to all three
    // layers, so it is also removed from all three; another key is removed from the current layer
    // alone.
    const bool fn1 = QByteArray(info.operateType).trimmed() == "0" && QByteArray(info.Value).trimmed() == "-20";
    for (int layer = 0; layer < 3; ++layer) {
        if (fn1 || layer == m_onboardLayer)
            m_xml->removeCustomKeyInfo(m_onboardXmlPath[layer], idx, code);
    }
    if (m_onboardPage) {
        // value() gives a null pointer for a code without a button in the view. The profile record
        // is removed in that case too.
        if (SoftKeyboardButCustom *button = m_onboardPage->getKeyButtonMap().value(m_onboardSelectKeyDec))
            button->setAssignedKey(-1, -1, QString());
    }
    showProfileNotice(tr("Empty the key successful"));
}

// Needs m_xml and a picked key, which the click handler checks before it calls. The assignment
// goes to all three layers, and onEmptyForKey counts on that when it removes one.
void DDevicePage::setOnboardFn1Key()
{
    const QByteArray idx = QByteArray::number(m_onboardConfigIndex);
    const QByteArray code = QByteArray::number(m_onboardSelectKeyDec);
    for (int layer = 0; layer < 3; ++layer) {
        // Removing first replaces what the key held before, and lets the method run twice on the
        // same key.
        m_xml->removeCustomKeyInfo(m_onboardXmlPath[layer], idx, code);
        m_xml->addCustomKeyInfo(m_onboardXmlPath[layer], idx, code, m_onboardSelectKeyChar, "0", "1", "1", "-20");
    }
    if (m_onboardPage) {
        if (SoftKeyboardButCustom *button = m_onboardPage->getKeyButtonMap().value(m_onboardSelectKeyDec))
            button->setAssignedKey(0, 1, QStringLiteral("FN1"));
    }
    showProfileNotice(modelTraits(onboardModel()).onboardFn1Key ? tr("Set FN key successful")
                                                               : tr("Set FN1 key successful"));
}

void DDevicePage::on_pushButton_Fn1Key_clicked()
{
    if (refuseUnloadedDevice())
        return;
    if (m_isOnboardDownloading || !m_xml)
        return;
    // -1 means that no key has been picked yet.
    if (m_onboardSelectKeyDec == -1) {
        showProfileNotice(tr("Please select one Key first!"));
        return;
    }
    setOnboardFn1Key();
    // The keyboards with twin keys get the twin too (a key without one is
    // simply written again); the twin stays picked.
    if (modelTraits(onboardModel()).twinKeys) {
        const int twin = DKeyPage::twinKeyOf(m_onboardSelectKeyDec);
        if (twin != m_onboardSelectKeyDec && m_onboardSelectKeyDec != -1)
            m_onboardSelectKeyDec = twin;
        setOnboardFn1Key();
    }
}
