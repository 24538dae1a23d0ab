#pragma once

#include <QColor>
#include <QLabel>

// The battery gauge of the device page: an outline with a tip, a fill in the
// colour of the level's band and, unless turned off, the level in percent.
class BatteryItem : public QLabel
{
    Q_OBJECT
public:
    explicit BatteryItem(QWidget *parent = nullptr);

    void setElectricityNum(int level);
    void setShowPercent(bool show);
    void setBgColor(QColor color);

    int electricityNum() const { return m_nLevel; }
    bool isShowPercent() const { return m_bShowPercent; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_nFillWidth = 0;
    QColor m_fillColor = QColor(100, 100, 100, 255);
    QColor m_bgColor = QColor(50, 50, 50, 255);
    int m_nLevel = 0;
    bool m_bShowPercent = true;
};
