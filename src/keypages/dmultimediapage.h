#pragma once

// Key page that makes a key act as a multimedia key. Devices of type 3 offer
// the screen-brightness and search functions as well.

#include "dkeypage.h"

class QRadioButton;

class DMultimediaPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);

    // The device type of the keyboard's layout; 3 shows the screen-brightness
    // and search entries, any other type hides them.
    void setHidDeviceType(int hidDeviceType);

    void updataAllUI();

private:
    QRadioButton *m_search = nullptr;
    QRadioButton *m_brightnessUp = nullptr;
    QRadioButton *m_brightnessDown = nullptr;
    int m_hidDeviceType = 1;
};
