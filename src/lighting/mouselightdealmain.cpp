/*
 * Runs the mouse's light: one state holds three zones, whose effects are stepped, painted on the
 * LED buttons and sent as colour reports. Records enter through the apply and store methods,
 * takeRecord sets the working effect and ticker interval, and stepMouseZone advances the colours.
 * While frames are streamed the zone tickers run live; otherwise they are paused, and the steps
 * due are made up just before a preview frame. updateTickerDemand moves between the two when
 * sending or the preview is switched. The state has no lock, because ticks are handled on the
 * thread the tickers live on.
 */
#include "mouselightdealmain.h"

#include "lightenginecore.h"
#include "lightlog.h"
#include "lightsynckeeper.h"
#include "mainhidinterface.h"
#include "mouselightmodes.h"
#include "mouselighttickers.h"
#include "protocol/lighting.h"

#include <QDebug>
#include <QTimer>

#include <array>
#include <utility>

namespace {

constexpr int DpiStages = 5;
// Effect ids the engine treats apart.
constexpr int AroundDpiEffect = 7;
constexpr int AroundSpeedRespondEffect = 8;
constexpr int ZoneDpiEffect = 3;

using Report = std::array<unsigned char, HidReport::Size>;

} // namespace

mouseLightDealMain::mouseLightDealMain(QObject *parent)
    : QObject(parent)
{
    // The tickers have no parent, so the destructor must delete each one; the sync keeper is a
    // child and goes with this object.
    m_sendTicker = new sendMouseLightUpdataThread();
    connect(m_sendTicker, &sendMouseLightUpdataThread::sigDviceUpdateAllMouseKeyColorSendKeyboardHid, this,
            &mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid);
    m_uiTicker = new updateMouseLightMainThreadUI();
    // First the zones' steps that fell due, then the frame is painted.
    connect(m_uiTicker, &updateMouseLightMainThreadUI::sigDviceUpdateMouseAllColorUI, this,
            &mouseLightDealMain::takeDueSteps);
    connect(m_uiTicker, &updateMouseLightMainThreadUI::sigDviceUpdateMouseAllColorUI, this,
            &mouseLightDealMain::onDviceUpdateMouseAllColorUIAround);
    connect(m_uiTicker, &updateMouseLightMainThreadUI::sigDviceUpdateMouseAllColorUI, this,
            &mouseLightDealMain::onDviceUpdateMouseAllColorUIScroll);
    connect(m_uiTicker, &updateMouseLightMainThreadUI::sigDviceUpdateMouseAllColorUI, this,
            &mouseLightDealMain::onDviceUpdateMouseAllColorUILogo);
    m_aroundTicker = new updateLightMainThreadAround();
    connect(m_aroundTicker, &updateLightMainThreadAround::sigDviceUpdateMouseAroundColor, this,
            &mouseLightDealMain::onDviceUpdateMouseAroundColor);
    m_scrollTicker = new updateLightMainThreadScroll();
    connect(m_scrollTicker, &updateLightMainThreadScroll::sigDviceUpdateMouseScrollColor, this,
            &mouseLightDealMain::onDviceUpdateMouseScrollColor);
    m_logoTicker = new updateLightMainThreadLogo();
    connect(m_logoTicker, &updateLightMainThreadLogo::sigDviceUpdateMouseLogoColor, this,
            &mouseLightDealMain::onDviceUpdateMouseLogoColor);

    m_sync = new LightSyncKeeper(this);
}

mouseLightDealMain::~mouseLightDealMain()
{
    delete m_sendTicker;
    delete m_uiTicker;
    delete m_aroundTicker;
    delete m_scrollTicker;
    delete m_logoTicker;
}

// ---- What the device page hands in --------------------------------------

void mouseLightDealMain::setLightButtons(const QList<MouseLightLed *> &buttons)
{
    // Cut to the strip's 18 positions, which keeps later loops over the buttons inside the strip
    // and buttonValid arrays. The buttons are borrowed, not owned: they must outlive their use
    // here or be replaced by another call.
    m_buttons = buttons.mid(0, MouseStripLeds);
    m_state.buttonCount = m_buttons.size();
    for (int i = 0; i < MouseStripLeds; ++i) {
        // value() gives null past the end of the list, so positions without a button are marked
        // invalid, as are null entries.
        MouseLightLed *button = m_buttons.value(i);
        m_state.buttonValid[i] = button && button->getValidStatus() == 1;
    }
}

// ---- Configuration ------------------------------------------------------------

void mouseLightDealMain::setMouseLightSpeedAndBrightness(int aroundSpeedMax, int aroundBrightnessMax,
                                                         int scrollSpeedMax, int scrollBrightnessMax,
                                                         int logoSpeedMax, int logoBrightnessMax)
{
    // takeRecord derives the brightness step and the tick interval from these ranges, so set them
    // before a record is applied or stored.
    setZoneRanges(m_state.around.effect, aroundSpeedMax, aroundBrightnessMax);
    setZoneRanges(m_state.scroll.effect, scrollSpeedMax, scrollBrightnessMax);
    setZoneRanges(m_state.logo.effect, logoSpeedMax, logoBrightnessMax);
}

LightEffectTicker *mouseLightDealMain::zoneTicker(MouseZone zone) const
{
    switch (zone) {
    case MouseZone::Scroll:
        return m_scrollTicker;
    case MouseZone::Logo:
        return m_logoTicker;
    case MouseZone::Around:
        break;
    }
    return m_aroundTicker;
}

void mouseLightDealMain::takeRecord(MouseZone zone, const colorInfoData &record)
{
    // A level count not yet known (or 0) counts as one level.
    takeMouseZoneRecord(mouseZone(m_state, zone), record);
    // The keyboard's rule: the speed range decides the interval table.
    zoneTicker(zone)->setInterval(zoneSpeedInterval(LightZone::Keyboard, mouseZone(m_state, zone).effect));
}

// Restarts the strip's effect from its first frame. Of the three apply methods this one also
// starts the tickers, and it does so for all zones, not just Around.
void mouseLightDealMain::applyAroundLightEffect(colorInfoData record)
{
    takeRecord(MouseZone::Around, record);
    const QColor cleared(0, 0, 0, 180);
    // The old colours are wiped from the buttons and the frame before the initialisation, so a
    // position it leaves alone does not keep a colour of the previous effect.
    for (MouseLightLed *button : qAsConst(m_buttons)) {
        if (button)
            button->setColor(cleared);
    }
    for (QColor &c : m_state.strip)
        c = cleared;
    initMouseZone(m_state, MouseZone::Around, m_state.around.effect.working.ledType);
    paintInitialColors(MouseZone::Around);
    startThreads();
}

// Initialises and paints the zone without starting anything; its steps begin with startThreads, or
// go on if the zones already run.
void mouseLightDealMain::applyScrollLightEffect(colorInfoData record)
{
    takeRecord(MouseZone::Scroll, record);
    initMouseZone(m_state, MouseZone::Scroll, m_state.scroll.effect.working.ledType);
    paintInitialColors(MouseZone::Scroll);
}

void mouseLightDealMain::applyLogoLightEffect(colorInfoData record)
{
    takeRecord(MouseZone::Logo, record);
    initMouseZone(m_state, MouseZone::Logo, m_state.logo.effect.working.ledType);
    paintInitialColors(MouseZone::Logo);
}

void mouseLightDealMain::paintInitialColors(MouseZone zone)
{
    // An initialisation shows its states once in the frame colours; the
    // buttons show them too: the strip on every button, the wheel and the
    // logo on their strip positions.
    auto paint = [this](int i, const QColor &color) {
        // Gives null for a position past the list, so a short button list simply shows fewer
        // colours.
        if (MouseLightLed *button = m_buttons.value(i))
            button->setColor(color);
    };
    switch (zone) {
    case MouseZone::Around:
        for (int i = 0; i < m_buttons.size(); ++i)
            paint(i, m_state.strip[i]);
        break;
    case MouseZone::Scroll:
        // Painted whether or not the zone is linked; the next preview frame decides by the link
        // flag in shownStripColor.
        paint(MouseScrollSlot, m_state.scrollColor);
        break;
    case MouseZone::Logo:
        paint(MouseLogoSlot, m_state.logoColor);
        break;
    }
}

// Takes new settings into the effect without initialising it: the frame colours and effect
// counters stay, and nothing is started. A running ticker uses the new interval from its next
// period on.
void mouseLightDealMain::storeAroundLightEffect(colorInfoData record)
{
    takeRecord(MouseZone::Around, record);
}

void mouseLightDealMain::storeScrollLightEffect(colorInfoData record)
{
    takeRecord(MouseZone::Scroll, record);
}

void mouseLightDealMain::storeLogoLightEffect(colorInfoData record)
{
    takeRecord(MouseZone::Logo, record);
}

void mouseLightDealMain::setDpiColorList(const QList<QColor> &colors, int currentStage)
{
    m_state.dpiColors = colors;
    // Stages count from 1 and the index from 0, so stage 3 gives 2, and stages 0 and 1 both give
    // 0. There is no upper limit here; mouseDpiColor answers black for an index past the list.
    m_state.dpiIndex = qMax(0, currentStage - 1);
}

// ---- Control --------------------------------------------------------------------

void mouseLightDealMain::startThreads()
{
    m_aroundRunning = true;
    m_scrollRunning = true;
    m_logoRunning = true;
    for (MouseZone zone : {MouseZone::Around, MouseZone::Scroll, MouseZone::Logo}) {
        LightEffectTicker *ticker = zoneTicker(zone);
        if (framesStreamed()) {
            // An old pause must be dropped first, or the next updateTickerDemand would take the
            // zone for paused and make up steps from before this start.
            ticker->forgetPause();
            ticker->startTicking();
        } else {
            // The effects start now, not streamed: they are counted from
            // here and stepped when a preview frame is painted.
            ticker->pauseTicking(true);
        }
    }
    if (m_previewShown)
        m_uiTicker->startTicking();
}

void mouseLightDealMain::stopAllThreads()
{
    // Cleared before the send ticker is stopped below: that call reaches updateTickerDemand, which
    // returns early on this flag instead of pausing the zones again and restarting the preview
    // ticker.
    m_aroundRunning = false;
    m_scrollRunning = false;
    m_logoRunning = false;
    for (MouseZone zone : {MouseZone::Around, MouseZone::Scroll, MouseZone::Logo}) {
        zoneTicker(zone)->stopTicking();
        // Without this the time spent stopped would later count as missed steps.
        zoneTicker(zone)->forgetPause();
    }
    m_uiTicker->stopTicking();
    if (m_sendTicker->isRunning())
        setHidSendThreadRunning(false);
}

// The send ticker's flag has to change first, because updateTickerDemand reads it through
// framesStreamed to choose between live and paused zones.
void mouseLightDealMain::setHidSendThreadRunning(bool on)
{
    if (on)
        m_sendTicker->startTicking();
    else
        m_sendTicker->stopTicking();
    updateTickerDemand();
}

bool mouseLightDealMain::framesStreamed() const
{
    // Reads the flag rather than the thread's state, so the answer changes as soon as a stop is
    // asked for, even while the thread is still ending.
    return m_sendTicker->isRunningFlag();
}

void mouseLightDealMain::setPreviewShown(bool shown)
{
    // An unchanged value leaves the tickers alone.
    if (m_previewShown == shown)
        return;
    m_previewShown = shown;
    updateTickerDemand();
}

// Brings the tickers in line with who needs the colours. Zones that are already paused keep their
// original pause time, and zones already ticking while streamed are left as they are, so repeated
// calls neither lose nor repeat steps.
void mouseLightDealMain::updateTickerDemand()
{
    // The zones start and stop together (startThreads, stopAllThreads).
    if (!m_aroundRunning)
        return;
    const bool streamed = framesStreamed();
    for (MouseZone zone : {MouseZone::Around, MouseZone::Scroll, MouseZone::Logo}) {
        LightEffectTicker *ticker = zoneTicker(zone);
        if (!streamed) {
            // Unseen, or seen only in the preview: the steps are made up in
            // one batch before each preview frame (takeDueSteps).
            ticker->pauseTicking(false);
        } else if (ticker->isPaused()) {
            // The steps the zone missed while unseen, then on as before.
            const int steps = ticker->resumeTicking(MaxCatchUpTicks);
            // Three seconds unseen at a 15 ms interval make 200 steps, run here in one go.
            // MaxCatchUpTicks caps the batch, so after a very long pause the effect goes on from
            // an earlier point than the clock would give.
            for (int i = 0; i < steps; ++i)
                stepMouseZone(m_state, zone);
        }
    }
    if (m_previewShown)
        m_uiTicker->startTicking();
    else
        m_uiTicker->stopTicking();
}

void mouseLightDealMain::setLightSynchronize(bool on)
{
    m_sync->setOn(on);
}

bool mouseLightDealMain::isLightSynchronize() const
{
    return m_sync->isOn();
}

void mouseLightDealMain::setHidInterface(MainHidInterFace *hid)
{
    // The sync keeper holds its own copy of the pointer, so both must change together. The
    // interface is not owned; with null, neither frames nor sync reports are sent.
    m_hid = hid;
    m_sync->setHidInterface(hid);
}

void mouseLightDealMain::clearLedColors()
{
    // Blackens the strip alone: the Scroll and Logo colours stay, and the buttons change with the
    // next preview frame.
    for (QColor &c : m_state.strip)
        c = QColor(0, 0, 0, 255);
}

// Follows the DPI key by moving to the next stage, with index 4 wrapping to 0. Nothing moves
// unless the zones run and at least one shows its DPI effect.
void mouseLightDealMain::onDpiKeyPressed()
{
    if (!m_aroundRunning)
        return;
    // The DPI effect has a different id on the strip (7) than on Scroll and Logo (3), so each zone
    // is compared with its own.
    const bool dpiShown = m_state.around.effect.working.ledType == AroundDpiEffect
                          || m_state.scroll.effect.working.ledType == ZoneDpiEffect
                          || m_state.logo.effect.working.ledType == ZoneDpiEffect;
    if (!dpiShown)
        return;
    // Five stages, whatever the list holds; an index past the list shows
    // black.
    m_state.dpiIndex = (qMax(0, m_state.dpiIndex) + 1) % DpiStages;
}

void mouseLightDealMain::onMouseKeyPressed()
{
    // The press counts only while the strip runs its speed respond effect; with any other effect
    // it is ignored.
    if (!m_aroundRunning || m_state.around.effect.working.ledType != AroundSpeedRespondEffect)
        return;
    mouseSpeedRespondPress(m_state);
}

// ---- Frame ------------------------------------------------------------------------

QColor mouseLightDealMain::shownStripColor(int i) const
{
    // Position 5 shows the Logo and position 7 the Scroll colour unless that zone is linked. The
    // preview and the sent frame both read colours through here, so they agree.
    if (i == MouseLogoSlot && !m_state.logoLinked)
        return m_state.logoColor;
    if (i == MouseScrollSlot && !m_state.scrollLinked)
        return m_state.scrollColor;
    return m_state.strip[i];
}

QList<int> mouseLightDealMain::frameValues() const
{
    QList<int> values;
    values.reserve(protocol::MouseLightFramePacket::Values);
    // Always 18 positions of red, green and blue, 54 values in all, whatever the number of
    // buttons; position 2 starts at value 6.
    for (int i = 0; i < MouseStripLeds; ++i) {
        const QColor c = shownStripColor(i);
        values << c.red() << c.green() << c.blue();
    }
    return values;
}

void mouseLightDealMain::writeColorReport(int subCommand, int packetIndex, const QList<int> &values)
{
    // A call that arrives while a report is being written is dropped, not queued.
    if (m_writeBusy)
        return;
    m_writeBusy = true;
    protocol::MouseLightFramePacket packet;
    packet.subCommand = subCommand;
    packet.packetIndex = packetIndex;
    // Limits the count to what the packet holds; values beyond that are not sent.
    packet.count = qMin(int(values.size()), protocol::MouseLightFramePacket::Values);
    for (int i = 0; i < packet.count; ++i)
        packet.values[i] = static_cast<unsigned char>(values.at(i));
    Report report;
    packet.encode(report.data());
    // Without an interface the report is built and then discarded. A negative result is only
    // logged, and the frame is not repeated.
    if (m_hid && m_hid->writeLightData(report.data(), int(report.size())) < 0)
        qCDebug(lcLight) << "USB serial port [Write mouse Color] Failed ...";
    m_writeBusy = false;
}

// ---- Inspection -----------------------------------------------------------------

int mouseLightDealMain::zoneTickerInterval(MouseZone zone) const
{
    return zoneTicker(zone)->interval();
}

bool mouseLightDealMain::isZoneRunning(MouseZone zone) const
{
    switch (zone) {
    case MouseZone::Scroll:
        return m_scrollRunning;
    case MouseZone::Logo:
        return m_logoRunning;
    case MouseZone::Around:
        break;
    }
    return m_aroundRunning;
}

// Can be false while isZoneRunning is true: a zone seen only in the preview, or not at all, is
// running but has its ticker paused.
bool mouseLightDealMain::isZoneTickerRunning(MouseZone zone) const
{
    return zoneTicker(zone)->isRunningFlag();
}

bool mouseLightDealMain::isUiTickerRunning() const
{
    return m_uiTicker->isRunningFlag();
}

bool mouseLightDealMain::isHidSendTickerRunning() const
{
    return m_sendTicker->isRunningFlag();
}

bool mouseLightDealMain::isLightSynchronizeTimerActive() const
{
    return m_sync->isRepeating();
}

// ---- Slots ------------------------------------------------------------------------

void mouseLightDealMain::onDviceUpdateMouseAllColorUIAround()
{
    if (!m_aroundRunning || !m_uiRefresh)
        return;
    // Paints by list position, so a null entry is skipped without shifting the colours after it.
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i])
            m_buttons[i]->setColor(shownStripColor(i));
    }
}

void mouseLightDealMain::onDviceUpdateMouseAllColorUIScroll()
{
    // Empty by design: the Scroll LEDs are refreshed with the Around strip.
}

void mouseLightDealMain::onDviceUpdateMouseAllColorUILogo()
{
    // Empty by design: the Logo LEDs are refreshed with the Around strip.
}

void mouseLightDealMain::takeDueSteps()
{
    const std::pair<MouseZone, bool> zones[] = {
        {MouseZone::Around, m_aroundRunning}, {MouseZone::Scroll, m_scrollRunning}, {MouseZone::Logo, m_logoRunning}};
    for (const auto &zone : zones) {
        if (!zone.second)
            continue;
        // Gives 0 for a zone whose ticker is not paused, so a zone stepped live by its own ticker
        // is not stepped twice. A paused zone at 15 ms gets two steps for every 30 ms passed.
        const int steps = zoneTicker(zone.first)->takeDueTicks(MaxCatchUpTicks);
        for (int i = 0; i < steps; ++i)
            stepMouseZone(m_state, zone.first);
    }
}

void mouseLightDealMain::onDviceUpdateMouseAroundColor()
{
    // The flag is tested again here because the step changes the shared state, which must stay
    // still once the zones are stopped.
    if (m_aroundRunning)
        stepMouseZone(m_state, MouseZone::Around);
}

void mouseLightDealMain::onDviceUpdateMouseScrollColor()
{
    if (m_scrollRunning)
        stepMouseZone(m_state, MouseZone::Scroll);
}

void mouseLightDealMain::onDviceUpdateMouseLogoColor()
{
    if (m_logoRunning)
        stepMouseZone(m_state, MouseZone::Logo);
}

void mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid()
{
    // Drops a tick that arrives while a frame is still being sent. The colours are read when the
    // tick is handled, so the report carries the state at that moment.
    if (m_frameBusy)
        return;
    m_frameBusy = true;
    writeColorReport(0, 0, frameValues());
    m_frameBusy = false;
}

void mouseLightDealMain::onSendLightSynchronize0x17Cmd()
{
    m_sync->send();
}
