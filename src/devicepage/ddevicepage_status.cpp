// The device status: battery, charging and connection of the current device,
// a receiver losing or regaining its keyboard, the sleep-time acknowledgement.

#include "ddevicepage.h"

#include "devicepagelog.h"

void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    qCDebug(lcDevicePage) << "device information answered" << strCurrentHidPath << strHidName;
}

void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN)
{
    qCDebug(lcDevicePage) << "battery" << ChargingStatus << Electricity << KeyboardMode << is24GValid
                          << strCurrentSN;
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    qCDebug(lcDevicePage) << "receiver status" << is24GValid << strCurrentHidPath << strCurrentHidName;
}

void DDevicePage::onSleepTimeSetSuccessful()
{
    m_isSleepTimeSetSuccessful = true;
}

void DDevicePage::onTimerChangingBatteryNum()
{
}
