#pragma once

// The key page that gives a key of an on-board layer a keyboard function.
// Of its options it has only the logo light yet; the device page hosts it and
// listens to it.

#include "donboardkeypage.h"

class QRadioButton;

class DKeyConfigFunctionPage : public DOnboardKeyPage
{
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(QWidget *parent = nullptr);

    // The key pages' look, with the options in the theme's colours.
    void updateTheme();
    // The option captions in the current language.
    void updataAllUI();

private:
    QRadioButton *m_logoAllLight = nullptr;
};
