#pragma once

// Key page that switches a key off (operateType 5, Value "-1"). It shows
// the key's name; OK stores the disable record whatever the key held.

#include "dkeypage.h"

namespace Ui {
class DKeyDisablePage;
}

class DKeyDisablePage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);
    ~DKeyDisablePage() override;

    // Also shows the name.
    void setCurrentKey(int keyDec, QString keyName) override;

    void updataAllUI() override;
    void updateTheme() override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    int ownOperateType() const override { return Disable; }
    void showDefaults() override;
    void showCustomKeyInfo(const CustomKeyInfo &info) override;

private:
    Ui::DKeyDisablePage *ui;
};
