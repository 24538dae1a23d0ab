#pragma once

#include "usersettings.h"

#include <QObject>
#include <QString>

#include <memory>

class DeviceNotifier;
class HidScanScheduler;
class MainHidInterFace;
class OwedSerials;
class QTemporaryDir;
class xmlInterface;

// The program's services, built once at start-up before the main window and
// handed to it: the macro library and the XML store, the device tables in
// the data manager, the user settings with their first-run values and the
// autostart entry, the serial numbers owed to upgraded devices (read from
// the data folder and installed for the device links), the device notifier
// (started), the scanner and the scheduler of its hot-plug scans. The window
// wires itself to them and runs the first scan once its pages exist.
class AppServices : public QObject
{
    Q_OBJECT
public:
    explicit AppServices(QObject *parent = nullptr);
    // Waits for a hot-plug scan that still runs; the store and the scanner
    // go with the services.
    ~AppServices() override;

    xmlInterface *store() const { return m_store; }
    // The macro library's path as the pages take it: a local 8-bit text of
    // at most 255 bytes, empty when the path is longer (macros are then off).
    const char *macroXmlPath() const { return m_macroXmlPath; }
    QString macroLibraryPath() const { return m_macroLibraryPath; }
    // Where a macro library that no longer parsed was set aside at start;
    // empty when it was sound.
    QString macroLibrarySetAside() const { return m_macroLibrarySetAside; }

    UserSettings &settings() { return m_settings; }
    const UserSettings &settings() const { return m_settings; }

    DeviceNotifier *notifier() const { return m_notifier; }
    MainHidInterFace *scanner() const { return m_scanner; }
    // Null once scanning has stopped.
    HidScanScheduler *scanScheduler() const { return m_scanScheduler; }

    // Waits for a hot-plug scan that still runs on its worker and starts no
    // more.
    void stopScanning();

    static constexpr int kMacroPathBuffer = 256;

    // The file of the serial numbers owed to upgraded devices, in the data
    // folder's UserConfig.
    static QString owedSerialsFile();

    // Whether the first start writes the session's autostart entry (on by
    // default); set before the services are built.
    static void setRegistersAutoStart(bool on);
    static bool isRegisteringAutoStart();

private:
    void openMacroLibrary();
    void loadDeviceLists();
    QString builtInListPath(const QString &fileName, QTemporaryDir &tempDir) const;
    void writeFirstRunSettings();
    void startDeviceNotifier();

    char m_macroXmlPath[kMacroPathBuffer] = {};
    QString m_macroLibraryPath;
    QString m_macroLibrarySetAside;
    xmlInterface *m_store = nullptr;
    UserSettings m_settings;
    DeviceNotifier *m_notifier = nullptr;
    MainHidInterFace *m_scanner = nullptr;
    HidScanScheduler *m_scanScheduler = nullptr;
    std::unique_ptr<OwedSerials> m_owedSerials;
};
