#pragma once

// The key page that gives a key of an on-board layer a side-light action
// (operateType 30 to 34): the side-light effect lists, brightness, speed,
// colours, and closing or stopping the side light. The page only stores the
// choice in the layer file; only operateType 34 varies its mode: close is
// (mode 0, Value 2), stop (mode 1, Value 0).

#include "donboardkeypage.h"

namespace Ui {
class DSideLightCustomEventPage;
}

class DSideLightCustomEventPage : public DOnboardKeyPage
{
    Q_OBJECT
public:
    explicit DSideLightCustomEventPage(QWidget *parent = nullptr);
    ~DSideLightCustomEventPage() override;

    // Checks "Overall light" without storing anything.
    void setDefaultSelection() override;

    void updataAllUI() override;
    void updateTheme() override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DSideLightCustomEventPage *ui;
};
