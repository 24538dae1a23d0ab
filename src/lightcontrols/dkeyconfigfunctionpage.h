#pragma once

// The key page that gives a key of an on-board layer a keyboard function
// (operateType 19, the function in mode, its option in Value): locking the
// keyboard, the Windows-key lock, the layers, the power query and power
// saving, the connection (USB, 2.4 GHz, Bluetooth with three patterns:
// Value "0,n"), and on some models the LCD, the logo light and switching
// the keyboard off. The keyboard carries the function out; the page only
// stores it in the layer file.

#include "donboardkeypage.h"

class QButtonGroup;

namespace Ui {
class DKeyConfigFunctionPage;
}

class DKeyConfigFunctionPage : public DOnboardKeyPage
{
    Q_OBJECT
public:
    explicit DKeyConfigFunctionPage(QWidget *parent = nullptr);
    ~DKeyConfigFunctionPage() override;

    // Also shows the options of the device's model.
    void setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *xml) override;
    // Checks "Lock keyboard" and closes the Bluetooth patterns; what a click
    // chose stays chosen.
    void setDefaultSelection() override;
    // On-board editing on the model whose connection the layer cannot
    // switch: true hides the USB and 2.4G options.
    using DOnboardKeyPage::setOnboardMode;
    void setOnboardMode(bool hideConnectionOptions);

    void updataAllUI() override;
    void updateTheme() override;

private slots:
    void on_radioButton_Bluetooth_clicked();
    void on_pushButton_PressingTimeSave_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void optionClicked(int row) override;
    void patternClicked(int pattern);
    void saveInImmediateMode();
    void setLogoCaption();

    Ui::DKeyConfigFunctionPage *ui;
    QButtonGroup *m_group = nullptr;
    // The chosen function (mode), its option (Value) and, for the
    // connection, the Bluetooth pattern; -1 before the first choice.
    int m_function = -1;
    int m_subType = -1;
    int m_pattern = -1;
};
