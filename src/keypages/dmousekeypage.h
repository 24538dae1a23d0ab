#pragma once

// Key page of the mouse functions (operateType 4): the key or mouse button
// acts as a mouse button or turns the wheel. Value is the function's code:
// 0 left, 1 centre, 2 right, 3 wheel up, 4 wheel down, 5 side key Go,
// 6 side key Back, 7 sniper key (offered for mice only).

#include "dkeypage.h"

#include <QVector>

class QRadioButton;

namespace Ui {
class DMouseKeyPage;
}

class DMouseKeyPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);
    ~DMouseKeyPage() override;

    // The kind of the current device: 1 (mouse) offers the sniper key, any
    // other kind hides it.
    virtual void setHidType(int hidType);
    int hidType() const { return m_hidType; }

    void updataAllUI() override;
    void updateTheme() override;

protected:
    int ownOperateType() const override { return MouseFunction; }
    void showDefaults() override;
    void showCustomKeyInfo(const CustomKeyInfo &info) override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    // The checked function's code; -1 when none is checked.
    int selectedCode() const;
    void optionClicked();

    Ui::DMouseKeyPage *ui;
    // The radio button of each code.
    QVector<QRadioButton *> m_options;
    int m_hidType = 0;
};
