#pragma once

// The key page that gives a key of an on-board layer a side-light action. It
// has no options yet; the device page hosts it and listens to it.

#include "donboardkeypage.h"

class DSideLightCustomEventPage : public DOnboardKeyPage
{
    Q_OBJECT
public:
    explicit DSideLightCustomEventPage(QWidget *parent = nullptr);

    void updataAllUI();
};
