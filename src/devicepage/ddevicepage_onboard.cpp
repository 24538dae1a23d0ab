// On-board editing: APP and on-board mode, the layers, the on-board files of
// a device and its configurations, layout presets and the help bubble.

#include "ddevicepage.h"
#include "ddevicepage_operation.h"
#include "ui_ddevicepage.h"

#include "arrowwidget.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "devicepagelog.h"
#include "dialoghost.h"
#include "dkeyconfigfunctionpage.h"
#include "dkeypage.h"
#include "dperformancepage.h"
#include "dresetdefaultpage.h"
#include "donboardpage.h"
#include "keyboardpage.h"
#include "mainhidinterface.h"
#include "modeltraits.h"
#include "onboardexplaindia.h"
#include "onboardprofilemenutoolwidget.h"
#include "pathsafetext.h"
#include "softkeyboardbutcustom.h"
#include "xmlinterface.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Switches the device page between the software profile and on-board editing, and keeps the
// on-board configurations in a list file and three layer files. One configuration is one index
// used in all four files; m_onboardConfigIndex and m_onboardLayer tell presets and cleaning which
// element to change. enterOnboardMode sets the paths and builds the first configuration, so it
// must run before the selector, import, export and preset slots have files to work on.
// leaveOnboardMode returns the key pages to the software profile. While m_onboardInteractive is
// false, notices and the clean-layer question are left out.
const char *const kOnboardFileNames[] = {"/OnboardDefaultProFile.xml", "/OnboardFN1ProFile.xml",
                                         "/OnboardNewFNProFile.xml"};
// Holds the index and name of each configuration and the index last chosen. If it is absent,
// enterOnboardMode takes the device as new and creates all four files.
const char kOnboardListFileName[] = "/qarvixOnboardProFile.xml";

// keyCode finds the item in a layer and value is what is stored for it. The two are equal for Fn
// and Esc, while FN1 sits on code 251 and carries -20.
struct KeyItem
{
    const char *keyCode, *keyChar, *value;
};
const KeyItem kFnItem = {"-10", "Fn", "-10"};
const KeyItem kFn1KeyItem = {"251", "FN1", "-20"};
const KeyItem kEscKeyItem = {"41", "Esc", "41"};

// Tests the assigned value, not the key: any key that carries -20 with operate type 0 counts, so
// kFn1KeyItem's code 251 is just one possible place. Wrapping in QByteArray compares the text and
// not the pointers.
bool isFn1Key(const CustomKeyInfo &info)
{
    return QByteArray(info.operateType) == "0" && QByteArray(info.Value) == "-20";
}

} // namespace

QString DDevicePage::onboardModel() const
{
    // This text selects the model traits, the key number entry and the preset file name, so it has
    // to match the keys used there exactly.
    return QString::fromUtf8(m_currentHidInfo.hidName);
}

// Returns the lowest unused index from 1 up. 1, 2, 4 gives 3, because 4 is greater than 2 + 1; 1,
// 2, 3 gives 4; 2, 3 gives 1, as does an empty list. The list must be sorted ascending, while a
// repeated index does no harm: 1, 1, 2 still gives 3.
int DDevicePage::nextFreeOnboardIndex(const QList<int> &sortedIndexes)
{
    if (sortedIndexes.isEmpty() || sortedIndexes.first() != 1)
        return 1;
    for (int i = 0; i + 1 < sortedIndexes.size(); ++i) {
        if (sortedIndexes.at(i + 1) > sortedIndexes.at(i) + 1)
            return sortedIndexes.at(i) + 1;
    }
    return sortedIndexes.last() + 1;
}

// Replaces whatever the key held in this configuration, so it serves for adding and for restoring.
// It expects m_xml to be set; its callers return early without it.
void DDevicePage::addOnboardKeyItem(const QString &path, const QByteArray &idx, const char *keyCode,
                                    const char *keyChar, const char *value)
{
    // One item per key: readers take the first, so an older one would win.
    while (m_xml->hasCustomKeyInfo(path, idx, keyCode))
        m_xml->removeCustomKeyInfo(path, idx, keyCode);
    m_xml->addCustomKeyInfo(path, idx, keyCode, keyChar, "0", "1", "1", value);
}

void DDevicePage::showOnboardNotice(const QString &text)
{
    if (m_onboardInteractive)
        showProfileNotice(text);
}

// ---- Layer files --------------------------------------------------------------

void DDevicePage::createOnboardConfigDefaults(int index)
{
    if (!m_xml)
        return;
    const QByteArray idx = QByteArray::number(index);
    const QByteArray name = QByteArray("Profile") + idx;
    // The element goes into all three layer files under one index, since presets, export and
    // deletion address the layers by that index.
    for (const QString &path : m_onboardXmlPath)
        m_xml->addConfig(path, idx, name, "", "", 0);
    // Models with an FN1 key get FN1 and Esc in layers 0 and 1, and layer 2 starts with no key
    // item. Other models get the Fn key in all three layers.
    if (modelTraits(onboardModel()).onboardFn1Key) {
        for (int layer : {0, 1}) {
            for (const KeyItem &item : {kFn1KeyItem, kEscKeyItem})
                addOnboardKeyItem(m_onboardXmlPath[layer], idx, item.keyCode, item.keyChar, item.value);
        }
    } else {
        for (const QString &path : m_onboardXmlPath)
            addOnboardKeyItem(path, idx, kFnItem.keyCode, kFnItem.keyChar, kFnItem.value);
    }
}

// Clears the layer files only; the list entry, the map and the selector item are removed by
// onProfileDelete.
void DDevicePage::removeOnboardConfig(int index)
{
    if (!m_xml)
        return;
    const QByteArray idx = QByteArray::number(index);
    for (const QString &path : m_onboardXmlPath)
        m_xml->removeElementByIndex(path, idx);
}

// Adds the element without looking for an existing one. Callers test findElementByIndex first,
// otherwise layer 2 would hold the same index twice.
void DDevicePage::createFnLayerConfig(int index)
{
    if (!m_xml)
        return;
    const QByteArray idx = QByteArray::number(index);
    m_xml->addConfig(m_onboardXmlPath[2], idx, QByteArray("Profile") + idx, "", "", 0);
    addOnboardKeyItem(m_onboardXmlPath[2], idx, kFnItem.keyCode, kFnItem.keyChar, kFnItem.value);
}

// Repairs one layer of one configuration: creates the file if it is gone, then the element with
// its default keys. The list file is not touched.
void DDevicePage::createMissingLayerConfig(int layer, int index)
{
    if (!m_xml)
        return;
    const QString &path = m_onboardXmlPath[layer];
    const QByteArray idx = QByteArray::number(index);
    if (!QFileInfo(path).isFile())
        m_xml->createXmlFile(path);
    // A configuration already there keeps its keys, so this can run for every layer on each entry
    // and after each import.
    if (m_xml->findElementByIndex(path, idx))
        return;
    // Layer 2 gets the Fn key whatever the model; the FN1 and Esc pair below is for layers 0 and
    // 1.
    if (layer == 2) {
        createFnLayerConfig(index);
        return;
    }
    m_xml->addConfig(path, idx, QByteArray("Profile") + idx, "", "", 0);
    if (modelTraits(onboardModel()).onboardFn1Key) {
        for (const KeyItem &item : {kFn1KeyItem, kEscKeyItem})
            addOnboardKeyItem(path, idx, item.keyCode, item.keyChar, item.value);
    } else {
        addOnboardKeyItem(path, idx, kFnItem.keyCode, kFnItem.keyChar, kFnItem.value);
    }
}

void DDevicePage::resetOnboardKeyView()
{
    // The on-board page exists only between enterOnboardMode and leaveOnboardMode.
    if (!m_onboardPage)
        return;
    m_onboardPage->clearSelectedKey();
    m_onboardPage->resetKeyButtons(1);
    refreshOnboardKeyCaptions();
}

void DDevicePage::showOnboardExplain()
{
    auto *panel = new onboardExplainDia(this);
    panel->setWindowOpacity(1.0);
    // setPopupBubble stores the new bubble in m_arrowWidget, so it has to come before the calls
    // that size and place it.
    setPopupBubble(new ArrowWidget(0));
    m_arrowWidget->setWidgetSize(460, 510);
    m_arrowWidget->setArrowPos(408);
    m_arrowWidget->setCenterWidget(panel);
    QToolButton *button = ui->toolButton_Explain;
    // Starts from the middle of the button's lower edge and goes back up by its height less 12.
    // With a button 30 high that is 30 - 18, so the bubble's top lies 12 below the button's top,
    // whatever the height.
    m_arrowWidget->move(button->mapToGlobal(QPoint(button->width() / 2, button->height()))
                        - QPoint(413, button->height() - 12));
    m_arrowWidget->show();
}

void DDevicePage::setPopupBubble(ArrowWidget *bubble)
{
    // One bubble at a time: a new one replaces the previous.
    if (m_arrowWidget) {
        // Hidden at once but deleted later, because the old bubble may hold the menu whose signal
        // is being handled at this moment.
        m_arrowWidget->hide();
        m_arrowWidget->deleteLater();
    }
    m_arrowWidget = bubble;
}

// ---- Mode and layers ----------------------------------------------------------

void DDevicePage::onCurIndexChangedSelMode(int selIndex)
{
    // The click has already moved the mode buttons, so a refusal must put the check mark back on
    // APP mode.
    if (refuseUnloadedDevice()) {
        ui->pushButton_AppMode->setChecked(true);
        return;
    }
    ui->toolButton_Rotate->hide();
    resetKeyFunctionButtons();
    // Key -1 stands for no key: a key picked in one mode must not stay selected for the other,
    // whose edits go to different files.
    m_resetDefaultPage->setCurrentKey(-1, tr("Empty"));
    const QString model = onboardModel();
    if (selIndex == 0) {
        ui->toolButton_KBLightAbout->hide();
        ui->toolButton_SideLightAbout->hide();
        ui->toolButton_KeyConfigFunction->hide();
    } else {
        const bool functionKeys = m_currentHidInfo.type == 0 && m_hidDeviceType == 3;
        ui->toolButton_KBLightAbout->setVisible(functionKeys);
        ui->toolButton_KeyConfigFunction->setVisible(functionKeys);
        if (functionKeys)
            m_keyConfigFunctionPage->setOnboardMode(modelTraits(model).onboardKeyConfig);
        ui->toolButton_SideLightAbout->setVisible(offersOnboardSideLightFunctions());
    }

    if (selIndex == 0) {
        leaveOnboardMode();
        return;
    }
    // The device stays in APP mode, so the button is set back and the default page shown before
    // the notice appears.
    if (!m_isSupportOnboard) {
        ui->pushButton_AppMode->setChecked(true);
        showDefaultPageForMode();
        showProfileNotice(tr("The device is not support On-board"));
        return;
    }
    enterOnboardMode();
}

void DDevicePage::leaveOnboardMode()
{
    m_selectKeyDec = -1;
    // Set to null after deletion, because enterOnboardMode builds a page for the current model
    // only when there is none, and resetOnboardKeyView tests the pointer.
    delete m_onboardPage;
    m_onboardPage = nullptr;
    // Counterpart of the setDriverMode(false) in enterOnboardMode.
    if (m_currentHid)
        m_currentHid->setDriverMode(true);
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    m_onboardMode = 0;
    if (m_currentLink)
        m_currentLink->setOnboardMode(0);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    for (QWidget *button : appModeOnlyButtons())
        button->show();
    ui->pushButton_AppMode->setChecked(true);
    ui->pushButton_CustomList->setChecked(true);
    onCurIndexChangedOperate(1);
    // During on-board editing these pages held an on-board configuration index. Without this step
    // they would use that number on the software profile.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        keyPageOfFunction(id)->setProfileIndex(m_currentProfileIndex);
    m_performancePage->setProfileIndex(m_currentProfileIndex);
    if (m_keyboardPage)
        m_keyboardPage->clearCurrentKey();
    // The key-config and light pages exist only for on-board layers: APP
    // mode (and a mouse opened next) shows the default page instead.
    // No page opened in on-board editing stays: its file is a layer file.
    showDefaultPageForMode();
    onCurIndexChangedMainPage(0);
}

void DDevicePage::enterOnboardMode()
{
    const QString model = onboardModel();
    // The files live beside the device's profile file: a device without one
    // stays in APP mode.
    const QString profilePath = profilePathFor(model, m_currentDeviceSnInfo);
    // Tested before the driver mode, the mode flags or any file is changed, so a return here has
    // just the button to put back.
    if (!m_xml || profilePath.isEmpty()) {
        qCWarning(lcDevicePage) << "no folder for the on-board files of" << model;
        ui->pushButton_AppMode->setChecked(true);
        return;
    }
    ui->pushButton_FN->setVisible(m_hidDeviceType == 3);
    ui->label_LogMsg->hide();
    if (m_currentHid)
        m_currentHid->setDriverMode(false);
    m_selectPage = 10;
    m_onboardMode = 1;
    if (m_currentLink)
        m_currentLink->setOnboardMode(1);
    m_onboardLayer = 0;

    // Built once per stay in on-board mode. Entering again without leaving reuses the page, so its
    // signals are not connected twice.
    if (!m_onboardPage) {
        m_onboardPage = new DOnboardPage(ui->onboardFrame);
        if (QLayout *layout = ui->onboardFrame->layout())
            layout->addWidget(m_onboardPage);
        m_onboardPage->setDeviceModel(model, DDataManager::getInstance()->getKeyNumMap().value(model));
        connect(m_onboardPage, &DOnboardPage::sigKeyboardMouseRightKeyClicked, this,
                &DDevicePage::onKeyboardMouseRightKeyClicked);
        connect(m_onboardPage, &DOnboardPage::sigKeyboardClicked, this, &DDevicePage::onOnboardKeyboardClicked);
    }
    m_onboardPage->clearSelectedKey();

    const QString folder = QFileInfo(profilePath).path();
    QDir().mkpath(folder);
    m_onboardListPath = folder + QLatin1String(kOnboardListFileName);
    // The position in kOnboardFileNames is the layer number used throughout: 0 is the default
    // layer, 1 the FN1 layer and 2 the Fn layer.
    for (int layer = 0; layer < 3; ++layer)
        m_onboardXmlPath[layer] = folder + QLatin1String(kOnboardFileNames[layer]);

    // First entry for this device. All four files are created empty, so the list and the layers
    // start with the same set of indexes.
    if (!QFileInfo(m_onboardListPath).isFile()) {
        m_xml->createXmlFile(m_onboardListPath);
        for (const QString &path : m_onboardXmlPath)
            m_xml->createXmlFile(path);
        m_onboardInteractive = false;
        // Reads the new, empty list, which also clears the map of names left from a device opened
        // earlier. The configuration created next therefore gets index 1 and the name NewConfig1.
        fillOnboardSelector();
        onProfileCreateNew();
        // applyFastConfig writes to the layer in m_onboardLayer, so the member is moved to 2 for
        // the Fn preset and back to 0 for QWERTY. It has to end at 0, the layer shown on entry.
        m_onboardLayer = 2;
        applyFastConfig(100);
        m_onboardLayer = 0;
        applyFastConfig(1);
    }
    // Set on each entry, not just the first, so that later actions by the user give their notices
    // and questions again.
    m_onboardInteractive = true;

    fillOnboardSelector();
    int current = m_xml->getProfileIndex(m_onboardListPath);
    if (!m_onboardListMap.contains(current) && !m_onboardListMap.isEmpty()) {
        // The list names a configuration it does not hold: the first one.
        current = m_onboardListMap.firstKey();
        m_xml->setProfileIndex(m_onboardListPath, current);
    }
    m_onboardConfigIndex = current;
    const QString name = m_onboardListMap.value(current);
    {
        // Blocked so that the slot does not run before the missing layers are restored; it is
        // called directly afterwards.
        const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->setCurrentText(name);
    }
    // A layer file lost since: every layer gets the configuration back.
    for (int layer = 0; layer < 3; ++layer)
        createMissingLayerConfig(layer, current);
    // Called even when the selector already shows this name, since no signal would come then and
    // the key pages would keep the software profile's index.
    onOnboardProfileComboxCurrentIndexChanged(name);

    if ((ui->frame_Custom->isHidden() || m_stopPageIndexp != 0) && m_currentHid && m_currentHid->isLoopRunning()) {
        ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
        ui->frame_Custom->show();
        ui->pushButton_Custom->setChecked(true);
        ui->pushButton_Led->setChecked(false);
        ui->pushButton_PerformanceChang->setChecked(false);
    }
    ui->stackedWidget_Onboard->show();
    ui->frame_OnboardProfile->show();
    ui->frame_OnboardDownload->show();
    updateContentMargins();
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
    ui->pushButton_Default->setChecked(true);
    // The knob's page is shown again only where the model has a knob.
    ui->toolButton_Rotate->hide();
    for (QWidget *button : appModeOnlyButtons())
        button->hide();
    ui->pushButton_SoftKeyboard->setChecked(true);
    onCurIndexChangedOperate(2);
    ui->pushButton_OnboardMode->setChecked(true);
    // No page opened in APP mode stays: its file is the software profile.
    showDefaultPageForMode();
}

// Used by both mode changes: what is listed here is hidden on entry and shown again on leaving, so
// the two cannot drift apart.
QList<QWidget *> DDevicePage::appModeOnlyButtons() const
{
    return {ui->toolButton_Text,        ui->toolButton_Disable,     ui->toolButton_Shortcuts,
            ui->toolButton_SwitchProfile, ui->toolButton_OpenApp, ui->pushButton_Performance,
            ui->pushButton_CustomList};
}

void DDevicePage::fillOnboardSelector()
{
    QList<IndexNamePair> list;
    if (m_xml)
        m_xml->getMacroList(m_onboardListPath, list);
    // Clearing and refilling would signal changes on the way, and each could switch the
    // configuration and store its index as the chosen one.
    const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
    ui->comboBox_OnboardProfile->clear();
    m_onboardListMap.clear();
    for (const IndexNamePair &pair : qAsConst(list)) {
        const int index = QByteArray(pair.index).toInt();
        const QString name = QString::fromUtf8(pair.name);
        // The index goes along as item data, so deleting and renaming can find the item without
        // relying on its text.
        ui->comboBox_OnboardProfile->addItem(name, index);
        m_onboardListMap.insert(index, name);
    }
}

void DDevicePage::onCurIndexChangedOn_board(int selIndex)
{
    // The selected key belongs to the layer being left, so it is dropped. An index outside 0 to 2
    // still drops it but keeps the layer.
    m_onboardSelectKeyDec = -1;
    m_onboardSelectKeyChar.clear();
    if (selIndex >= 0 && selIndex <= 2)
        m_onboardLayer = selIndex;
    resetOnboardKeyView();
}

// ---- Configurations -------------------------------------------------------------

int DDevicePage::onboardIndexOfName(const QString &name) const
{
    // The map runs in index order, so if two configurations share a name the lower index is
    // returned. An unknown name gives -1.
    for (auto it = m_onboardListMap.constBegin(); it != m_onboardListMap.constEnd(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return -1;
}

// Starts at the configuration's own index and counts up past names in use: index 3 gives
// NewConfig3, or NewConfig4 if a renamed configuration already took that. The number in a name may
// thus differ from the index.
QString DDevicePage::freeOnboardName(int index) const
{
    const QStringList used = m_onboardListMap.values();
    int number = index;
    while (used.contains(QStringLiteral("NewConfig%1").arg(number)))
        ++number;
    return QStringLiteral("NewConfig%1").arg(number);
}

void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString strCurrentText)
{
    if (refuseUnloadedDevice())
        return;
    const int index = onboardIndexOfName(strCurrentText);
    // Text that names no configuration, such as the empty text of a cleared selector, ends here
    // before any index is stored.
    if (index < 0 || !m_xml)
        return;
    qCDebug(lcDevicePage) << "------------ *** On-board [ComboxCurrentIndexChanged] *** -------------strCurrentText:"
                          << strCurrentText << "  currentOnboardProfileIndex:" << index;
    m_onboardConfigName = strCurrentText;
    m_onboardConfigIndex = index;
    // Configurations whose layer 2 was never written get one here, before the key pages and
    // captions use it.
    if (!m_xml->findElementByIndex(m_onboardXmlPath[2], QByteArray::number(index)))
        createFnLayerConfig(index);
    // Stored so that the next enterOnboardMode opens the same configuration.
    m_xml->setProfileIndex(m_onboardListPath, index);
    m_onboardSelectKeyDec = -1;
    m_onboardSelectKeyChar.clear();
    // The key pages save under the index they were last given; left out, an edit would land in the
    // configuration chosen before.
    for (int id : kKeyPageFunctionIds)
        keyPageOfFunction(id)->setProfileIndex(index);
    refreshOnboardKeyCaptions();
}

void DDevicePage::onProfileCreateNew()
{
    if (refuseUnloadedDevice())
        return;
    if (!m_xml)
        return;
    qCDebug(lcDevicePage) << "------------ *** On-board [CreateNew] *** -------------";
    // The indexes come from the file, not the map, so the new one is free in what is actually
    // stored.
    QList<IndexNamePair> list;
    m_xml->getMacroList(m_onboardListPath, list);
    QList<int> indexes;
    for (const IndexNamePair &pair : qAsConst(list))
        indexes.append(QByteArray(pair.index).toInt());
    // nextFreeOnboardIndex finds gaps by comparing neighbours and needs ascending order.
    std::sort(indexes.begin(), indexes.end());
    const int index = nextFreeOnboardIndex(indexes);
    const QString name = freeOnboardName(index);
    m_xml->addMacro(m_onboardListPath, QByteArray::number(index), name);
    createOnboardConfigDefaults(index);
    // The map comes before the selector item: adding or selecting the item can start the change
    // slot, which looks the name up here and would find -1.
    m_onboardListMap.insert(index, name);
    ui->comboBox_OnboardProfile->addItem(name, index);
    // The first item added to an empty selector becomes current by itself, and setCurrentText
    // would then change nothing, so the slot is called directly. Calling it also moves
    // m_onboardConfigIndex to the new configuration, which the first set-up relies on for its
    // presets.
    if (ui->comboBox_OnboardProfile->currentText() == name)
        onOnboardProfileComboxCurrentIndexChanged(name);
    else
        ui->comboBox_OnboardProfile->setCurrentText(name);
    showOnboardNotice(tr("Create new config successful"));
}

void DDevicePage::onProfileExport()
{
    if (refuseUnloadedDevice())
        return;
    if (!m_xml)
        return;
    qCDebug(lcDevicePage) << "------------ *** On-board [Export] *** -------------";
    if (DialogHost::refuseWhileWriting(this))
        return;
    const QString caption = tr("Save directory");
    // Lives to the end of the function, so it covers the dialog, the question and the writing that
    // follows.
    HeldDeviceChanges held(this);
    const QString folder = m_folderChooser ? m_folderChooser(this, caption, m_desktopPath)
                                           : QFileDialog::getExistingDirectory(
                                                 this, caption, m_desktopPath,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty()) {
        showProfileNotice(tr("Please select save directory first"));
        return;
    }
    // The name is free text from the rename field, so it passes through fileNameSafeText before it
    // becomes part of a path. NewConfig is the fallback handed along.
    const QString target = folder + QLatin1Char('/') + fileNameSafeText(m_onboardConfigName, QStringLiteral("NewConfig")) + QStringLiteral(".xml");
    // Refused before anything is asked or removed: the program's own files
    // (the layer and profile files among them) never take an export.
    if (DDataManager::getInstance()->isInAppDataDir(target)) {
        showProfileNotice(tr("Export profile failed"));
        return;
    }
    if (QFileInfo::exists(target)) {
        if (!askQuestion(tr("The file already exists. Do you want to replace it?")))
            return;
        QFile::remove(target);
    }
    // A fresh file of three layers: an import reads the first three.
    m_xml->createXmlFile(target);
    const QByteArray idx = QByteArray::number(m_onboardConfigIndex);
    bool written = true;
    for (int layer = 0; layer < 3; ++layer)
        written = m_xml->exportConfig(m_onboardXmlPath[layer], target, idx, true, layer + 1) && written;
    showProfileNotice(written ? tr("Export profile successful") : tr("Export profile failed"));
}

void DDevicePage::onProfileImport()
{
    if (refuseUnloadedDevice())
        return;
    if (!m_xml)
        return;
    if (DialogHost::refuseWhileWriting(this))
        return;
    const QString caption = tr("Open profile file");
    const QString filter = tr("Profile files(*.xml)");
    HeldDeviceChanges held(this);
    const QString file = m_fileChooser ? m_fileChooser(this, caption, m_desktopPath, filter)
                                       : QFileDialog::getOpenFileName(this, caption, m_desktopPath, filter);
    if (file.isEmpty()) {
        showProfileNotice(tr("Please select import file first"));
        return;
    }
    QList<IndexNamePair> configs;
    m_xml->getConfigList(file, configs);
    // Checked before any on-board file is changed: a file that cannot be read as a profile, or
    // holds none, leaves everything as it was.
    if (configs.isEmpty()) {
        showProfileNotice(tr("Import profile failed"));
        return;
    }
    // One index for the new configuration in all four files: above every
    // index any of them holds.
    int highest = m_onboardListMap.isEmpty() ? 0 : m_onboardListMap.lastKey();
    for (const QString &path : m_onboardXmlPath) {
        QList<IndexNamePair> layer;
        m_xml->getConfigList(path, layer);
        for (const IndexNamePair &pair : qAsConst(layer))
            highest = qMax(highest, QByteArray(pair.index).toInt());
    }
    // With 2 as the highest index in the list and an element 5 left in one layer file, the import
    // gets 6. Filling a gap, as onProfileCreateNew does, could meet such an element.
    const int index = highest + 1;
    // The file's configurations are taken in order, one for each layer. One with two fills layers
    // 0 and 1, and the loop below creates layer 2 with its default key.
    for (int layer = 0; layer < 3 && layer < configs.size(); ++layer)
        m_xml->copyConfigWithIndex(m_onboardXmlPath[layer], index, file, configs.at(layer).index);
    for (int layer = 0; layer < 3; ++layer)
        createMissingLayerConfig(layer, index);
    const QString name = freeOnboardName(index);
    m_xml->addMacro(m_onboardListPath, QByteArray::number(index), name);
    m_onboardListMap.insert(index, name);
    {
        // The imported configuration is added but not selected; the signals are blocked so the one
        // being edited stays current.
        const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->addItem(name, index);
    }
    showProfileNotice(tr("Import profile successful"));
}

void DDevicePage::onProfileDelete()
{
    if (refuseUnloadedDevice())
        return;
    if (!m_xml)
        return;
    qCDebug(lcDevicePage) << "------------ *** On-board [Delete] *** -------------";
    // One configuration must stay, because the slot called at the end needs a name it can find.
    if (m_onboardListMap.size() <= 1) {
        showProfileNotice(tr("Need keep at least one config"));
        return;
    }
    const int index = m_onboardConfigIndex;
    m_xml->removeElementByIndex(m_onboardListPath, QByteArray::number(index));
    removeOnboardConfig(index);
    QString next;
    {
        // Removing the current item makes the selector pick a neighbour. Blocking keeps that
        // passing choice from being loaded and stored.
        const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
        m_onboardListMap.remove(index);
        const int item = ui->comboBox_OnboardProfile->findData(index);
        if (item >= 0)
            ui->comboBox_OnboardProfile->removeItem(item);
        QStringList names = m_onboardListMap.values();
        // The successor is the first name in text order, not the lowest index: NewConfig10 comes
        // before NewConfig2.
        std::sort(names.begin(), names.end());
        next = names.value(0);
        ui->comboBox_OnboardProfile->setCurrentText(next);
    }
    // Needed because the signals were blocked: until this call m_onboardConfigIndex and the key
    // pages still refer to the deleted configuration.
    onOnboardProfileComboxCurrentIndexChanged(next);
    showProfileNotice(tr("Delete config successful"));
}

void DDevicePage::onProfileRestore()
{
    // Restoring a configuration is the factory reset's work.
}

void DDevicePage::onProfileModifyName()
{
    if (refuseUnloadedDevice())
        return;
    qCDebug(lcDevicePage) << "------------ *** On-board [ModifyName] *** -------------";
    ui->lineEdit_OnboardModifyProfileName->setText(ui->comboBox_OnboardProfile->currentText());
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardModifyName);
}

void DDevicePage::on_pushButton_OnboardSave_clicked()
{
    if (refuseUnloadedDevice())
        return;
    const QString name = ui->lineEdit_OnboardModifyProfileName->text();
    if (name.isEmpty()) {
        showProfileNotice(tr("Config name can't be empty"));
        return;
    }
    const int owner = onboardIndexOfName(name);
    // Saving the unchanged name is allowed, as its owner is then this configuration itself. Names
    // must differ because the selector's slot finds the index by name.
    if (owner >= 0 && owner != m_onboardConfigIndex) {
        showProfileNotice(tr("The config name already exists"));
        return;
    }
    // Replaces the old name under the same index, and does so before the selector's text changes,
    // so a lookup of the new text already succeeds.
    m_onboardListMap.insert(m_onboardConfigIndex, name);
    m_onboardConfigName = name;
    if (m_xml)
        m_xml->setElementName(m_onboardListPath, QByteArray::number(m_onboardConfigIndex), name);
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    // Found by index, since the item still shows the old name.
    const int item = ui->comboBox_OnboardProfile->findData(m_onboardConfigIndex);
    if (item >= 0)
        ui->comboBox_OnboardProfile->setItemText(item, name);
    showProfileNotice(tr("Modify config name successful"));
}

void DDevicePage::on_pushButton_OnboardCancel_clicked()
{
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
}

// ---- Layout presets and clean layer ---------------------------------------------

QString DDevicePage::onboardPresetResource(const QString &model, int layout)
{
    const char *suffix = "_DefQWERTY.xml";
    // Layout 1 and any unlisted number fall to QWERTY; 100 gives the model name followed by
    // _DefFN_Windows.xml.
    switch (layout) {
    case 2: suffix = "_DefMac.xml"; break;
    case 3: suffix = "_DefDvorak.xml"; break;
    case 100: suffix = "_DefFN_Windows.xml"; break;
    default: break;
    }
    return QStringLiteral(":/images/configDir/onboardDeviceConfig/") + model + QLatin1String(suffix);
}

// Replaces the current layer of the current configuration with a preset, then brings the FN1 keys
// of the other layers in line. Returns false if it was refused or no preset could be read; the
// menu slots ignore this, as the notice already tells the user.
bool DDevicePage::applyFastConfig(int layout)
{
    if (refuseUnloadedDevice())
        return false;
    if (!m_xml || m_onboardLayer < 0 || m_onboardLayer > 2)
        return false;
    const QString model = onboardModel();
    const QString &layerPath = m_onboardXmlPath[m_onboardLayer];
    const QByteArray idx = QByteArray::number(m_onboardConfigIndex);

    // The preset is read before anything is removed: a missing or broken one
    // leaves the layer as it is.
    QTemporaryDir folder;
    QString source;
    if (folder.isValid()) {
        const QString copy = folder.filePath(QStringLiteral("preset.xml"));
        // The preset is a program resource, so it is copied to an ordinary file for m_xml to read.
        // The copy fails when the model has no such preset, and source stays empty. The folder
        // vanishes with the function, so source must not be kept.
        if (QFile::copy(onboardPresetResource(model, layout), copy))
            source = copy;
    }
    QList<IndexNamePair> presets;
    if (!source.isEmpty())
        m_xml->getConfigList(source, presets);
    if (presets.isEmpty()) {
        qCWarning(lcDevicePage) << "no on-board preset" << layout << "for" << model;
        showOnboardNotice(tr("Fast config failed"));
        return false;
    }
    // Removed before copying, otherwise the layer would hold two elements with this index.
    m_xml->removeElementByIndex(layerPath, idx);
    m_xml->copyConfigWithIndex(layerPath, m_onboardConfigIndex, source, presets.first().index);

    const bool balsar = modelTraits(model).onboardFn1Key;
    // Layers 0 and 1 are each other's partner, and layer 2 is paired with layer 1.
    const int partner = m_onboardLayer == 1 ? 0 : 1;
    QStringList codes;
    m_xml->getCustomKeyCodeList(m_onboardXmlPath[partner], idx, codes);
    // The codes are a list taken beforehand, so removing items does not disturb the loop. If layer
    // 0 receives the preset and key 57 is FN1 in layer 1, key 57 is removed from layers 1 and 2
    // while the preset's own key 57 stays.
    for (const QString &code : qAsConst(codes)) {
        CustomKeyInfo info;
        m_xml->getCustomKeyInfo(m_onboardXmlPath[partner], idx, code.toLatin1(), info);
        // On FN1 models the key with code 251 is the standing FN1 key and is left alone; other
        // keys set to FN1 are cleared.
        if (!isFn1Key(info) || (balsar && code == QLatin1String("251")))
            continue;
        for (int layer = 0; layer < 3; ++layer) {
            if (layer != m_onboardLayer) {
                while (m_xml->hasCustomKeyInfo(m_onboardXmlPath[layer], idx, code.toLatin1()))
                    m_xml->removeCustomKeyInfo(m_onboardXmlPath[layer], idx, code.toLatin1());
            }
        }
    }
    // The other one of layers 0 and 1 gets its FN1 and Esc items afresh, whatever they held. A
    // preset for layer 2 leaves both as they are.
    if (balsar && m_onboardLayer != 2) {
        const QString &other = m_onboardXmlPath[m_onboardLayer == 0 ? 1 : 0];
        for (const KeyItem &item : {kFn1KeyItem, kEscKeyItem})
            addOnboardKeyItem(other, idx, item.keyCode, item.keyChar, item.value);
    }
    refreshOnboardKeyCaptions();
    showOnboardNotice(tr("Fast config successful"));
    return true;
}

void DDevicePage::onConfigQWERTY()
{
    applyFastConfig(1);
}

void DDevicePage::onConfigMac()
{
    applyFastConfig(2);
}

void DDevicePage::onConfigDvorak()
{
    applyFastConfig(3);
}

void DDevicePage::onConfigFN()
{
    // Fills whichever layer is shown, like the other presets; only the first set-up aims it at
    // layer 2.
    applyFastConfig(100);
}

void DDevicePage::onConfigCleanLayer()
{
    if (refuseUnloadedDevice())
        return;
    if (!m_xml || m_onboardLayer < 0 || m_onboardLayer > 2)
        return;
    qCDebug(lcDevicePage) << "------------ *** On-board [CleanLayer] *** -------------";
    // Its question's No empties more than its Yes: during a write, where
    // the question is refused, the layer is left as it is.
    if (m_onboardInteractive && DialogHost::refuseWhileWriting(this))
        return;
    const QString model = onboardModel();
    const bool balsar = modelTraits(model).onboardFn1Key;
    // Without a question, as when m_onboardInteractive is false, FN1 keys are not kept.
    bool keep = false;
    if (m_onboardInteractive)
        keep = askQuestion(balsar ? tr("Do you want to keep the FN key setting?")
                                  : tr("Do you want to keep the FN1 key setting?"));
    const QByteArray idx = QByteArray::number(m_onboardConfigIndex);
    const QString &layerPath = m_onboardXmlPath[m_onboardLayer];
    // Removing the element and adding an empty one drops all its keys at once; the default keys
    // are then written again.
    m_xml->removeElementByIndex(layerPath, idx);
    m_xml->addConfig(layerPath, idx, QByteArray("Profile") + idx, "", "", 0);
    if (balsar) {
        // Both layers are written whichever one is being cleaned. Esc is always put back, FN1 only
        // if it is kept.
        for (int layer : {0, 1}) {
            if (keep)
                addOnboardKeyItem(m_onboardXmlPath[layer], idx, kFn1KeyItem.keyCode, kFn1KeyItem.keyChar,
                                  kFn1KeyItem.value);
            addOnboardKeyItem(m_onboardXmlPath[layer], idx, kEscKeyItem.keyCode, kEscKeyItem.keyChar,
                              kEscKeyItem.value);
        }
    } else {
        addOnboardKeyItem(layerPath, idx, kFnItem.keyCode, kFnItem.keyChar, kFnItem.value);
    }
    const int partner = m_onboardLayer == 1 ? 0 : 1;
    QStringList codes;
    m_xml->getCustomKeyCodeList(m_onboardXmlPath[partner], idx, codes);
    for (const QString &code : qAsConst(codes)) {
        CustomKeyInfo info;
        m_xml->getCustomKeyInfo(m_onboardXmlPath[partner], idx, code.toLatin1(), info);
        if (!isFn1Key(info))
            continue;
        // Keeping means copying: each FN1 key found in the partner layer is also written to the
        // cleaned layer, under the same key code.
        if (keep) {
            addOnboardKeyItem(layerPath, idx, info.keyCode, info.keyChar, "-20");
        } else if (!(balsar && code == QLatin1String("-10"))) {
            // Not kept: the key is taken out of the two layers that were not cleaned, as the
            // cleaned one has already lost it.
            for (int layer = 0; layer < 3; ++layer) {
                if (layer != m_onboardLayer) {
                    while (m_xml->hasCustomKeyInfo(m_onboardXmlPath[layer], idx, code.toLatin1()))
                        m_xml->removeCustomKeyInfo(m_onboardXmlPath[layer], idx, code.toLatin1());
                }
            }
        }
    }
    refreshOnboardKeyCaptions();
    showOnboardNotice(tr("Clean layer successful"));
}

// Writes FN1 and Esc into layers 0 and 1 of the current configuration without testing the model,
// so the choice of models is left to the caller.
void DDevicePage::restoreOnboardFn1Keys()
{
    if (!m_xml)
        return;
    const QByteArray idx = QByteArray::number(m_onboardConfigIndex);
    for (const KeyItem &item : {kFn1KeyItem, kEscKeyItem}) {
        for (int layer : {0, 1})
            addOnboardKeyItem(m_onboardXmlPath[layer], idx, item.keyCode, item.keyChar, item.value);
    }
}

// ---- Menus ------------------------------------------------------------------------

void DDevicePage::showOnboardMenu(QPushButton *button, onboardProfileMenuToolWidget *menu, int height)
{
    menu->setWindowOpacity(1.0);
    // Connected before the bubble is shown, so the menu's first request to close is already
    // handled.
    connect(menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    setPopupBubble(new ArrowWidget(0, this));
    m_arrowWidget->setWidgetSize(200, height);
    m_arrowWidget->setArrowPos(93);
    m_arrowWidget->setCenterWidget(menu);
    // 100 is half the bubble's width of 200, which centres it on the button. Vertically, a button
    // 30 high gives 24 - 13, so the bubble starts 11 below the button's top.
    m_arrowWidget->move(button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6)) - QPoint(100, 13));
    m_arrowWidget->show();
    m_arrowWidget->activateWindow();
}

void DDevicePage::on_pushButton_OnboardMoreOperate_clicked()
{
    if (refuseUnloadedDevice())
        return;
    // A new menu is made for each click, so the connections below never pile up on an older one.
    auto *menu = new onboardProfileMenuToolWidget(1, this);
    menu->setMenuType(1);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileCreateNew, this, &DDevicePage::onProfileCreateNew);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &onboardProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);
    showOnboardMenu(ui->pushButton_OnboardMoreOperate, menu, 210);
}

int DDevicePage::onboardLayoutMenuType(const QString &model, int hidDeviceType, int *height)
{
    const bool small = modelTraits(model).shortLayoutMenu;
    // Type 3 gets 210 even on a model with the short menu; otherwise the short menu gets 110 and
    // the full one 180. The returned menu type depends on the model alone. A caller that needs no
    // height may pass null.
    if (height)
        *height = hidDeviceType == 3 ? 210 : (small ? 110 : 180);
    return small ? 2 : 0;
}

void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked()
{
    if (refuseUnloadedDevice())
        return;
    auto *menu = new onboardProfileMenuToolWidget(2, this);
    int height = 0;
    menu->setMenuType(onboardLayoutMenuType(onboardModel(), m_hidDeviceType, &height));
    menu->setFnVisible(m_hidDeviceType);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigQWERTY, this, &DDevicePage::onConfigQWERTY);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigMac, this, &DDevicePage::onConfigMac);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigDvorak, this, &DDevicePage::onConfigDvorak);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigFN, this, &DDevicePage::onConfigFN);
    connect(menu, &onboardProfileMenuToolWidget::sigConfigCleanLayer, this, &DDevicePage::onConfigCleanLayer);
    showOnboardMenu(ui->pushButton_OnboardConfigMoreOperate, menu, height);
}
