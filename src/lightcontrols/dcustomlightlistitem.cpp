#include "dcustomlightlistitem.h"

#include "ddatamanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Row background nearly transparent, a bottom line, the hover colour.
const char kFrameSheet[] =
    "QFrame#frame_5{border: none; border-bottom: 1px solid rgb(%1); background: rgb(%2);}"
    "QFrame#frame_5:hover{background: rgb(%3);}";
const char kNameSheet[] = "QLabel#label_CustomItemName{color: rgb(%1); font: 75 9pt \"%2\";}";
const char kEditSheet[] =
    "QLineEdit#lineEdit_CustomItemName{color: rgb(%1); font: 75 9pt \"%2\"; background: rgb(%3);"
    " border: 1px solid rgb(%4);}"
    "QLineEdit#lineEdit_CustomItemName:hover, QLineEdit#lineEdit_CustomItemName:focus{border: 1px solid rgb(%5);}";

} // namespace

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DCustomLightListItem"));
    resize(400, 32);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame_5"));
    outer->addWidget(m_frame);

    auto *row = new QHBoxLayout(m_frame);
    row->setContentsMargins(10, 3, 0, 3);
    m_nameLabel = new QLabel(m_frame);
    m_nameLabel->setObjectName(QStringLiteral("label_CustomItemName"));
    m_nameLabel->setTextFormat(Qt::PlainText); // user-given names
    m_nameLabel->setMaximumHeight(18);
    m_nameLabel->setText(tr("Custom Light Item"));
    row->addWidget(m_nameLabel);
    m_nameEdit = new QLineEdit(m_frame);
    m_nameEdit->setObjectName(QStringLiteral("lineEdit_CustomItemName"));
    m_nameEdit->setMinimumHeight(18);
    m_nameEdit->hide();
    row->addWidget(m_nameEdit);

    updateTheme();
}

void DCustomLightListItem::updateTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    m_frame->setStyleSheet(QString::fromLatin1(kFrameSheet)
                               .arg(theme.DeviceBorderColor)
                               .arg(QStringLiteral("0,0,0,1"))
                               .arg(theme.DeviceLeftAreaItemHoverColor));
    m_nameLabel->setStyleSheet(
        QString::fromLatin1(kNameSheet).arg(theme.DeviceLeftAreaItemTextDefaultColor).arg(theme.TextFont));
    m_nameEdit->setStyleSheet(QString::fromLatin1(kEditSheet)
                                  .arg(theme.TextDefaultColor)
                                  .arg(theme.TextFont)
                                  .arg(theme.DeviceCenterBgColor)
                                  .arg(theme.DeviceBorderColor)
                                  .arg(theme.TextCheckedColor));
}
