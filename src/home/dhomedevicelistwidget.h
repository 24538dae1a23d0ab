#pragma once

#include "hidstructinfo.h"

#include <QList>
#include <QString>
#include <QWidget>

class FlowLayout;

namespace Ui {
class DHomeDeviceListWidget;
}

// The home page's device cards in a wrapping flow, one card per device in
// list order. The cards are rebuilt from scratch for every list; a
// receiver without its keyboard ("Dongle") keeps a hidden card.
class DHomeDeviceListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListWidget(QWidget *parent = nullptr);
    ~DHomeDeviceListWidget() override;

    void updateDeviceList(QList<hidStructInfo> list);
    // Takes every card out at once; they are destroyed when control returns
    // to the event loop.
    void clearDeviceList();

    FlowLayout *flowLayout() const { return m_flowLayout; }

signals:
    // The device path of the card the user pressed.
    void sigHidStructInfoListWidget(QString hidPath);

private:
    Ui::DHomeDeviceListWidget *ui;
    FlowLayout *m_flowLayout = nullptr;
};
