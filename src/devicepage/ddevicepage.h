#pragma once

#include "hidstructinfo.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

namespace Ui {
class DDevicePage;
}

// The central page of one device. The main window builds one, feeds it every
// device list of the scanner and the arrival and removal that follow, and
// asks it about unsaved light settings before leaving it.
//
// So far the page keeps the device records and paths and shows its empty
// view; the device rows, links, views and sub-pages are added to it as they
// are built.
class DDevicePage : public QWidget
{
    Q_OBJECT
public:
    explicit DDevicePage(QWidget *parent = nullptr);
    ~DDevicePage() override;

    // Wiring by the main window.
    void setMacroStore(const char *macroXmlPath, xmlInterface *xml);
    void setMainWidget(QWidget *mainWidget);

    // Device list and hot-plug. updateHidDeviceList returns true when it
    // built the page's rows from this list, false when the rows were already
    // built and only the records were refreshed (the main window then calls
    // hidDeviceConnectChanged, whose path argument is not read).
    QList<hidStructInfo> getHidStructInfoList() const;
    bool updateHidDeviceList(QList<hidStructInfo> list);
    void hidDeviceConnectChanged(bool isInsert, QString hidPath);
    void loadCurrentDevice();

    // Light settings edited but not yet sent to the device.
    bool getLightConfigChanged() const { return m_isLightConfigChanged; }
    void clearLightConfigChanged() { m_isLightConfigChanged = false; }
    // Asks whether to save them, window-modal over the main window:
    // 0 closed without a choice, 1 save, 2 discard.
    int askSaveLightEffect();
    void saveLightEffect();

    void updateTheme();
    void updataAllUI();

    // LCD screen window support.
    MainHidInterFace *getCurrentHidInterface() const { return m_currentHid; }
    int getKeyboardMode() const { return m_keyboardMode; }
    void restoreMainPageButtons();
    void inquireLcdConfig();
    void setLcdDownloadStatus(int downloadStatus);

    // Stops everything the page runs for its devices (links and their
    // transport threads, macro players, light engines) before the program
    // ends.
    void stopAllDevices();

    QString currentHidPath() const { return m_currentHidPath; }

signals:
    void sigHidDeviceListUpdate(QList<hidStructInfo> list);
    void sigHomePageDeviceItemClicked(QString hidPath);
    void sig24GDongleIsInvalid(QString strCurrentHidPath, QString strCurrentHidName);
    void sigUsbHidConnectIsInvalid();
    void sigQN9080Recv0x0bCmd_MainPage(int recvNum);
    void sigCloseWindowForThis_DevicePage();
    void sigOpenLedScreen();
    void sigRecvedLcdScreenBack_Response02(int cmd, int backStatus);
    void sigMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);

public slots:
    void onHomePageDeviceItemClicked(QString hidPath);
    void onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName);
    void onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void onQN9080Recv0x0bCmd(int recvNum);
    void onRecvedLcdScreenBack_Response01(int cmd, int backStatus);

private:
    friend class TestMainWindow;

    static bool isDongle(const hidStructInfo &info);
    static QString pathOf(const hidStructInfo &info);
    void showKeyboardArea(bool hasDevice);

    Ui::DDevicePage *ui;
    char m_macroXmlPath[256];
    xmlInterface *m_xml = nullptr;
    QWidget *m_mainWidget = nullptr;

    QList<hidStructInfo> m_hidDeviceList;
    QMap<QString, hidStructInfo> m_hidInfoMap;
    QStringList m_hidPathList; // paths of the latest list, in its order
    QStringList m_knownHidPaths; // paths that have rows
    bool m_isDeviceListBuilt = false;
    QString m_currentHidPath;

    bool m_isLightConfigChanged = false;
    QPointer<QWidget> m_maskWidget;
    MainHidInterFace *m_currentHid = nullptr;
    int m_keyboardMode = 0;
};
