#pragma once

// The mouse performance page of the tool area: the report rate (125, 250,
// 500 or 1000 Hz) on a four-position slider, the reset of the current
// profile and a button that opens the desktop's mouse settings. The device
// page stores and sends what the page signals.

#include <QWidget>

class DesktopSettingsLauncher;

namespace Ui {
class DMousePerformanceView;
}

class DMousePerformanceView : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePerformanceView(QWidget *parent = nullptr);
    ~DMousePerformanceView() override;

    void setProfileIndex(int profileIndex);
    int profileIndex() const { return m_profileIndex; }
    // Moves the slider; a change of position is signalled as a user's move.
    void setRateIndex(int index);
    int rateIndex() const;
    // The launcher behind "Windows mouse Properties" (its commands decide
    // whether the button shows).
    DesktopSettingsLauncher *mouseSettingsLauncher() const { return m_launcher; }
    void updateButtonsVisible();
    void updateTheme();
    void updataAllUI();

signals:
    void sigResetoreMouseCurrentProfile();
    void sigCurIndexChanged_MouseRateNumIndex(int valueNum);

private slots:
    void on_pushButton_MouseProfileRestore_clicked();
    void on_pushButton_MouseProperties_clicked();
    void onValueChanged(int valueNum);
    void onSliderPressed();
    void onSliderReleased();

private:
    Ui::DMousePerformanceView *ui;
    int m_profileIndex = 1;
    DesktopSettingsLauncher *m_launcher = nullptr;
};
