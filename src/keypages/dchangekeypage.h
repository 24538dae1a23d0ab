#pragma once

// Key page that remaps a key to another key (operateType 0, Value the target
// key code). The target key is captured by the device page (physical key or
// soft keyboard) and handed in through setCapturedKey while the page's key
// field has the focus; on an on-board layer a capture is stored at once.

#include "dkeycapturepage.h"

namespace Ui {
class DChangeKeyPage;
}

class DChangeKeyPage : public DKeyCapturePage
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);
    ~DChangeKeyPage() override;

    // Shows the key's name and remembers its code; a repeat of the last
    // captured code and a code without a name are ignored.
    void setCapturedKey(int keyDec);
    // The captured target; -1 when nothing was captured since the last
    // load or save.
    int capturedKey() const { return m_capturedKeyDec; }

    void updataAllUI() override;
    void updateTheme() override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    int ownOperateType() const override { return Remap; }
    void showDefaults() override;
    void showCustomKeyInfo(const CustomKeyInfo &info) override;
    int captureMode() const override { return 2; }
    const char *captureName() const override { return "Chang Key"; }

private:
    void showKeyName(const QString &name);

    Ui::DChangeKeyPage *ui;
    int m_capturedKeyDec = -1;
};
