#include "dhomepage.h"

#include "ddatamanager.h"
#include "ui_dhomepage.h"

DHomePage::DHomePage(QWidget *parent) : QWidget(parent), ui(new Ui::DHomePage)
{
    ui->setupUi(this);
    connect(this, &DHomePage::sigHidDeviceListUpdateHome, this, &DHomePage::onHidDeviceListUpdateHome);
}

DHomePage::~DHomePage()
{
    delete ui;
}

void DHomePage::updateDeviceList(QList<hidStructInfo> list)
{
    int devices = 0;
    for (const hidStructInfo &info : list) {
        if (!isReceiverAlone(info))
            ++devices;
    }
    ui->stackedWidget->setCurrentWidget(devices < 1 ? ui->page_TipShow : ui->page_DeviceListShow);
}

bool DHomePage::isShowingTip() const
{
    return ui->stackedWidget->currentWidget() == ui->page_TipShow;
}

void DHomePage::onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList)
{
    m_hidStructInfoList = hidStructInfoList;
    updateDeviceList(hidStructInfoList);
}

void DHomePage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DHomePage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: rgb(%1);}").arg(colors.HomeBgColor));
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip { color:rgb(%1);}").arg(colors.TextCheckedColor));
    onHidDeviceListUpdateHome(m_hidStructInfoList);
    QFont font = DDataManager::getInstance()->getFont(0);
    font.setPointSize(22);
    ui->label_Tip->setFont(font);
}

void DHomePage::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}
