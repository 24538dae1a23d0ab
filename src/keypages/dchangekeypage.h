#pragma once

// Key page that remaps a key to another key. The target key is captured by
// the device page (physical key or soft keyboard) and handed in through
// setCapturedKey while the page's key field has the focus.

#include "dkeycapturepage.h"

class DChangeKeyPage : public DKeyCapturePage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);

    // Shows the key's name and remembers its code; a repeat of the last
    // captured code and a code without a name are ignored.
    void setCapturedKey(int keyDec);

    void updataAllUI();

private:
    int m_capturedKeyDec = -1;
};
