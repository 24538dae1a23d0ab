#pragma once

// Key page that assigns the rotary knob's mode.

#include "dkeypage.h"

class DRotateModeSelPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DRotateModeSelPage(QWidget *parent = nullptr);

    void updataAllUI();
};
