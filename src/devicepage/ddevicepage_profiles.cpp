// The profiles and on-board topic: the software profile list, the profile
// editor, the on-board configurations, layers and download.

#include "ddevicepage.h"
#include "ddevicepage_operation.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "custombutton.h"
#include "dchangprofilepage.h"
#include "dhotkeypage.h"
#include "devicewritescope.h"
#include "dialoghost.h"
#include "eventwait.h"
#include "dkeydisablepage.h"
#include "dkeywithapppage.h"
#include "dkeywithtextpage.h"
#include "dmouselightpage.h"
#include "drotatemodeselpage.h"
#include "hidreport.h"
#include "mainhidinterface.h"
#include "modeltraits.h"
#include "pathsafetext.h"
#include "profilelistitem.h"
#include "protocol/handshake.h"
#include "protocol/systemsettings.h"

#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "dchangekeypage.h"
#include "dkeycombinationpage.h"
#include "dmacrocmdpage.h"
#include "dmousekeypage.h"
#include "dmultimediapage.h"
#include "dresetdefaultpage.h"
#include "dcustomeventlistpage.h"
#include "devicepagelog.h"
#include "dmouseconfigview.h"
#include "dmouseperformanceview.h"
#include "dmousepage.h"
#include "dperformancepage.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mouselightdealmain.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstring>

// ---- Loading a profile -----------------------------------------------------

QList<DKeyPage *> DDevicePage::profileKeyPages() const
{
    return {m_macroCmdPage,   m_changeKeyPage,    m_keyCombinationPage, m_multimediaPage,
            m_mouseKeyPage,   m_keyDisablePage,   m_keyWithTextPage,    m_changProfilePage,
            m_keyWithAppPage, m_resetDefaultPage, m_hotKeyPage,         m_rotateModeSelPage};
}

void DDevicePage::reloadKeyPages()
{
    for (DKeyPage *page : profileKeyPages())
        if (page != m_resetDefaultPage)
            page->loadCustomKeyInfo();
}

void DDevicePage::feedProfileIndex(int profileIndex)
{
    for (DKeyPage *page : profileKeyPages())
        page->setProfileIndex(profileIndex);
    if (m_currentHidInfo.type == 1) {
        m_mousePerformanceView->setProfileIndex(profileIndex);
        m_mouseConfigView->setProfileIndex(profileIndex);
    } else {
        m_performancePage->setProfileIndex(profileIndex);
    }
    // The function pages store under the same configuration.
    for (int id : {19, 20, 30})
        if (DKeyPage *page = keyPageOfFunction(id))
            page->setProfileIndex(profileIndex);
}

void DDevicePage::loadKeyboardProfile(int profileIndex)
{
    m_currentProfileIndex = profileIndex;
    const QString &path = m_profileXmlPath;
    if (!m_xml || path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QByteArray idx = QByteArray::number(profileIndex);

    // Key marks: the previous profile's keys off, this one's on.
    const QMap<int, keyboardButCustom *> buttons =
        m_keyboardPage ? m_keyboardPage->getKeyButtonMap() : QMap<int, keyboardButCustom *>();
    for (const QString &code : qAsConst(m_customKeyCodeList))
        if (keyboardButCustom *button = buttons.value(code.toInt()))
            button->setAssigned(false);
    QStringList codes;
    m_xml->getCustomKeyCodeList(path, idx, codes);
    m_customKeyCodeList.clear();
    for (const QString &code : qAsConst(codes)) {
        m_customKeyCodeList.append(code);
        keyboardButCustom *button = buttons.value(code.toInt());
        if (button && (m_stopPageIndexp == 0 || m_stopPageIndexp == 2))
            button->setAssigned(true);
    }

    ProfileInfo info;
    m_xml->getConfigInfo(path, idx, info);
    showCurrentProfileName(QString::fromUtf8(info.name));
    if (ui->stackedWidget_Tool->currentWidget() == ui->page_CustomList) {
        qCDebug(lcDevicePage) << "------------------------ *** Into CustomList *** ------------------------";
        m_customEventListPage->updateCustomEventList(m_xml, path, profileIndex, m_keyNameMap);
    }
    feedProfileIndex(profileIndex);
    reloadKeyPages();
    m_performancePage->loadPerformanceInfo();

    // Backlight.
    m_keyboardLedType = m_xml->getLightUsingIndex(path, idx, 0);
    colorInfoData keyboardLight;
    if (m_xml->getLightItem(path, idx, 0, m_keyboardLedType, keyboardLight)) {
        m_colorWheelTool->setColorInfoData(keyboardLight);
        if (m_keyboardLedType == 100) {
            // Musical Rhythm is software light: synchronisation goes on.
            if (m_stopPageIndexp != 2) {
                onCurIndexChangedMainPage(1);
                onCurIndexChangedMainPage(0);
                // The key area is shown now: its tab is the checked one.
                restoreMainPageButtons();
            }
            ui->checkBox_LightSynchronize->setChecked(true);
            onCurIndexChanged_Led(14);
            on_checkBox_LightSynchronize_clicked();
            ui->toolButton_MusicalRhythm->setSelected(true);
        } else {
            if (m_keyboardLedType == 10 && m_isLightTabShown)
                loadCustomLightList();
            m_lightDealMain->setMusicRhythmEnabled(false);
            onSendSetKeyboardColorData();
            m_synchronizeStatus = m_xml->getSynchronizeStatus(path, idx);
            ui->checkBox_LightSynchronize->setChecked(m_synchronizeStatus == 1);
            on_checkBox_LightSynchronize_clicked();
        }
        // The effect type: the model's transparentImg and Custom (10) decide.
        raiseKeyboardLayer(m_keyboardLedType);
    }

    // Side light.
    m_sideLedType = m_xml->getLightUsingIndex(path, idx, 1);
    colorInfoData sideLight;
    if (m_xml->getLightItem(path, idx, 1, m_sideLedType, sideLight)) {
        m_colorWheelTool->setColorInfoData(sideLight);
        onSendSetSideColorData();
    }
    m_colorWheelTool->resetUserColors();
}

void DDevicePage::loadMouseProfile(int profileIndex)
{
    m_currentProfileIndex = profileIndex;
    m_mouseKeyMap.clear();
    if (m_mousePage)
        m_mousePage->setDefaultButtonTexts();
    const QString &path = m_profileXmlPath;
    if (!m_xml || path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QByteArray idx = QByteArray::number(profileIndex);
    QStringList codes;
    m_xml->getCustomKeyCodeList(path, idx, codes);
    m_customKeyCodeList.clear();
    for (const QString &code : qAsConst(codes)) {
        CustomKeyInfo info;
        std::strcpy(info.keyCode, "-1");
        m_xml->getCustomKeyInfo(path, idx, code.toLatin1(), info);
        m_customKeyCodeList.append(code);
        if (QByteArray(info.keyCode).toInt() != -1) {
            if (m_mousePage)
                m_mousePage->setMouseKeyInfo(code.toInt(), info);
            m_mouseKeyMap.insert(code.toInt(), info);
        }
    }
    ProfileInfo header;
    m_xml->getConfigInfo(path, idx, header);
    showCurrentProfileName(QString::fromUtf8(header.name));
    feedProfileIndex(profileIndex);

    // The mouse gets its DPI report first (the editor's load ends with one),
    // then, after the key pages, the report rate, then the light zones and
    // the synchronisation.
    m_mouseConfigView->setProfileIndex(profileIndex);
    m_mousePerformanceView->setProfileIndex(profileIndex);
    m_mouseConfigView->loadDpiAndColorList();
    reloadKeyPages();
    int rateIndex = m_xml->getFunctionFeature(path, idx, 0);
    if (rateIndex < 0 || rateIndex > 3) {
        qCWarning(lcDevicePage) << "profile" << profileIndex << "holds report rate" << rateIndex
                                << "; 125 Hz is used";
        rateIndex = 0;
    }
    m_mousePerformanceView->setRateIndex(rateIndex);
    onCurIndexChanged_MouseRateNumIndex(rateIndex);

    // The three zones: the engine runs what the profile holds, the mouse
    // gets each zone's configuration.
    int *types[3] = {&m_mouseAroundLedType, &m_mouseScrollLedType, &m_mouseLogoLedType};
    for (int zone = 0; zone < 3; ++zone) {
        *types[zone] = m_xml->getLightUsingIndex(path, idx, zone);
        colorInfoData light;
        if (!m_xml->getLightItem(path, idx, zone, *types[zone], light))
            continue;
        if (zone == 0)
            m_mouseLightDealMain->applyAroundLightEffect(light);
        else if (zone == 1)
            m_mouseLightDealMain->applyScrollLightEffect(light);
        else
            m_mouseLightDealMain->applyLogoLightEffect(light);
        m_colorWheelTool->setColorInfoData(light);
        setMouseLightConfig(zone);
    }
    m_colorWheelTool->resetUserColors();
    m_synchronizeStatus = m_xml->getSynchronizeStatus(path, idx);
    ui->checkBox_LightSynchronize->setChecked(m_synchronizeStatus == 1);
    on_checkBox_LightSynchronize_clicked();
}

// ---- Default records of new profiles --------------------------------------

namespace {

// The light item every zone of a new profile starts with.
colorInfoData defaultLightItem(int zone, int ledType)
{
    colorInfoData item;
    item.ledKeyboardOrSide = zone;
    item.ledType = ledType;
    item.ledBrightness = 3;
    item.ledSpeed = 3;
    item.ledModeR = 255;
    item.ledModeType = 1;
    return item;
}

struct DefaultDpiStage
{
    int dpi;
    int red, green, blue;
};
const DefaultDpiStage kDefaultDpiStages[] = {
    {800, 255, 0, 0},   {1500, 255, 255, 0}, {2200, 0, 255, 0},
    {2900, 0, 255, 255}, {3600, 0, 0, 255},  {600, 128, 0, 255},
};

// Header fields of a profile hold this many bytes of UTF-8, the last one 0.
constexpr int kProfileNameBytes = 128;
constexpr int kProfileProgramBytes = 256;
// The reports carry each sleep time in two bytes.
constexpr int kMaxSleepSeconds = 65535;
constexpr int kMaxProfiles = 10;

} // namespace

void DDevicePage::createDefaultLightItems(int profileIndex, int sideEffect)
{
    if (!m_xml)
        return;
    const QByteArray idx = QByteArray::number(profileIndex);
    for (int zone = 0; zone < 3; ++zone)
        m_xml->addLightItem(m_profileXmlPath, idx, defaultLightItem(zone, zone == 1 ? sideEffect : 2));
    if (sideEffect != 2) {
        m_xml->updateLightItem(m_profileXmlPath, idx, 1, sideEffect, defaultLightItem(1, sideEffect));
        m_xml->setLightUsingIndex(m_profileXmlPath, idx, 1, sideEffect);
    }
}

void DDevicePage::createDefaultCustomLightSets(int profileIndex)
{
    if (!m_xml)
        return;
    const QByteArray idx = QByteArray::number(profileIndex);
    // Sets 0 and 1 start with the model's default keys.
    m_xml->addCustomLed(m_profileXmlPath, idx, "0", "Alphabets", "Using", 0);
    addDefaultCustomLights(profileIndex, 0);
    m_xml->addCustomLed(m_profileXmlPath, idx, "1", "WASD+Arrows", "Using", 1);
    addDefaultCustomLights(profileIndex, 1);
    for (int set = 2; set < 5; ++set)
        m_xml->addCustomLed(m_profileXmlPath, idx, QByteArray::number(set),
                            QStringLiteral("Custom %1").arg(set + 1).toUtf8(), "UnUsing", -1);
}

void DDevicePage::createDefaultMouseConfig(int profileIndex)
{
    if (!m_xml)
        return;
    const QByteArray idx = QByteArray::number(profileIndex);
    for (int zone = 0; zone < 3; ++zone)
        m_xml->addLightItem(m_profileXmlPath, idx, defaultLightItem(zone, 2));
    int stage = 1;
    for (const DefaultDpiStage &s : kDefaultDpiStages) {
        m_xml->addDpiItem(m_profileXmlPath, idx, 1, stage, 0, s.dpi, s.dpi, s.red, s.green, s.blue);
        ++stage;
    }
    m_xml->setDpiUsingIndex(m_profileXmlPath, idx, 3);
    m_xml->setFunctionFeature(m_profileXmlPath, idx, 0, 2);
}

QString profileScratchFile()
{
    // In memory where the system offers it: the store syncs every save.
    static QTemporaryDir scratch(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                     ? QStringLiteral("/dev/shm/qarvix-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/qarvix-XXXXXX"));
    return scratch.isValid() ? scratch.filePath(QStringLiteral("newProfile.xml")) : QString();
}

bool DDevicePage::appendDefaultProfile(int profileIndex, const QByteArray &name, int sideEffect, bool synchronize,
                                       bool replace)
{
    // The profile file may be large: the new profile is built in the
    // scratch file and added to it in one save.
    const QString built = profileScratchFile();
    if (!m_xml || built.isEmpty())
        return false;
    const QString target = m_profileXmlPath;
    const QByteArray idx = QByteArray::number(profileIndex);
    m_profileXmlPath = built;
    m_xml->createXmlFile(built);
    if (m_currentHidInfo.type == 0) {
        m_xml->addConfig(built, idx, name, "", "", 0);
        createDefaultCustomLightSets(profileIndex);
        createDefaultLightItems(profileIndex, sideEffect);
    } else {
        m_xml->addConfig(built, idx, name, "", "", 1);
        createDefaultMouseConfig(profileIndex);
    }
    if (synchronize)
        m_xml->setSynchronizeStatus(built, idx, 1);
    m_profileXmlPath = target;
    if (!m_xml->findElementByIndex(built, idx))
        return false;
    // A reset puts the new profile in the old one's place in one save: a
    // failed save leaves the old profile whole.
    if (replace)
        return m_xml->replaceConfig(built, target, idx);
    return m_xml->exportConfig(built, target, idx, false, 0);
}

// ---- The profile list ---------------------------------------------------------

void DDevicePage::showProfileNotice(const QString &text)
{
    m_notice->showNotice(text, noticePosition());
}

void DDevicePage::showCurrentProfileName(const QString &name)
{
    // The label draws it on one line, cut at the end where it is too long.
    ui->label_currentProfileName->setText(name);
}

bool DDevicePage::askQuestion(const QString &text)
{
    // A write waits on this thread: the question (its loop would hold the
    // write) is refused, and the answer is No, which leaves everything as
    // it is.
    if (DialogHost::refuseWhileWriting(this))
        return false;
    // The answer is about the device shown now.
    HeldDeviceChanges held(this);
    const QString title = tr("Tip");
    if (m_questionAsker)
        return m_questionAsker(this, title, text);
    // No parent: the page's theme would colour the box's text over its own
    // background.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton);
    DialogHost::prepare(&box, this);
    QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    box.addButton(tr("No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

void DDevicePage::clearProfileList()
{
    m_profileListLayout = ui->verticalLayout_30;
    while (m_profileListLayout->count() > 1) {
        QLayoutItem *item = m_profileListLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void DDevicePage::loadProfileList(int flag)
{
    clearProfileList();
    m_profileItemList.clear();
    m_selectedProfileItem = nullptr;
    if (!m_xml || m_profileXmlPath.isEmpty())
        return;
    QList<IndexNamePair> list;
    m_xml->getConfigList(m_profileXmlPath, list);
    if (list.isEmpty() || (m_currentHidInfo.type == 0 && !m_keyboardPage))
        return;
    for (const IndexNamePair &pair : qAsConst(list)) {
        const QString index = QString::fromUtf8(pair.index);
        auto *row = new profileListItem(ui->scrollAreaWidgetContents_2);
        connect(row, &profileListItem::sigExportProfileChildList, this, &DDevicePage::onExportProfileChildList);
        connect(row, &profileListItem::sigDeleteProfile, this, &DDevicePage::onDeleteProfile);
        connect(row, &profileListItem::sigProfileItemMouseClicked, this, &DDevicePage::onProfileItemMouseClicked);
        row->setProfileInfo(index, QString::fromUtf8(pair.name));
        m_profileListLayout->insertWidget(m_profileListLayout->count() - 1, row);
        m_profileItemList.append(row);
        if (index.toInt() == m_currentProfileIndex) {
            row->setSelected(true);
            ProfileInfo info;
            m_xml->getConfigInfo(m_profileXmlPath, pair.index, info);
            ui->textEdit_profileName->setPlainText(QString::fromUtf8(info.name));
            ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
        }
    }
    if (m_currentHidInfo.type == 0 && flag == 0) {
        const QMap<int, keyboardButCustom *> buttons = m_keyboardPage->getKeyButtonMap();
        for (const QString &code : qAsConst(m_customKeyCodeList))
            if (keyboardButCustom *button = buttons.value(code.toInt()))
                button->setAssigned(true);
    }
}

void DDevicePage::onProfileItemMouseClicked(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    if (refuseUnloadedDevice())
        return;
    profileListItem *row = nullptr;
    if (m_isProfileDeleted) {
        m_isProfileDeleted = false;
        row = m_profileItemList.value(0);
    } else {
        row = qobject_cast<profileListItem *>(sender());
    }
    if (!row || row == m_selectedProfileItem || !m_xml)
        return;
    const QByteArray idx = strProfileIndex.toUtf8();
    ProfileInfo info;
    m_xml->getConfigInfo(m_profileXmlPath, idx, info);
    const QString name = QString::fromUtf8(info.name);
    ui->textEdit_profileName->setPlainText(name);
    ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
    showCurrentProfileName(name);
    m_keyWithTextPage->clearLastSavedText();
    const int n = strProfileIndex.toInt();
    if (m_currentHidInfo.type == 0) {
        if (m_keyboardPage)
            m_keyboardPage->setCurrentProfileIndex(n);
        loadKeyboardProfile(n);
        ui->pushButton_Performance->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        if (m_keyboardPage)
            m_keyboardPage->clearCurrentKey();
        m_resetDefaultPage->setCurrentKey(-1, tr("Default"));
        m_selectKeyDec = -1;
        m_selectKeyChar.clear();
        resetKeyFunctionButtons();
        m_selectPage = 10;
        ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
        ui->toolButton_Default->setSelected(true);
    } else {
        loadMouseProfile(n);
        ui->pushButton_MouseDpiConfig->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
    }
    for (profileListItem *item : qAsConst(m_profileItemList))
        item->setSelected(item == row);
    m_strCurrentProfileIndex = strProfileIndex;
    m_strCurrentProfileName = name;
    m_selectedProfileItem = row;
    m_currentProfileIndex = n;
    m_xml->setProfileIndex(m_profileXmlPath, n);
    if (m_currentLink)
        m_currentLink->setCurrentProfileIndex(n);
    if (m_currentHidInfo.type == 0) {
        colorInfoData light;
        if (m_xml->getLightItem(m_profileXmlPath, idx, 0, m_keyboardLedType, light))
            m_colorWheelTool->setColorInfoData(light);
        if (m_xml->getLightItem(m_profileXmlPath, idx, 1, m_sideLedType, light)) {
            m_colorWheelTool->setColorInfoData(light);
            onSendSetSideColorData();
        }
    } else if (m_mouseLightPage) {
        m_mouseLightPage->setProfileIndex(n);
        m_mouseLightPage->loadLinkStatus();
    }
    m_colorWheelTool->resetUserColors();
}

void DDevicePage::onExportProfileChildList(QString strProfileIndex, QString strProfileName)
{
    if (refuseUnloadedDevice())
        return;
    if (DialogHost::refuseWhileWriting(this))
        return;
    const QString caption = tr("Save directory");
    HeldDeviceChanges held(this);
    const QString folder = m_folderChooser
                               ? m_folderChooser(this, caption, m_desktopPath)
                               : DialogHost::getExistingDirectory(this, caption, m_desktopPath);
    if (folder.isEmpty()) {
        showProfileNotice(tr("Please select save directory first"));
        return;
    }
    // The name is the user's: kept in any language, never a path of its own.
    const QString target = folder + QLatin1Char('/')
                           + fileNameSafeText(strProfileName, QStringLiteral("Profile%1").arg(strProfileIndex))
                           + QStringLiteral(".xml");
    // The program's own files (this profile file among them) never take an
    // export.
    if (DDataManager::getInstance()->isInAppDataDir(target)) {
        showProfileNotice(tr("Export profile failed"));
        return;
    }
    bool created = false;
    if (!QFileInfo(target).isFile()) {
        m_xml->createXmlFile(target);
        created = true;
    }
    if (!m_xml->exportConfig(m_profileXmlPath, target, strProfileIndex.toUtf8(), false, 0)) {
        qCWarning(lcDevicePage) << "profile" << strProfileIndex << "not exported to" << target;
        if (created)
            QFile::remove(target);
        showProfileNotice(tr("Export profile failed"));
        return;
    }
    showProfileNotice(tr("Export profile successful"));
}

void DDevicePage::onDeleteProfile(QString strProfileIndex, QString strProfileName)
{
    Q_UNUSED(strProfileName)
    if (refuseUnloadedDevice())
        return;
    auto *row = qobject_cast<profileListItem *>(sender());
    if (!row || !m_xml)
        return;
    QList<IndexNamePair> list;
    m_xml->getConfigList(m_profileXmlPath, list);
    if (list.size() <= 1) {
        showProfileNotice(tr("Need keep at least one profile"));
        return;
    }
    m_profileListLayout = ui->verticalLayout_30;
    m_profileListLayout->removeWidget(row);
    row->hide();
    row->deleteLater();
    m_xml->removeElementByIndex(m_profileXmlPath, strProfileIndex.toUtf8());
    m_profileItemList.removeAll(row);
    if (m_selectedProfileItem == row)
        m_selectedProfileItem = nullptr;
    showProfileNotice(tr("Delete profile successful"));
    if (strProfileIndex != m_strCurrentProfileIndex)
        return;
    m_selectedProfileItem = nullptr;
    list.clear();
    m_xml->getConfigList(m_profileXmlPath, list);
    if (list.isEmpty())
        return;
    m_isProfileDeleted = true;
    onProfileItemMouseClicked(QString::fromUtf8(list.first().index), QString::fromUtf8(list.first().name));
}

void DDevicePage::followCurrentProfile(int profileIndex)
{
    ProfileInfo info;
    m_xml->getConfigInfo(m_profileXmlPath, QByteArray::number(profileIndex), info);
    m_strCurrentProfileIndex = QString::number(profileIndex);
    m_strCurrentProfileName = QString::fromUtf8(info.name);
    showCurrentProfileName(m_strCurrentProfileName);
    m_selectedProfileItem = nullptr;
    for (profileListItem *row : qAsConst(m_profileItemList)) {
        const bool current = row->profileIndex().toInt() == profileIndex;
        row->setSelected(current);
        if (current)
            m_selectedProfileItem = row;
    }
    if (m_selectedProfileItem) {
        ui->textEdit_profileName->setPlainText(m_strCurrentProfileName);
        ui->textEdit_profileLinkProgram->setPlainText(QString::fromUtf8(info.proFileAppName));
    }
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    // A question, a file dialog or a wait is open: what it asked about (the
    // reset of this profile, say) is answered and done first; the switch
    // follows it, the last one asked for, if this device is still shown.
    if (m_isWaitingForDevice) {
        qCDebug(lcDevicePage) << "profile switch to" << changeProfileIndex << "held until the question or wait is over";
        m_heldProfileSwitch = changeProfileIndex;
        m_heldProfileSwitchLink = m_currentLink;
        return;
    }
    switchProfileFromDevice(changeProfileIndex);
}

void DDevicePage::switchProfileFromDevice(int changeProfileIndex)
{
    if (!m_currentLink || !m_xml || m_profileXmlPath.isEmpty())
        return;
    // A key may still name a profile that was deleted since.
    if (!m_xml->findElementByIndex(m_profileXmlPath, QByteArray::number(changeProfileIndex))) {
        qCWarning(lcDevicePage) << "profile switch key names profile" << changeProfileIndex
                                << "which the profile file does not hold; the profile stays"
                                << m_currentProfileIndex;
        return;
    }
    // The switch comes from the device: an unsaved light edit is dropped,
    // not asked about, and the light area, when it is the area shown, is
    // loaded anew from the new profile (the panel then also saves into that
    // one). The profile panel and the key area stay as they are.
    const bool mouse = m_currentHidInfo.type == 1;
    const bool lightShown = m_stopPageIndexp == 1;
    clearLightConfigChanged();
    m_xml->setProfileIndex(m_profileXmlPath, changeProfileIndex);
    m_currentLink->setCurrentProfileIndex(changeProfileIndex);
    if (!mouse) {
        if (m_keyboardPage)
            m_keyboardPage->setCurrentProfileIndex(changeProfileIndex);
        loadKeyboardProfile(changeProfileIndex);
    } else {
        loadMouseProfile(changeProfileIndex);
        if (m_mouseLightPage)
            m_mouseLightPage->setProfileIndex(changeProfileIndex);
    }
    followCurrentProfile(changeProfileIndex);
    // The load itself may have left the light area (Musical Rhythm).
    if (lightShown && m_stopPageIndexp == 1)
        onCurIndexChangedMainPage(1);
}

// ---- Add, import, rename --------------------------------------------------------

void DDevicePage::on_pushButton_Add_clicked()
{
    if (refuseUnloadedDevice())
        return;
    if (!m_xml || m_profileXmlPath.isEmpty())
        return;
    const QString &path = m_profileXmlPath;
    if (!QFileInfo(path).isFile()) {
        m_xml->createXmlFile(path);
        m_xml->addConfig(path, "1", "Profile1", "TEST.EXE", "EXEico", 0);
        createDefaultCustomLightSets(1);
        return;
    }
    QList<IndexNamePair> list;
    m_xml->getConfigList(path, list);
    if (list.size() >= kMaxProfiles) {
        showProfileNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    int base = 1;
    if (!list.isEmpty()) {
        qCDebug(lcDevicePage) << " key:" << list.last().index << " Value:" << QString::fromUtf8(list.last().name);
        base = QByteArray(list.last().index).toInt();
    }
    const int n = base + 1;
    const bool breath = modelTraits(QString::fromLatin1(m_currentHidInfo.hidName)).addedProfileSideBreath;
    if (!appendDefaultProfile(n, QStringLiteral("Profile%1").arg(n).toUtf8(), breath ? 1 : 2,
                              DDataManager::getInstance()->getIsSynchronize())) {
        qCWarning(lcDevicePage) << "profile" << n << "not added to" << path;
        showProfileNotice(tr("Add profile failed"));
        return;
    }
    loadProfileList(2);
    showProfileNotice(tr("Add profile successful"));
}

void DDevicePage::on_pushButton_Import_clicked()
{
    if (refuseUnloadedDevice())
        return;
    if (!m_xml || m_profileXmlPath.isEmpty())
        return;
    if (DialogHost::refuseWhileWriting(this))
        return;
    const QString caption = tr("Open profile file");
    const QString filter = tr("Profile files(*.xml)");
    HeldDeviceChanges held(this);
    const QString file = m_fileChooser ? m_fileChooser(this, caption, m_desktopPath, filter)
                                       : DialogHost::getOpenFileName(this, caption, m_desktopPath, filter);
    if (file.isEmpty()) {
        showProfileNotice(tr("Please select import file first"));
        return;
    }
    QList<IndexNamePair> list;
    m_xml->getConfigList(file, list);
    if (list.size() >= kMaxProfiles) {
        showProfileNotice(tr("The number of profile has reached the maximum"));
        return;
    }
    if (list.isEmpty()) {
        qCWarning(lcDevicePage) << "import file" << file << "holds no profile";
        showProfileNotice(tr("Import profile failed"));
        return;
    }
    qCDebug(lcDevicePage) << " key:" << list.last().index << " Value:" << QString::fromUtf8(list.last().name);
    if (!m_xml->importConfig(m_profileXmlPath, file, list.last().index)) {
        qCWarning(lcDevicePage) << "profile" << list.last().index << "of" << file << "not imported";
        showProfileNotice(tr("Import profile failed"));
        return;
    }
    loadProfileList(1);
    showProfileNotice(tr("Import profile successful"));
}

void DDevicePage::on_pushButton_selectAppPath_clicked()
{
    if (refuseUnloadedDevice())
        return;
    if (DialogHost::refuseWhileWriting(this))
        return;
    // Programs here carry no extension: every file is listed, any existing
    // one is taken.
    const QString caption = tr("Select exe");
    const QString filter = tr("App(*)");
    const QString start = DKeyWithAppPage::startFolder();
    const QString path = m_programChooser ? m_programChooser(this, caption, start, filter)
                                          : DialogHost::getOpenFileName(this, caption, start, filter);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    ui->textEdit_profileLinkProgram->clear();
    ui->textEdit_profileLinkProgram->append(path);
}

// Enter in the name box confirms the name and program, as "Ok" does; it
// never goes into the name.
bool DDevicePage::profileNameKeyFilter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    on_pushButton_OK_clicked();
    return true;
}

void DDevicePage::on_pushButton_OK_clicked()
{
    if (refuseUnloadedDevice())
        return;
    if (!m_xml || m_profileXmlPath.isEmpty())
        return;
    const QString name = ui->textEdit_profileName->toPlainText();
    if (name.isEmpty()) {
        showProfileNotice(tr("Profile name can't empty"));
        return;
    }
    const QByteArray nameBytes = name.toUtf8();
    if (nameBytes.size() >= kProfileNameBytes) {
        showProfileNotice(tr("Profile name is too long"));
        return;
    }
    const QByteArray program = ui->textEdit_profileLinkProgram->toPlainText().toUtf8();
    if (program.size() >= kProfileProgramBytes) {
        showProfileNotice(tr("Program path is too long"));
        return;
    }
    m_xml->setConfigInfo(m_profileXmlPath, m_strCurrentProfileIndex.toUtf8(), nameBytes, program, "");
    loadProfileList(3);
    showProfileNotice(tr("Modify profile info successful"));
    m_strCurrentProfileName = name;
    showCurrentProfileName(name);
}

// ---- Reset and sleep times ------------------------------------------------------

bool DDevicePage::askAboutShownProfile(const QString &text, QString *path, int *profileIndex,
                                       QPointer<MainHidInterFace> *hid)
{
    // The answer is about the profile and the device shown when it was
    // asked (a switch that a device asks for meanwhile waits for it): Yes
    // acts only while the link and transport asked about are still the
    // current ones with their device there (isStillShown: not gone, not
    // unplugged while asked, not a receiver whose keyboard went) and the
    // profile file is still the one shown.
    *path = m_profileXmlPath;
    *profileIndex = m_currentProfileIndex;
    *hid = m_currentHid;
    const QPointer<DDeviceKeyboardLink> link(m_currentLink);
    if (!askQuestion(text))
        return false;
    if (isStillShown(link, *hid) && *path == m_profileXmlPath)
        return true;
    qCWarning(lcDevicePage) << "nothing reset: the device asked about is no longer shown or there";
    showProfileNotice(tr("Device not connected"));
    return false;
}

void DDevicePage::onResetoreCurrentProfile()
{
    if (refuseUnloadedDevice())
        return;
    if (m_isSleepTimeWaiting || !m_xml || m_profileXmlPath.isEmpty())
        return;
    QString path;
    int profileIndex = 0;
    QPointer<MainHidInterFace> hid;
    if (!askAboutShownProfile(tr("Whether to reset the current profile?"), &path, &profileIndex, &hid))
        return;
    qCDebug(lcDevicePage) << "--------------------------- Reset Profile ----------------------------";
    const QByteArray idx = QByteArray::number(profileIndex);
    ProfileInfo info;
    m_xml->getConfigInfo(path, idx, info);
    const QByteArray name(info.name);
    const bool breath = modelTraits(QString::fromLatin1(m_currentHidInfo.hidName)).addedProfileSideBreath;
    // The keyboard is reset only together with its profile: a file that
    // cannot be rewritten keeps the old profile, and the keyboard is left
    // as it is.
    if (!appendDefaultProfile(profileIndex, name, breath ? 1 : 2, false, true)) {
        qCWarning(lcDevicePage) << "profile" << profileIndex << "not written again to" << path;
        showProfileNotice(tr("Reset the current profile failed"));
        return;
    }
    m_keyboardLedType = 2;
    m_sideLedType = 2;
    loadKeyboardProfile(profileIndex);
    onCurIndexChanged_Key(0);
    // With a key selected the key-function button checked its own tab: the
    // performance panel is the one shown, and its tab the one checked.
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
    ui->pushButton_Performance->setChecked(true);
    HidReport report;
    protocol::ResetProfile::encode(report.data());
    if (!hid || hid->writeCmdData(report.data(), HidReport::Size) < 0)
        qCWarning(lcDevicePage) << "---------- *** [Reset] Failed *** ----------";
    else
        qCDebug(lcDevicePage) << "---------- *** [Reset] Successful *** ---------- ";
    DDataManager::getInstance()->setProhibitSleepStatus(0);
    m_performancePage->loadPerformanceInfo();
    showProfileNotice(tr("Reset the current profile successful"));
}

bool DDevicePage::sendSleepTimes(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    MainHidInterFace *hid = m_currentHid;
    QPointer<DDeviceKeyboardLink> link(m_currentLink);
    if (!hid || !link)
        return false;
    // Timers and the devices' reports run during the wait: nothing they
    // bring may open a window with a loop of its own meanwhile.
    const DeviceWriteScope writing;
    HidReport report;
    if (modelTraits(hid->getHidName()).sleepTimeCheck)
        protocol::SleepTimes{lightSleepTime, keyboardSleepTime, prohibitSleepStatus}.encode(
            report.data(), protocol::SubSleepTimesSet);
    else
        protocol::StatusSleepTimes{lightSleepTime, keyboardSleepTime}.encode(report.data());
    m_isSleepTimeSetSuccessful = false;
    if (hid->writeCmdData(report.data(), HidReport::Size) < 0)
        qCWarning(lcDevicePage) << "---------- *** [Sleep time] Failed *** ----------";
    else
        qCDebug(lcDevicePage) << "---------- *** [Sleep time] Successful *** ---------- ";

    // The wait holds back user input and list changes; a device that goes
    // away or stops being current ends it unconfirmed.
    HeldDeviceChanges held(this);
    m_isSleepTimeWaiting = true;
    m_performancePage->setEnabled(false);
    auto gone = [&] {
        return !link || m_currentLink != link || m_currentHid != hid || !hid->isLoopRunning() || hid->isDeviceGone();
    };
    // A lost device sends no event: look at it every 25 ms.
    QTimer lostCheck;
    lostCheck.start(25);
    processEventsUntil(m_elapsedTimer, 1000, QEventLoop::ExcludeUserInputEvents,
                       [&] { return m_isSleepTimeSetSuccessful || gone(); });
    m_performancePage->setEnabled(true);
    m_isSleepTimeWaiting = false;
    return m_isSleepTimeSetSuccessful && !gone();
}

void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus)
{
    if (refuseUnloadedDevice())
        return;
    if (m_isSleepTimeWaiting)
        return;
    if (lightSleepTime > keyboardSleepTime) {
        showProfileNotice(tr("The time when the light enters sleep cannot be longer than the keyboard enters sleep"));
        return;
    }
    if (keyboardSleepTime < 300) {
        showProfileNotice(tr("Keyboard enters sleep time is too short"));
        return;
    }
    if (lightSleepTime < 0 || keyboardSleepTime > kMaxSleepSeconds) {
        showProfileNotice(tr("Sleep time is too long"));
        return;
    }
    // The times belong to the profile of the device asked.
    const QString path = m_profileXmlPath;
    const QByteArray idx = QByteArray::number(m_currentProfileIndex);
    if (!sendSleepTimes(lightSleepTime, keyboardSleepTime, prohibitSleepStatus)) {
        showProfileNotice(tr("Sleep time set failed"));
        return;
    }
    DDataManager::getInstance()->setProhibitSleepStatus(prohibitSleepStatus);
    if (m_xml && !path.isEmpty())
        m_xml->setSleepTime(path, idx, lightSleepTime, keyboardSleepTime / 60);
    showProfileNotice(tr("Sleep time has been set"));
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    emit sigQN9080Recv0x0bCmd_MainPage(recvNum);
}

void DDevicePage::onRecvedLcdScreenBack_Response01(int cmd, int backStatus)
{
    emit sigRecvedLcdScreenBack_Response02(cmd, backStatus);
}

void DDevicePage::onRuningMouse0x47Cmd()
{
    m_isMouse0x47Acked = true;
}

void DDevicePage::onRecveSleepTimeAndUpdatePerformancePage()
{
    // The link stored the times the keyboard reported in the profile.
    m_performancePage->loadPerformanceInfo();
}

void DDevicePage::on_pushButton_Test_clicked()
{
    // Empty by design: the hidden test button of the form does nothing.
}
