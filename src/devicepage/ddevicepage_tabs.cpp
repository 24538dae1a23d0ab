// The main tabs (keys, light, third tab), the right-hand panel's close
// buttons, the profile-name label and help button filter, and resizing.

#include "ddevicepage.h"

#include "devicepagelog.h"

#include <QEvent>
#include <QResizeEvent>

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    qCDebug(lcDevicePage) << "main tab" << selIndex;
}

void DDevicePage::on_pushButton_CloseKeyCustom_clicked()
{
}

void DDevicePage::on_pushButton_CloseLedCustom_clicked()
{
}

void DDevicePage::on_pushButton_CloseProfile_clicked()
{
}

void DDevicePage::on_pushButton_MoreOperate_clicked()
{
}

bool DDevicePage::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

void DDevicePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateContentMargins();
}
