#pragma once

#include "hidreport.h"
#include "mainhidinterface.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CbNotice;
class QButtonGroup;
class QImageReader;
class SliderToolArea;
class WidgetImageOperate;

namespace Ui {
class DLcdScreenAbout;
}

// The LCD screen window of a keyboard with a small screen. The main window
// builds a new one each time the device page's LCD tab is chosen and runs it
// window-modal; it deletes itself when it closes. Brightness, theme colour
// and animation speed go to the keyboard (0x20) the moment they change; the
// keyboard's configuration (0x21) moves the controls and sizes the picture
// editor to the screen's proportions; at start it asks for the screen's
// product information (0x26) and offers the screen's firmware upgrade when
// the keyboard needs it.
class DLcdScreenAbout : public QDialog
{
    Q_OBJECT
public:
    // The largest screen a picture buffer holds: width x height x 3 bytes.
    static constexpr int kImageBufferBytes = 160000;

    explicit DLcdScreenAbout(QWidget *parent = nullptr);
    ~DLcdScreenAbout() override;

    // The current device's transport: the target of every LCD report.
    void setHidInterface(MainHidInterFace *hid);
    void setKeyboardMode(int mode);
    // The device went away: a running transfer stops; closes through the
    // close button's path.
    void closeOnDeviceLost();
    // A relayed reply of the device to an LCD command.
    void recvedLcdScreenBackResponse(int cmd, int backStatus);

    MainHidInterFace *hidInterface() const { return m_hidInterface; }
    int keyboardMode() const { return m_keyboardMode; }
    int lcdWidth() const { return m_lcdWidth; }
    int lcdHeight() const { return m_lcdHeight; }
    float lcdRatio() const { return m_lcdRatio; }
    bool isUiUpdating() const { return m_bUiUpdating; }
    bool isTransferRunning() const { return m_bTransferRunning; }
    bool isWaiting() const { return m_waitDepth > 0; }
    CbNotice *notice() const { return m_notice; }
    WidgetImageOperate *imageEditor() const { return m_imageEditor; }
    SliderToolArea *speedSlider() const { return m_speedSlider; }
    SliderToolArea *brightnessSlider() const { return m_brightnessSlider; }

    // Time limit of the waits for a reply (800 ms); tests shorten it.
    void setReplyWaitMs(int ms) { m_replyWaitMs = ms; }
    // Time limit of a transfer's waits: a header's acknowledgement, the last
    // image or block handed to the device (10 s); tests shorten it.
    void setTransferWaitMs(int ms) { m_transferWaitMs = ms; }
    // Time limit of the product information wait before a firmware upgrade
    // (1500 ms) and of the upgrade start's reply (8 s).
    void setUpgradeReplyWaitMs(int infoMs, int startMs)
    {
        m_upgradeInfoWaitMs = infoMs;
        m_upgradeStartWaitMs = startMs;
    }

    // Asks the user for a file: (parent, caption, start folder, filter) to
    // the chosen path, empty when cancelled. Null: the toolkit's dialog.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }
    // Where the open dialogs start: the desktop folder, home when none.
    static QString startFolder();
    // The folder holding "<model>_Lcd.bin" screen firmware images (the
    // resources' ":/images/UpdateHex/"); tests point it elsewhere.
    void setLcdFirmwareDir(const QString &dir) { m_lcdFirmwareDir = dir; }
    QString lcdFirmwarePath() const;

    int contentType() const { return m_contentType; }
    int downloadTarget() const { return m_downloadTarget; }
    QString sourceFile() const { return m_strSourceFile; }
    bool isFromLastDownload() const { return m_bFromLastDownload; }
    int gifFrameCount() const { return m_gifFramePixmaps.size(); }
    QStringList gifFrameFiles() const { return m_gifFrameFiles; }
    QPixmap dealPixmap() const { return m_dealPixmap; }
    int maxProgress() const { return m_maxProgress; }

signals:
    void sigSettingsWindowClose();
    void sigInitUiIsOver_LCD();
    void sigCurrentFileDownloadStatus_LCD(int downloadStatus);

public slots:
    void onSpeedSliderValueChanged(int valueSpeed);
    void onBrightnessSliderValueChanged(int valueBrightness);
    void onColorItemSelcSignal(QColor color);
    void onColorItemSelcSignal_LcdDefColor(QColor color);
    void onUiInitOver();
    void onBackDealAfterImage(QPixmap pixmap);
    void onGitFrameChanged(int frameNumber);
    void onGitFrameDealFinish();
    void onBackDealAfterImageGif(QList<QPixmap> pixmapList);
    void onLcdImageDownloadRuning();
    void onLcdFirmwareDownloadRuning(int higPkeNum, int lowPkgNum);
    // How the transport's write of a 0x24 or 0x23 report went: told for
    // every failed one and for every end report.
    void onLcdPacketWriteOutcome(int cmd, bool endPacket, bool written);
    void onInstallEventFilterOpen();
    void on_lineEdit_R_textChanged(QString arg1);
    void on_lineEdit_G_textChanged(QString arg1);
    void on_lineEdit_B_textChanged(QString arg1);
    void onCurIndexChangedDownImageSel(int selIndex);
    void on_pushButton_Close_clicked();
    void on_pushButton_OpenPicture_clicked();
    void on_pushButton_OpenGif_clicked();
    void on_pushButton_DownloadImage_clicked();
    void on_pushButton_LcdFirmwareUpgrade_clicked();
    // Escape: closes at once when idle; during a transfer its end closes.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initUiState();
    void applyLcdConfig();
    void applyScreenSize();
    void updateTheme();
    void showColor(int r, int g, int b);
    void applyColorFromEdits();
    void sendThemeColor(int r, int g, int b);
    void sendSetting(int selector, int value, int green = 0, int blue = 0);
    int sendProductQuery(int sub);
    void showLcdFirmwareInfo();
    void clearGifFrameFolder();
    void reopenLastDownload();
    // Transfers (dlcdscreendownload.cpp).
    QString chooseFile(const QString &filter);
    void openPictureFile(const QString &path);
    void openGifFile(const QString &path);
    void decodeNextGifFrame();
    void gifDecodeFailed();
    void resetImageProgress();
    void sendLcdImage(const QString &path, int width, int height, int totalImages, int imageIndex);
    // Queues one 0x24 or 0x23 report; a header waits for its acknowledgement.
    // Nothing is queued once the transfer was given up.
    void writeLcdTransferReport(const unsigned char *report);
    void failTransfer();
    void finishImageTransfer(bool ok);
    void keepSourceFile();
    void clearFolder(const QString &dir, const char *tag);
    // The upgrade's checks, question and transfer (the click's body).
    void startLcdFirmwareUpgrade();
    void runLcdFirmwareUpgrade();
    // While a transfer runs the overlay covers the window and its controls
    // are disabled: neither the mouse nor the keyboard reaches them.
    void lockForTransfer(bool locked);
    bool sendLcdFirmware(int phase);
    enum LoadResult { LoadOk, LoadFailed, LoadGone };
    LoadResult loadLcdFirmware(bool withMainPart, QByteArray *first, QByteArray *main);
    void showToast(const QString &text);
    // Waits in place for done or the time limit. False when the window or
    // its transport went away meanwhile: the caller then stops.
    bool waitFor(int timeoutMs, const std::function<bool()> &done);
    bool isBusy() const { return m_waitDepth > 0 || m_bTransferRunning || m_bUpgradeRunning; }
    void runPendingStartup();

    Ui::DLcdScreenAbout *ui;
    QPointer<MainHidInterFace> m_hidInterface;
    QString m_strModelName;
    int m_keyboardMode = 0;
    CbNotice *m_notice = nullptr;
    QString m_desktopDir;
    QString m_gifFrameDir;
    QString m_strSourceFile;
    bool m_bUiUpdating = false;
    SliderToolArea *m_speedSlider = nullptr;
    SliderToolArea *m_brightnessSlider = nullptr;
    int m_lcdWidth = 160;
    int m_lcdHeight = 96;
    float m_lcdRatio = 160.0f / 96.0f;
    int m_contentType = 0;
    std::unique_ptr<QImageReader> m_movie; // the GIF being decoded
    int m_gifNextFrame = 0;
    QImage m_gifCurrentImage;
    int m_gifLastFrame = 0;
    QStringList m_gifFrameFiles;
    QPixmap m_dealPixmap;
    QList<QPixmap> m_gifFramePixmaps;
    WidgetImageOperate *m_imageEditor = nullptr;
    QWidget *m_maskWidget = nullptr;
    QButtonGroup *m_downloadGroup = nullptr;
    int m_downloadTarget = 0;
    int m_transferTarget = 0; // the target of the running picture download
    bool m_bReplyReceived = false;
    bool m_bNeedLcdFirmware = false;
    QElapsedTimer m_waitTimer;
    bool m_bAckReceived = false;
    bool m_bTransferOk = true;
    int m_maxProgress = -1;
    bool m_bTransferRunning = false;
    bool m_bUpgradeRunning = false;
    bool m_bCloseRequested = false;
    bool m_bAskForFile = true;
    QString m_strReopenFile;
    bool m_bFromLastDownload = true;

    // The running transfer.
    enum TransferKind { NoTransfer, ImageTransfer, FirmwareTransfer };
    TransferKind m_transferKind = NoTransfer;
    int m_awaitedAckCmd = 0; // the header's command an acknowledgement must carry
    bool m_bImageTransferStarted = false;
    bool m_bImageWritten = true;
    int m_counterADD = 0;
    int m_chunkCount = 0;
    int m_totalImages = 0;
    int m_imageIndex = 0;
    unsigned char m_lastReport[HidReport::Size] = {};
    bool m_bBlockWritten = true;
    // The end report announced last is not yet told written: a transfer
    // whose last end report it is has not succeeded yet.
    bool m_bEndWriteAwaited = false;
    int m_firstPartPackets = 0;
    int m_mainPartPackets = 0;
    static constexpr int m_firmwareBlockSize = 0x20000;
    static constexpr int m_firmwareMainLength = 0x568000;
    static constexpr int m_firmwareMainOffset = 0x400000;
    QByteArray m_lcdFirmwareFirst; // the image's two parts during an upgrade
    QByteArray m_lcdFirmwareMain;
    FileChooser m_fileChooser;
    QString m_lcdFirmwareDir = QStringLiteral(":/images/UpdateHex/");
    int m_transferWaitMs = 10000;
    int m_upgradeInfoWaitMs = 1500;
    int m_upgradeStartWaitMs = 8000;

    int m_replyWaitMs = 800;
    int m_waitDepth = 0;
    // A start-up asked for (0x22 status 2) while a wait or transfer ran.
    bool m_bStartupPending = false;
    bool m_bClosing = false;
};
