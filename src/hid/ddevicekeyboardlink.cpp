/*
 * Runs one device from opening to closing: it starts the transport, settles the serial number,
 * then asks for light settings and effect lists. The first serial answer enters through
 * onHidSNDataArrived, other reports through onHidDataArrived, which hands them to the keyboard or
 * mouse dispatcher. A number written to the device is followed by a small state machine,
 * m_serialStep, driven by one single-shot timer and by the device's answers. openHidDevice has to
 * run before anything is sent, as it creates both the transport and the command builder.
 */
#include "ddevicekeyboardlink.h"

#include "ddevicehidcmdsend.h"
#include "hidlog.h"
#include "hidreport.h"
#include "hidtsan.h"
#include "inputreports.h"
#include "mainhidinterface.h"
#include "modeltraits.h"
#include "owedserials.h"
#include "protocol/identity.h"
#include "protocol/lcd.h"
#include "xmlinterface.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

namespace {

// Every link alive, GUI thread only: a number owed goes to no device while
// another one holds it.
QList<const DDeviceKeyboardLink *> &liveLinks()
{
    // Built on first use, so it exists before the first link registers. It holds plain pointers:
    // the constructor adds a link and the destructor must take it out.
    static QList<const DDeviceKeyboardLink *> links;
    return links;
}

} // namespace

DDeviceKeyboardLink::DDeviceKeyboardLink(int linkIndex, QObject *parent)
    : QObject(parent), m_exec(new KeyFunctionExecutor(*this, this)), m_linkIndex(linkIndex)
{
    liveLinks().append(this);
    m_lcdClockTimer = new QTimer(this);
    // Sets the period without starting the clock; that waits for the device to open or for
    // startTimeSynchronize.
    m_lcdClockTimer->setInterval(kLcdClockIntervalMs);
    connect(m_lcdClockTimer, SIGNAL(timeout()), this, SLOT(onStartTimeSynchronizeRuning()));
    m_serialTimer = new QTimer(this);
    m_serialTimer->setObjectName(QStringLiteral("serialCheckTimer"));
    // Single-shot, because the steps wait for different times: onSerialTimer starts it again with
    // the interval of the step it enters, or leaves it stopped.
    m_serialTimer->setSingleShot(true);
    connect(m_serialTimer, &QTimer::timeout, this, &DDeviceKeyboardLink::onSerialTimer);
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    // Taken out first, so that no other link reads the serial number or transport of one being
    // torn down.
    liveLinks().removeAll(this);
    // Macro threads end while the transport and command builder still exist, since the keys they
    // play are sent through them.
    m_exec->macros().deleteAll();
    m_lcdClockTimer->stop();
    if (m_hid) {
        // The order matters: the device is closed and the thread asked to quit, then waited for,
        // because a QThread must not be deleted while it runs.
        m_hid->closeHid();
        m_hid->quit();
        m_hid->wait();
        // Reports still queued for the link are values: they go with it.
        delete m_hid;
        m_hid = nullptr;
    }
    delete m_cmdSend;
}

void DDeviceKeyboardLink::openHidDevice(hidStructInfo hidInfo)
{
    if (m_hid)
        return; // a link opens its device once
    m_hidInfo = hidInfo;
    m_hid = new MainHidInterFace(m_linkIndex, QString::fromLatin1(m_hidInfo.hidName));
    // The light gate's group size follows the kind of device.
    m_hid->setDeviceType(m_hidInfo.type);
    // Connected before openHid, so a signal raised while the device opens is not missed.
    connect(m_hid, SIGNAL(sigOpenHidSuccessful()), this, SLOT(onOpenHidSuccessful()));
    connect(m_hid, &MainHidInterFace::sigHidDataArrived, this,
            &DDeviceKeyboardLink::onHidDataArrived);
    connect(m_hid, &MainHidInterFace::sigHidSnGetOver, this,
            &DDeviceKeyboardLink::onHidSNDataArrived);
    connect(m_hid, SIGNAL(sigHidWriteErrorInfo(QString)), this, SLOT(onHidWriteErrorInfo(QString)));

    const QString path = QString::fromLatin1(m_hidInfo.hidPath);
    if (m_hid->openHid(path) == 0) {
        qCDebug(lcHid) << "------------------------- *** Open hid device successful *** "
                          "--------------------------hidInfo.hidPath:"
                       << path;
        m_hid->start(QThread::TimeCriticalPriority);
    } else {
        qCDebug(lcHid) << "------------------------- *** Open hid device failed *** "
                          "--------------------------";
    }
    // Created even when opening failed, so m_cmdSend is null just until this call; methods that
    // may run earlier test it.
    m_cmdSend = new DDeviceHidCmdSend();
    m_cmdSend->setHidInterface(m_hid);
}

void DDeviceKeyboardLink::setKeyPositions(const QMap<int, QPair<int, int>> &positions)
{
    if (positions.isEmpty()) {
        m_exec->setKeyButtonPosition(nullptr);
        return;
    }
    // The lambda holds its own copy of the map, so the caller's may go. For a map with key code 4
    // at (2, 1), asking for 4 sets row 2 and column 1 and returns true; asking for an absent code
    // returns false and leaves row and column as they were.
    m_exec->setKeyButtonPosition([positions](int keyCode, int &row, int &column) {
        const auto it = positions.constFind(keyCode);
        if (it == positions.cend())
            return false;
        row = it->first;
        column = it->second;
        return true;
    });
}

void DDeviceKeyboardLink::setProfileStore(xmlInterface *store, const char *profilePath)
{
    // The store stays the caller's: the destructor does not delete it, so it has to outlive its
    // use here. The path is read back as local 8-bit text and must be given in that encoding.
    m_store = store;
    setFixedText(m_profilePath, profilePath);
}

QString DDeviceKeyboardLink::getHidNameForPath() const
{
    return pathSafeText(QString::fromLatin1(m_hidInfo.hidName));
}

void DDeviceKeyboardLink::onOpenHidSuccessful()
{
    qCDebug(lcHid) << "USB serial port [Open] successful ..."
                   << " Connect hidName:" << QString::fromLatin1(m_hidInfo.hidName);
    if (hasLcdClock()) {
        // Sent at once, as the timer's first tick comes a full interval later.
        sendLcdTime();
        m_lcdClockTimer->start(kLcdClockIntervalMs);
        qCDebug(lcHid) << "-------------------------------------------- *** [Lcd System Time Synchronize "
                          "-> Start] AAA *** ----------------------------------------";
    }
}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo)
{
    QARVIX_TSAN_ACQUIRE(m_hid);
    qCDebug(lcHid).noquote() << errorInfo;
}

void DDeviceKeyboardLink::onHidDataArrived(const QByteArray &report, int length, int threadIndex)
{
    Q_UNUSED(length)
    Q_UNUSED(threadIndex)
    // A number written is checked whatever the mode and kind: its
    // acknowledgement has the number asked for, and the answer tells
    // whether the device holds it.
    if (m_isSerialWritePending && report.size() > HidReport::CmdByte) {
        const uchar cmd = uchar(report.at(HidReport::CmdByte));
        // An acknowledgement ends the wait early by taking the same path as a timeout:
        // onSerialTimer uses up one try and asks for the number. In another step it is ignored, so
        // a repeated one costs no try.
        if (cmd == HidReport::CmdWriteSerialNumber && m_serialStep == SerialStep::AwaitingAck) {
            m_serialTimer->stop();
            onSerialTimer();
        } else if (cmd == HidReport::CmdSerialNumber && m_serialStep == SerialStep::Checking) {
            const HidReport answer = InputReports::reportOf(report);
            checkSerialAnswer(QString::fromLatin1(protocol::SerialNumber::decode(answer.data()).serial));
        }
    }
    // Reports used by the serial check above go on to the dispatcher too. Type 1 is a mouse; any
    // other type takes the keyboard path.
    if (m_hidInfo.type == 1)
        dispatchMouseReport(InputReports::reportOf(report));
    else
        dispatchInputReport(InputReports::reportOf(report));
}

void DDeviceKeyboardLink::onHidSNDataArrived(void *handle, const QByteArray &report, QString strHidName)
{
    // A reply queued by a transport this link no longer has is dropped; the
    // handle is compared, never used.
    if (!m_hid || handle != static_cast<void *>(m_hid))
        return;
    const HidReport data = InputReports::reportOf(report);
    const QString serial = QString::fromLatin1(protocol::SerialNumber::decode(data.data()).serial);
    // The first answer came: asking again is over.
    if (m_serialStep == SerialStep::Asking) {
        m_serialStep = SerialStep::Idle;
        m_serialTimer->stop();
    }

    // A receiver without its device is taken at its word: its answer is kept whatever its length,
    // and no number is written to it.
    if (strHidName == QLatin1String(kReceiverAloneName)) {
        m_serialNumber = serial;
    } else if (serial.size() != protocol::SerialNumber::Length) {
        // Wiped (an upgrade) or never given: the number owed to it, if any.
        writeSerialBack(OwedSerials::instance()->numberFor(
            QString::fromLatin1(m_hidInfo.hidName), QString::fromLatin1(m_hidInfo.hidPath),
            QString::fromLatin1(m_hidInfo.firmwareVersion), serialsHeldBesides()));
    } else {
        m_serialNumber = serial;
        // Its own number back: what it was owed is paid.
        OwedSerials::instance()->settle(QString::fromLatin1(m_hidInfo.hidName), serial);
    }
    // Reached from all three branches, so after a write the transport already carries the new
    // number, although the device has yet to confirm it.
    m_hid->setSerialNumber(m_serialNumber);

    if (strHidName != QLatin1String(kReceiverAloneName) && m_hidInfo.type == 0) {
        // Until a new configuration arrives, saveLightConfig stores nothing, which keeps values
        // from before this answer out of the profile.
        m_keyboardConfigReceived = false;
        m_cmdSend->inquireKeyboardLightConfig();
        m_cmdSend->inquireSideLightConfig();
    }
    if (m_hidInfo.type == 0)
        m_cmdSend->inquireLightMode();
    else if (m_hidInfo.type == 1)
        m_cmdSend->checkMouseLightModeList();
    // Emitted last, when the number is set and the inquiries are queued. The number may still be
    // unconfirmed; isSerialWritePending tells.
    emit sigSerialNumberArrived();
}

QStringList DDeviceKeyboardLink::serialsHeldBesides() const
{
    QStringList held;
    for (const DDeviceKeyboardLink *link : qAsConst(liveLinks())) {
        // A link counts just while its device can still answer. Since writeSerialBack sets
        // m_serialNumber at once, a number still being written counts as held, so two wiped
        // devices of one model do not both get the same owed number.
        if (link == this || link->m_serialNumber.isEmpty() || !link->m_hid || !link->m_hid->isLoopRunning()
            || link->m_hid->isDeviceGone())
            continue;
        held.append(link->m_serialNumber);
    }
    return held;
}

void DDeviceKeyboardLink::askSerialAgain(int times, int intervalMs)
{
    // Refused once a number is known or while another serial step runs, since both would share the
    // timer and the try counter.
    if (!m_serialNumber.isEmpty() || m_serialStep != SerialStep::Idle || times <= 0 || !m_cmdSend)
        return;
    m_serialStep = SerialStep::Asking;
    m_serialTriesLeft = times;
    m_serialAskIntervalMs = intervalMs;
    // Zero delay puts the first question into the event loop, not into this call. With times 3 and
    // intervalMs 500, questions go out at about 0, 500 and 1000 ms; at 1500 ms no try is left and
    // the step returns to Idle without a signal.
    m_serialTimer->start(0);
}

int DDeviceKeyboardLink::serialCheckRemainingMs() const
{
    const bool checking = m_serialStep == SerialStep::AwaitingAck || m_serialStep == SerialStep::Checking;
    return checking && m_serialTimer->isActive() ? m_serialTimer->remainingTime() : -1;
}

void DDeviceKeyboardLink::writeSerialBack(const QString &serial, int checks)
{
    // Keeps the returned text, not the argument: for an empty argument the builder made up a new
    // number, and a repeated write has to send that same one.
    m_serialNumber = m_cmdSend->writeSerialNumber(serial);
    m_isSerialWritePending = true;
    m_serialStep = SerialStep::AwaitingAck;
    m_serialTriesLeft = checks;
    m_serialTimer->start(kSerialCheckMs);
}

// One handler for three steps: it repeats the question while Asking, and turns AwaitingAck or a
// silent Checking into a new question. It is also called directly when an acknowledgement arrives.
void DDeviceKeyboardLink::onSerialTimer()
{
    // A device gone (or a transport closed) answers nothing more: whoever
    // waits for it learns that it went.
    if (!m_hid || !m_hid->isLoopRunning() || m_hid->isDeviceGone()) {
        m_serialStep = SerialStep::Idle;
        return;
    }
    // After a write to a silent device with 5 tries, questions go out at 3, 6, 9, 12 and 15
    // seconds, and at 18 the number is reported lost. Running out while Asking ends quietly, as
    // nothing was written.
    if (m_serialTriesLeft <= 0) {
        // Read before the step is reset on the next line, which would make the two cases look
        // alike.
        const bool written = m_serialStep != SerialStep::Asking;
        m_serialStep = SerialStep::Idle;
        if (written) {
            qCWarning(lcHid) << "device" << QString::fromLatin1(m_hidInfo.hidPath)
                             << "did not take the serial number written to it";
            m_isSerialWritePending = false;
            emit sigSerialNumberLost();
        }
        return;
    }
    --m_serialTriesLeft;
    m_cmdSend->inquireSerialNumber();
    if (m_serialStep == SerialStep::Asking) {
        m_serialTimer->start(m_serialAskIntervalMs);
        return;
    }
    // Acknowledged, or silent for too long: the number is asked for.
    m_serialStep = SerialStep::Checking;
    m_serialTimer->start(kSerialCheckMs);
}

void DDeviceKeyboardLink::checkSerialAnswer(const QString &serial)
{
    if (serial.size() != protocol::SerialNumber::Length) {
        // The write was lost on its way: written again.
        qCDebug(lcHid) << "serial number written not taken; written again";
        // Passing the tries left, not the default, is what ends the loop: a question uses up one,
        // so a device that keeps answering without a whole number gets at most five questions
        // after the first write.
        writeSerialBack(m_serialNumber, m_serialTriesLeft);
        return;
    }
    m_serialTimer->stop();
    m_serialStep = SerialStep::Idle;
    // State is brought up to date before the signal below, so its receivers find the check
    // finished and the final number in place.
    m_isSerialWritePending = false;
    // A whole number that differs from the one written wins: the device's own is adopted and
    // passed to the transport.
    if (serial != m_serialNumber) {
        m_serialNumber = serial;
        m_hid->setSerialNumber(m_serialNumber);
    }
    OwedSerials::instance()->settle(QString::fromLatin1(m_hidInfo.hidName), serial);
    emit sigSerialNumberWritten();
}

void DDeviceKeyboardLink::saveLightConfig(int zone)
{
    // With no configuration received there is nothing to store, but the call is remembered: the
    // flag makes the next successful save emit the change signal.
    if (!m_keyboardConfigReceived) {
        m_lightStoreFlag = true;
        return;
    }
    // Any zone other than 0 is read as the side light.
    const colorInfoData &light = zone == 0 ? m_keyboardLight : m_sideLight;
    const int ledType = light.ledType;
    if (zone == 0)
        qCDebug(lcHid) << "------------- **** ABCDE [KB] hidName:" << QString::fromLatin1(m_hidInfo.hidName)
                       << " ledType:" << light.ledType << "  ledBrightness:" << light.ledBrightness
                       << "  ledSpeed:" << light.ledSpeed << " ledModeR:" << light.ledModeR
                       << "  ledModeG:" << light.ledModeG << "  ledModeB:" << light.ledModeB;
    const QByteArray key = profileKey();
    if (m_store) {
        const QString path = QString::fromLocal8Bit(m_profilePath);
        // An effect has one record per zone in the profile, so a known one is updated and a new
        // one added. The index is set afterwards, when the record it points to exists.
        if (m_store->hasLightItem(path, key, zone, ledType))
            m_store->updateLightItem(path, key, zone, ledType, light);
        else
            m_store->addLightItem(path, key, light);
        m_store->setLightUsingIndex(path, key, zone, ledType);
    }
    // The first save of a link stores without a signal unless an earlier call came too soon; later
    // ones signal. This holds without a store as well.
    if (m_lightStoreFlag)
        emit sigLightConfigHaveChanged_HidSend(zone, ledType);
    m_lightStoreFlag = true;
}

void DDeviceKeyboardLink::inquireLightConfig()
{
    // Limited to type 0, the kind with keyboard and side light zones; the pointer test covers
    // calls before openHidDevice.
    if (m_hidInfo.type != 0 || !m_cmdSend)
        return;
    m_cmdSend->inquireKeyboardLightConfig();
    m_cmdSend->inquireSideLightConfig();
}

void DDeviceKeyboardLink::inquireLcdConfig()
{
    if (m_cmdSend)
        m_cmdSend->inquireLcdConfig();
}

bool DDeviceKeyboardLink::hasLcdClock() const
{
    return modelTraits(QLatin1String(m_hidInfo.hidName)).lcdClock;
}

void DDeviceKeyboardLink::startTimeSynchronize()
{
    if (!hasLcdClock())
        return;
    // Starting a running timer begins its interval anew. No time is sent here, so the first report
    // follows one interval later.
    m_lcdClockTimer->start(kLcdClockIntervalMs);
    qCDebug(lcHid) << "-------------------------------------------- *** [Lcd System Time Synchronize -> "
                      "Start] BBB *** ----------------------------------------";
}

void DDeviceKeyboardLink::stopTimeSynchronize()
{
    if (!m_lcdClockTimer->isActive())
        return;
    m_lcdClockTimer->stop();
    qCDebug(lcHid) << "-------------------------------------------- *** [Lcd System Time Synchronize -> "
                      "Stop] *** ----------------------------------------";
}

void DDeviceKeyboardLink::onStartTimeSynchronizeRuning()
{
    // The timer keeps ticking while the switch is 0 and sendLcdTime just returns, so switching
    // back on takes effect at the next tick.
    sendLcdTime();
}

void DDeviceKeyboardLink::fillLcdTimeReport(unsigned char *report, const QDateTime &now)
{
    protocol::LcdClock::fromDateTime(now).encode(report);
}

void DDeviceKeyboardLink::sendLcdTime()
{
    // The model is not checked here; within this class, the places that start the clock do that
    // with hasLcdClock.
    if (m_lcdClockSwitch == 0 || !m_hid)
        return;
    HidReport report;
    fillLcdTimeReport(report.data(), QDateTime::currentDateTime());
    // Goes straight to the transport, past the command builder, and drops the result: a lost
    // report is made good by the next tick with a newer time.
    m_hid->writeCmdData(report.data(), HidReport::Size);
}
