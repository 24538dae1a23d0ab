#include "dlcdscreenabout.h"

#include "ddatamanager.h"
#include "firmwarelog.h"
#include "ui_dlcdscreenabout.h"

#include <QCloseEvent>
#include <QDebug>

DLcdScreenAbout::DLcdScreenAbout(QWidget *parent) : QDialog(parent), ui(new Ui::DLcdScreenAbout)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    DDataManager *data = DDataManager::getInstance();
    connect(data, &DDataManager::sigLcdImageDownloadRuning, this, &DLcdScreenAbout::onLcdImageDownloadRuning);
    connect(data, &DDataManager::sigLcdFirmwareDownloadRuning, this,
            &DLcdScreenAbout::onLcdFirmwareDownloadRuning);
}

DLcdScreenAbout::~DLcdScreenAbout()
{
    delete ui;
}

void DLcdScreenAbout::setHidInterface(MainHidInterFace *hid)
{
    m_hidInterface = hid;
}

void DLcdScreenAbout::setKeyboardMode(int mode)
{
    m_keyboardMode = mode;
}

void DLcdScreenAbout::closeOnDeviceLost()
{
    m_imageAcknowledged = false;
    m_firmwareAcknowledged = false;
    on_pushButton_Close_clicked();
}

void DLcdScreenAbout::recvedLcdScreenBackResponse(int cmd, int backStatus)
{
    Q_UNUSED(cmd)
    Q_UNUSED(backStatus)
}

void DLcdScreenAbout::onLcdImageDownloadRuning()
{
    m_imageAcknowledged = true;
}

void DLcdScreenAbout::onLcdFirmwareDownloadRuning(int higPkeNum, int lowPkgNum)
{
    Q_UNUSED(higPkeNum)
    Q_UNUSED(lowPkgNum)
    m_firmwareAcknowledged = true;
}

void DLcdScreenAbout::on_pushButton_Close_clicked()
{
    emit sigSettingsWindowClose();
    close();
}

void DLcdScreenAbout::reject()
{
    on_pushButton_Close_clicked();
}

void DLcdScreenAbout::closeEvent(QCloseEvent *event)
{
    qCDebug(lcFirmware) << "------------------------- *** closeEvent [DLcdScreenAbout] *** -------------------------";
    event->accept();
}
