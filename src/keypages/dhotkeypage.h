#pragma once

// Key page that assigns a system shortcut (operateType 9, Value the
// shortcut's code 0 to 11; code 1 has no radio button here).

#include "dkeypage.h"

class QRadioButton;

namespace Ui {
class DHotKeyPage;
}

class DHotKeyPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
    ~DHotKeyPage() override;

    // The radio button of a shortcut code (null for 1 and codes outside 0 to 11).
    QRadioButton *radioOfCode(int code) const;
    // The code of the checked radio button, tested in code order; -1 when
    // none is checked.
    int checkedCode() const;
    // Stores one item with the code.
    void saveCustomKeyInfo(int code);

    void updataAllUI() override;
    void updateTheme() override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    using DKeyPage::saveCustomKeyInfo;
    int ownOperateType() const override { return Shortcut; }
    void showDefaults() override;
    void showCustomKeyInfo(const CustomKeyInfo &info) override;

private:
    QList<QRadioButton *> radios() const;

    Ui::DHotKeyPage *ui;
};
