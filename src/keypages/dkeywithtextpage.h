#pragma once

// Key page that assigns a text typed by the key.

#include "dkeypage.h"

class DKeyWithTextPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DKeyWithTextPage(QWidget *parent = nullptr);

    void updataAllUI();
};
