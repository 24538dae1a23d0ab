// The keyboard light engine object: applying and storing records, the
// preview on key buttons and side segments, its tickers, key presses, music
// on and off, and software light streamed to a virtual keyboard (0x17 and
// 0x0F through the transport's command queue and light gate).

#include "lightrig.h"
#include "lightdealmain.h"
#include "lightframereports.h"
#include "lighttickers.h"
#include "waiting.h"

#include "hidbackend.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"

#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <memory>
#include <thread>

namespace {

using namespace lightrig;

colorInfoData record(int type, int r, int g, int b, int brightness = 4, int speed = 0)
{
    colorInfoData d;
    d.ledType = type;
    d.ledModeR = r;
    d.ledModeG = g;
    d.ledModeB = b;
    d.ledBrightness = brightness;
    d.ledSpeed = speed;
    return d;
}


QByteArray syncReport(bool on)
{
    QByteArray r(64, 0);
    r[0] = 1;
    r[1] = 0x17;
    r[5] = 1;
    r[6] = on ? 1 : 0;
    return r;
}

} // namespace

class TestLightDealMain : public QObject
{
    Q_OBJECT

private slots:
    void constructionState();
    void applyStaticPreviewsAndRuns();
    void applyClearsFrameExceptCustom();
    void musicRecordSetsIntervalAndDirection_data();
    void musicRecordSetsIntervalAndDirection();
    void storeKeepsTheRunningEffect();
    void sideLightApplyAndStep();
    void tickerIntervalClamp_data();
    void tickerIntervalClamp();
    void stoppedTickerEndsWithoutAFurtherTick();
    void restartRightAfterStopRuns();
    void keyPressOnlyWhileKeyTickerRuns();
    void customLightFromKeys();
    void musicOnAndOff();
    void lightSynchronizeReports();
    void noLinkWritesNothing();
    void staticEffectStreams_data();
    void staticEffectStreams();
    void lightWrittenCountsTheReportInHand();
    void clearedFrameNeverReachesTheDeviceMixed_data();
    void clearedFrameNeverReachesTheDeviceMixed();
    void refreshOffKeepsSteppingPaintsNothing();
    void noSideLightNoSideStep();
    void clearedButtonsPaintNothing();
    void lightSynchronizeKeepAlive();
    void musicBarHeights_data();
    void musicBarHeights();
    void musicColumnsPerBar_data();
    void musicColumnsPerBar();
    void capturedPacketsAnalysedInBatches();
    void outputDeviceChangeRestartsCaptureOnce();
    void pollRestartsAStoppedCapture();
    void ticksDoNotPileUp();
    void engineRepaintsOnceAfterAStall();
    void tickerStartRightAfterStop();
    void pausedTickerHandsOutDueTicksOnce();
};

void TestLightDealMain::constructionState()
{
    lightDealMain engine;
    const LightEngineState &s = engine.effectState();
    QCOMPARE(s.keyMode, -1);
    QCOMPARE(s.sideMode, -1);
    QCOMPARE(s.layoutId, 104);
    QCOMPARE(s.keyPathLast, 131);
    QCOMPARE(s.lastPressedRow, -10);
    QCOMPARE(s.keyboard.brightnessStep, 32);
    QCOMPARE(s.keyboard.working.ledModeType, 1);
    QCOMPARE(s.side.working.ledModeType, 1);
    QCOMPARE(s.sideFrame[59], QColor(0, 0, 0, 0));
    QCOMPARE(engine.keyTickerInterval(), 15);
    QCOMPARE(engine.sideTickerInterval(), 15);
    QVERIFY(!engine.isKeyTickerRunning());
    QVERIFY(!engine.isLightSynchronize());
    QVERIFY(!engine.isMusicRhythmEnabled());

    engine.setLayoutId(61);
    QCOMPARE(engine.effectState().keyPathLast, 74);
    engine.setLayoutId(70);
    QCOMPARE(engine.effectState().layoutId, 70);
    QCOMPARE(engine.effectState().keyPathLast, 74);

    engine.setMcuName(QStringLiteral("nuc126"));
    QVERIFY(!engine.effectState().nonNucMcu);
    engine.setMcuName(QStringLiteral("SN32F"));
    QVERIFY(engine.effectState().nonNucMcu);
}

void TestLightDealMain::applyStaticPreviewsAndRuns()
{
    KeyGrid grid;
    lightDealMain engine;
    grid.attach(engine);
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);

    engine.applyKeyboardLightEffect(record(0, 10, 200, 30, 3, 2));
    QCOMPARE(engine.effectState().keyMode, 0);
    QCOMPARE(engine.keyTickerInterval(), 19);
    QVERIFY(engine.isKeyTickerRunning());
    QVERIFY(engine.isUiTickerRunning());
    // The init shows the states at once: opaque in the frame, transparent
    // on the buttons.
    QCOMPARE(engine.effectState().keyFrame[0], QColor(10, 200, 30, 255));
    QCOMPARE(grid.at(5, 21).getLightColor(), QColor(10, 200, 30, 0));

    // The tickers step the effect and paint it.
    const QColor shown = QColor(10, 200, 30, 180).darker(132);
    QTRY_COMPARE(grid.at(0, 0).getLightColor(), shown);
    QTRY_COMPARE(grid.at(5, 21).getLightColor(), shown);

    // With the preview switched off the frame keeps going, the buttons stay.
    engine.setUiRefreshEnabled(false);
    engine.storeKeyboardLightEffect(record(0, 10, 200, 30, 4, 2));
    QTRY_COMPARE(engine.effectState().keyFrame[0], QColor(10, 200, 30, 180));
    QTest::qWait(100);
    QCOMPARE(grid.at(0, 0).getLightColor(), shown);
    engine.stopAllThreads();
    QVERIFY(!engine.isKeyTickerRunning());
    QVERIFY(!engine.isUiTickerRunning());
}

void TestLightDealMain::applyClearsFrameExceptCustom()
{
    KeyGrid grid;
    lightDealMain engine;
    grid.attach(engine);
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);

    // An id without a mode routine: frame and buttons cleared, mode recorded.
    engine.applyKeyboardLightEffect(record(13, 1, 2, 3));
    engine.stopAllThreads();
    QCOMPARE(engine.effectState().keyMode, 13);
    QCOMPARE(engine.effectState().keyFrame[17], QColor(0, 0, 0, 250));
    QCOMPARE(grid.at(2, 3).getLightColor(), QColor(0, 0, 0, 250));

    // Custom: the frame stays; the states come from the buttons.
    grid.at(1, 1).setLightColor(QColor(40, 50, 60));
    engine.applyKeyboardLightEffect(record(10, 0, 0, 0));
    engine.stopAllThreads();
    QCOMPARE(engine.effectState().keyMode, 10);
    QCOMPARE(engine.effectState().keyFrame[17], QColor(0, 0, 0, 250));
    const ledStateData &k = engine.effectState().keyStates[1][1];
    QCOMPARE(k.red, 40);
    QCOMPARE(k.blue, 60);
    QCOMPARE(k.level, 255);
}

void TestLightDealMain::musicRecordSetsIntervalAndDirection_data()
{
    QTest::addColumn<bool>("apply");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("barDirection");
    QTest::newRow("apply, direction 3") << true << 3 << false;
    QTest::newRow("apply, direction 2") << true << 2 << true;
    QTest::newRow("store, direction 3") << false << 3 << false;
    QTest::newRow("apply, direction 0 keeps it") << true << 0 << true;
}

void TestLightDealMain::musicRecordSetsIntervalAndDirection()
{
    QFETCH(bool, apply);
    QFETCH(int, direction);
    QFETCH(bool, barDirection);

    lightDealMain engine;
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    colorInfoData d = record(100, 1, 2, 3, 4, 0); // speed 0 would be 28 ms
    d.ledDirection = direction;
    if (apply)
        engine.applyKeyboardLightEffect(d);
    else
        engine.storeKeyboardLightEffect(d);
    engine.stopAllThreads();
    QCOMPARE(engine.keyTickerInterval(), 14);
    QCOMPARE(engine.effectState().musicBarDirection, barDirection);

    // Any other effect takes its interval from its speed again.
    engine.storeKeyboardLightEffect(record(0, 1, 2, 3, 4, 4));
    QCOMPARE(engine.keyTickerInterval(), 8);
}

void TestLightDealMain::storeKeepsTheRunningEffect()
{
    lightDealMain engine;
    engine.setKeyboardAndSideLightSpeedAndBrightness(9, 4, 4, 4);
    engine.applyKeyboardLightEffect(record(0, 255, 0, 0, 4, 0));
    engine.stopAllThreads();
    QCOMPARE(engine.keyTickerInterval(), 28);

    engine.storeKeyboardLightEffect(record(0, 0, 0, 255, 1, 7));
    const LightEngineState &s = engine.effectState();
    QCOMPARE(s.keyStates[3][3].red, 255); // not re-initialised
    QCOMPARE(s.keyStates[3][3].blue, 0);
    QCOMPARE(s.keyboard.working.ledModeB, 255);
    QCOMPARE(s.keyboard.working.ledBrightness, 2);
    QCOMPARE(engine.keyTickerInterval(), 12); // 10-level table, speed 7
}

void TestLightDealMain::sideLightApplyAndStep()
{
    std::vector<std::unique_ptr<FakeSegment>> segments;
    QList<FakeSegment *> list;
    for (int i = 0; i < 70; ++i) {
        segments.push_back(std::make_unique<FakeSegment>(i % 5 ? 1 : 0));
        list.append(segments.back().get());
    }

    lightDealMain engine;
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 3, 4);
    engine.setSideLightButtons(list);
    QCOMPARE(engine.effectState().sideSegmentCount, 60);

    engine.applySideLightEffect(record(0, 0, 90, 180, 4, 3));
    QCOMPARE(engine.sideTickerInterval(), 22); // side max 3 reads the 10-level table
    QCOMPARE(engine.effectState().sideMode, 0);
    QCOMPARE(segments[0]->color, QColor(0, 90, 180, 0));
    QCOMPARE(segments[59]->color, QColor(0, 90, 180, 0));
    QCOMPARE(segments[0]->sets, 2); // cleared, then the init's colour
    QCOMPARE(segments[60]->sets, 0); // past the 60th: never touched
    QVERIFY(!engine.effectState().sideValid[0]);
    QVERIFY(engine.effectState().sideValid[1]);

    // Side ticks run only while the keyboard has side light.
    engine.applyKeyboardLightEffect(record(0, 1, 1, 1));
    QTest::qWait(150);
    QCOMPARE(engine.effectState().sideFrame[5], QColor(0, 90, 180, 0));
    QCOMPARE(segments[5]->color, QColor(0, 90, 180, 0));

    engine.setSideLightHave(true);
    QTRY_COMPARE(segments[5]->color, QColor(0, 90, 180, 250));
    QCOMPARE(engine.effectState().sideFrame[59], QColor(0, 90, 180, 250));
    QCOMPARE(segments[60]->sets, 0);
    engine.stopAllThreads();
}

void TestLightDealMain::tickerIntervalClamp_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("stored");
    QTest::newRow("5") << 5 << 8;
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("14") << 14 << 14;
    QTest::newRow("28") << 28 << 28;
    QTest::newRow("40") << 40 << 28;
    QTest::newRow("-3") << -3 << 8;
}

void TestLightDealMain::tickerIntervalClamp()
{
    QFETCH(int, ms);
    QFETCH(int, stored);
    updateLightMainThread key;
    updateLightMainThreadSide side;
    QCOMPARE(key.interval(), 15);
    key.setInterval(ms);
    side.setInterval(ms);
    QCOMPARE(key.interval(), stored);
    QCOMPARE(side.interval(), stored);
    QCOMPARE(updateLightMainThreadUI().interval(), 30);
}

void TestLightDealMain::stoppedTickerEndsWithoutAFurtherTick()
{
    updateLightMainThreadUI ticker;
    std::atomic<int> ticks{0};
    connect(&ticker, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this, [&ticks] { ++ticks; },
            Qt::DirectConnection);
    ticker.setRunning(true);
    ticker.start();
    QTRY_VERIFY(ticks.load() >= 3);

    // The stop cuts the sleep short: the thread ends at once, without the
    // emission its interrupted sleep would have led to.
    ticker.setRunning(false);
    const int at = ticks.load();
    QVERIFY(ticker.wait(testsupport::kDefaultWaitMs));
    QVERIFY(ticks.load() <= at + 1);
    const int after = ticks.load();
    QTest::qWait(100);
    QCOMPARE(ticks.load(), after);
}

void TestLightDealMain::restartRightAfterStopRuns()
{
    KeyGrid grid;
    lightDealMain engine;
    grid.attach(engine);
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine.applyKeyboardLightEffect(record(0, 5, 6, 7));

    for (int round = 0; round < 20; ++round) {
        engine.stopAllThreads();
        engine.startKeyThreads();
        engine.startUiThread();
        engine.setHidSendThreadRunning(false);
        engine.setHidSendThreadRunning(true);
    }
    QVERIFY(engine.isKeyTickerRunning());
    QVERIFY(engine.isUiTickerRunning());
    QVERIFY(engine.isHidSendTickerRunning());

    // The restarted tickers really tick: the buttons keep being painted.
    const int before = grid.at(0, 0).sets;
    QTRY_VERIFY(grid.at(0, 0).sets >= before + 3);
    engine.stopAllThreads();
    QVERIFY(!engine.isHidSendTickerRunning());
}

void TestLightDealMain::keyPressOnlyWhileKeyTickerRuns()
{
    lightDealMain engine;
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine.setRandomSeed(7);
    engine.applyKeyboardLightEffect(record(6, 9, 8, 7));
    engine.stopAllThreads();

    engine.triggerKeyPressEffect(2, 4);
    QCOMPARE(engine.effectState().lastPressedRow, -10);
    QCOMPARE(engine.effectState().keyStates[2][4].level, 0);

    engine.startKeyThreads();
    engine.triggerKeyPressEffect(2, 4);
    QCOMPARE(engine.effectState().lastPressedRow, 2);
    QCOMPARE(engine.effectState().keyStates[2][4].level, 255);
    QCOMPARE(engine.effectState().keyStates[2][4].red, 9);

    // Checked position: a press off the grid changes nothing.
    engine.triggerKeyPressEffect(9, 40);
    QCOMPARE(engine.effectState().lastPressedRow, 2);
    engine.stopAllThreads();

    // blendColor and keyEffectColor are the engine's own as well.
    QCOMPARE(lightDealMain::blendColor(QColor(255, 0, 0), 255, QColor(0, 0, 255)), QColor(254, 0, 0));
    QCOMPARE(engine.keyEffectColor(2, 4), QColor(8, 7, 6));
}

void TestLightDealMain::customLightFromKeys()
{
    KeyGrid grid;
    lightDealMain engine;
    grid.attach(engine);
    FakeKey a(0, 3);
    FakeKey b(5, 20);
    FakeKey off(7, 30);
    a.setLightColor(QColor(1, 2, 3));
    b.setLightColor(QColor(4, 5, 6));
    off.setLightColor(QColor(7, 8, 9));
    engine.setCustomLightKeys(QList<FakeKey *>{&a, &b, &off});
    const LightEngineState &s = engine.effectState();
    QCOMPARE(s.keyMode, 10);
    QCOMPARE(s.keyStates[0][3].green, 2);
    QCOMPARE(s.keyStates[5][20].blue, 6);
    QCOMPARE(s.keyStates[5][20].level, 255);
    QVERIFY(!s.keyFrame[3].isValid()); // the frame is not touched
    QCOMPARE(grid.at(0, 3).sets, 0);
}

void TestLightDealMain::musicOnAndOff()
{
    lightDealMain engine;
    engine.setDeviceModel(QStringLiteral("BalsarRGB"));
    engine.initMusicRhythm(61, 11, 30.0, 930.0);
    QCOMPARE(engine.effectState().bars.size(), 7);
    engine.applyKeyboardLightEffect(record(0, 9, 9, 9));
    engine.stopAllThreads();

    FrequencySpectrum spectrum(1);
    spectrum[0].frequency = 100.0;
    spectrum[0].amplitude = 0.8;

    // Off: spectra are ignored.
    QVERIFY(QMetaObject::invokeMethod(&engine, "onSpectrumChanged", Q_ARG(FrequencySpectrum, spectrum)));
    QCOMPARE(engine.effectState().bars[0].value, 0.0);

    engine.setMusicRhythmEnabled(true);
    QVERIFY(engine.isMusicRhythmEnabled());
    QVERIFY(engine.isAudioPollActive());
    QCOMPARE(engine.effectState().keyFrame[40], QColor(0, 0, 0, 0));
    QVERIFY(QMetaObject::invokeMethod(&engine, "onSpectrumChanged", Q_ARG(FrequencySpectrum, spectrum)));
    QCOMPARE(engine.effectState().bars[0].value, 0.8);

    engine.setMusicRhythmEnabled(false);
    QVERIFY(!engine.isMusicRhythmEnabled());
    QVERIFY(!engine.isAudioPollActive());
}

void TestLightDealMain::lightSynchronizeReports()
{
    OpenKeyboard kb(QStringLiteral("BalmunRGB"));
    QVERIFY(kb.ok);
    lightDealMain engine;
    engine.setHidInterface(kb.hid.get());

    // Off while never on: one report with [6] = 0.
    engine.setLightSynchronize(false);
    QTRY_COMPARE(kb.device->countOf(0x17), 1);
    QCOMPARE(kb.reportsOf(0x17).last(), syncReport(false));

    // On: at once (well before the first keep-alive), then every 3 s.
    QElapsedTimer sinceOn;
    sinceOn.start();
    engine.setLightSynchronize(true);
    QVERIFY(engine.isLightSynchronize());
    QTRY_COMPARE(kb.device->countOf(0x17), 2);
    QVERIFY2(sinceOn.elapsed() < 1500, qPrintable(QString::number(sinceOn.elapsed())));
    QCOMPARE(kb.reportsOf(0x17).last(), syncReport(true));
    QVERIFY(engine.isLightSynchronizeTimerActive());
    QCOMPARE(engine.lightSynchronizeIntervalMs(), 3000);
    QTRY_COMPARE(kb.device->countOf(0x17), 4);
    QVector<qint64> times;
    const QList<QByteArray> sent = kb.reportsOf(0x17, &times);
    QCOMPARE(sent.at(2), syncReport(true));
    QCOMPARE(sent.at(3), syncReport(true));
    // The keep-alive repeats at its 3 s period (a coarse timer may be a few
    // per cent early; a loaded machine may deliver it late).
    for (int i = 2; i <= 3; ++i) {
        const qint64 gapMs = (times[i] - times[i - 1]) / 1000000;
        QVERIFY2(gapMs >= 2800 && gapMs < 5000, qPrintable(QStringLiteral("gap %1 ms").arg(gapMs)));
    }

    // Off: the keep-alive stops, one last report with [6] = 0.
    engine.setLightSynchronize(false);
    QVERIFY(!engine.isLightSynchronizeTimerActive());
    QTRY_COMPARE(kb.device->countOf(0x17), 5);
    QCOMPARE(kb.reportsOf(0x17).last(), syncReport(false));
    QVERIFY(!kb.device->lightFrames().softwareLight);
    QTest::qWait(3300);
    QCOMPARE(kb.device->countOf(0x17), 5);

    // A closed device: the writes fail and are only logged, one line per
    // report of a frame.
    kb.hid->closeHid();
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [ Into Light Synchronous ] Failed ...");
    engine.setLightSynchronize(false);
    for (int i = 0; i < 10; ++i)
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write keyboard Color] Failed ...");
    engine.packColorReports();
}

void TestLightDealMain::noLinkWritesNothing()
{
    OpenKeyboard kb(QStringLiteral("BalmunRGB"));
    QVERIFY(kb.ok);
    kb.hid->setLightSynchronousStatus(true);

    lightDealMain engine; // no transport handed in
    engine.applyKeyboardLightEffect(record(0, 1, 2, 3));
    engine.setLightSynchronize(true);
    engine.setHidSendThreadRunning(true);
    engine.packColorReports();
    QTest::qWait(200);
    engine.setLightSynchronize(false);
    engine.stopAllThreads();
    QCOMPARE(kb.device->countOf(0x17), 0);
    QCOMPARE(kb.device->countOf(0x0F), 0);
}

void TestLightDealMain::staticEffectStreams_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("interfaces");
    QTest::addColumn<QVector<int>>("sideLengths");
    QTest::addColumn<int>("reportId");

    QTest::newRow("model not listed, mi_02") << "BalmunRGB" << QStringList() << QVector<int>{54, 45} << 1;
    QTest::newRow("DadrovRGB, col06")
        << "DadrovRGB" << QStringList{"mi_00", "mi_02&col06"} << QVector<int>{54, 54, 39} << 6;
    QTest::newRow("DaskelRGB, mi_02") << "DaskelRGB" << QStringList() << QVector<int>{54, 54, 42} << 1;
}

void TestLightDealMain::staticEffectStreams()
{
    QFETCH(QString, model);
    QFETCH(QStringList, interfaces);
    QFETCH(QVector<int>, sideLengths);
    QFETCH(int, reportId);

    OpenKeyboard kb(model, interfaces);
    QVERIFY(kb.ok);
    QCOMPARE(kb.device->vendorPath().contains(QLatin1String("col06")), reportId == 6);

    std::vector<std::unique_ptr<FakeSegment>> segments;
    QList<FakeSegment *> list;
    for (int i = 0; i < sideLengths.size() * 18; ++i) {
        segments.push_back(std::make_unique<FakeSegment>());
        list.append(segments.back().get());
    }

    lightDealMain engine;
    engine.setHidInterface(kb.hid.get());
    engine.setDeviceModel(model);
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine.setSideLightHave(true);
    engine.setSideLightButtons(list);
    engine.applySideLightEffect(record(0, 0, 0, 250, 4, 2));
    engine.applyKeyboardLightEffect(record(0, 250, 120, 10, 4, 2));

    // Software light on, as the device page does it.
    engine.clearLed_WaveFullColor_TabSaveUpdateAll();
    kb.hid->setLightSynchronousStatus(true);
    engine.setLightSynchronize(true);
    engine.setHidSendThreadRunning(true);

    const int wanted = 30;
    QElapsedTimer streaming; // started before the first tick, read after the last
    streaming.start();
    QTRY_VERIFY_WITH_TIMEOUT(kb.device->lightFrames().whole >= wanted, 20000);
    engine.setHidSendThreadRunning(false);
    const qint64 streamedMs = streaming.elapsed();
    // The last frame is written whole before the link refuses light.
    QVERIFY(kb.hid->waitForLightWritten(testsupport::kDefaultWaitMs));
    kb.hid->setLightSynchronousStatus(false);
    engine.setLightSynchronize(false);
    engine.stopAllThreads();
    QTRY_VERIFY(!kb.device->lightFrames().softwareLight);

    // Every frame the keyboard received was whole, and none came while
    // software light was off.
    const VirtualLightFrames frames = kb.device->lightFrames();
    QVERIFY(frames.whole >= wanted);
    QCOMPARE(frames.partial, 0);
    QCOMPARE(frames.dropped, 0);

    // Paced by the 30 ms frame ticker: no more frames than its ticks while
    // it ran (one before the first tick at most). A busy machine only makes
    // fewer; how close the frames come to one every 30 ms is a benchmark
    // figure.
    QVERIFY2(frames.whole <= streamedMs / 30 + 2,
             qPrintable(QStringLiteral("%1 frames in %2 ms").arg(frames.whole).arg(streamedMs)));

    // The keyboard shows the static colours (the first frames may still
    // carry the cleared frame).
    QCOMPARE(frames.keyColors.size(), 3 * LightKeyCount);
    int sideLeds = 0;
    for (int length : sideLengths)
        sideLeds += length / 3;
    QCOMPARE(frames.sideColors.size(), 3 * sideLeds);
    const QColor key(250, 120, 10);
    const QColor side(0, 0, 250);
    for (int k = 0; k < LightKeyCount; ++k)
        QCOMPARE(QColor(uchar(frames.keyColors[3 * k]), uchar(frames.keyColors[3 * k + 1]),
                        uchar(frames.keyColors[3 * k + 2])),
                 key);
    for (int i = 0; i < sideLeds; ++i)
        QCOMPARE(QColor(uchar(frames.sideColors[3 * i]), uchar(frames.sideColors[3 * i + 1]),
                        uchar(frames.sideColors[3 * i + 2])),
                 side);

    // On the wire: the report id of the interface, the packet lengths of
    // the model, zeros after the colours.
    const QList<QByteArray> reports = kb.reportsOf(0x0F);
    QCOMPARE(kb.reportsOf(0x17).first(), [&] {
        QByteArray r = syncReport(true);
        r[0] = char(reportId);
        return r;
    }());
    const int perFrame = 8 + sideLengths.size();
    QCOMPARE(reports.size() % perFrame, 0);
    for (int i = 0; i < reports.size(); ++i) {
        const QByteArray &r = reports[i];
        const int n = i % perFrame;
        const bool isKey = n < 8;
        const int length = isKey ? (n < 7 ? 54 : 18) : sideLengths[n - 8];
        QCOMPARE(int(uchar(r[0])), reportId);
        QCOMPARE(int(uchar(r[1])), 0x0F);
        QCOMPARE(int(uchar(r[2])), isKey ? 0 : 1);
        QCOMPARE(int(uchar(r[4])), isKey ? n : n - 8);
        QCOMPARE(int(uchar(r[5])), length);
        for (int b = 6 + length; b < 64; ++b)
            QCOMPARE(int(uchar(r[b])), 0);
    }

    // Once light synchronisation is off nothing more arrives.
    const int after = kb.device->countOf(0x0F);
    engine.packColorReports();
    QTest::qWait(100);
    QCOMPARE(kb.device->countOf(0x0F), after);
}

// The transport's wait for its light reports (waitForLightWritten): with
// light synchronisation off nothing is queued; a frame still being offered is
// not queued, not written and does not hold it; a report the device holds in
// its write counts until it is written; a frame that can no longer go out
// (light synchronisation switched off) ends it, told as left.
void TestLightDealMain::lightWrittenCountsTheReportInHand()
{
    {
        const QString model = QStringLiteral("BalmunRGB");
        OpenKeyboard kb(model);
        QVERIFY(kb.ok);
        QColor keys[LightKeyCount];
        QColor side[LightSideCount];
        LightReport frame[MaxLightFrameReports];
        const int n = packColorReports(keys, side, sideLightLedCount(model), frame);
        QCOMPARE(n, MainHidInterFace::lightGateSize(0, model) + 1);
        auto offer = [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                if (kb.hid->writeLightData(frame[i].data(), HidReport::Size) != 0)
                    return false;
            }
            return true;
        };
        QVERIFY(offer(0, n));
        QVERIFY(kb.hid->waitForLightWritten(0));
        kb.hid->setLightSynchronousStatus(true);
        QVERIFY(offer(0, n - 1));
        QVERIFY(kb.hid->waitForLightWritten(0));
        QCOMPARE(kb.device->countOf(HidReport::CmdLightFrame), 0);
        QVERIFY(offer(n - 1, n));
        QVERIFY(kb.hid->waitForLightWritten(testsupport::kDefaultWaitMs));
        QCOMPARE(kb.device->countOf(HidReport::CmdLightFrame), n);

        // A frame queued behind a command the keyboard holds, and a wait for
        // it far longer than the test waits for its end.
        kb.device->holdWrites(true);
        const auto letGo = qScopeGuard([&] { kb.device->holdWrites(false); });
        QByteArray on = syncReport(true);
        QCOMPARE(kb.hid->writeCmdData(reinterpret_cast<uchar *>(on.data()), HidReport::Size), 0);
        QTRY_VERIFY(kb.device->writesHeldNow() > 0);
        QVERIFY(offer(0, n));
        std::atomic<int> waited{-1};
        std::thread waiter([&] { waited = kb.hid->waitForLightWritten(10 * testsupport::kDefaultWaitMs) ? 1 : 0; });
        const auto joinWaiter = qScopeGuard([&] {
            // Closing ends any wait (after a failed check too).
            kb.device->holdWrites(false);
            kb.hid->closeHid();
            waiter.join();
        });
        kb.hid->setLightSynchronousStatus(false);
        QTRY_COMPARE(waited.load(), 0);
    }
    {
        // A mouse frame is one report: once the transport has taken it, the
        // light queue is empty while the device holds its write.
        OpenDevice mouse(VirtualDeviceScenario::mouse(), QStringLiteral("MalvenRGB"), 1);
        QVERIFY(mouse.ok);
        QVERIFY(mouse.hid->waitForCommandsWritten(testsupport::kDefaultWaitMs));
        mouse.hid->setLightSynchronousStatus(true);
        mouse.device->holdWrites(true);
        // A failed check below still lets go, or closing would wait on it.
        const auto letGo = qScopeGuard([&] { mouse.device->holdWrites(false); });
        const long writes = mouse.bus.writeCount();
        unsigned char report[HidReport::Size] = {};
        report[HidReport::CmdByte] = 0x48;
        QCOMPARE(mouse.hid->writeLightData(report, HidReport::Size), 0);
        QVERIFY(testsupport::waitUntil([&] { return mouse.bus.writeCount() > writes; }));
        QVERIFY(!mouse.hid->waitForLightWritten(0));
        mouse.device->holdWrites(false);
        QVERIFY(mouse.hid->waitForLightWritten(testsupport::kDefaultWaitMs));
        QCOMPARE(mouse.device->countOf(0x48), 1);
    }
}

// A clear that comes while a frame is being offered, the transport still
// writing the last report of the frame before, drops that frame whole: the
// keyboard gets neither its rest alone nor its rest mixed with the next
// frame, nothing of it is left to hold the wait for the light queue, and the
// next frame goes out whole.
void TestLightDealMain::clearedFrameNeverReachesTheDeviceMixed_data()
{
    QTest::addColumn<bool>("nextFrame");
    QTest::newRow("a frame follows") << true;
    QTest::newRow("nothing follows") << false;
}

void TestLightDealMain::clearedFrameNeverReachesTheDeviceMixed()
{
    QFETCH(bool, nextFrame);
    const QString model = QStringLiteral("BalmunRGB");
    OpenKeyboard kb(model);
    QVERIFY(kb.ok);
    // A failed check below still lets go, or closing would wait on it.
    const auto letGo = qScopeGuard([&] { kb.device->holdWrites(false); });

    // Frames of one colour each, as the engine packs them.
    LightReport frames[3][MaxLightFrameReports];
    const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
    int n = 0;
    for (int f = 0; f < 3; ++f) {
        QColor keys[LightKeyCount];
        QColor side[LightSideCount];
        std::fill(std::begin(keys), std::end(keys), colours[f]);
        std::fill(std::begin(side), std::end(side), colours[f]);
        n = packColorReports(keys, side, sideLightLedCount(model), frames[f]);
    }
    QCOMPARE(n, MainHidInterFace::lightGateSize(0, model) + 1);
    LightReport(&first)[MaxLightFrameReports] = frames[0];
    LightReport(&cut)[MaxLightFrameReports] = frames[1];
    LightReport(&next)[MaxLightFrameReports] = frames[2];
    auto offer = [&](LightReport *frame, int from, int to) {
        QList<int> results;
        for (int i = from; i < to; ++i)
            results.append(kb.hid->writeLightData(frame[i].data(), HidReport::Size));
        return results;
    };
    auto reports = [n](LightReport *frame) {
        QList<QByteArray> out;
        for (int i = 0; i < n; ++i)
            out.append(QByteArray(reinterpret_cast<const char *>(frame[i].data()), HidReport::Size));
        return out;
    };

    auto all = [](int count, int result) { return QList<int>(QVector<int>(count, result).toList()); };

    QByteArray on = syncReport(true);
    QCOMPARE(kb.hid->writeCmdData(reinterpret_cast<uchar *>(on.data()), HidReport::Size), 0);
    kb.hid->setLightSynchronousStatus(true);

    // The keyboard holds the first frame's last report in its write.
    kb.device->holdWritesAfter(HidReport::CmdLightFrame, n - 1);
    QCOMPARE(offer(first, 0, n), all(n, 0));
    QTRY_VERIFY(kb.device->writesHeldNow() > 0);

    // The next frame is half offered when the clear comes.
    const int half = n / 2;
    QCOMPARE(offer(cut, 0, half), all(half, 0));
    kb.hid->requestClearLightQueue();
    kb.device->holdWrites(false);
    QVERIFY(kb.hid->waitForLightWritten(testsupport::kDefaultWaitMs));

    // Then its rest, and maybe a frame after it; nothing is left waiting.
    const QList<int> rest = offer(cut, half, n);
    QList<QByteArray> expected = reports(first);
    QList<int> after;
    if (nextFrame) {
        after = offer(next, 0, n);
        expected += reports(next);
    }
    QVERIFY(kb.hid->waitForLightWritten(testsupport::kDefaultWaitMs));

    QCOMPARE(kb.reportsOf(HidReport::CmdLightFrame), expected);
    const VirtualLightFrames seen = kb.device->lightFrames();
    QCOMPARE(seen.partial, 0);
    QCOMPARE(seen.whole, nextFrame ? 2 : 1);
    QCOMPARE(QColor(uchar(seen.keyColors.at(0)), uchar(seen.keyColors.at(1)), uchar(seen.keyColors.at(2))),
             nextFrame ? colours[2] : colours[0]);
    // The gate told the dropped reports apart.
    QCOMPARE(rest, all(n - half, 1));
    QCOMPARE(after, nextFrame ? all(n, 0) : QList<int>());
}

// ---- Slots driven one call at a time -------------------------------------
//
// Ticks reach the slots only through the GUI thread's event loop, so while
// a test does not spin it, the slots run exactly when the test calls them.

namespace {

void call(lightDealMain &engine, const char *slot)
{
    QVERIFY(QMetaObject::invokeMethod(&engine, slot));
}

// Runs the keyboard and side tickers and their view refreshes `times` times.
void stepAndRefresh(lightDealMain &engine, int times)
{
    for (int i = 0; i < times; ++i) {
        call(engine, "onDviceUpdateAllKeyColor");
        call(engine, "onDviceUpdateAllSideLightColor");
        call(engine, "onDviceUpdateAllKeyColorUI");
        call(engine, "onDviceUpdateAllSideLightColorUI");
    }
}

QByteArray keyFrameBytes(const lightDealMain &engine)
{
    QByteArray out;
    for (const QColor &c : engine.effectState().keyFrame)
        out += QByteArray::number(c.rgba()) + ',';
    return out;
}

QByteArray sideFrameBytes(const lightDealMain &engine)
{
    QByteArray out;
    for (const QColor &c : engine.effectState().sideFrame)
        out += QByteArray::number(c.rgba()) + ',';
    return out;
}

// An engine whose capture and default output device the test controls.
class SeamEngine : public lightDealMain
{
public:
    int startAudioCapture() override
    {
        ++starts;
        capturing = startResult == 0;
        return startResult;
    }
    void stopAudioCapture() override
    {
        ++stops;
        capturing = false;
    }
    bool isAudioCapturing() const override { return capturing; }
    QString defaultAudioOutputName() const override { return outputName; }

    int startResult = 0;
    bool capturing = false;
    int starts = 0;
    int stops = 0;
    QString outputName;
};

FrequencySpectrum toneAt(double hz, double amplitude)
{
    FrequencySpectrum s(4);
    s[2].frequency = hz;
    s[2].amplitude = amplitude;
    return s;
}

// The six keys of a column from the bottom up must show height h.
void checkColumn(const lightDealMain &engine, int column, int h, const char *where)
{
    for (int r = 0; r < LightRows; ++r) {
        const ledStateData &s = engine.effectState().keyStates[LightRows - 1 - r][column];
        const QString at = QStringLiteral("%1: column %2, r %3").arg(QLatin1String(where)).arg(column).arg(r);
        if (r > h) {
            QVERIFY2(s.level == 0 && s.phase == 0 && s.spare == 0, qPrintable(at));
        } else {
            QVERIFY2(s.level == 255 && s.spare == h && s.phase == (r == h ? 2 : 0), qPrintable(at));
        }
    }
}

// A stereo 16-bit packet of a full-scale tone on the first channel.
QByteArray tonePacket(int frames, int bin, int firstFrame)
{
    QByteArray out(frames * 4, 0);
    uchar *p = reinterpret_cast<uchar *>(out.data());
    for (int i = 0; i < frames; ++i) {
        const double v = std::sin(2 * M_PI * bin * double(firstFrame + i) / 4096.0);
        qToLittleEndian<qint16>(qint16(std::lround(v * 32767.0)), p + 4 * i);
    }
    return out;
}

} // namespace

void TestLightDealMain::refreshOffKeepsSteppingPaintsNothing()
{
    KeyGrid grid;
    std::vector<std::unique_ptr<FakeSegment>> segments;
    QList<FakeSegment *> list;
    for (int i = 0; i < 20; ++i) {
        segments.push_back(std::make_unique<FakeSegment>());
        list.append(segments.back().get());
    }
    lightDealMain engine;
    grid.attach(engine);
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine.setSideLightHave(true);
    engine.setSideLightButtons(list);
    engine.applySideLightEffect(record(2, 0, 0, 0, 4, 4)); // side Wave
    engine.applyKeyboardLightEffect(record(2, 0, 0, 0, 4, 4)); // Wave

    engine.setUiRefreshEnabled(false);
    const int keySets = grid.at(3, 7).sets;
    const int sideSets = segments[4]->sets;
    const QByteArray keys = keyFrameBytes(engine);
    const QByteArray side = sideFrameBytes(engine);
    stepAndRefresh(engine, 40);
    QVERIFY(keyFrameBytes(engine) != keys);
    QVERIFY(sideFrameBytes(engine) != side);
    QCOMPARE(grid.at(3, 7).sets, keySets);
    QCOMPARE(segments[4]->sets, sideSets);

    // Back on: the next refresh paints the frame as it is now.
    engine.setUiRefreshEnabled(true);
    call(engine, "onDviceUpdateAllKeyColorUI");
    call(engine, "onDviceUpdateAllSideLightColorUI");
    QCOMPARE(grid.at(3, 7).sets, keySets + 1);
    QCOMPARE(grid.at(3, 7).getLightColor(), engine.effectState().keyFrame[3 * LightColumns + 7]);
    QCOMPARE(segments[4]->color, engine.effectState().sideFrame[4]);
    engine.stopAllThreads();
}

// The view goes: with its buttons cleared the engine steps on over the same
// LEDs, paints no button (a deleted one would crash here), and takes new
// buttons again.
void TestLightDealMain::clearedButtonsPaintNothing()
{
    auto grid = std::make_unique<KeyGrid>();
    std::vector<std::unique_ptr<FakeSegment>> segments;
    QList<FakeSegment *> list;
    for (int i = 0; i < 20; ++i) {
        segments.push_back(std::make_unique<FakeSegment>(i < 18 ? 1 : 0));
        list.append(segments.back().get());
    }
    lightDealMain engine;
    grid->attach(engine);
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine.setSideLightHave(true);
    engine.setSideLightButtons(list);
    engine.applySideLightEffect(record(2, 0, 0, 0, 4, 4));
    engine.applyKeyboardLightEffect(record(2, 0, 0, 0, 4, 4));
    const int keySets = grid->at(2, 5).sets;
    const int sideSets = segments[3]->sets;

    engine.clearKeyButtons();
    const LightEngineState before = engine.effectState();
    const QByteArray keys = keyFrameBytes(engine);
    const QByteArray side = sideFrameBytes(engine);
    stepAndRefresh(engine, 20);
    QVERIFY(keyFrameBytes(engine) != keys);
    QVERIFY(sideFrameBytes(engine) != side);
    engine.applySideLightEffect(record(2, 0, 0, 0, 4, 4));
    engine.applyKeyboardLightEffect(record(1, 0, 200, 0));
    engine.applyKeyboardLightEffect(record(LightEffectCustom, 0, 0, 0));
    engine.triggerKeyPressEffect(2, 5);
    QCOMPARE(grid->at(2, 5).sets, keySets);
    QCOMPARE(segments[3]->sets, sideSets);
    // The side LEDs are the same ones as before the view went.
    QCOMPARE(engine.effectState().sideSegmentCount, 20);
    for (int i = 0; i < LightSideCount; ++i)
        QCOMPARE(engine.effectState().sideValid[i], before.sideValid[i]);

    // The buttons themselves go; the engine runs on without them.
    grid.reset();
    segments.clear();
    engine.applyKeyboardLightEffect(record(2, 0, 0, 0, 4, 4));
    call(engine, "onDviceUpdateAllKeyColor");
    call(engine, "onDviceUpdateAllKeyColorUI");
    call(engine, "onDviceUpdateAllSideLightColorUI");

    // A new view's buttons are painted.
    KeyGrid fresh;
    fresh.attach(engine);
    call(engine, "onDviceUpdateAllKeyColorUI");
    QCOMPARE(fresh.at(2, 5).sets, 1);
    QCOMPARE(fresh.at(2, 5).getLightColor(), engine.effectState().keyFrame[2 * LightColumns + 5]);
    engine.stopAllThreads();
}

void TestLightDealMain::noSideLightNoSideStep()
{
    std::vector<std::unique_ptr<FakeSegment>> segments;
    QList<FakeSegment *> list;
    for (int i = 0; i < 20; ++i) {
        segments.push_back(std::make_unique<FakeSegment>());
        list.append(segments.back().get());
    }
    lightDealMain engine;
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine.setSideLightButtons(list);
    engine.applySideLightEffect(record(2, 0, 0, 0, 4, 4));
    engine.applyKeyboardLightEffect(record(0, 1, 1, 1)); // side ticker runs
    QVERIFY(engine.isSideTickerRunning());

    const QByteArray side = sideFrameBytes(engine);
    const int sets = segments[4]->sets;
    for (int i = 0; i < 40; ++i) {
        call(engine, "onDviceUpdateAllSideLightColor");
        call(engine, "onDviceUpdateAllSideLightColorUI");
    }
    QCOMPARE(sideFrameBytes(engine), side);
    QCOMPARE(segments[4]->sets, sets);

    engine.setSideLightHave(true);
    for (int i = 0; i < 40; ++i)
        call(engine, "onDviceUpdateAllSideLightColor");
    QVERIFY(sideFrameBytes(engine) != side);

    // Stopped tickers: the same slots change nothing.
    engine.stopAllThreads();
    const QByteArray stopped = sideFrameBytes(engine);
    call(engine, "onDviceUpdateAllSideLightColor");
    call(engine, "onDviceUpdateAllSideLightColorUI");
    QCOMPARE(sideFrameBytes(engine), stopped);
}

// The 0x17 keep-alive: its bytes on and off, and that the synchronise
// timer repeats it (the timer is shortened instead of waited for).
void TestLightDealMain::lightSynchronizeKeepAlive()
{
    OpenKeyboard kb(QStringLiteral("BalmunRGB"));
    QVERIFY(kb.ok);
    lightDealMain engine;

    // Without a transport nothing is built.
    engine.setLightSynchronize(true);
    engine.setLightSynchronize(false);
    engine.setHidInterface(kb.hid.get());

    engine.setLightSynchronize(true);
    QTRY_COMPARE(kb.device->countOf(0x17), 1);
    QCOMPARE(kb.reportsOf(0x17).last(), syncReport(true));

    QTimer *keepAlive = nullptr;
    for (QTimer *t : engine.findChildren<QTimer *>()) {
        if (t->isActive() && t->interval() == 3000)
            keepAlive = t;
    }
    QVERIFY(keepAlive);
    keepAlive->setInterval(5);
    QTRY_VERIFY(kb.device->countOf(0x17) >= 4);
    for (const QByteArray &r : kb.reportsOf(0x17))
        QCOMPARE(r, syncReport(true));

    engine.setLightSynchronize(false);
    QVERIFY(!keepAlive->isActive());
    QTRY_COMPARE(kb.reportsOf(0x17).last(), syncReport(false));
    const QList<QByteArray> all = kb.reportsOf(0x17);
    for (int i = 0; i + 1 < all.size(); ++i)
        QCOMPARE(all[i], syncReport(true));
    const int sent = all.size();
    QCoreApplication::processEvents();
    QCOMPARE(kb.device->countOf(0x17), sent);

    // On again: the timer is back at 3 s.
    engine.setLightSynchronize(true);
    QCOMPARE(engine.lightSynchronizeIntervalMs(), 3000);
    QTRY_COMPARE(kb.device->countOf(0x17), sent + 1);
    QCOMPARE(kb.reportsOf(0x17).last(), syncReport(true));
    engine.setLightSynchronize(false);
}

void TestLightDealMain::musicBarHeights_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("height");
    QTest::newRow("1.0") << 1.0 << 5;
    QTest::newRow("0.7") << 0.7 << 5;
    QTest::newRow("0.6999") << 0.6999 << 4;
    QTest::newRow("0.55") << 0.55 << 4;
    QTest::newRow("0.4") << 0.4 << 3;
    QTest::newRow("0.25") << 0.25 << 2;
    QTest::newRow("0.1") << 0.1 << 1;
    QTest::newRow("0.0999") << 0.0999 << 0;
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("-0.2") << -0.2 << 0;
}

// A spectrum value in the first bar's band lights that bar's two columns
// (11 bars over 22 columns) to its height; the next bar stays at 0.
void TestLightDealMain::musicBarHeights()
{
    QFETCH(double, value);
    QFETCH(int, height);
    QCOMPARE(musicBarHeight(value), height);

    lightDealMain engine;
    engine.initMusicRhythm(104, 11, 30.0, 930.0);
    engine.setMusicRhythmEnabled(true);
    QVERIFY(QMetaObject::invokeMethod(&engine, "onSpectrumChanged", Q_ARG(FrequencySpectrum, toneAt(50.0, value))));
    QCOMPARE(engine.effectState().bars.size(), 11);
    QCOMPARE(engine.effectState().bars[0].value, qMax(0.0, value)); // bars start at 0
    checkColumn(engine, 0, height, "bar 0");
    checkColumn(engine, 1, height, "bar 0");
    checkColumn(engine, 2, 0, "bar 1");
    engine.setMusicRhythmEnabled(false);
}

void TestLightDealMain::musicColumnsPerBar_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<QVector<int>>("columns");
    QTest::newRow("11 bars") << 11 << QVector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    QTest::newRow("7 bars") << 7 << QVector<int>{3, 3, 3, 4, 3, 3, 3};
    QTest::newRow("22 bars") << 22 << QVector<int>(22, 1);
}

// Each bar lights its own run of columns, left to right; with music lit
// cleared the bars are still folded but no key changes.
void TestLightDealMain::musicColumnsPerBar()
{
    QFETCH(int, bars);
    QFETCH(QVector<int>, columns);
    lightDealMain engine;
    engine.initMusicRhythm(104, bars, 30.0, 930.0);
    QCOMPARE(engine.effectState().columnsPerBar.mid(0, bars), columns);
    engine.setMusicRhythmEnabled(true);

    const double width = 900.0 / bars;
    int first = 0;
    for (int b = 0; b < bars; ++b) {
        // Bar b alone at 0.7: exactly its columns stand at height 5.
        QVERIFY(QMetaObject::invokeMethod(&engine, "onSpectrumChanged",
                                          Q_ARG(FrequencySpectrum, toneAt(30.0 + (b + 0.5) * width, 0.7))));
        for (int c = 0; c < LightColumns; ++c) {
            const bool mine = c >= first && c < first + columns[b];
            checkColumn(engine, c, mine ? 5 : 0, "bar");
        }
        first += columns[b];
    }
    QCOMPARE(first, LightColumns);

    // Music lit cleared (the record's direction 3).
    colorInfoData music = record(LightEffectMusic, 0, 255, 0);
    music.ledDirection = 3;
    engine.storeKeyboardLightEffect(music);
    QVERIFY(!engine.effectState().musicBarDirection);
    QVERIFY(QMetaObject::invokeMethod(&engine, "onSpectrumChanged", Q_ARG(FrequencySpectrum, toneAt(40.0, 0.9))));
    QCOMPARE(engine.effectState().bars[0].value, 0.9);
    for (int c = 0; c < LightColumns; ++c)
        checkColumn(engine, c, c >= first - columns[bars - 1] ? 5 : 0, "unlit");
    engine.setMusicRhythmEnabled(false);
}

// Captured packets gather until a call finds more than 16384 bytes; one in
// ten such calls analyses the first 16384 and empties the buffer.
void TestLightDealMain::capturedPacketsAnalysedInBatches()
{
    lightDealMain engine;
    engine.initMusicRhythm(104, 11, 30.0, 930.0);
    const QByteArray packet = tonePacket(1024, 8, 0); // 4096 bytes
    QVERIFY(QMetaObject::invokeMethod(&engine, "onSendCaptureAudioData", Q_ARG(QByteArray, packet)));
    QCOMPARE(engine.pendingAudioBytes(), 0); // music off: not even kept

    engine.setMusicRhythmEnabled(true);
    int frame = 0;
    auto feed = [&] {
        QVERIFY(QMetaObject::invokeMethod(&engine, "onSendCaptureAudioData",
                                          Q_ARG(QByteArray, tonePacket(1024, 8, frame))));
        frame += 1024;
    };
    // Up to the first analysis (the batch counter is shared by all engines).
    feed();
    for (int i = 0; i < 20 && engine.pendingAudioBytes() != 0; ++i)
        feed();
    QCOMPARE(engine.pendingAudioBytes(), 0);
    // The tone at bin 8 (86 Hz) drives the first bar to the top.
    QVERIFY(engine.effectState().bars[0].clipped);
    QCOMPARE(engine.effectState().bars[0].value, 1.0);
    QCOMPARE(engine.effectState().bars[1].value, 0.0);
    checkColumn(engine, 0, 5, "tone");
    checkColumn(engine, 2, 0, "tone");

    // Four packets fill 16384 bytes, which is not more than a block.
    for (int i = 1; i <= 4; ++i) {
        feed();
        QCOMPARE(engine.pendingAudioBytes(), i * 4096);
    }
    // Nine calls with more than a block let it grow, the tenth analyses.
    for (int i = 1; i <= 9; ++i) {
        feed();
        QCOMPARE(engine.pendingAudioBytes(), (4 + i) * 4096);
    }
    feed();
    QCOMPARE(engine.pendingAudioBytes(), 0);
    engine.setMusicRhythmEnabled(false);
}

void TestLightDealMain::outputDeviceChangeRestartsCaptureOnce()
{
    SeamEngine engine;
    engine.outputName = QStringLiteral("Speakers");
    engine.setMusicRhythmEnabled(true);
    QCOMPARE(engine.starts, 1);
    QVERIFY(engine.capturing);

    // The first poll only remembers the name, later ones compare.
    call(engine, "onAudioOutputDevListChanging");
    call(engine, "onAudioOutputDevListChanging");
    QCOMPARE(engine.starts, 1);
    QVERIFY(!engine.audioOutputChanged());

    const int stops = engine.stops;
    engine.outputName = QStringLiteral("Headphones");
    call(engine, "onAudioOutputDevListChanging");
    QVERIFY(engine.audioOutputChanged());
    QCOMPARE(engine.stops, stops + 1);
    QCOMPARE(engine.starts, 2);
    call(engine, "onAudioOutputDevListChanging");
    call(engine, "onAudioOutputDevListChanging");
    QVERIFY(!engine.audioOutputChanged());
    QCOMPARE(engine.starts, 2);

    // No usable device: nothing changes, the name is kept.
    engine.outputName.clear();
    call(engine, "onAudioOutputDevListChanging");
    engine.outputName = QStringLiteral("Headphones");
    call(engine, "onAudioOutputDevListChanging");
    QCOMPARE(engine.starts, 2);

    // Switching music on again forgets the name.
    engine.setMusicRhythmEnabled(false);
    engine.setMusicRhythmEnabled(true);
    const int starts = engine.starts;
    engine.outputName = QStringLiteral("Speakers");
    call(engine, "onAudioOutputDevListChanging");
    QCOMPARE(engine.starts, starts);
    engine.setMusicRhythmEnabled(false);
}

void TestLightDealMain::pollRestartsAStoppedCapture()
{
    SeamEngine engine;
    engine.outputName = QStringLiteral("Speakers");
    engine.startResult = -1; // no sound server yet
    engine.setMusicRhythmEnabled(true);
    QCOMPARE(engine.starts, 1);
    QVERIFY(engine.isAudioPollActive());

    call(engine, "onAudioOutputDevListChanging");
    QCOMPARE(engine.starts, 2);
    engine.startResult = 0; // the server is there now
    call(engine, "onAudioOutputDevListChanging");
    QCOMPARE(engine.starts, 3);
    QVERIFY(engine.capturing);
    call(engine, "onAudioOutputDevListChanging");
    QCOMPARE(engine.starts, 3);

    // The capture loop ends on its own, and the device changes as well: one
    // restart, not two.
    engine.capturing = false;
    engine.outputName = QStringLiteral("Headphones");
    call(engine, "onAudioOutputDevListChanging");
    QCOMPARE(engine.starts, 4);
    QVERIFY(engine.capturing);

    // Music off: the poll stops and a stray call starts nothing.
    engine.capturing = false;
    engine.setMusicRhythmEnabled(false);
    QVERIFY(!engine.isAudioPollActive());
    const int starts = engine.starts;
    call(engine, "onAudioOutputDevListChanging");
    QCOMPARE(engine.starts, starts);
}

// ---- Ticker base ------------------------------------------------------------

// Ticks do not pile up while the GUI thread is busy: after the event loop
// was blocked, each ticker has at most one tick waiting, and it goes on
// ticking afterwards.
void TestLightDealMain::ticksDoNotPileUp()
{
    updateLightMainThread key;
    updateLightMainThreadSide side;
    updateLightMainThreadUI ui;
    sendLightUpdataThread send(nullptr);
    key.setInterval(8);
    side.setInterval(8);
    int counts[4] = {};
    connect(&key, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [&] { ++counts[0]; });
    connect(&side, &updateLightMainThreadSide::sigDviceUpdateAllKeyColorSide, this, [&] { ++counts[1]; });
    connect(&ui, &updateLightMainThreadUI::sigDviceUpdateAllKeyColorUI, this, [&] { ++counts[2]; });
    connect(&send, &sendLightUpdataThread::sigDviceUpdateAllKeyColorSendKeyboardHid, this, [&] { ++counts[3]; });
    LightTicker *tickers[4] = {&key, &side, &ui, &send};
    for (LightTicker *t : tickers)
        t->startTicking();
    QTRY_VERIFY(std::all_of(std::begin(counts), std::end(counts), [](int n) { return n >= 2; }));

    for (int round = 0; round < 2; ++round) {
        int before[4];
        std::copy(std::begin(counts), std::end(counts), before);
        QThread::msleep(200); // the GUI thread is busy
        // Delivers what was posted until now, nothing posted meanwhile.
        QCoreApplication::sendPostedEvents();
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(counts[i] - before[i] <= 1, qPrintable(QStringLiteral("ticker %1: %2 ticks").arg(i).arg(counts[i] - before[i])));
            QCOMPARE(tickers[i]->ticksHandled(), quint64(counts[i]));
        }
    }
    const int keyBefore = counts[0];
    QTRY_VERIFY(counts[0] >= keyBefore + 3);
    QVERIFY(key.ticksSkipped() > 0);
    for (LightTicker *t : tickers) {
        t->stopAndWait();
        QVERIFY(t->isFinished());
    }
}

// The same for the engine: the preview is painted once after a stall, not
// once per missed tick.
void TestLightDealMain::engineRepaintsOnceAfterAStall()
{
    KeyGrid grid;
    lightDealMain engine;
    grid.attach(engine);
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    engine.applyKeyboardLightEffect(record(2, 0, 0, 0, 4, 4));
    QCOMPARE(engine.keyTickerInterval(), 8);
    const int start = grid.at(0, 0).sets;
    QTRY_VERIFY(grid.at(0, 0).sets >= start + 2);

    const int before = grid.at(0, 0).sets;
    QThread::msleep(200);
    QCoreApplication::sendPostedEvents();
    QVERIFY(grid.at(0, 0).sets - before <= 1);
    engine.stopAllThreads();
}

// A start right after a stop always ends with the ticker running and
// ticking.
void TestLightDealMain::tickerStartRightAfterStop()
{
    updateLightMainThread ticker;
    ticker.setInterval(8);
    int ticks = 0;
    connect(&ticker, &updateLightMainThread::sigDviceUpdateAllKeyColor, this, [&] { ++ticks; });
    for (int round = 0; round < 50; ++round) {
        ticker.startTicking();
        if (round % 3 == 0)
            QCoreApplication::processEvents();
        ticker.stopTicking();
        ticker.startTicking();
        QVERIFY(ticker.isRunning());
        QVERIFY(ticker.isRunningFlag());
    }
    QTRY_VERIFY(ticks >= 3);
    ticker.stopAndWait();
    QVERIFY(ticker.isFinished());
    const int after = ticks;
    QCoreApplication::processEvents(); // a tick still waiting is dropped
    QCOMPARE(ticks, after);
}

// While paused a ticker hands out the ticks that fell due, each once: at
// any time the ticks taken so far are those of the time since the pause,
// and too many to make up are cut and counted afresh from then. The times
// are bracketed by clocks started just before and just after the ticker's
// own, and read just before and just after it is asked, so however long the
// test thread is held up between two steps the bounds still hold.
void TestLightDealMain::pausedTickerHandsOutDueTicksOnce()
{
    updateLightMainThread ticker;
    ticker.setInterval(10);
    QElapsedTimer beforePause;
    beforePause.start();
    ticker.pauseTicking(true);
    QElapsedTimer afterPause;
    afterPause.start();
    QVERIFY(!ticker.isRunningFlag());
    qint64 taken = 0;
    for (int round = 0; round < 6; ++round) {
        QThread::msleep(round % 2 ? 3 : 27);
        const qint64 least = afterPause.elapsed();
        taken += ticker.takeDueTicks(MaxCatchUpTicks);
        const qint64 most = beforePause.elapsed();
        QVERIFY2(taken >= least / 10 && taken <= most / 10,
                 qPrintable(QStringLiteral("%1 ticks after %2..%3 ms").arg(taken).arg(least).arg(most)));
    }
    QVERIFY(!ticker.isRunningFlag());
    QVERIFY(ticker.isPaused());

    // At least six ticks are due: two are handed out, and the count starts
    // afresh within the call, so what falls due next is only what the time
    // since the call holds.
    QThread::msleep(60);
    QElapsedTimer sinceCut;
    sinceCut.start();
    QCOMPARE(ticker.takeDueTicks(2), 2);
    const int rest = ticker.takeDueTicks(MaxCatchUpTicks);
    const qint64 cutMs = sinceCut.elapsed();
    QVERIFY2(rest <= cutMs / 10, qPrintable(QStringLiteral("%1 ticks %2 ms after the cut").arg(rest).arg(cutMs)));

    // Resuming hands out the rest and ticks on its own again.
    QThread::msleep(25);
    QVERIFY(ticker.resumeTicking(MaxCatchUpTicks) >= 2);
    QVERIFY(ticker.isRunningFlag());
    QVERIFY(!ticker.isPaused());
    QCOMPARE(ticker.takeDueTicks(MaxCatchUpTicks), 0);
    ticker.stopAndWait();
}

QTEST_GUILESS_MAIN(TestLightDealMain)
#include "test_lightdealmain.moc"
