#include "ddevicekeyboardlink.h"

void DDeviceKeyboardLink::dispatchMouseReport(unsigned char *data)
{
    // The decoders of the mouse's answers and events come here.
    delete[] data;
}

void DDeviceKeyboardLink::runMouseKeyFunction(int, int) {}
void DDeviceKeyboardLink::updateMouseButtonState(int, int) {}
