#pragma once

// Key page that assigns a mouse button or wheel action.

#include "dkeypage.h"

class DMouseKeyPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);

    // The kind of the current device: 0 keyboard, 1 mouse.
    virtual void setHidType(int hidType) { m_hidType = hidType; }
    int hidType() const { return m_hidType; }

    void updataAllUI();

private:
    int m_hidType = 0;
};
