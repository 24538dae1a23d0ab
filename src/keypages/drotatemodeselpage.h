#pragma once

// Key page of the rotary knob: what the knob adjusts, the volume ("Voice")
// or the brightness ("Brightness"). OK stores the choice as the key's
// assignment (operateType 11, Value 1 or 2) and sends it to the keyboard at
// once as the knob-mode report (0x14). The knob's keys have no twins: OK
// writes one item.

#include "dkeypage.h"

namespace Ui {
class DRotateModeSelPage;
}

class DRotateModeSelPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DRotateModeSelPage(QWidget *parent = nullptr);
    ~DRotateModeSelPage() override;

    // Queues the knob-mode report with this mode on the current device; a
    // device that is not open gets nothing (and the log says so).
    void sendRotateMode(int mode);

    void updataAllUI() override;
    void updateTheme() override;

protected:
    int ownOperateType() const override { return KnobMode; }
    void showDefaults() override;
    void showCustomKeyInfo(const CustomKeyInfo &info) override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    // The knob mode the page shows: 1 volume, 2 brightness.
    int selectedMode() const;

    Ui::DRotateModeSelPage *ui;
};
