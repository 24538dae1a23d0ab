#pragma once

// Key page that assigns the key switched off.

#include "dkeypage.h"

class DKeyDisablePage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);

    void updataAllUI();
};
