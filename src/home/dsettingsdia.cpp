/*
 * Builds the settings dialog, switches its two pages and handles its links, title logo, tray and
 * autostart choices and closing. Construction fills the widgets from m_settings and DDataManager;
 * clicks then save through m_settings, open an address or emit a signal for the program above to
 * act on. The check box choices share one save path that undoes itself on failure and reports
 * through m_notice. The ways of closing meet in emitClosedOnce(), which holds the close signal to
 * one per dialog. The device map is kept here so that a firmware window can be filled at opening
 * and refreshed while it is visible.
 */
#include "dsettingsdia.h"

#include "autostart.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "dfirwareinfoshow.h"
#include "homelog.h"
#include "ui_dsettingsdia.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

// Reserved example addresses: the program names no real site of its own.
const char DSettingsDia::kDefaultCompanyLink[] = "https://www.example.com/";
const char DSettingsDia::kShopLink[] = "https://shop.example.com/";
const char DSettingsDia::kDownloadLink[] = "https://download.example.com/";
const char DSettingsDia::kFeedbackLink[] = "https://feedback.example.com/";
const char DSettingsDia::kSupportLink[] = "https://support.example.com/";

namespace settingsdiamain {

// Double-clicks on the title logo count only from this long after opening.
constexpr int kSdLogoArmDelayMs = 500;

} // namespace settingsdiamain

using namespace settingsdiamain;

DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent), ui(new Ui::DSettingsDia), m_aboutSource(DefaultSettings::path()),
      m_settings(DDataManager::getInstance()->userSettings())
{
    // Besides creating the widgets, setupUi() connects the on_<widget>_<signal> slots by name, so
    // from here on a changed combo box index already reaches its handler.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(700, 460);
    // The dialog must be created with new, and a caller's plain pointer to it must not be used
    // once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);

    ui->frame_CompanyLogo->installEventFilter(this);
    const QString logo = QStringLiteral("QFrame{border-image: url(%1);}").arg(QStringLiteral(":/images/qarvixLogo.png"));
    ui->frame_CompanyLogo->setStyleSheet(logo);
    ui->frame_LogoSet->setStyleSheet(logo);

    if (parent)
        move((parent->width() - 700) / 2, (parent->height() - 460) / 2);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);

    // Hidden widgets still exist, so the code below can set their state and updateTheme() can
    // style them.
    ui->frame_15->hide();
    ui->checkBox_Minimize->hide();
    ui->frame_18->hide();
    ui->frame_19->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_6->hide();

    // setChecked() does not emit clicked(), so restoring the stored choices does not run the slots
    // that save them.
    ui->checkBox_AutoStart->setChecked(m_settings.autoStart());
    ui->checkBox_Minimize->setChecked(m_settings.minimizeToTray());
    ui->checkBox_Close->setChecked(m_settings.closeToTray());
    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);

    // The ids 0 and 1 are what onCurIndexChanged() receives. Only clicks emit buttonClicked, so
    // the first page had to be chosen directly above.
    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->addButton(ui->pushButton_General, 0);
    m_pageButtons->addButton(ui->pushButton_About, 1);
    connect(m_pageButtons, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &DSettingsDia::onCurIndexChanged);

    // The first item added moves a combo box's index from -1 to 0; unblocked, that would store a
    // language or theme nobody chose. m_themeIndex has to be read before fillThemes(), which
    // selects the entry from it.
    ui->comboBox_Language->blockSignals(true);
    ui->comboBox_Theme->blockSignals(true);
    fillLanguages();
    m_themeIndex = m_settings.themeIndex();
    fillThemes();
    ui->comboBox_Language->blockSignals(false);
    ui->comboBox_Theme->blockSignals(false);
    ui->checkBox_UsingBgImage->setChecked(DDataManager::getInstance()->getBgImageIsUsing());

    loadAboutInfo();
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited);

    // Has to follow the creation of m_notice, which it styles, and loadAboutInfo(), whose company
    // name it puts into the link again.
    updateTheme();

    // With the dialog as the timer's context, the call is dropped if the dialog is destroyed
    // within the delay.
    QTimer::singleShot(kSdLogoArmDelayMs, this, &DSettingsDia::onInstallEventFilterOpen);
}

DSettingsDia::~DSettingsDia()
{
    // This frees just the struct of pointers; the widgets are children of the dialog and are
    // deleted by its base class.
    delete ui;
}

void DSettingsDia::setHidDeviceMap(QMap<QString, QString> map)
{
    // An unchanged map ends here, so a device refresh without news does not refill an open
    // firmware window.
    if (map == m_hidDeviceMap)
        return;
    m_hidDeviceMap = map;
    // The QPointer turns null when the window is destroyed; the visibility test also leaves out
    // one that is closed but not yet deleted.
    if (m_firmwareInfo && m_firmwareInfo->isVisible())
        m_firmwareInfo->setFirmwareInfo(m_hidDeviceMap);
}

void DSettingsDia::setLanguageSwitch(LanguageSwitch languageSwitch)
{
    m_languageSwitch = std::move(languageSwitch);
}

void DSettingsDia::setWritesAutoStartEntry(bool on)
{
    m_writesAutoStartEntry = on;
}

void DSettingsDia::setAboutSource(const QString &iniPath)
{
    // The constructor has already loaded the About page from the previous path; the new one takes
    // effect at the next loadAboutInfo(), for instance on a click on the About button.
    m_aboutSource = iniPath;
}

// ---- Pages --------------------------------------------------------------------------

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
        return;
    }
    loadAboutInfo();
    ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
}

void DSettingsDia::loadAboutInfo()
{
    const DefaultSettings defaults(m_aboutSource);
    ui->label_AppVersion->setText(defaults.appVersion());
    m_companyName = defaults.companyName();
    ui->label_AppName->setText(m_companyName);
    ui->label_Copyright->setText(defaults.copyright().replace(QLatin1Char('*'), QLatin1Char(',')));
    m_companyLink = defaults.aboutCompanyLink(QString::fromLatin1(kDefaultCompanyLink));
    ui->label_Link->setVisible(defaults.showCompanyLink());
    ui->label_Link->setAlignment(Qt::AlignCenter);
    // linkText() reads m_companyName, so the name must be stored before this call.
    ui->label_Link->setText(linkText());
}

QString DSettingsDia::linkText() const
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    // The href is a label, not an address, so the click has to go through onLickActivited(). The
    // three values are inserted in one pass: a "%2" inside the company name stays as it is.
    return QStringLiteral("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a href=\"Company|%1|\"><span "
              "style=\"font-size:12pt; text-decoration:underline; color:rgb(%2);\">%1</span>")
        .arg(m_companyName, c.TextCheckedColor, c.TextFont);
}

// The link's own target is not trusted: the click opens the stored address.
void DSettingsDia::onLickActivited(QString str)
{
    Q_UNUSED(str)
    QDesktopServices::openUrl(QUrl(m_companyLink));
}

void DSettingsDia::on_pushButton_CheckUpdate_clicked()
{
    emit sigUpdateApp();
}

void DSettingsDia::on_pushButton_feedbock_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kShopLink)));
}

void DSettingsDia::on_pushButton_support_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kDownloadLink)));
}

void DSettingsDia::on_pushButton_feedbock02_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kFeedbackLink)));
}

void DSettingsDia::on_pushButton_support02_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kSupportLink)));
}

// ---- Closing --------------------------------------------------------------------------

void DSettingsDia::emitClosedOnce()
{
    if (m_closeSignalled)
        return;
    // Set before the signal, so a receiver that closes the dialog in response does not trigger a
    // second one.
    m_closeSignalled = true;
    emit sigSettingsWindowClose();
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    // The signal goes out before the dialog closes; closeEvent() then calls emitClosedOnce()
    // again, which finds the flag set and returns.
    emitClosedOnce();
    close();
}

void DSettingsDia::reject()
{
    on_pushButton_Close_clicked();
}

void DSettingsDia::closeEvent(QCloseEvent *event)
{
    qCDebug(lcHome) << "------------------------- *** closeEvent [DSettingsDia] *** -------------------------";
    // QDialog::closeEvent() is not called, because it would call reject(), which here leads back
    // to close().
    event->accept();
    emitClosedOnce();
}

// ---- Title logo -----------------------------------------------------------------------

void DSettingsDia::onInstallEventFilterOpen()
{
    ui->frame_LogoSet->installEventFilter(this);
}

bool DSettingsDia::eventFilter(QObject *watched, QEvent *event)
{
    // A left press on the company logo is swallowed, so it does not travel on to the widgets
    // behind it.
    if (watched == ui->frame_CompanyLogo && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        return true;
    if (watched == ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        showFirmwareInfo();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DSettingsDia::showFirmwareInfo()
{
    auto *info = new DFirwareInfoShow(this);
    // exec() runs its own event loop, in which new device maps can arrive. The pointer must be set
    // before it so that setHidDeviceMap() can reach the open window.
    m_firmwareInfo = info;
    info->setFirmwareInfo(m_hidDeviceMap);
    info->exec();
}

// ---- Tray and autostart -----------------------------------------------------------------

void DSettingsDia::saveCheckChoice(QAbstractButton *box, void (UserSettings::*setter)(bool), bool writesEntry)
{
    // The click has already flipped the box, so this is the new choice and !on is the previous
    // one.
    const bool on = box->isChecked();
    (m_settings.*setter)(on);
    bool saved = m_settings.sync();
    // The autostart entry is touched only after the user file is written, so a failed write leaves
    // the entry alone.
    if (saved && writesEntry) {
        saved = AutoStart::setEnabled(on);
        if (!saved)
            qCWarning(lcHome) << "---------- autostart entry not changed:" << AutoStart::entryPath();
    } else if (!saved) {
        qCWarning(lcHome) << "---------- settings not written:" << m_settings.path();
    }
    // Either failure ends here. If ticking the box saves true but the autostart entry fails, false
    // is stored again and the box is unticked; setChecked() does not emit clicked(), so this does
    // not start another save.
    if (!saved) {
        (m_settings.*setter)(!on);
        m_settings.sync();
        box->setChecked(!on);
        m_notice->showNotice(tr("Set config failed"), rect().center());
        return;
    }
    m_notice->showNotice(tr("Set config success"), rect().center());
}

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    saveCheckChoice(ui->checkBox_AutoStart, &UserSettings::setAutoStart, m_writesAutoStartEntry);
}

void DSettingsDia::on_checkBox_Minimize_clicked()
{
    saveCheckChoice(ui->checkBox_Minimize, &UserSettings::setMinimizeToTray, false);
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    saveCheckChoice(ui->checkBox_Close, &UserSettings::setCloseToTray, false);
}

// ---- Firmware -----------------------------------------------------------------------------

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    // The dialog does no search itself; a search without a result is reported back through
    // showNoUpgradeableDevice().
    emit sigFirmwareUpgradeCheck();
}

void DSettingsDia::showNoUpgradeableDevice()
{
    qCDebug(lcHome) << "--------------------------- None of them ------------------------";
    m_notice->showNotice(tr("No upgradeable devices found"), rect().center());
}
