#include "qrcodeshowtool.h"

#include <QFrame>
#include <QHBoxLayout>

QRcodeShowTool::QRcodeShowTool(QWidget *parent) : QWidget(parent)
{
    m_pictureFrame = new QFrame(this);
    m_pictureFrame->setFixedSize(145, 145);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pictureFrame);
}

void QRcodeShowTool::setImage(QString path)
{
    m_pictureFrame->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(path));
}
