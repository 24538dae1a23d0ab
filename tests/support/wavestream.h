#pragma once

// A keyboard's software light streaming a wave at full brightness and speed
// through its transport, and its stop: the fault scenarios that stream
// light (the fault tests and their benchmark).

#include "lightdealmain.h"
#include "mainhidinterface.h"

#include <QString>

namespace testsupport {

inline void startWaveStream(lightDealMain &engine, MainHidInterFace *hid, const QString &model)
{
    engine.setHidInterface(hid);
    engine.setDeviceModel(model);
    engine.setKeyboardAndSideLightSpeedAndBrightness(4, 4, 4, 4);
    colorInfoData wave;
    wave.ledType = 1;
    wave.ledModeR = 200;
    wave.ledBrightness = 4;
    wave.ledSpeed = 2;
    engine.applyKeyboardLightEffect(wave);
    engine.clearLed_WaveFullColor_TabSaveUpdateAll();
    hid->setLightSynchronousStatus(true);
    engine.setLightSynchronize(true);
    engine.setHidSendThreadRunning(true);
}

inline void stopWaveStream(lightDealMain &engine, MainHidInterFace *hid)
{
    engine.setHidSendThreadRunning(false);
    hid->setLightSynchronousStatus(false);
    engine.setLightSynchronize(false);
    engine.stopAllThreads();
}

} // namespace testsupport
