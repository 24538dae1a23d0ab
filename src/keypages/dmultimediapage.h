#pragma once

// Key page that makes a key act as a multimedia key (operateType 3). Value
// is the function's code: 0 volume up, 1 volume down, 2 mute, 3 play/pause,
// 4 next, 5 previous, 6 stop, 8 player, 9 calculator, 10 computer,
// 11 browser, 12 mail, 13 and 14 screen brightness up and down, 15 search;
// 7 belongs to no function. Devices of type 3 offer 13 to 15 as well.

#include "dkeypage.h"

#include <QVector>

class QRadioButton;

namespace Ui {
class DMultimediaPage;
}

class DMultimediaPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
    ~DMultimediaPage() override;

    // The device type of the keyboard's layout; 3 shows the screen-brightness
    // and search entries, any other type hides them.
    void setHidDeviceType(int hidDeviceType);

    void updataAllUI() override;
    void updateTheme() override;

protected:
    int ownOperateType() const override { return Multimedia; }
    void showDefaults() override;
    void showCustomKeyInfo(const CustomKeyInfo &info) override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    // The checked function's code; -1 when none is checked.
    int selectedCode() const;
    void optionClicked();

    Ui::DMultimediaPage *ui;
    // The radio button of each code (none for 7).
    QVector<QRadioButton *> m_options;
    int m_hidDeviceType = 1;
};
