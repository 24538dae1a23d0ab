#pragma once

// The key page that gives a key of an on-board layer a backlight action
// (operateType 20 to 27): the light-mode lists, brightness, speed,
// direction, colours, the two custom lights, closing or stopping the
// backlight and light recording. The keyboard carries the action out; the
// page only stores it in the layer file. Only operateType 26 varies its
// mode: (0, 0) close all, (0, 1) close the backlight, (1, 0) stop it.

#include "donboardkeypage.h"

namespace Ui {
class DKeyboardLightCustomEventPage;
}

class DKeyboardLightCustomEventPage : public DOnboardKeyPage
{
    Q_OBJECT
public:
    explicit DKeyboardLightCustomEventPage(QWidget *parent = nullptr);
    ~DKeyboardLightCustomEventPage() override;

    // Checks "Overall light"; what a click chose stays chosen.
    void setDefaultSelection() override;

    void updataAllUI() override;
    void updateTheme() override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui::DKeyboardLightCustomEventPage *ui;
    QVector<OnboardOption> m_options;
    // The option last clicked; -1 before the first click.
    int m_chosen = -1;
};
