#pragma once

// Key page that assigns a mouse button or wheel action.

#include "dkeypage.h"

class DMouseKeyPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);

    void updataAllUI();
};
