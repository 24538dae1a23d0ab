#include "dsoundcardaudiocapture.h"

int DSoundCardAudioCapture::start()
{
    m_capturing = false;
    return -1;
}

int DSoundCardAudioCapture::stop()
{
    m_capturing = false;
    return 0;
}
