#include "dsettingsdia.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "homelog.h"
#include "ui_dsettingsdia.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>

DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent), ui(new Ui::DSettingsDia), m_settings(DDataManager::getInstance()->userSettings())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(700, 460);
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        move((parent->width() - 700) / 2, (parent->height() - 460) / 2);

    ui->checkBox_Minimize->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_6->hide();

    ui->checkBox_Minimize->setChecked(m_settings.minimizeToTray());
    ui->checkBox_Close->setChecked(m_settings.closeToTray());

    ui->comboBox_Theme->blockSignals(true);
    m_themeIndex = m_settings.themeIndex();
    fillThemes();
    ui->comboBox_Theme->blockSignals(false);
    ui->checkBox_UsingBgImage->setChecked(DDataManager::getInstance()->getBgImageIsUsing());

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);

    updateTheme();
}

DSettingsDia::~DSettingsDia()
{
    delete ui;
}

void DSettingsDia::setHidDeviceMap(QMap<QString, QString> map)
{
    m_hidDeviceMap = map;
}

void DSettingsDia::fillThemes()
{
    ui->comboBox_Theme->clear();
    ui->comboBox_Theme->addItem(tr("Dark"));
    ui->comboBox_Theme->addItem(tr("Light"));
    if (DDataManager::getInstance()->getMyselfConfig())
        ui->comboBox_Theme->addItem(tr("Other"));
    static const char *const names[] = {"Dark", "Light", "Blue", "Pink", "Other"};
    const QString current = tr(names[m_themeIndex >= 0 && m_themeIndex <= 4 ? m_themeIndex : 0]);
    const int pos = ui->comboBox_Theme->findText(current);
    ui->comboBox_Theme->setCurrentIndex(pos < 0 ? 0 : pos);
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    emit sigSettingsWindowClose();
    close();
}

void DSettingsDia::reject()
{
    on_pushButton_Close_clicked();
}

void DSettingsDia::closeEvent(QCloseEvent *event)
{
    qCDebug(lcHome) << "------------------------- *** closeEvent [DSettingsDia] *** -------------------------";
    event->accept();
}

void DSettingsDia::on_checkBox_Minimize_clicked()
{
    m_settings.setMinimizeToTray(ui->checkBox_Minimize->isChecked());
    m_settings.sync();
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    m_settings.setCloseToTray(ui->checkBox_Close->isChecked());
    m_settings.sync();
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = ui->checkBox_UsingBgImage->isChecked();
    m_settings.setBgImageIsUsing(on);
    m_settings.sync();
    DDataManager::getInstance()->setBgImageIsUsing(on);
    DDataManager::getInstance()->loadThemeColors(m_themeIndex);
    updateTheme();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString text)
{
    qCDebug(lcHome) << "---------- Theme ----------AAA111:" << QDateTime::currentMSecsSinceEpoch();
    static const char *const names[] = {"Dark", "Light", "Blue", "Pink", "Other"};
    int index = 0;
    for (int i = 0; i < 5; ++i) {
        if (text.contains(tr(names[i]))) {
            index = i;
            break;
        }
    }
    m_settings.setThemeIndex(index);
    m_settings.sync();
    m_themeIndex = index;
    DDataManager::getInstance()->loadThemeColors(index);
    updateTheme();
    qCDebug(lcHome) << "---------- Theme ----------AAA222:" << QDateTime::currentMSecsSinceEpoch();
    emit sigChangAppTheme(index);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    emit sigFirmwareUpgradeCheck();
}

void DSettingsDia::showNoUpgradeableDevice()
{
    qCDebug(lcHome) << "--------------------------- None of them ------------------------";
    m_notice->showNotice(tr("No upgradeable devices found"), rect().center());
}

void DSettingsDia::updateTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    const QString family = c.TextFont;
    setStyleSheet(
        QStringLiteral(
            "QFrame{border: none;}"
            "QFrame#frame_16{border: 1px solid rgb(%1); background-color: rgb(%2);}"
            "QFrame#frame_Title{border: none; background-color: qlineargradient(spread:pad, x1:0.388273, y1:1, "
            "x2:0.446909, y2:0, stop:0 rgba(%3, 255), stop:1 rgba(%4, 255));}"
            "QFrame#frame_Bg{border: none; background-color: rgb(%2);}"
            "QLabel{color: rgb(%5); font-family: \"%6\";}"
            "QLabel#label_Title{color: rgb(%7); font-weight: bold;}"
            "QCheckBox{color: rgb(%5);}"
            "QPushButton#pushButton_UpgradeCheck{border: 1px solid rgb(%8); border-radius: 4px; color: rgb(%5);"
            " background-color: rgb(%9);}"
            "QPushButton#pushButton_UpgradeCheck:hover{background-color: rgb(%10);}")
            .arg(c.SettingsBorderColor, c.SettingsBgColor, c.SettingsTitleColorStart, c.SettingsTitleColorStop,
                 c.TextDefaultColor, family, c.TextCheckedColor, c.SettingsControlBorderColor,
                 c.SettingsControlDefaultColor)
            .arg(c.SettingsControlHoverBgColor));
}
