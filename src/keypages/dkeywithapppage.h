#pragma once

// Key page that assigns a program started by the key.

#include "dkeypage.h"

class DKeyWithAppPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);

    void updataAllUI();
};
