#include "dcustomeventlistpage.h"

#include "ddatamanager.h"
#include "keypageslog.h"
#include "xmlinterface.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>

#include <cstring>

namespace {
constexpr int KeyCodeRole = Qt::UserRole;
}

DCustomEventListPage::DCustomEventListPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);

    // The list lives as long as the page; every refresh refills it.
    m_list = new QListWidget(m_stack);
    m_list->setObjectName(QStringLiteral("listWidget_CustomList"));
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stack->addWidget(m_list);

    m_tipLabel = new QLabel(m_stack);
    m_tipLabel->setObjectName(QStringLiteral("label_Tip"));
    m_tipLabel->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_tipLabel);
    m_stack->setCurrentWidget(m_list);

    connect(m_list, &QListWidget::itemClicked, this, &DCustomEventListPage::onItemClicked);
    connect(this, &DCustomEventListPage::sigCustomEventListIsEmpty, this,
            &DCustomEventListPage::onCustomEventListIsEmpty);
    updataAllUI();
    updateTheme();
}

void DCustomEventListPage::updateCustomEventList(xmlInterface *xml, QString profilePath,
                                                 int profileIndex, QMap<int, QString> keyNameMap)
{
    if (!xml || profilePath.isEmpty())
        return;
    m_stack->setCurrentWidget(m_list);
    m_list->clear();
    if (!QFileInfo(profilePath).isFile())
        return;

    const QString profileKey = QString::number(profileIndex);
    QStringList keyCodes;
    xml->getCustomKeyCodeList(profilePath, profileKey, keyCodes);
    if (keyCodes.isEmpty()) {
        emit sigCustomEventListIsEmpty();
        return;
    }
    for (const QString &code : keyCodes) {
        const int keyDec = code.toInt();
        CustomKeyInfo info;
        std::strcpy(info.keyCode, "-1");
        xml->getCustomKeyInfo(profilePath, profileKey, QString::number(keyDec), info);
        if (std::strcmp(info.keyCode, "-1") == 0) {
            qCDebug(lcKeyPages) << "custom-event list: no record for key" << code;
            continue;
        }
        // A key the map does not name keeps the caption it was stored with.
        const QString caption = keyNameMap.value(keyDec, QString::fromUtf8(info.keyChar));
        auto *item = new QListWidgetItem(caption, m_list);
        item->setData(KeyCodeRole, keyDec);
    }
}

void DCustomEventListPage::onCustomEventListIsEmpty()
{
    m_stack->setCurrentWidget(m_tipLabel);
}

void DCustomEventListPage::onItemClicked(QListWidgetItem *item)
{
    emit sigCustomEventItemMouseClicked(item->data(KeyCodeRole).toInt(), item->text());
}

void DCustomEventListPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    // %1 frame background, %2 entry text, %3 selected entry text, %4 font family
    static const QString sheet = QStringLiteral(
        "QListWidget { background-color: rgb(%1); border: 0px; border-radius: 8px;"
        " color: rgb(%2); font-family: '%4'; }"
        "QListWidget::item:hover, QListWidget::item:selected { color: rgb(%3); }"
        "QLabel#label_Tip { color: rgb(%3); }");
    setStyleSheet(sheet.arg(colors.DeviceBottomBgColor)
                      .arg(colors.TextDefaultColor)
                      .arg(colors.TextCheckedColor)
                      .arg(colors.TextFont));
    QFont tipFont = DDataManager::getInstance()->getFont(0);
    tipFont.setPointSize(16);
    m_tipLabel->setFont(tipFont);
}

void DCustomEventListPage::updataAllUI()
{
    m_tipLabel->setText(tr("No custom features added"));
}
