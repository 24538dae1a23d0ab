#pragma once

// The mouse report-rate page of the tool area. It has no controls yet; the
// device page hosts it, hands it the profile index and listens to it.

#include <QWidget>

class DMousePerformanceView : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePerformanceView(QWidget *parent = nullptr);

    void setProfileIndex(int profileIndex);
    void updateTheme();
    void updataAllUI();

signals:
    void sigResetoreMouseCurrentProfile();
    void sigCurIndexChanged_MouseRateNumIndex(int rateIndex);

private:
    int m_profileIndex = 1;
};
