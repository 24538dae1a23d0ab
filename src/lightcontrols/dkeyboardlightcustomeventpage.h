#pragma once

// The key page that gives a key of an on-board layer a backlight action. It
// has no options yet; the device page hosts it and listens to it.

#include "donboardkeypage.h"

class DKeyboardLightCustomEventPage : public DOnboardKeyPage
{
    Q_OBJECT
public:
    explicit DKeyboardLightCustomEventPage(QWidget *parent = nullptr);

    void updataAllUI();
};
