#include "profilelistitem.h"

#include "ddatamanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

profileListItem::profileListItem(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(45);
    setMaximumHeight(45);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    outer->addWidget(m_frame);
    auto *inner = new QHBoxLayout(m_frame);
    inner->setSpacing(6);
    inner->setContentsMargins(10, 3, 3, 3);
    m_nameLabel = new QLabel(m_frame);
    m_nameLabel->setObjectName(QStringLiteral("label_ProfileName"));
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setMaximumWidth(140);
    inner->addWidget(m_nameLabel);
    inner->addStretch();
    updateTheme();
}

void profileListItem::setProfileInfo(QString index, QString name)
{
    m_profileIndex = index;
    m_profileName = name;
    m_nameLabel->setText(name);
}

void profileListItem::setSelected(bool selected)
{
    m_selected = selected;
    updateTheme();
}

void profileListItem::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    m_nameLabel->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(%1); font-weight: 75; font-size: 10pt;"
                       " font-family: '%2'; }")
            .arg(colors.MacroListItemTextColor)
            .arg(colors.TextFont));
    // %1 bottom border, %2 background (while hovered, or always when selected)
    static const QString normal = QStringLiteral(
        "QFrame#frame { border: none; border-bottom: 1px solid rgb(%1); }"
        "QFrame#frame:hover { background-color: rgb(%2); }");
    static const QString selected = QStringLiteral(
        "QFrame#frame { border: none; border-bottom: 1px solid rgb(%1);"
        " background-color: rgb(%2); }");
    if (m_selected)
        m_frame->setStyleSheet(
            selected.arg(colors.MacroBorderColor).arg(colors.MacroListItemSelectedColor));
    else
        m_frame->setStyleSheet(
            normal.arg(colors.MacroBorderColor).arg(colors.MacroListItemHoverColor));
}

void profileListItem::updataAllUI()
{
    // The row shows only the profile's name, which is not translated.
}
