#pragma once

#include "hidstructinfo.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace Ui {
class DHomePage;
}

// The page behind the Home button: the connected devices, or the tip
// "Device not connected" when there is none. So far it keeps the list and
// switches between the two views; the device cards come with the card list.
class DHomePage : public QWidget
{
    Q_OBJECT
public:
    explicit DHomePage(QWidget *parent = nullptr);
    ~DHomePage() override;

    // Shows the list without storing it; receivers named "Dongle" do not count.
    void updateDeviceList(QList<hidStructInfo> list);
    void updataAllUI();
    void updateTheme();

    bool isShowingTip() const;

signals:
    void sigHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList);
    // The HID path of the device card the user pressed.
    void sigHomePage(QString hidPath);

public slots:
    void onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList);

protected:
    // Moves over the page are the page's own: they never reach the main
    // window's move and resize handling.
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui::DHomePage *ui;
    QList<hidStructInfo> m_hidStructInfoList;
};
