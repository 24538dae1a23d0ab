#pragma once

// The keyboard light engine: holds the current backlight and side-light
// effects, computes a colour for every key and side LED on each tick of its
// tickers, previews the frames on the keyboard picture and, while software
// light is on, streams them to the keyboard as 0x0F reports and repeats the
// light synchronisation 0x17 every 3 s.
//
// Everything here runs on the GUI thread; the tickers only sleep and emit.
// The arithmetic lives in lightenginecore.h and lightmodes.h.

#include "dsoundcardaudiocapture.h"
#include "frequencyspectrum.h"
#include "lightbuttons.h"
#include "lightenginecore.h"
#include "lightframereports.h"
#include "spectrumanalyser.h"
#include "xmlrecords.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class LightSyncKeeper;
class MainHidInterFace;
class QTimer;
class updateLightMainThread;
class updateLightMainThreadSide;
class updateLightMainThreadUI;
class sendLightUpdataThread;

class lightDealMain : public QObject
{
    Q_OBJECT
public:
    explicit lightDealMain(QObject *parent = nullptr);
    ~lightDealMain() override;

    // ---- What the device page hands in ----------------------------------

    void setDeviceModel(const QString &model);
    // May be null: then nothing is written to a device.
    void setHidInterface(MainHidInterFace *hid);
    // The key button at a grid position (the keyboard view's 6 x 22 grid).
    void setKeyButton(int row, int column, LightKeyButton *button);
    template<class Button>
    void setKeyButtons(Button *const (&grid)[LightRows][LightColumns])
    {
        for (int r = 0; r < LightRows; ++r)
            for (int c = 0; c < LightColumns; ++c)
                setKeyButton(r, c, grid[r][c]);
    }
    // Side-light segments in LED order; segments past the 60th are ignored.
    void setSideLightButtons(const QList<LightSideSegment *> &segments);
    template<class Segment>
    void setSideLightButtons(const QList<Segment *> &segments)
    {
        setSideLightButtons(QList<LightSideSegment *>(segments.begin(), segments.end()));
    }
    // Forgets the key buttons and side segments (before their view goes);
    // the effects run on with the LED count and validity last seen, and
    // nothing is previewed until new ones are handed in.
    void clearKeyButtons();
    void setSideLightHave(bool have) { m_hasSideLight = have; }
    void setUiRefreshEnabled(bool on) { m_uiRefresh = on; }

    // ---- Effects ----------------------------------------------------------

    void applyKeyboardLightEffect(colorInfoData record);
    void storeKeyboardLightEffect(colorInfoData record);
    void applySideLightEffect(colorInfoData record);
    void storeSideLightEffect(colorInfoData record);
    void setKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                   int sideSpeedMax, int sideBrightnessMax);
    void setLayoutId(int layoutId);
    void setMcuName(const QString &mcuName);
    void initMusicRhythm(int layoutId, int bars, double lowHz, double highHz);
    void setMusicRhythmEnabled(bool on);
    void setCustomLightKeys(const QList<LightKeyButton *> &keys);
    template<class Button>
    void setCustomLightKeys(const QList<Button *> &keys)
    {
        setCustomLightKeys(QList<LightKeyButton *>(keys.begin(), keys.end()));
    }
    void loadCustomLightFromKeys();
    void initEffect();
    void initSideEffect();
    void setFrameMode(int mode);
    void setSideFrameMode(int mode);
    void triggerKeyPressEffect(int row, int column);
    QColor keyEffectColor(int row, int column) const;
    static QColor blendColor(const QColor &state, int level, const QColor &other);
    void clearLed_WaveFullColor_TabSaveUpdateAll();

    // ---- Software light and the tickers --------------------------------

    void setLightSynchronize(bool on);
    void setHidSendThreadRunning(bool on);
    void startKeyThreads();
    void stopKeyThreads();
    void startUiThread();
    void stopUiThread();
    void stopAllThreads();
    // Whether the frames are previewed on a shown keyboard view. The frame
    // tickers run only while the frames are used (previewed, or streamed by
    // the send ticker) and the preview ticker only while previewed; a
    // paused effect resumes where it would be had it run on.
    void setPreviewShown(bool shown);
    bool isPreviewShown() const { return m_previewShown; }
    // Whether a ticker thread is ticking now (not paused nor stopped).
    bool isKeyTickerTicking() const;
    bool isSideTickerTicking() const;

    // ---- Frame streaming --------------------------------------------------

    // Cuts the current key and side frames into 0x0F reports and writes them.
    void packColorReports();
    // Builds one 0x0F report and hands it to the transport's light queue.
    void writeColorReport(int zone, int packet, const unsigned char *bytes, int length);

    // ---- Inspection and repeatability -------------------------------------

    // Seeds the pseudo-random source of the random effects.
    void setRandomSeed(quint32 seed) { m_state.random.seed(seed); }
    const LightEngineState &effectState() const { return m_state; }
    int keyTickerInterval() const;
    int sideTickerInterval() const;
    bool isKeyTickerRunning() const { return m_keyTickerRunning; }
    bool isSideTickerRunning() const { return m_sideTickerRunning; }
    bool isHidSendTickerRunning() const;
    bool isUiTickerRunning() const;
    bool isLightSynchronize() const;
    bool isMusicRhythmEnabled() const { return m_musicEnabled; }
    bool isAudioPollActive() const;
    int lightSynchronizeIntervalMs() const;
    bool isLightSynchronizeTimerActive() const;
    // Captured bytes not analysed yet, and the spectrum last folded.
    int pendingAudioBytes() const { return m_audioBuffer.size(); }
    const FrequencySpectrum &lastSpectrum() const { return m_spectrum; }
    // Whether the last output-device poll found a new device name.
    bool audioOutputChanged() const { return m_audioOutputChanged; }

signals:
    // Music light found no sound output to listen to; sent once each time
    // music light is switched on. The effect stays selected and the engine
    // keeps trying.
    void sigMusicCaptureFailed();

protected:
    // The loopback capture and the default output device as the engine sees
    // them; a test replaces them to drive the capture's states.
    virtual int startAudioCapture();
    virtual void stopAudioCapture();
    virtual bool isAudioCapturing() const;
    // Name of the first usable output device, empty when there is none.
    virtual QString defaultAudioOutputName() const;

private slots:
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    // The effect steps that fell due since the last preview frame, while
    // the tickers are paused (frames not streamed).
    void takeDueSteps();
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllSideLightColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();
    void onAutoRippleLightRuning();
    void onSendCaptureAudioData(const QByteArray &data);
    void onSpectrumChanged(FrequencySpectrum spectrum);
    void onAudioOutputDevListChanging();

private:
    void takeKeyboardRecord(const colorInfoData &record);
    void takeSideRecord(const colorInfoData &record);
    void paintKeyButtons(bool transparent);
    // Starts the capture for music light; tells of the first failure.
    void startMusicCapture();
    // Starts or pauses the tickers by what their output is used for: the
    // effect tickers tick on their own only while frames stream to a
    // device; the preview ticker runs while the preview is shown.
    void updateTickerDemand();
    bool framesStreamed() const;
    // Runs that many frame steps of the keyboard's and the side's effect.
    void runSteps(int keySteps, int sideSteps);

    LightEngineState m_state;

    LightKeyButton *m_keyButtons[LightRows][LightColumns] = {};
    QList<LightSideSegment *> m_sideSegments;
    MainHidInterFace *m_hid = nullptr;

    bool m_uiRefresh = true;
    bool m_keyTickerRunning = false;
    bool m_sideTickerRunning = false;
    bool m_hasSideLight = false;
    bool m_packingBusy = false;
    bool m_writingBusy = false;
    bool m_musicEnabled = false;
    bool m_spectrumBusy = false;
    bool m_previewShown = true;
    bool m_musicFailureTold = false;
    bool m_uiWanted = false;

    LightReport m_reports[MaxLightFrameReports];

    // Tickers and capture have no parent; the destructor stops and deletes
    // them.
    updateLightMainThread *m_keyTicker = nullptr;
    updateLightMainThreadSide *m_sideTicker = nullptr;
    updateLightMainThreadUI *m_uiTicker = nullptr;
    sendLightUpdataThread *m_sendTicker = nullptr;

    LightSyncKeeper *m_sync = nullptr;
    QTimer *m_autoRippleTimer = nullptr;
    QTimer *m_audioPollTimer = nullptr;

    QByteArray m_audioBuffer;
    QAudioFormat m_audioFormat;
    DSoundCardAudioCapture *m_capture = nullptr;
    SpectrumAnalyser m_analyser;
    FrequencySpectrum m_spectrum;
    QString m_audioOutputName;
    bool m_audioOutputChanged = false;
};
