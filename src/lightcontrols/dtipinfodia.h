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
    // Each answer, just before the result is set and the dialog closes.
    void sigTipInfoDiaClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_pushButton_Close_clicked();
    void on_pushButton_SaveChanged_clicked();
    void on_pushButton_Discard_clicked();

private:
    void answer(Result result);

    Ui::DTipInfoDia *ui;
    int m_result = Closed;
};
