#pragma once

// Key page that assigns a switch to another software profile.

#include "dkeypage.h"

class DChangProfilePage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);

    void updataAllUI();
};
