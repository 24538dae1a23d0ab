#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

#include "usersettings.h"

class CbNotice;

namespace Ui {
class DSettingsDia;
}

// The settings dialog. The main window creates a new one for every click
// on its settings button and runs it window-modal; it deletes itself when it
// closes. So far it holds the tray option, the theme row (hidden in this
// build, as the shipped dialog hides it) and the firmware check button.
class DSettingsDia : public QDialog
{
    Q_OBJECT
public:
    explicit DSettingsDia(QWidget *parent = nullptr);
    ~DSettingsDia() override;

    // A copy of the scanner's device version map, taken at opening.
    void setHidDeviceMap(QMap<QString, QString> map);
    QMap<QString, QString> hidDeviceMap() const { return m_hidDeviceMap; }
    int themeIndex() const { return m_themeIndex; }

    // Tells the user that the firmware check found no device to upgrade.
    void showNoUpgradeableDevice();
    CbNotice *notice() const { return m_notice; }

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();

public slots:
    void on_pushButton_Close_clicked();
    void on_checkBox_Minimize_clicked();
    void on_checkBox_Close_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_comboBox_Theme_currentIndexChanged(QString text);
    void on_pushButton_UpgradeCheck_clicked();

    // Escape closes exactly as the close button does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillThemes();
    void updateTheme();

    Ui::DSettingsDia *ui;
    UserSettings m_settings;
    QMap<QString, QString> m_hidDeviceMap;
    int m_themeIndex = 0;
    CbNotice *m_notice = nullptr;
};
