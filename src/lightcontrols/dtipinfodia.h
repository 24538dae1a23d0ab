#pragma once

// The modal question asked before light settings that were edited but not
// written to the device are left: Save, Discard or close.

#include <QDialog>

namespace Ui {
class DTipInfoDia;
}

class DTipInfoDia : public QDialog
{
    Q_OBJECT
public:
    // The answers getResult gives.
    enum Result { Closed = 0, Save = 1, Discard = 2 };

    explicit DTipInfoDia(QWidget *parent = nullptr);
    ~DTipInfoDia() override;

    // Texts in the current language and styles from the current theme.
    void updateTheme();
    void clearResult() { m_result = Closed; }
    int getResult() const { return m_result; }

    // Escape: the close button's answer.
    void reject() override;

signals:
    // Once per showing, however the dialog ends: for an answer just before
    // the result is set; for a close by the window manager or the program
    // as it hides, the result left as it was.
    void sigTipInfoDiaClose();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_pushButton_Close_clicked();
    void on_pushButton_SaveChanged_clicked();
    void on_pushButton_Discard_clicked();

private:
    void answer(Result result);
    void tellClosed();

    Ui::DTipInfoDia *ui;
    int m_result = Closed;
    // sigTipInfoDiaClose went out for the current showing.
    bool m_closeTold = false;
};
