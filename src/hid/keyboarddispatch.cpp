#include "ddevicekeyboardlink.h"

void DDeviceKeyboardLink::dispatchInputReport(unsigned char *data)
{
    // The decoders of the keyboard's answers and events come here.
    delete[] data;
}
