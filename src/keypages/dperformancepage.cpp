/*
 * Shows the Win-lock options and sleep times of one software profile and passes on what the user
 * changes. The store, the profile path, the profile index and the transport have to be set before
 * loadPerformanceInfo, as the setters reload nothing. The two groups leave the page differently: a
 * click on a Win-lock box writes straight to the profile XML, while the sleep times go out by
 * signal when submitted and are not stored here.
 */
#include "dperformancepage.h"

#include "ddatamanager.h"
#include "desktopsettingslauncher.h"
#include "keypagestyle.h"
#include "keypageslog.h"
#include "mainhidinterface.h"
#include "modeltraits.h"
#include "textnumber.h"
#include "themecolors.h"
#include "ui_dperformancepage.h"
#include "xmlinterface.h"

#include <QIntValidator>
#include <QPointer>

namespace {

// Light sleep is shown in seconds, keyboard sleep in minutes; each fallback is in the unit of its
// edit.
constexpr int kDefaultLightSleepSeconds = 600;
constexpr int kDefaultKeyboardSleepMinutes = 30;
constexpr int kDeviceTypeWithSleepTimes = 3;

} // namespace

DPerformancePage::DPerformancePage(QWidget *parent) : QWidget(parent), ui(new Ui::DPerformancePage)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    ui->lineEdit_LightSleep->setValidator(new QIntValidator(0, 60000, ui->lineEdit_LightSleep));
    // In minutes: the upper limit of 1000 is 60000 seconds, the same as the light's limit above. A
    // validator still lets partial input stand, such as 3 on the way to 30.
    ui->lineEdit_KeyboardSleep->setValidator(new QIntValidator(5, 1000, ui->lineEdit_KeyboardSleep));
    // Both frames stay hidden until setHidDeviceType and loadPerformanceInfo find that the device
    // has these settings.
    ui->frame_10->hide();
    ui->frame_ProhibitSleep->hide();
    // Must exist before setKeyboardPropertiesCommands, which uses it without a null check.
    m_keyboardLauncher = new DesktopSettingsLauncher(QStringLiteral("keyboard"), this);
    setKeyboardPropertiesCommands(defaultKeyboardPropertiesCommands());
    updateTheme();
}

DPerformancePage::~DPerformancePage()
{
    delete ui;
}

// Both pointers are borrowed: the destructor deletes only the form. Either may be null, and the
// methods here test for that before use.
void DPerformancePage::setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *xml)
{
    m_hid = hid;
    m_xml = xml;
}

void DPerformancePage::setXmlPaths(QString macroPath, QString profilePath)
{
    m_macroXmlPath = macroPath;
    m_profileXmlPath = profilePath;
}

void DPerformancePage::setProfileIndex(int profileIndex)
{
    m_profileIndex = profileIndex;
}

void DPerformancePage::setHidDeviceType(int hidDeviceType)
{
    ui->frame_10->setVisible(hidDeviceType == kDeviceTypeWithSleepTimes);
}

void DPerformancePage::loadPerformanceInfo()
{
    // Start values for the case that nothing is read: without a store or a profile path the boxes
    // show unchecked and the times 600 and 30. Each buffer has room for seven characters and the
    // terminator.
    char features[4][8] = {"0", "0", "0", "0"};
    int lightSleep = kDefaultLightSleepSeconds;
    int keyboardSleep = kDefaultKeyboardSleepMinutes;
    if (m_xml && !m_profileXmlPath.isEmpty()) {
        const QByteArray configuration = QByteArray::number(m_profileIndex);
        m_xml->getFunctionSetting(m_profileXmlPath, configuration, features[0], features[1], features[2],
                                  features[3]);
        m_xml->getSleepTime(m_profileXmlPath, configuration, lightSleep, keyboardSleep);
    }
    ui->checkBox_disableALT_TAB->setChecked(textToInt(features[0]) != 0);
    ui->checkBox_disableALT_F4->setChecked(textToInt(features[1]) != 0);
    ui->checkBox_disableSHIFT_TAB->setChecked(textToInt(features[2]) != 0);
    ui->checkBox_disableWindowsKey->setChecked(textToInt(features[3]) != 0);
    ui->lineEdit_LightSleep->setText(QString::number(lightSleep));
    ui->lineEdit_KeyboardSleep->setText(QString::number(keyboardSleep));

    const bool prohibited = DDataManager::getInstance()->getProhibitSleepStatus() != 0;
    ui->checkBox_ProhibitSleep->setChecked(prohibited);
    ui->lineEdit_KeyboardSleep->setReadOnly(prohibited);
    // The models that keep their sleep settings themselves (and report
    // them) can be told not to sleep at all.
    const bool hasProhibit = m_hid && modelTraits(m_hid->getHidName()).sleepTimeCheck;
    ui->frame_ProhibitSleep->setVisible(hasProhibit);
    // Undoes the lock set above: the prohibit state may be on while this model shows no box to
    // turn it off, and the edit would then stay read-only.
    if (!hasProhibit)
        ui->lineEdit_KeyboardSleep->setReadOnly(false);
}

// Writes all four flags whichever box was clicked, since setFunctionSetting takes them together;
// the argument only names the box in the log. The order of the flags must match the one
// loadPerformanceInfo reads.
void DPerformancePage::storeWinLockOptions(const char *which)
{
    qCDebug(lcKeyPages).noquote() << QStringLiteral("--------------- %1 -----------------").arg(QLatin1String(which));
    if (!m_xml || m_profileXmlPath.isEmpty())
        return;
    auto flag = [](const QCheckBox *box) { return box->isChecked() ? "1" : "0"; };
    m_xml->setFunctionSetting(m_profileXmlPath, QByteArray::number(m_profileIndex),
                              flag(ui->checkBox_disableALT_TAB), flag(ui->checkBox_disableALT_F4),
                              flag(ui->checkBox_disableSHIFT_TAB), flag(ui->checkBox_disableWindowsKey));
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    storeWinLockOptions("disableALT_TAB");
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    storeWinLockOptions("disableALT_F4");
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    storeWinLockOptions("disableSHIFT_TAB");
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    storeWinLockOptions("disableWindowsKey");
}

void DPerformancePage::on_pushButton_Restore_clicked()
{
    emit sigResetoreCurrentProfile();
}

void DPerformancePage::on_checkBox_ProhibitSleep_clicked()
{
    // Only locks or frees the edit; the new state leaves the page with the next submit.
    ui->lineEdit_KeyboardSleep->setReadOnly(ui->checkBox_ProhibitSleep->isChecked());
}

void DPerformancePage::on_pushButton_SubmitSleepTime_clicked()
{
    // The device page checks the values; the edits may hold unfinished input.
    const int lightSeconds = ui->lineEdit_LightSleep->text().toInt();
    // Minutes become seconds, so 30 is sent as 1800. Text that is no number, an empty edit
    // included, gives 0.
    const int keyboardSeconds = ui->lineEdit_KeyboardSleep->text().toInt() * 60;
    emit sigLightAndKeyboardSleepTime(lightSeconds, keyboardSeconds, ui->checkBox_ProhibitSleep->isChecked() ? 1 : 0);
}

// ---- The desktop's keyboard settings -----------------------------------------

QList<QStringList> DPerformancePage::defaultKeyboardPropertiesCommands()
{
    return DesktopSettingsLauncher::keyboardCommands();
}

void DPerformancePage::setKeyboardPropertiesCommands(const QList<QStringList> &commands)
{
    m_keyboardLauncher->setCommands(commands);
    // Asked after the new commands are set, so that the button follows the new list.
    ui->pushButton_keyboardProperties->setVisible(m_keyboardLauncher->isAvailable());
}

void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    m_keyboardLauncher->launch();
}

void DPerformancePage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    const QString checkBoxes = QStringLiteral(
        "QCheckBox::indicator { width: 13px; height: 13px; }"
        "QCheckBox::indicator:unchecked { image: url(:/images/publicIco/checkBoxDef.png); }"
        "QCheckBox::indicator:checked { image: url(:/images/publicIco/checkBoxSel.png); }");
    setStyleSheet(keyPageOptionSheet(colors) + checkBoxes);
    // The #frame selector keeps the border and background on this frame; a rule without it would
    // reach the child widgets too.
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame { border-radius: 8px; border: 0px solid rgb(%1);"
                                            " background-color: rgb(%2); }")
                                 .arg(colors.DeviceBorderColor, colors.DeviceBottomBgColor));
    ui->frame_4->setStyleSheet(QStringLiteral("QFrame#frame_4 { border: none; border-right: 1px solid rgb(%1); }")
                                   .arg(colors.DeviceControlDefaultColor));
    const QString buttons = keyPageButtonSheet(colors);
    ui->frame_5->setStyleSheet(buttons);
    ui->pushButton_SubmitSleepTime->setStyleSheet(buttons);
    ui->frame_8->setStyleSheet(keyPageLineEditSheet(colors, colors.MacroLeftBgColor, 8));
}

void DPerformancePage::updataAllUI()
{
    ui->retranslateUi(this);
}
