#include "ddevicepage.h"

#include "ddatamanager.h"
#include "devicepagelog.h"
#include "ui_ddevicepage.h"

#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

#include <cstring>

namespace {
const char kDongle[] = "Dongle";
const char kInsertBanner[] = "------------------------------------------ ****************************** "
                             "Keyboard [ Insert ] ****************************** "
                             "--------------------------------------------";
const char kOutputBanner[] = "------------------------------------------ ****************************** "
                             "Keyboard [ OutPut ] ****************************** "
                             "--------------------------------------------";
} // namespace

DDevicePage::DDevicePage(QWidget *parent) : QWidget(parent), ui(new Ui::DDevicePage)
{
    ui->setupUi(this);
    m_macroXmlPath[0] = '\0';
    showKeyboardArea(false);
    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, this, &DDevicePage::onHomePageDeviceItemClicked);
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigHookKeyboardRecviveStreamToDevice, this,
            &DDevicePage::onHookKeyboardRecviveStreamToDevice);
}

DDevicePage::~DDevicePage()
{
    delete ui;
}

void DDevicePage::setMacroStore(const char *macroXmlPath, xmlInterface *xml)
{
    // The caller's buffer holds at most 255 bytes; never copy past ours.
    std::strncpy(m_macroXmlPath, macroXmlPath ? macroXmlPath : "", sizeof(m_macroXmlPath) - 1);
    m_macroXmlPath[sizeof(m_macroXmlPath) - 1] = '\0';
    m_xml = xml;
}

void DDevicePage::setMainWidget(QWidget *mainWidget)
{
    m_mainWidget = mainWidget;
}

QList<hidStructInfo> DDevicePage::getHidStructInfoList() const
{
    return m_hidDeviceList;
}

bool DDevicePage::isDongle(const hidStructInfo &info)
{
    return std::strcmp(info.hidName, kDongle) == 0;
}

QString DDevicePage::pathOf(const hidStructInfo &info)
{
    return QString::fromLatin1(info.hidPath);
}

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    m_hidDeviceList = list;
    m_hidInfoMap.clear();
    m_hidPathList.clear();

    bool built = false;
    if (!m_isDeviceListBuilt) {
        for (const hidStructInfo &info : list) {
            m_hidInfoMap.insert(pathOf(info), info);
            m_hidPathList.append(pathOf(info));
            m_isDeviceListBuilt = true;
        }
        m_knownHidPaths = m_hidPathList;
        m_currentHidPath.clear();
        for (const hidStructInfo &info : list) {
            if (!isDongle(info)) {
                m_currentHidPath = pathOf(info);
                break;
            }
        }
        loadCurrentDevice();
        built = true;
    } else {
        for (const hidStructInfo &info : list) {
            m_hidInfoMap.insert(pathOf(info), info);
            m_hidPathList.append(pathOf(info));
        }
    }

    emit sigHidDeviceListUpdate(list);

    bool hasDevice = false;
    for (const hidStructInfo &info : list)
        hasDevice = hasDevice || !isDongle(info);
    showKeyboardArea(hasDevice);
    return built;
}

void DDevicePage::hidDeviceConnectChanged(bool isInsert, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (isInsert) {
        qCDebug(lcDevicePage).noquote() << kInsertBanner;
        QString path;
        for (const QString &p : qAsConst(m_hidPathList)) {
            if (!m_knownHidPaths.contains(p)) {
                path = p;
                break;
            }
        }
        if (path.isEmpty())
            return;
        m_knownHidPaths.append(path);
        if (m_currentHidPath.isEmpty())
            onHomePageDeviceItemClicked(path);
        return;
    }

    qCDebug(lcDevicePage).noquote() << kOutputBanner;
    QString path;
    for (const QString &p : qAsConst(m_knownHidPaths)) {
        if (!m_hidPathList.contains(p)) {
            path = p;
            break;
        }
    }
    if (path.isEmpty())
        return;
    m_knownHidPaths.removeAll(path);
    if (m_knownHidPaths.isEmpty())
        m_isDeviceListBuilt = false;
    if (path != m_currentHidPath)
        return;

    emit sigUsbHidConnectIsInvalid();
    m_currentHidPath.clear();
    m_currentHid = nullptr;
    for (const QString &p : qAsConst(m_hidPathList)) {
        if (!isDongle(m_hidInfoMap.value(p))) {
            onHomePageDeviceItemClicked(p);
            break;
        }
    }
    if (m_hidPathList.isEmpty())
        m_hidDeviceList.clear();
    showKeyboardArea(!m_currentHidPath.isEmpty());
}

void DDevicePage::loadCurrentDevice()
{
    showKeyboardArea(!m_currentHidPath.isEmpty());
}

int DDevicePage::askSaveLightEffect()
{
    QWidget *host = m_mainWidget ? m_mainWidget : window();
    auto *mask = new QWidget(host, Qt::FramelessWindowHint);
    mask->setObjectName(QStringLiteral("widget"));
    mask->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 120);}"));
    mask->resize(host->size());
    mask->show();
    if (m_maskWidget)
        m_maskWidget->deleteLater();
    m_maskWidget = mask;

    QMessageBox box(QMessageBox::NoIcon, tr("Tip"),
                    tr("Do you want to save the current light mode to the device?"), QMessageBox::NoButton,
                    host);
    QPushButton *save = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("pushButton_SaveChanged"));
    QPushButton *discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("pushButton_Discard"));
    QPushButton *close = box.addButton(QMessageBox::Close);
    close->setObjectName(QStringLiteral("pushButton_Close"));
    box.setEscapeButton(close);
    box.setWindowModality(Qt::WindowModal);
    box.adjustSize();
    box.move(host->x() + (host->width() - box.width()) / 2, host->y() + (host->height() - box.height()) / 2);
    box.exec();

    mask->hide();
    if (box.clickedButton() == save)
        return 1;
    if (box.clickedButton() == discard)
        return 2;
    return 0;
}

void DDevicePage::saveLightEffect()
{
    // The light panel applies its pending effect here once it exists.
}

void DDevicePage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip{color: rgb(%1);}").arg(colors.TextCheckedColor));
    QFont font = DDataManager::getInstance()->getFont(0);
    font.setPointSize(22);
    ui->label_Tip->setFont(font);
}

void DDevicePage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DDevicePage::restoreMainPageButtons()
{
    // The main tab buttons come with the page's tabs.
}

void DDevicePage::inquireLcdConfig()
{
    // Sent through the current device's link (command 0x21) once links exist.
}

void DDevicePage::setLcdDownloadStatus(int downloadStatus)
{
    Q_UNUSED(downloadStatus)
}

void DDevicePage::stopAllDevices()
{
    // Nothing runs yet: links, macro players and light engines stop here.
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    if (!m_hidInfoMap.contains(hidPath))
        return;
    m_currentHidPath = hidPath;
    showKeyboardArea(true);
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroIndex)
    Q_UNUSED(strMacroName)
}

void DDevicePage::onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag)
{
    Q_UNUSED(dataFrom)
    Q_UNUSED(keyCode)
    Q_UNUSED(flag)
}

void DDevicePage::onQN9080Recv0x0bCmd(int recvNum)
{
    emit sigQN9080Recv0x0bCmd_MainPage(recvNum);
}

void DDevicePage::onRecvedLcdScreenBack_Response01(int cmd, int backStatus)
{
    emit sigRecvedLcdScreenBack_Response02(cmd, backStatus);
}

void DDevicePage::showKeyboardArea(bool hasDevice)
{
    ui->stackedWidget_KeyboardArea->setCurrentWidget(hasDevice ? ui->page_KeyboardShow : ui->page_TipShow);
}
