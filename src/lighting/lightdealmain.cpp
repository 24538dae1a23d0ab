/*
 * Runs the keyboard and side-light effects and carries their frames to the on-screen preview and
 * the HID device. A record is taken into m_state, the mode's init sets up the frames, and each
 * step then advances them. The UI ticker paints the frames on the buttons, and the send ticker
 * packs them into reports. Steps follow their own tickers while frames are streamed; otherwise
 * they are made up just before a preview frame. For music light, captured packets fill a buffer,
 * the analyser turns blocks of it into a spectrum, and the spectrum sets the key bars.
 */
#include "lightdealmain.h"

#include "lightlog.h"
#include "lightsynckeeper.h"
#include "lighttickers.h"
#include "lightmodes.h"
#include "mainhidinterface.h"
#include "protocol/lighting.h"

#include <QAudioDeviceInfo>
#include <QDebug>
#include <QTimer>

namespace {

constexpr int AudioPollIntervalMs = 1000;
// One frame of 16-bit stereo is 4 bytes, so a block holds 16384 / 4 = 4096 frames, about 93 ms of
// sound at 44100 Hz.
constexpr int AnalysisBlockBytes = 16384;
constexpr int AnalysisBatchPeriod = 10;

// Counts the audio calls that find a full block, across all engines; only
// every tenth such call analyses.
int analysisBatchCounter = 0;

} // namespace

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
{
    // Frames, modes, layout, brightness steps and flags start as the
    // initial values of m_state and the members.

    // Tickers; each emits on the GUI thread, so their slots run directly.
    if (!m_keyTicker) {
        m_keyTicker = new updateLightMainThread();
        connect(m_keyTicker, &updateLightMainThread::sigDviceUpdateAllKeyColor, this,
                &lightDealMain::onDviceUpdateAllKeyColor);
    }
    if (!m_sideTicker) {
        m_sideTicker = new updateLightMainThreadSide();
        connect(m_sideTicker, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, this,
                &lightDealMain::onDviceUpdateAllSideLightColor);
    }
    if (!m_uiTicker) {
        m_uiTicker = new updateLightMainThreadUI();
        // First the effect steps that fell due, then the frame is painted.
        connect(m_uiTicker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
                &lightDealMain::takeDueSteps);
        // Qt calls directly connected slots in the order they were connected. Connecting a paint
        // slot before takeDueSteps would show each preview frame one batch of steps late.
        connect(m_uiTicker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
                &lightDealMain::onDviceUpdateAllKeyColorUI);
        connect(m_uiTicker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this,
                &lightDealMain::onDviceUpdateAllSideLightColorUI);
    }
    if (!m_sendTicker) {
        m_sendTicker = new sendLightUpdataThread(this);
        connect(m_sendTicker, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this,
                &lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid);
    }

    // Keep-alive of software light; the auto-ripple timer is never started.
    m_sync = new LightSyncKeeper(this);
    m_autoRippleTimer = new QTimer(this);
    connect(m_autoRippleTimer, &QTimer::timeout, this, &lightDealMain::onAutoRippleLightRuning);

    // Music light: audio format, capture and spectrum.
    m_audioFormat.setSampleRate(44100);
    // These values describe the raw bytes that DSoundCardAudioCapture delivers: 44100 Hz, 2
    // channels, signed 16-bit little-endian. The packets carry no format of their own, so a change
    // on one side has to be made on the other too.
    m_audioFormat.setChannelCount(2);
    m_audioFormat.setSampleSize(16);
    m_audioFormat.setCodec(QStringLiteral("audio/pcm"));
    m_audioFormat.setByteOrder(QAudioFormat::LittleEndian);
    m_audioFormat.setSampleType(QAudioFormat::SignedInt);
    m_capture = new DSoundCardAudioCapture();
    // The signal is emitted on the capture thread, so the slot gets its packets queued on this
    // object's thread. Packets already queued can still arrive after a stop.
    connect(m_capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, this,
            &lightDealMain::onSendCaptureAudioData);

    // Qt can copy an argument into a queued call only when its type is registered under the name
    // used in the signal.
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    if (!connect(&m_analyser, &SpectrumAnalyser::spectrumChanged, this, &lightDealMain::onSpectrumChanged))
        qFatal("CHECKED_CONNECT failed");

    // Output-device poll of music light.
    m_audioPollTimer = new QTimer(this);
    m_audioPollTimer->setInterval(AudioPollIntervalMs);
    connect(m_audioPollTimer, &QTimer::timeout, this, &lightDealMain::onAudioOutputDevListChanging);
}

lightDealMain::~lightDealMain()
{
    // Stopped and waited for before anything they reach goes away.
    for (LightTicker *ticker : {static_cast<LightTicker *>(m_keyTicker), static_cast<LightTicker *>(m_sideTicker),
                                static_cast<LightTicker *>(m_uiTicker), static_cast<LightTicker *>(m_sendTicker)}) {
        ticker->stopAndWait();
        delete ticker;
    }
    // A capture whose loop ended on its own is not capturing but still has
    // things to release: stop it either way.
    m_capture->stop();
    // The capture thread was joined by stop, so nothing emits from the object while it is deleted.
    delete m_capture;
}

// ---- What the device page hands in --------------------------------------

void lightDealMain::setDeviceModel(const QString &model)
{
    setEngineModel(m_state, model);
}

void lightDealMain::setKeyButton(int row, int column, LightKeyButton *button)
{
    // Positions outside the grid are ignored, and a null button empties its cell. The grid holds
    // bare pointers that this class does not delete, so a button has to be taken out, here or with
    // clearKeyButtons, before it is destroyed.
    if (row >= 0 && row < LightRows && column >= 0 && column < LightColumns)
        m_keyButtons[row][column] = button;
}

void lightDealMain::clearKeyButtons()
{
    for (auto &row : m_keyButtons)
        for (LightKeyButton *&button : row)
            button = nullptr;
    // m_state.sideSegmentCount is left as it was, so the side effect keeps its size while its view
    // is gone.
    m_sideSegments.clear();
}

void lightDealMain::setSideLightButtons(const QList<LightSideSegment *> &segments)
{
    // The cap matters to the paint loops, which use a segment's place in the list as its index
    // into sideFrame.
    m_sideSegments = segments.mid(0, LightSideCount);
    m_state.sideSegmentCount = m_sideSegments.size();
}

// ---- Effects --------------------------------------------------------------

void lightDealMain::takeKeyboardRecord(const colorInfoData &record)
{
    takeZoneRecord(m_state.keyboard, record);
    // The interval is worked out from the record just taken, so it has to follow takeZoneRecord.
    m_keyTicker->setInterval(zoneSpeedInterval(LightZone::Keyboard, m_state.keyboard));
}

void lightDealMain::takeSideRecord(const colorInfoData &record)
{
    takeZoneRecord(m_state.side, record);
    m_sideTicker->setInterval(zoneSpeedInterval(LightZone::Side, m_state.side));
}

// Starts an effect from a clean frame. The order counts: the record first, then the clearing, then
// initEffect, which builds the first frame, and the tickers last, so that no step runs on
// half-prepared state.
void lightDealMain::applyKeyboardLightEffect(colorInfoData record)
{
    takeKeyboardRecord(record);
    // A custom effect has its colours on the buttons themselves, and initEffect reads them back
    // from there. Clearing the buttons here would lose them.
    if (record.ledType != LightEffectCustom) {
        for (QColor &c : m_state.keyFrame)
            c = QColor(0, 0, 0, 250);
        for (auto &row : m_keyButtons) {
            for (LightKeyButton *button : row) {
                if (button)
                    button->setLightColor(QColor(0, 0, 0, 250));
            }
        }
    }
    if (record.ledType == LightEffectMusic) {
        // Music light runs at a fixed interval whatever the record's speed. takeKeyboardRecord has
        // just set the speed's interval, so this line must come after it. Directions other than 2
        // and 3 leave the bar direction as it was.
        m_keyTicker->setInterval(LightMusicIntervalMs);
        if (m_state.keyboard.working.ledDirection == 2)
            m_state.musicBarDirection = true;
        else if (m_state.keyboard.working.ledDirection == 3)
            m_state.musicBarDirection = false;
    }
    initEffect();
    startKeyThreads();
    startUiThread();
}

// Takes the record and its interval without clearing, init or starting a ticker. keyMode stays as
// it is, so an effect that is running keeps its mode until initEffect is next called.
void lightDealMain::storeKeyboardLightEffect(colorInfoData record)
{
    takeKeyboardRecord(record);
    if (record.ledType == LightEffectMusic) {
        m_keyTicker->setInterval(LightMusicIntervalMs);
        if (m_state.keyboard.working.ledDirection == 2)
            m_state.musicBarDirection = true;
        else if (m_state.keyboard.working.ledDirection == 3)
            m_state.musicBarDirection = false;
    }
}

// Prepares the side light but starts no ticker: the side ticker is started and stopped together
// with the key ticker, in startKeyThreads and stopKeyThreads.
void lightDealMain::applySideLightEffect(colorInfoData record)
{
    takeSideRecord(record);
    const QColor cleared(0, 0, 0, 180);
    for (int i = 0; i < m_state.sideSegmentCount; ++i)
        m_state.sideFrame[i] = cleared;
    for (LightSideSegment *segment : qAsConst(m_sideSegments)) {
        if (segment)
            segment->setColor(cleared);
    }
    initSideEffect();
}

void lightDealMain::storeSideLightEffect(colorInfoData record)
{
    takeSideRecord(record);
}

void lightDealMain::setKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                              int sideSpeedMax, int sideBrightnessMax)
{
    setZoneRanges(m_state.keyboard, keyboardSpeedMax, keyboardBrightnessMax);
    setZoneRanges(m_state.side, sideSpeedMax, sideBrightnessMax);
}

void lightDealMain::setLayoutId(int layoutId)
{
    m_state.layoutId = layoutId;
    m_state.keyPathLast = keyPathLastIndex(layoutId, m_state.keyPathLast);
}

void lightDealMain::setMcuName(const QString &mcuName)
{
    // The match ignores case, so "nuc123" gives false; an empty name gives true.
    m_state.nonNucMcu = !mcuName.contains(QLatin1String("NUC"), Qt::CaseInsensitive);
}

void lightDealMain::initMusicRhythm(int layoutId, int bars, double lowHz, double highHz)
{
    initMusicBars(m_state, layoutId, bars, lowHz, highHz);
    qCDebug(lcLight) << "------------- Init [Musical Rhythm] Over ---------------";
}

void lightDealMain::setMusicRhythmEnabled(bool on)
{
    // Set before anything is stopped, so packets still queued from the capture thread are dropped
    // by onSendCaptureAudioData once music is off.
    m_musicEnabled = on;
    if (on) {
        if (isAudioCapturing())
            return;
        // With no name remembered, the first poll only notes the current output and does not take
        // it for a change, which would restart the new capture.
        m_audioOutputName.clear();
        m_audioPollTimer->start();
        clearLed_WaveFullColor_TabSaveUpdateAll();
        m_analyser.abortCalculation();
        // Releases what a capture whose loop ended on its own still holds.
        stopAudioCapture();
        // Allows one failure report for this switch-on; startMusicCapture sets it again after
        // telling.
        m_musicFailureTold = false;
        startMusicCapture();
    } else {
        // The poll belongs to music light: it stops even when the capture
        // never started, or it would restart the capture with music off.
        m_audioPollTimer->stop();
        // Read before the stop, which clears the capturing state. It decides whether the analysis
        // and the frame need resetting at all.
        const bool wasCapturing = isAudioCapturing();
        // Also releases a capture whose loop ended on its own.
        stopAudioCapture();
        if (!wasCapturing)
            return;
        m_analyser.abortCalculation();
        clearLed_WaveFullColor_TabSaveUpdateAll();
    }
}

void lightDealMain::setCustomLightKeys(const QList<LightKeyButton *> &keys)
{
    for (LightKeyButton *button : keys) {
        if (button)
            setCustomKeyState(m_state, button->getRow(), button->getColumn(), button->getLightColor());
    }
    setFrameMode(LightEffectCustom);
}

void lightDealMain::loadCustomLightFromKeys()
{
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            if (LightKeyButton *button = m_keyButtons[r][c])
                setCustomKeyState(m_state, r, c, button->getLightColor());
        }
    }
    setFrameMode(LightEffectCustom);
}

void lightDealMain::initEffect()
{
    const int id = m_state.keyboard.stored.ledType;
    // keyMode is set even when no mode is found for the id. The step slot then finds none either,
    // and the frame stays as it is.
    m_state.keyMode = id;
    if (id == LightEffectCustom) {
        loadCustomLightFromKeys();
        return;
    }
    const KeyLightMode *mode = findKeyLightMode(id);
    if (mode && mode->init)
        setFrameMode(mode->init(m_state));
}

void lightDealMain::initSideEffect()
{
    // Without segments (cleared with their view) the last validity stays.
    if (!m_sideSegments.isEmpty()) {
        for (int i = 0; i < LightSideCount; ++i) {
            // QList::value gives null past the end of the list, so with 10 segments the entries
            // from 10 on become invalid instead of being read out of range.
            LightSideSegment *segment = m_sideSegments.value(i);
            m_state.sideValid[i] = segment && segment->getValidStatus() == 1;
        }
    }
    const int id = m_state.side.stored.ledType;
    m_state.sideMode = id;
    const SideLightMode *mode = findSideLightMode(id);
    // The value init returns, not necessarily the effect id, is the frame mode that gets applied.
    if (mode && mode->init)
        setSideFrameMode(mode->init(m_state));
}

void lightDealMain::setFrameMode(int mode)
{
    setKeyFrameMode(m_state, mode);
    // Other modes start with their buttons fully transparent until the next UI tick paints them.
    // Custom buttons are left alone because they are the source of the colours: an alpha of 0
    // written here would be read back by the next loadCustomLightFromKeys.
    if (mode != LightEffectCustom)
        paintKeyButtons(true);
}

void lightDealMain::paintKeyButtons(bool transparent)
{
    for (int r = 0; r < LightRows; ++r) {
        for (int c = 0; c < LightColumns; ++c) {
            LightKeyButton *button = m_keyButtons[r][c];
            if (!button)
                continue;
            // The frame is stored row by row: in the 6 x 22 grid, row 2, column 3 is cell 2 * 22 +
            // 3 = 47. The colour is a copy, so setting its alpha leaves the frame unchanged.
            QColor color = m_state.keyFrame[r * LightColumns + c];
            if (transparent)
                color.setAlpha(0);
            button->setLightColor(color);
        }
    }
}

// The leading :: reaches the free function that works on m_state; without it the name would find
// this member. Unlike the keys, the segments are painted at once with the frame's own alpha.
void lightDealMain::setSideFrameMode(int mode)
{
    ::setSideFrameMode(m_state, mode);
    for (int i = 0; i < m_sideSegments.size(); ++i) {
        if (m_sideSegments[i])
            m_sideSegments[i]->setColor(m_state.sideFrame[i]);
    }
}

void lightDealMain::triggerKeyPressEffect(int row, int column)
{
    if (!m_keyTickerRunning)
        return;
    triggerKeyPress(m_state, row, column);
}

QColor lightDealMain::keyEffectColor(int row, int column) const
{
    return ::keyEffectColor(m_state, row, column);
}

QColor lightDealMain::blendColor(const QColor &state, int level, const QColor &other)
{
    return ::blendColor(state, level, other);
}

void lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll()
{
    // Only the frame is cleared. The buttons keep their colours until something paints them, and
    // the device until the next reports are sent.
    for (QColor &c : m_state.keyFrame)
        c = QColor(0, 0, 0, 0);
    qCDebug(lcLight) << "--------------------------------------- ************ "
                        "lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll [End] ************ "
                        "---------------------------------------";
}

// ---- Software light and the tickers ----------------------------------------

void lightDealMain::setLightSynchronize(bool on)
{
    m_sync->setOn(on);
}

bool lightDealMain::isLightSynchronize() const
{
    return m_sync->isOn();
}

void lightDealMain::setHidInterface(MainHidInterFace *hid)
{
    m_hid = hid;
    m_sync->setHidInterface(hid);
}

void lightDealMain::setHidSendThreadRunning(bool on)
{
    if (on)
        m_sendTicker->startTicking();
    else
        m_sendTicker->stopTicking();
    // Streaming decides whether steps run live or in batches, and framesStreamed reads the send
    // ticker's flag, so this has to follow the start or stop.
    updateTickerDemand();
}

bool lightDealMain::framesStreamed() const
{
    return m_sendTicker->isRunningFlag();
}

void lightDealMain::startKeyThreads()
{
    // These flags mean that an effect is on, not that its ticker is ticking: they stay true while
    // the tickers are paused. The step and paint slots and updateTickerDemand go by them.
    m_keyTickerRunning = true;
    m_sideTickerRunning = true;
    if (framesStreamed()) {
        // An effect that starts now has missed nothing, so time paused under the effect before it
        // must not be made up.
        m_keyTicker->forgetPause();
        m_sideTicker->forgetPause();
        m_keyTicker->startTicking();
        m_sideTicker->startTicking();
    } else {
        // The effect starts now, not streamed: it is counted from here and
        // stepped when a preview frame is painted.
        m_keyTicker->pauseTicking(true);
        m_sideTicker->pauseTicking(true);
    }
}

void lightDealMain::stopKeyThreads()
{
    m_keyTickerRunning = false;
    m_keyTicker->stopTicking();
    m_keyTicker->forgetPause();
    m_sideTickerRunning = false;
    m_sideTicker->stopTicking();
    m_sideTicker->forgetPause();
}

void lightDealMain::startUiThread()
{
    // Remembered even while the preview is hidden; setPreviewShown then starts the ticker through
    // updateTickerDemand.
    m_uiWanted = true;
    if (m_previewShown)
        m_uiTicker->startTicking();
}

void lightDealMain::stopUiThread()
{
    m_uiWanted = false;
    m_uiTicker->stopTicking();
}

void lightDealMain::stopAllThreads()
{
    if (m_uiWanted || m_uiTicker->isRunning())
        stopUiThread();
    if (m_keyTickerRunning || m_sideTickerRunning || m_keyTicker->isRunning() || m_sideTicker->isRunning())
        stopKeyThreads();
    // Stopped last, because this ends in updateTickerDemand. With the running and wanted flags
    // already false it changes nothing there; stopped first, it would pause the key and side
    // tickers as if their effect were to go on.
    if (m_sendTicker->isRunning())
        setHidSendThreadRunning(false);
}

void lightDealMain::setPreviewShown(bool shown)
{
    if (m_previewShown == shown)
        return;
    m_previewShown = shown;
    updateTickerDemand();
}

// Brings the tickers in line with three facts: whether an effect is on, whether frames are
// streamed, and whether the preview is wanted and shown. With streaming off and the preview hidden
// no step runs at all; the missed ones wait for the next preview frame or for streaming to resume,
// bounded by MaxCatchUpTicks.
void lightDealMain::updateTickerDemand()
{
    if (m_keyTickerRunning) {
        if (!framesStreamed()) {
            // Unseen, or seen only in the preview: the effect's steps are
            // made up in one batch before each preview frame (takeDueSteps)
            // instead of waking the GUI thread for every step.
            m_keyTicker->pauseTicking(false);
            // The check for a pause keeps tickers that already run live from being resumed again.
            m_sideTicker->pauseTicking(false);
        } else if (m_keyTicker->isPaused() || m_sideTicker->isPaused()) {
            // The steps the effect missed while unseen, then on as before.
            const int keySteps = m_keyTicker->resumeTicking(MaxCatchUpTicks);
            // Taking the key count in a statement of its own fixes the order, key ticker first;
            // C++ would leave it open for two arguments of one call.
            runSteps(keySteps, m_sideTicker->resumeTicking(MaxCatchUpTicks));
        }
    }
    if (m_uiWanted) {
        if (m_previewShown)
            m_uiTicker->startTicking();
        else
            m_uiTicker->stopTicking();
    }
}

bool lightDealMain::isKeyTickerTicking() const
{
    return m_keyTicker->isRunningFlag();
}

bool lightDealMain::isSideTickerTicking() const
{
    return m_sideTicker->isRunningFlag();
}

int lightDealMain::keyTickerInterval() const
{
    return m_keyTicker->interval();
}

int lightDealMain::sideTickerInterval() const
{
    return m_sideTicker->interval();
}

bool lightDealMain::isHidSendTickerRunning() const
{
    return m_sendTicker->isRunningFlag();
}

bool lightDealMain::isUiTickerRunning() const
{
    return m_uiTicker->isRunningFlag();
}

bool lightDealMain::isAudioPollActive() const
{
    return m_audioPollTimer->isActive();
}

int lightDealMain::lightSynchronizeIntervalMs() const
{
    return m_sync->intervalMs();
}

bool lightDealMain::isLightSynchronizeTimerActive() const
{
    return m_sync->isRepeating();
}

// ---- Frame streaming ---------------------------------------------------------

void lightDealMain::packColorReports()
{
    // A call that comes in while reports are being written returns at once. Its frame is skipped,
    // not queued, and a later send tick packs whatever the frames hold by then.
    if (m_packingBusy)
        return;
    m_packingBusy = true;
    const int count = ::packColorReports(m_state.keyFrame, m_state.sideFrame,
                                         m_state.traits->sideLeds, m_reports);
    for (int i = 0; i < count; ++i) {
        const protocol::LightFramePacket p = protocol::LightFramePacket::decode(m_reports[i].data());
        writeColorReport(p.zone, p.packet, p.colours, p.length);
    }
    m_packingBusy = false;
}

void lightDealMain::writeColorReport(int zone, int packet, const unsigned char *bytes, int length)
{
    if (m_writingBusy)
        return;
    m_writingBusy = true;
    // Without an interface the packet is dropped quietly, and the busy flag is still cleared
    // below.
    if (m_hid) {
        LightReport report;
        buildColorReport(zone, packet, bytes, length, report);
        // A failed write is only logged. It is not repeated, as the next send tick sends the
        // current frame anyway.
        if (m_hid->writeLightData(report.data(), int(report.size())) < 0)
            qCDebug(lcLight) << "USB serial port [Write keyboard Color] Failed ...";
    }
    m_writingBusy = false;
}

// ---- Slots ---------------------------------------------------------------------

void lightDealMain::onDviceUpdateAllKeyColor()
{
    if (!m_keyTickerRunning)
        return;
    // The mode is looked up at each step, so a new keyMode takes effect at the next one. A mode
    // without a step function keeps the frame its init made.
    const KeyLightMode *mode = findKeyLightMode(m_state.keyMode);
    if (mode && mode->step)
        mode->step(m_state);
}

void lightDealMain::onDviceUpdateAllSideLightColor()
{
    if (!m_sideTickerRunning || !m_hasSideLight)
        return;
    const SideLightMode *mode = findSideLightMode(m_state.sideMode);
    if (mode && mode->step)
        mode->step(m_state);
}

void lightDealMain::takeDueSteps()
{
    if (!m_keyTickerRunning)
        return;
    const int keySteps = m_keyTicker->takeDueTicks(MaxCatchUpTicks);
    runSteps(keySteps, m_sideTicker->takeDueTicks(MaxCatchUpTicks));
}

// Steps go through the same slots the tickers use, so their checks still hold: on a keyboard
// without side light the side steps are counted off but do nothing. All key steps run before the
// first side step.
void lightDealMain::runSteps(int keySteps, int sideSteps)
{
    for (int i = 0; i < keySteps; ++i)
        onDviceUpdateAllKeyColor();
    for (int i = 0; i < sideSteps; ++i)
        onDviceUpdateAllSideLightColor();
}

void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    if (!m_keyTickerRunning || !m_uiRefresh)
        return;
    paintKeyButtons(false);
}

void lightDealMain::onDviceUpdateAllSideLightColorUI()
{
    if (!m_sideTickerRunning || !m_hasSideLight || !m_uiRefresh)
        return;
    for (int i = 0; i < m_sideSegments.size(); ++i) {
        if (m_sideSegments[i])
            m_sideSegments[i]->setColor(m_state.sideFrame[i]);
    }
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    packColorReports();
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    m_sync->send();
}

void lightDealMain::onAutoRippleLightRuning()
{
    // The remainders reach at most row 4 and column 20, so the last row and the last column of the
    // 6 x 22 grid are not picked.
    const int row = m_state.random.next() % 5;
    const int column = m_state.random.next() % 21;
    triggerKeyPressEffect(row, column);
}

void lightDealMain::onSendCaptureAudioData(const QByteArray &data)
{
    if (!m_musicEnabled)
        return;
    m_audioBuffer.append(data);
    // A packet is 1764 bytes, so the tenth one (17640) is the first to pass the 16384 limit;
    // exactly 16384 bytes still wait.
    if (m_audioBuffer.size() <= AnalysisBlockBytes)
        return;
    // The buffer goes on growing while calls are skipped. With one engine, after an analysis ten
    // packets fill a block and nine full calls pass before the counter is back at 0, so the 19th
    // packet analyses: about every 190 ms. The oldest 16384 of the 33516 bytes are used and the
    // rest is thrown away.
    if (analysisBatchCounter == 0) {
        m_analyser.calculate(m_audioBuffer.left(AnalysisBlockBytes), m_audioFormat);
        m_audioBuffer.clear();
        qCDebug(lcLight) << "-------------------------*** onSendCaptureAudioData [Runing Deal] ***-------------------------";
    }
    analysisBatchCounter = (analysisBatchCounter + 1) % AnalysisBatchPeriod;
}

void lightDealMain::onSpectrumChanged(FrequencySpectrum spectrum)
{
    // A spectrum can still arrive after music light was switched off; it must not draw bars into
    // the cleared frame.
    if (!m_musicEnabled || m_spectrumBusy)
        return;
    m_spectrumBusy = true;
    m_spectrum = spectrum;
    // The bars have to be folded from the new spectrum before they are drawn on the keys, or the
    // keys would show the previous one.
    foldSpectrum(m_state, spectrum);
    musicBarsToKeys(m_state);
    m_spectrumBusy = false;
}

void lightDealMain::onAudioOutputDevListChanging()
{
    // A capture whose loop failed or ended is started again while music
    // light is on.
    bool restarted = false;
    // Runs at each poll, so a lost capture is back within about a second once the server answers.
    // During the capture's retry pause the start fails at once and costs little.
    if (m_musicEnabled && !isAudioCapturing()) {
        stopAudioCapture();
        m_analyser.abortCalculation();
        startMusicCapture();
        restarted = true;
    }

    const QString name = defaultAudioOutputName();
    // The last name is kept when no output is found, so a device that goes away and comes back
    // under the same name is not a change.
    if (name.isEmpty())
        return;
    // An empty old name means none was noted yet: "" to "A" is no change, "A" to "B" is. The
    // capture picks the default output's monitor when it starts, so it has to be restarted to
    // follow; one restarted above has already done so.
    m_audioOutputChanged = !m_audioOutputName.isEmpty() && m_audioOutputName != name;
    if (m_audioOutputChanged && !restarted) {
        stopAudioCapture();
        m_analyser.abortCalculation();
        // A failure here is not reported. The next poll finds nothing capturing and goes through
        // startMusicCapture, which reports it if none was told since the switch-on.
        startAudioCapture();
    }
    m_audioOutputName = name;
}

void lightDealMain::startMusicCapture()
{
    // The poll retries every second, so without the flag the signal would be sent again for each
    // failed try.
    if (startAudioCapture() == 0 || m_musicFailureTold)
        return;
    m_musicFailureTold = true;
    emit sigMusicCaptureFailed();
}

int lightDealMain::startAudioCapture()
{
    return m_capture->start();
}

void lightDealMain::stopAudioCapture()
{
    m_capture->stop();
}

bool lightDealMain::isAudioCapturing() const
{
    return m_capture->isCapturing();
}

QString lightDealMain::defaultAudioOutputName() const
{
    // Only the first usable device counts; later ones are not looked at.
    const QList<QAudioDeviceInfo> devices = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
    for (const QAudioDeviceInfo &device : devices) {
        if (device.isNull())
            continue;
        const QString name = device.deviceName();
        // U+FFFD stands for bytes that could not be decoded, so such a name is unreadable and the
        // next device is tried.
        if (name.startsWith(QChar(0xFFFD)))
            continue;
        return name;
    }
    return QString();
}
