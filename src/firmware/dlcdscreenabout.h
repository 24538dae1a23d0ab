#pragma once

#include <QDialog>
#include <QString>

class MainHidInterFace;

namespace Ui {
class DLcdScreenAbout;
}

// The LCD screen window of a keyboard with a small screen. The main window
// builds a new one each time the device page's LCD tab is chosen and runs it
// window-modal; it deletes itself when it closes. So far it holds the close
// path and the hooks the main window and the data manager reach.
class DLcdScreenAbout : public QDialog
{
    Q_OBJECT
public:
    explicit DLcdScreenAbout(QWidget *parent = nullptr);
    ~DLcdScreenAbout() override;

    // The current device's transport: the target of every LCD report.
    void setHidInterface(MainHidInterFace *hid);
    void setKeyboardMode(int mode);
    // The device went away: closes through the close button's path.
    void closeOnDeviceLost();
    // A relayed reply of the device to an LCD command.
    void recvedLcdScreenBackResponse(int cmd, int backStatus);

    MainHidInterFace *hidInterface() const { return m_hidInterface; }
    int keyboardMode() const { return m_keyboardMode; }

signals:
    void sigSettingsWindowClose();
    void sigInitUiIsOver_LCD();
    void sigCurrentFileDownloadStatus_LCD(int downloadStatus);

public slots:
    void onLcdImageDownloadRuning();
    void onLcdFirmwareDownloadRuning(int higPkeNum, int lowPkgNum);
    void on_pushButton_Close_clicked();
    // Escape closes exactly as the close button does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::DLcdScreenAbout *ui;
    MainHidInterFace *m_hidInterface = nullptr;
    int m_keyboardMode = 0;
    bool m_imageAcknowledged = false;
    bool m_firmwareAcknowledged = false;
};
