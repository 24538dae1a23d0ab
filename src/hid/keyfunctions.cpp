#include "ddevicekeyboardlink.h"

void DDeviceKeyboardLink::runKeyFunction(int, int, int, int) {}
void DDeviceKeyboardLink::updateSixKeyBuffer(int, int) {}
int DDeviceKeyboardLink::usageOfModifierBit(int) { return -1; }
void DDeviceKeyboardLink::runKeyCombination(QString, int) {}
void DDeviceKeyboardLink::runMultimediaFunction(int, int) {}
void DDeviceKeyboardLink::runMouseFunction(int, int) {}
void DDeviceKeyboardLink::typeText(QString, int) {}
void DDeviceKeyboardLink::requestProfileSwitch(int, int) {}
void DDeviceKeyboardLink::launchApplication(QString, int) {}
void DDeviceKeyboardLink::sendSystemShortcut(int, int) {}
void DDeviceKeyboardLink::startMacroThread(int, int, int, int, int) {}
