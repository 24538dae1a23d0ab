#include "dmouseconfigview.h"

#include "ui_dmouseconfigview.h"

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DmouseConfigView)
{
    ui->setupUi(this);
    ui->checkBox_EnableXY->hide();
}

DmouseConfigView::~DmouseConfigView()
{
    delete ui;
}

void DmouseConfigView::setXmlInfo(QString profilePath, xmlInterface *store)
{
    m_profilePath = std::move(profilePath);
    m_store = store;
}

void DmouseConfigView::setProfileIndex(int profileIndex)
{
    m_profileIndex = profileIndex;
}

void DmouseConfigView::setSupportEnableXY(bool supported)
{
    ui->checkBox_EnableXY->setVisible(supported);
}

// No styled controls yet.
void DmouseConfigView::updateTheme()
{
}

void DmouseConfigView::updataAllUI()
{
    ui->retranslateUi(this);
}
