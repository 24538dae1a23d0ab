#pragma once

// Key page that makes a key play a macro of the macro library; its play-mode
// controls carry their captions as tool tips too.

#include "dkeypage.h"

class QRadioButton;

class DMacroCmdPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);

    void updataAllUI();

private:
    QRadioButton *m_playMany = nullptr;
    QRadioButton *m_playToggle = nullptr;
    QRadioButton *m_playWhileHeld = nullptr;
};
