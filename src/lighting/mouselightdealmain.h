#pragma once

// The mouse light engine: holds the effect of each of the mouse's three
// light zones (Around strip, Scroll LED, Logo LED), steps them on the ticks
// of its zone tickers, previews the strip on the mouse light page's LED
// buttons and, while software light is on, streams the whole frame to the
// mouse as one 0x48 report every 30 ms and repeats the light
// synchronisation 0x17 every 3 s.
//
// Everything here runs on the GUI thread; the tickers only sleep and emit.
// The effects are plain functions over MouseLightState (mouselightmodes.h).

#include "lightbuttons.h"
#include "mouselightcore.h"
#include "xmlrecords.h"

#include "protocol/mouselight.h"

#include <QColor>
#include <QList>
#include <QObject>

class LightSyncKeeper;
class MainHidInterFace;
class QTimer;
class sendMouseLightUpdataThread;
class updateMouseLightMainThreadUI;
class LightEffectTicker;
class updateLightMainThreadAround;
class updateLightMainThreadScroll;
class updateLightMainThreadLogo;

class mouseLightDealMain : public QObject
{
    Q_OBJECT
public:
    explicit mouseLightDealMain(QObject *parent = nullptr);
    // Stops and waits for the tickers.
    ~mouseLightDealMain() override;

    // ---- What the device page hands in ----------------------------------

    // May be null: then nothing is written to a device.
    void setHidInterface(MainHidInterFace *hid);
    // The Around LED buttons in LED order; buttons past the 18th are
    // ignored. Their valid status tells the effects which LEDs exist.
    void setLightButtons(const QList<MouseLightLed *> &buttons);
    template<class Button>
    void setLightButtons(const QList<Button *> &buttons)
    {
        setLightButtons(QList<MouseLightLed *>(buttons.begin(), buttons.end()));
    }
    // Forgets the LED buttons (before their page goes); the effects run on
    // with the LED count and validity last seen.
    void clearLightButtons() { m_buttons.clear(); }
    void setUiRefreshEnabled(bool on) { m_uiRefresh = on; }
    void setScrollLinkStatus(bool linked) { m_state.scrollLinked = linked; }
    void setLogoLinkStatus(bool linked) { m_state.logoLinked = linked; }

    // ---- Configuration ----------------------------------------------------

    // The speed and brightness maxima the mouse reported for each zone.
    void setMouseLightSpeedAndBrightness(int aroundSpeedMax, int aroundBrightnessMax, int scrollSpeedMax,
                                         int scrollBrightnessMax, int logoSpeedMax, int logoBrightnessMax);
    // Apply: take the record and restart the zone's effect (Around also
    // starts the zone tickers). Store: take it, the effect runs on.
    void applyAroundLightEffect(colorInfoData record);
    void applyScrollLightEffect(colorInfoData record);
    void applyLogoLightEffect(colorInfoData record);
    void storeAroundLightEffect(colorInfoData record);
    void storeScrollLightEffect(colorInfoData record);
    void storeLogoLightEffect(colorInfoData record);
    // One colour per DPI stage; stages count from 1 (a stage below 1 counts
    // as the first).
    void setDpiColorList(const QList<QColor> &colors, int currentStage);

    // ---- Control ----------------------------------------------------------

    void startThreads();
    void stopAllThreads();
    // Whether the strip is previewed on a shown mouse view. The zone
    // tickers run only while their frames are used (previewed, or streamed
    // by the send ticker) and the preview ticker only while previewed; a
    // paused effect resumes where it would be had it run on.
    void setPreviewShown(bool shown);
    bool isPreviewShown() const { return m_previewShown; }
    void setHidSendThreadRunning(bool on);
    void setLightSynchronize(bool on);
    void clearLedColors();
    // The device link's feeds: the DPI key went down, a mouse key event.
    void onDpiKeyPressed();
    void onMouseKeyPressed();

    // ---- Frame ------------------------------------------------------------

    // Strip position i (0..17) as shown: positions 5 and 7 carry the Logo
    // and Scroll colours unless their zone is linked to the strip.
    QColor shownStripColor(int i) const;
    // The 54 colour values of the current frame, in report order.
    QList<int> frameValues() const;
    // Builds one 0x48 report and hands it to the transport's light queue.
    void writeColorReport(int subCommand, int packetIndex, const QList<int> &values);

    // ---- Inspection -------------------------------------------------------

    const MouseLightState &lightState() const { return m_state; }
    int zoneTickerInterval(MouseZone zone) const;
    bool isZoneRunning(MouseZone zone) const;
    bool isZoneTickerRunning(MouseZone zone) const;
    bool isUiTickerRunning() const;
    bool isHidSendTickerRunning() const;
    bool isLightSynchronize() const;
    bool isLightSynchronizeTimerActive() const;


private slots:
    // The zones' steps that fell due since the last preview frame, while
    // their tickers are paused (frames not streamed).
    void takeDueSteps();
    void onDviceUpdateMouseAllColorUIAround();
    void onDviceUpdateMouseAllColorUIScroll();
    void onDviceUpdateMouseAllColorUILogo();
    void onDviceUpdateMouseAroundColor();
    void onDviceUpdateMouseScrollColor();
    void onDviceUpdateMouseLogoColor();
    void onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();

private:
    void takeRecord(MouseZone zone, const colorInfoData &record);
    // The frame-step ticker of a zone.
    LightEffectTicker *zoneTicker(MouseZone zone) const;
    void paintInitialColors(MouseZone zone);
    // Starts or pauses the tickers by what their output is used for: the
    // zone tickers tick on their own only while frames stream to the
    // mouse; the preview ticker runs while the preview is shown.
    void updateTickerDemand();
    bool framesStreamed() const;

    MouseLightState m_state;

    LightSyncKeeper *m_sync = nullptr;
    bool m_uiRefresh = true;
    QList<MouseLightLed *> m_buttons;

    // Tickers have no parent; the destructor stops and deletes them.
    sendMouseLightUpdataThread *m_sendTicker = nullptr;
    updateMouseLightMainThreadUI *m_uiTicker = nullptr;
    updateLightMainThreadAround *m_aroundTicker = nullptr;
    updateLightMainThreadScroll *m_scrollTicker = nullptr;
    updateLightMainThreadLogo *m_logoTicker = nullptr;

    bool m_aroundRunning = false;
    bool m_scrollRunning = false;
    bool m_logoRunning = false;
    bool m_previewShown = true;

    MainHidInterFace *m_hid = nullptr;
    bool m_frameBusy = false;
    bool m_writeBusy = false;
};
