#pragma once

// Key page that assigns the key back to its default function.

#include "dkeypage.h"

class DResetDefaultPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);

    void updataAllUI();
};
