#pragma once

// Key page that assigns a system shortcut.

#include "dkeypage.h"

class DHotKeyPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);

    void updataAllUI();
};
